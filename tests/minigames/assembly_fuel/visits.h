#pragma once

#include <gtest/gtest.h>

#include "playtest/child.h"

namespace corvantis {

// The four ways in which a child meets the two rooms that open a stage.
struct Visit {
    const char* name;
    bool tutorial_done;
    bool sound;
    Style style;
};

inline constexpr Visit visits[] = {
    {"FirstRun", false, true, Style::eager},
    {"SilentFirstRun", false, false, Style::idle},
    {"Veteran", true, true, Style::eager},
    {"SilentVeteran", true, false, Style::idle},
};

inline std::string visit_name(const testing::TestParamInfo<Visit>& info) { return info.param.name; }

}  // namespace corvantis
