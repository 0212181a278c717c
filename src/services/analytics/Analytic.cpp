/*
 * Keeps one running count of seconds, driven by an alarm that rearms itself, and reports it as a
 * bucket when a timed room ends. level_time_bucket offers the same bucket to other code, or 0 when
 * no counter exists.
 */
#include "services/analytics/Analytic.h"

#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr int bucket_limits[] = {11, 21, 31, 41, 51, 91, 121, 181, 241, 301};

}  // namespace

// Counts the limits already passed: 35 seconds lie beyond 11, 21 and 31, so the bucket is 3.
int Analytic::timer() const {
    return static_cast<int>(std::ranges::count_if(bucket_limits, [this](int limit) { return time > limit; }));
}

void Analytic::on_room_start() {
    if (room() == rm_pause) return;

    if (!back_from_pause()) time = 0;
    set_alarm(second, seconds(1));
    level = Level::current();
    interrupted_by_race = get_race_setup() == RaceSetup::in_action_3;
}

void Analytic::on_alarm(int) {
    if (room() != rm_pause) ++time;
    set_alarm(second, seconds(1));
}

void Analytic::on_room_end() {
    const bool timed =
        any_equals(room(), rm_puzzle, rm_gas, rm_wash, rm_action_lvl, rm_load, rm_gm_racing, rm_gas_earlier);
    // Going to the pause is not an end; the count is kept for the return.
    if (timed && global().room_next_ != rm_pause && !interrupted_by_race) {
        level.report(get_name_game(room()), "total_time", timer());
    }
}

int level_time_bucket() {
    const auto counter = first<Analytic>();
    return counter ? counter->timer() : 0;
}

}  // namespace corvantis
