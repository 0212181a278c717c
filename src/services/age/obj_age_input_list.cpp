/*
 * Lets the player pick an age by dragging or tapping a wheel of birth years. Touches become calls
 * to YearWheel, which owns the movement; the list steps it each frame and draws the rows around
 * its middle. OK hands the age to the window, Cancel drops it, and destroying the list takes both
 * buttons along.
 */
#include "services/age/obj_age_input_list.h"

#include <algorithm>
#include "runtime/base/clock.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "services/age/age_texts.h"
#include "services/age/obj_age_input_window.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

namespace {

constexpr TextStyle fnt_age{.size = 56};
constexpr Vec2 drag_area_size{180, 200};
constexpr double longest_tap = 10;  // how far a finger may stray
constexpr double label_span = 260;  // from where the Cancel label starts to where the OK label ends
constexpr double label_gap = 30;

TextStyle label_style(bool ok) { return {.size = 30, .bold = ok}; }

// The labels keep the buttons' size, unless the pair would meet in the middle: of the wheel's languages only the
// French one would, and it is made smaller, both labels alike.
double label_fit() {
    const double both = text_size(get_age_loc_text2(AgeWheelText::cancel), label_style(false)).x +
                        text_size(get_age_loc_text2(AgeWheelText::ok), label_style(true)).x;
    // Labels 300 wide together get 230 / 300, about 0.77; at 260 or less they stay at 1.
    return both > label_span ? (label_span - label_gap) / both : 1;
}

}  // namespace

void draw_birth_year(std::optional<int> age, Vec2 position, Colour colour) {
    draw_text(age ? cat(game_clock().year() - *age) : "----", fnt_age, {.position = position, .tint = colour});
}

void obj_age_input_list::on_create() {
    set_sprite(builtin_sprite("spr_age_grey_mask"));
    scale = age_mask_stretch;
    create_at_depth<obj_age_input_btn>(position + Vec2{-85, 155}, depth - 1, obj_age_input_btn::Type::cancel);
    create_at_depth<obj_age_input_btn>(position + Vec2{85, 155}, depth - 1, obj_age_input_btn::Type::ok);
}

void obj_age_input_list::on_press() {
    // While the wheel is held, another press can't move the starting point of the first.
    if (md || !Rect::around(position, drag_area_size).contains(mt_mouse)) return;

    md = true;
    scroll = false;
    press_point = mt_mouse;
    prev_y = mt_mouse.y;
}

void obj_age_input_list::on_step() {
    if (md) {
        // Upward movement is positive: from y 300 to 290 gives 10. A finger at rest gives 0, which
        // stops the wheel. The drag only sets the speed, so the step has to follow it.
        wheel.drag(prev_y - mt_mouse.y);
        prev_y = mt_mouse.y;
        // Stays set until the next press, so a finger that strays and comes back still ends a
        // drag, not a tap.
        if (distance(mt_mouse, press_point) > longest_tap) scroll = true;
    }
    wheel.step();
}

void obj_age_input_list::on_release() {
    if (!md) return;

    md = false;
    if (scroll) {
        wheel.release_drag();
    } else {
        wheel.release_tap(mt_mouse.y - position.y);
    }
}

void obj_age_input_list::accept() {
    const auto age = wheel.age_of(wheel.middle_row());
    if (md || wheel.moving() || !age) return;

    for (obj_age_input_window& window : each<obj_age_input_window>()) window.age = age;
    destroy();
}

void obj_age_input_list::on_draw() {
    draw_self();
    draw_sprite(builtin_sprite("spr_age_window"), 0, position);
    draw_text(get_age_loc_text2(AgeWheelText::title), {.size = 60, .width = 300}, {position - Vec2{0, 180}});
    draw_rows();
    for (const double y : {-41, 40}) draw_line(position + Vec2{-70, y}, position + Vec2{68, y}, colours::black, 1, 4);
}

void obj_age_input_list::draw_rows() const {
    // Clips what is drawn until the method returns.
    const ShaderScope clip{shd_rectCutOutSmooth{Rect::around(position + Vec2{0, 15}, {180, 180}), 20}};
    const int middle = wheel.middle_row();
    // Five rows at most; with row 0 in the middle, only 0 to 2.
    for (int row = std::max(middle - 2, 0); row <= std::min(middle + 2, wheel.last_row()); ++row) {
        const Colour colour = row == middle ? colours::black : make_colour(128, 128, 128);
        draw_birth_year(wheel.age_of(row), position + Vec2{0, wheel.row_y(row)}, colour);
    }
}

void obj_age_input_list::on_destroy() { destroy_all<obj_age_input_btn>(); }

void obj_age_input_btn::on_create() {
    set_mask(builtin_sprite("spr_age_ok_mask"));
    // Takes no touches for the first five frames, until the alarm turns them on.
    mt_enable = false;
    set_alarm(wake, 5);
}

void obj_age_input_btn::on_press() {
    for (obj_age_input_list& list : each<obj_age_input_list>()) {
        if (type == Type::ok) {
            list.accept();
        } else {
            // The window's age isn't touched, so an earlier choice stands.
            list.destroy();
        }
    }
}

// Each label ends at the panel's edge and grows towards the middle.
void obj_age_input_btn::on_draw() {
    const bool ok = type == Type::ok;
    // From the wheel's centre, Cancel starts at -85 - 45 = -130 and OK ends at 85 + 45 = 130,
    // which makes the 260 of label_span.
    draw_text(get_age_loc_text2(ok ? AgeWheelText::ok : AgeWheelText::cancel), label_style(ok),
              {.position = position + Vec2{ok ? 45.0 : -45.0, -2},
               .scale = scale * label_fit(),
               .tint = rgb_to_bgr(0x46B3F3)},
              {ok ? 1.0 : 0.0, 0.5});
}

}  // namespace corvantis
