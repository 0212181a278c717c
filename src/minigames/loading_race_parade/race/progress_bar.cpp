/*
 * Turns coin counts into distances along a bar and draws a line that grows towards them, with
 * stars on the way. load comes first, as it sets the pictures and the hidden height; lay_out then
 * places coins and stars. After that draw does the rest frame by frame: it eases the height and
 * the line, then lights the stars that are due. Landing coins raise coin_collected from outside.
 */
#include "minigames/loading_race_parade/race/progress_bar.h"

#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr double bar_scale = 0.6;
constexpr double bar_length = 597 * bar_scale;
// Every star gets an equal share, whatever its group's size: 358.2 / 5 = 71.64.
constexpr double segment_length = bar_length / RaceProgressBar::star_count;

// Below the bottom of the screen.
constexpr double shown_at = -70;
constexpr double hidden_at = 100;

// The line only ever approaches its goal.
constexpr double near_enough = 0.5;

Placement sized(Vec2 position, double size) { return {position, {size, size}}; }

}  // namespace

void RaceProgressBar::load() {
    progress_bar = race_sprite("progressbar_delivery", "progressbar_delivery");
    progress_line = race_sprite("porgresline_delivery", "porgresline_delivery");
    progress_chekpoint = race_sprite("delivery_chekpoint", "delivery_chekpoint");
    progress_act_start = race_sprite("star_delivery_act", "star_1");
    progress_n_act_start = race_sprite("star_delivery_n_act", "star_2");

    const int house = global().cur_chapter;
    chapter_sprite = is_house(house) ? race_sprite("delivery_" + get_name_chapter(house), "chapter_sprite")
                                     : builtin_sprite("spr_gold_coin");
    y_pos_progress = camera().bottom + hidden_at;
}

// Spreads a group's coins evenly over its segment, so four coins step 17.91 each and the star sits
// at the last one. A group that is absent or empty adds no length.
void RaceProgressBar::lay_out(const std::vector<int>& coin_groups) {
    double length = 0;
    for (std::size_t group = 0; group < stars.size(); ++group) {
        const int coins = group < coin_groups.size() ? coin_groups[group] : 0;
        for (int coin = 0; coin < coins; ++coin) ds_xpos_coin_in_bar.push_back(length += segment_length / coins);
        stars[group].star_pos = length;
    }
    // Rounding or too few groups may leave the sum short, and the last coin must fill the bar.
    if (coin_cnt() > 0) ds_xpos_coin_in_bar.back() = bar_length;
}

Vec2 RaceProgressBar::left_end() const { return {camera().centre().x - bar_length / 2, y_pos_progress}; }

Vec2 RaceProgressBar::landing_place(int coins_before) const {
    return left_end() + Vec2{coins_before < coin_cnt() ? ds_xpos_coin_in_bar[coins_before] : 0, 0};
}

void RaceProgressBar::draw() {
    // Without coins the index below would be -1.
    if (coin_cnt() == 0) return;

    y_pos_progress = std::lerp(y_pos_progress, camera().bottom + (show_progress ? shown_at : hidden_at), 0.1);
    // The line is one coin ahead, so that the next coin lands on its head.
    xpos_pr_line = std::lerp(xpos_pr_line, ds_xpos_coin_in_bar[std::min(coin_collected, coin_cnt() - 1)], 0.3);

    draw_sprite(progress_bar, 0, sized({camera().centre().x, y_pos_progress}, bar_scale));
    draw_line();
    draw_sprite(chapter_sprite, 0, sized(left_end(), 0.4));
    for (Star& star : stars) draw_star(star);
}

// The picture's right-hand tip is always at the head of the line.
void RaceProgressBar::draw_line() const {
    const Vec2 size = progress_line.size();
    // Dividing by the scale turns drawn units into picture units: a line of 71.64 takes the
    // rightmost 119.4.
    draw_sprite_part(progress_line, 0, {size.x - xpos_pr_line / bar_scale, 0, size.x, size.y},
                     sized(left_end() - Vec2{0, size.y * bar_scale / 2}, bar_scale));
}

void RaceProgressBar::draw_star(Star& star) {
    // Once all coins have landed, the remaining stars light without waiting for the line.
    if (!star.lit && (xpos_pr_line + near_enough >= star.star_pos || coin_collected == coin_cnt())) light(star);

    const Vec2 mark = left_end() + Vec2{star.star_pos, 0};
    const Vec2 place = mark + Vec2{0, 20};
    if (!star.lit) return draw_sprite(progress_n_act_start, 0, sized(place, bar_scale));

    if (&star != &stars.back()) draw_sprite(progress_chekpoint, 0, {mark, {1, 0.7}});
    // Two beats over 24 frames: the size swings between 0.6 and 0.8, and rests at 0.6 when the
    // pulse stops at 360.
    draw_sprite(progress_act_start, 0, sized(place, bar_scale + 0.2 * std::abs(std::sin(radians(star.pulse)))));
    star.pulse = std::min(star.pulse + 15, 360.0);
}

void RaceProgressBar::light(Star& star) {
    star.lit = true;
    // The count goes up first, so the reports start at progress_1.
    report_level(cat("progress_", ++star_succes), "success");
    snd(Sound::star_lit, Play::once, 1);
}

}  // namespace corvantis
