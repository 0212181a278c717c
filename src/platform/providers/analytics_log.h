#pragma once

#include <deque>

#include "platform/analytics.h"
#include "platform/providers/background.h"

namespace corvantis {

// Appends events to "analytics.jsonl" in the data folder, dropping the oldest when it grows too long. With an
// endpoint, what the file holds is posted in batches and then taken out of it.
class AnalyticsLog : public Analytics {
public:
    static constexpr std::size_t longest_file = 256 << 10;

    AnalyticsLog(Background& background, std::string endpoint) : endpoint(std::move(endpoint)), task(background) {}
    ~AnalyticsLog() override;

    void report(const AnalyticsEvent& event) override;
    std::vector<AnalyticsEvent> take_recent() override;

    void poll();

private:
    const std::string endpoint;
    std::string unwritten;
    std::deque<AnalyticsEvent> recent;
    int frames_since_flush = 0;
    Task task;
};

}  // namespace corvantis
