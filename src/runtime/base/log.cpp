/*
 * Sends log lines to a replaceable sink or standard error, and collects the names of missing
 * things until take_missing() fetches them. One mutex guards all of this state.
 */
#include "runtime/base/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace corvantis {
namespace {

// Recursive because report_missing() calls write_log() while it holds the lock.
std::recursive_mutex guard;
std::function<void(std::string_view)> redirected;
// Never emptied: after take_missing() a name can be listed again, but it is not logged again.
std::set<std::string, std::less<>> already_logged;
std::vector<std::string> missing;

}  // namespace

void write_log(std::string_view line) {
    const std::scoped_lock lock{guard};
    if (redirected) {
        redirected(line);
    } else {
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
}

void redirect_log(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock{guard};
    redirected = std::move(sink);
}

void report_missing(std::string_view what, std::string_view why) {
    const std::scoped_lock lock{guard};
    // A LoadError's message already opens with the file.
    if (already_logged.emplace(what).second) write_log(why.starts_with(what) ? std::string(why) : cat(what, ": ", why));
    if (std::ranges::find(missing, what) == missing.end()) missing.emplace_back(what);
}

std::vector<std::string> take_missing() {
    const std::scoped_lock lock{guard};
    return std::exchange(missing, {});
}

}  // namespace corvantis
