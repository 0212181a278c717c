#include "runtime/base/strings.h"

#include <fmt/format.h>

#include "runtime/base/numbers.h"

namespace corvantis {

// Rounds first and shows decimals only beyond the tolerance: 2.000001 gives "2", 2.5 gives "2.50".
std::string number_text(double number) {
    const double whole = std::round(number) + 0.0;  // the sum turns -0 into 0
    return nearly(number, whole) ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", number);
}

}  // namespace corvantis
