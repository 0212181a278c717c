#pragma once

#include <array>
#include <vector>

#include "runtime/graphics/sprite.h"

namespace corvantis {

// The bar at the bottom of the race. Every coin that lands makes its line longer, and each group lights a star.
class RaceProgressBar {
public:
    static constexpr int star_count = 5;

    void load();
    // From the number of coins in each group. Nothing is drawn before.
    void lay_out(const std::vector<int>& coin_groups);
    void slide_away() { show_progress = false; }

    // Also moves the bar on by a frame, and lights its stars.
    void draw();

    // For the coin that takes off after so many others.
    Vec2 landing_place(int coins_before) const;

    int coin_cnt() const { return static_cast<int>(ds_xpos_coin_in_bar.size()); }

    int coin_collected = 0;  // landed
    int star_succes = 0;     // lit

private:
    struct Star {
        double star_pos = 0;  // from the bar's left end
        double pulse = 0;     // in degrees
        bool lit = false;
    };

    Vec2 left_end() const;
    void draw_line() const;
    void draw_star(Star& star);
    void light(Star& star);

    std::array<Star, star_count> stars;
    std::vector<double> ds_xpos_coin_in_bar;  // the line's length with each coin
    double xpos_pr_line = 0;                  // its length as drawn
    double y_pos_progress = 0;
    bool show_progress = true;

    Sprite progress_bar;
    Sprite progress_line;
    Sprite progress_chekpoint;
    Sprite progress_act_start;    // a lit star
    Sprite progress_n_act_start;  // an unlit one
    Sprite chapter_sprite;
};

}  // namespace corvantis
