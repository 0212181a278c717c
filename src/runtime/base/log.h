#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/strings.h"

namespace corvantis {

// Writes one line to the debug console. Safe on any thread.
void write_log(std::string_view line);

template <class... Pieces>
void log_line(const Pieces&... pieces) {
    write_log(cat(pieces...));
}

// Sends the lines somewhere else than to standard error; an empty function restores that.
void redirect_log(std::function<void(std::string_view)> sink);

// Notes a file, sound, phrase or animation that was asked for and is absent or unusable. Each is logged once.
void report_missing(std::string_view what, std::string_view why = "not found");

// What has been reported missing since the last call.
std::vector<std::string> take_missing();

}  // namespace corvantis
