#pragma once

#include <stdexcept>
#include <string_view>

#include "runtime/base/strings.h"

namespace corvantis {

// What a reader throws at a file that it cannot use. The loaders catch it, report the file and fall back.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string_view file, std::string_view reason) : std::runtime_error(cat(file, ": ", reason)) {}
};

}  // namespace corvantis
