#pragma once

#include <optional>

namespace corvantis {

// How the wheel of birth years moves: it follows a finger, glides on, and always comes to rest on a row. Positions
// and speeds are layout units (a frame); a positive speed moves the rows up.
class YearWheel {
public:
    static constexpr double space = 80;  // from row to row

    // Until an age has been chosen, the wheel rests on a blank row between the children and the adults.
    explicit YearWheel(std::optional<int> chosen_age);

    void drag(double finger_rise);
    void step();
    void release_drag();
    void release_tap(double below_middle);

    bool moving() const { return scr_spd != 0; }
    int middle_row() const;
    int last_row() const;
    double row_y(int row) const { return row * space - offset; }
    std::optional<int> age_of(int row) const;  // nothing for the blank row

private:
    void age_list_calc_spd(double dist, int time);

    bool first_choose;  // it has the blank row
    double offset;
    double scr_spd = 0;
};

}  // namespace corvantis
