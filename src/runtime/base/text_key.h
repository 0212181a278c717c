#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvantis {

// Lets a table switch on a name: switch (text_key(name)) { case "road_1"_key: ... }
constexpr std::uint64_t text_key(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    return hash;
}

constexpr std::uint64_t operator""_key(const char* text, std::size_t length) { return text_key({text, length}); }

}  // namespace corvantis
