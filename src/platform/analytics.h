#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/base/current.h"

namespace corvantis {

// A name, followed by its parameters.
using AnalyticsEvent = std::vector<std::string>;

// Parameters as they are sent, each nested in the one before: {"a":""}, {"a":"b"}, {"a":{"b":"c"}} and so on.
std::string parameter_text(std::span<const std::string> parameters);

class Analytics : public Current<Analytics> {
public:
    virtual ~Analytics() = default;

    // Returns at once; the game never learns what became of the event.
    virtual void report(const AnalyticsEvent& event) = 0;

    // What was reported since the last call (the latest thousand events), for those who watch the game play.
    virtual std::vector<AnalyticsEvent> take_recent() = 0;
};

inline Analytics& analytics() { return Analytics::current(); }

}  // namespace corvantis
