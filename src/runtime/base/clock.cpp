/*
 * Derives the date from the frame count once one has been set, and from the system until then.
 */
#include "runtime/base/clock.h"

#include <ctime>

#include "runtime/base/numbers.h"

namespace corvantis {

Date Clock::now() const {
    return date_of_first_frame ? *date_of_first_frame + frames / frame_rate : std::time(nullptr);
}

// Set to 1000 after 5 seconds of frames, it stores 995, so now() gives 1000.
void Clock::set_now(Date date) { date_of_first_frame = date - frames / frame_rate; }

int Clock::year() const {
    const std::time_t date = now();
    std::tm local{};
    localtime_r(&date, &local);
    return local.tm_year + 1900;
}

int Stopwatch::elapsed_seconds() const { return static_cast<int>((game_clock().frame() - started) / frame_rate); }

}  // namespace corvantis
