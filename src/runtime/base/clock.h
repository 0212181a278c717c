#pragma once

#include <cstdint>
#include <optional>

#include "runtime/base/current.h"

namespace corvantis {

// Seconds since 1970.
using Date = std::int64_t;

class Clock : public Current<Clock> {
public:
    void tick() { ++frames; }

    // Frames since the start. This is the steady clock: every duration is measured on it.
    std::int64_t frame() const { return frames; }

    // The device's date and time; once set, that date running on with the frames.
    Date now() const;
    void set_now(Date date);
    int year() const;

private:
    std::int64_t frames = 0;
    std::optional<Date> date_of_first_frame;
};

inline Clock& game_clock() { return Clock::current(); }

// Counts the whole seconds since it was made.
class Stopwatch {
public:
    int elapsed_seconds() const;

private:
    std::int64_t started = game_clock().frame();
};

}  // namespace corvantis
