#pragma once

#include <gtest/gtest.h>

#include "runtime/base/random.h"

namespace corvantis {

// The same in every run of a test, unless --gtest_random_seed asks for another.
inline Random chance_for(int test_case) {
    return Random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)) * 1000 + test_case};
}

template <class Items>
auto one_of(Random& chance, const Items& items) {
    return items[chance.integer(0, static_cast<int>(std::size(items)) - 1)];
}

}  // namespace corvantis
