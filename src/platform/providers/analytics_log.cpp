#include "platform/providers/analytics_log.h"

#include <utility>

#include "runtime/base/clock.h"
#include "runtime/base/log.h"
#include "runtime/base/numbers.h"
#include "runtime/base/strings.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"

namespace corvantis {

namespace {

constexpr std::string_view log_name = "analytics.jsonl";
constexpr int flush_interval = seconds(10);
constexpr std::size_t batch_size = 200;
constexpr std::size_t most_recent = 1000;

// Anything else in the log's place is set aside for a fresh log: a fifo would keep the game waiting for a reader, a
// device or a second name of another file would take the events elsewhere, and a link could lead anywhere.
std::optional<std::filesystem::path> own_log() {
    const auto file = files().data_place(log_name);
    if (!file || free_for_a_file_of_its_own(*file)) return file;
    const auto refuge = set_aside(*file, ".aside");
    log_line(log_name, refuge ? cat(" is no log of ours; it is kept as ", refuge->filename().string())
                              : std::string(" is no log of ours and cannot be moved aside"));
    if (refuge) return file;
    return std::nullopt;
}

void append(const std::string& lines) {
    if (lines.empty()) return;
    const auto file = own_log();
    if (!file || !append_file(*file, lines)) return;
    std::error_code error;
    const auto size = std::filesystem::file_size(*file, error);
    if (error || size <= AnalyticsLog::longest_file) return;
    const std::string log = files().read_data(log_name).value_or("");
    const auto cut = log.find('\n', size - AnalyticsLog::longest_file / 2);
    files().write_data(log_name, cut == std::string::npos ? "" : log.substr(cut + 1));
}

// Takes a batch off the front. A line that a crash tore is dropped.
Json::Array take_batch(std::string_view& log) {
    Json::Array batch;
    while (!log.empty() && batch.size() < batch_size) {
        const std::size_t length = std::min(log.find('\n'), log.size() - 1) + 1;
        if (auto event = Json::parse(log.substr(0, length))) batch.push_back(std::move(*event));
        log.remove_prefix(length);
    }
    return batch;
}

void deliver(Fetcher& fetcher, const std::string& endpoint) {
    if (!own_log()) return;
    const std::string log = files().read_data(log_name).value_or("");
    for (std::string_view rest = log; !rest.empty();) {
        fetcher.post_json(endpoint, Json(take_batch(rest)).dump());
        files().write_data(log_name, rest);
    }
}

}  // namespace

AnalyticsLog::~AnalyticsLog() {
    task.cancel();
    append(unwritten);
}

void AnalyticsLog::report(const AnalyticsEvent& event) {
    if (event.empty()) return;
    const std::string parameters = parameter_text(std::span(event).subspan(1));
    unwritten += cat(R"({"time":)", game_clock().now(), R"(,"event":)", json_quote(event.front()),
                     parameters.empty() ? "" : R"(,"parameters":)", parameters, "}\n");
    if (recent.size() == most_recent) recent.pop_front();
    recent.push_back(event);
}

std::vector<AnalyticsEvent> AnalyticsLog::take_recent() {
    const auto taken = std::exchange(recent, {});
    return {taken.begin(), taken.end()};
}

void AnalyticsLog::poll() {
    // A game in the background may never be woken again.
    const bool due = ++frames_since_flush >= flush_interval || device().suspended();
    if (!due || unwritten.empty() || task.busy()) return;

    frames_since_flush = 0;
    const bool post = !endpoint.empty() && device().online();
    task.start(
        [this, post, lines = std::exchange(unwritten, "")](Fetcher& fetcher) {
            append(lines);
            if (post) deliver(fetcher, endpoint);
        },
        [](bool) {});
}

}  // namespace corvantis
