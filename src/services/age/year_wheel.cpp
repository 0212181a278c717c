#include "services/age/year_wheel.h"

#include <algorithm>
#include <cmath>
#include "platform/adverts.h"
#include "runtime/base/numbers.h"

namespace corvantis {

namespace {

constexpr int oldest = 120;
constexpr int blank_row = Adverts::adult_age;
constexpr double friction = 2;  // speed lost in a frame
constexpr double fastest_fling = 90;

int nearest_row(double offset) { return static_cast<int>(std::lround(offset / YearWheel::space)); }

// How far a glide goes that lasts so many frames; backwards if they are negative.
double glide_length(int time) { return (std::abs(time) - 1) * time; }

}  // namespace

YearWheel::YearWheel(std::optional<int> chosen_age)
    : first_choose(!chosen_age), offset(chosen_age.value_or(blank_row) * space) {}

void YearWheel::drag(double finger_rise) {
    const bool at_end = finger_rise < 0 ? offset <= 0 : offset >= last_row() * space;
    scr_spd = at_end ? 0 : 2 * finger_rise;
}

void YearWheel::step() {
    if (std::abs(scr_spd) <= friction) {
        scr_spd = 0;
        return;
    }
    scr_spd -= friction * sign(scr_spd);
    offset += scr_spd;
    if (offset <= 0 || offset >= last_row() * space) {
        offset = std::clamp(offset, 0.0, last_row() * space);
        scr_spd = sign(scr_spd);
    }
}

void YearWheel::release_drag() {
    int time = static_cast<int>(std::clamp(scr_spd, -fastest_fling, fastest_fling) / friction);
    if (nearest_row(offset + glide_length(time)) == middle_row()) time = 0;
    age_list_calc_spd(glide_length(time), time);
}

void YearWheel::release_tap(double below_middle) {
    const double rows_away = nearest_row(below_middle) * space;
    int time = 0;
    while (std::abs(glide_length(time)) < std::abs(rows_away)) time += sign(rows_away);

    // The second time counts when the tap stopped a glide between two rows.
    age_list_calc_spd(glide_length(time), time);
    age_list_calc_spd(glide_length(time), time);
}

// Lengthens or shortens a glide, a frame at a time, until it ends as near to a row as it can, and jumps the rest.
void YearWheel::age_list_calc_spd(double dist, int time) {
    double error = std::fmod(offset + dist, space);
    if (error > space / 2) error -= space;
    const int error_sign = sign(error);
    const bool overshoots = error_sign * sign(time) > 0;

    double best_error = space;
    int best_time = time;
    while (std::abs(best_error) >= std::abs(error) && best_error != 0) {
        best_error = error;
        best_time = time;
        error += overshoots ? -friction * (time - error_sign) : friction * time;
        time -= error_sign;
    }
    offset -= best_error;
    scr_spd = friction * best_time;
}

int YearWheel::middle_row() const { return nearest_row(offset); }

int YearWheel::last_row() const { return first_choose ? oldest + 1 : oldest; }

std::optional<int> YearWheel::age_of(int row) const {
    if (!first_choose || row < blank_row) return row;
    return row == blank_row ? std::nullopt : std::optional(row - 1);
}

}  // namespace corvantis
