#pragma once

#include <stdexcept>
#include <string_view>

#include "runtime/base/strings.h"

namespace corvantis {

// What is wrong with a source, and where. The file is relative to content/.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view what)
        : std::runtime_error(cat("content/", file, ":", line, ": ", what)) {}
};

}  // namespace corvantis
