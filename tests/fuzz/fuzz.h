#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/base/load_error.h"

namespace corvantis {

// Each fuzzer defines this. A reader may refuse its input with a LoadError, and in no other way.
void try_input(std::string_view input);

inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace corvantis

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        corvantis::try_input({reinterpret_cast<const char*>(bytes), size});
    } catch (const corvantis::LoadError&) {
    }
    return 0;
}
