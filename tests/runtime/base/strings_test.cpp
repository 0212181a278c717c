/*
 * Checks number formatting in cat, including a product just above 3 that must read 3.
 */
#include "runtime/base/strings.h"

#include <gtest/gtest.h>

namespace corvantis {

TEST(Strings, WholeNumbersHaveNoDecimals) {
    EXPECT_EQ(cat("stage", 12, '/', 3.0, " ", 0.1 * 3 * 10, " ", -0.0), "stage12/3 3 0");
    EXPECT_EQ(cat(287.5), "287.50");
}

}  // namespace corvantis
