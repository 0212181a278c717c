/*
 * Hashes all the bytes in one libsodium call and prints each of the sum's 32 bytes as two digits,
 * giving 64 characters.
 */
#include "runtime/files/sha256.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace corvantis {

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> sum{};
    crypto_hash_sha256(sum.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

}  // namespace corvantis
