/*
 * Nests the parameters by recursion: the first becomes a key and the rest its value, until a
 * single string or none is left to quote.
 */
#include "platform/analytics.h"

#include "runtime/base/strings.h"
#include "runtime/files/json.h"

namespace corvantis {

std::string parameter_text(std::span<const std::string> parameters) {
    if (parameters.empty()) return "";
    const auto rest = parameters.subspan(1);
    const std::string value = rest.size() > 1 ? parameter_text(rest) : json_quote(rest.empty() ? "" : rest.front());
    return cat('{', json_quote(parameters.front()), ':', value, '}');
}

}  // namespace corvantis
