/*
 * Carries a developer button from press to effect. Outside drag mode a press runs at_press at once
 * and starts the dip, on_step() changes the scale until it is back at its original value, and only
 * then does act() run. In drag mode a press grabs the button instead. The functions at the end
 * create buttons for the menus and set their scale after creation, over the default from
 * on_create().
 */
#include "devtools/menus/obj_btn_dev.h"

#include "devtools/developer_drawing.h"
#include "runtime/world/world.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr double dip = 8;  // in layout units
constexpr int steps_down = 3;

}  // namespace

void obj_btn_dev::on_create() {
    set_sprite(builtin_sprite("spr_btn_dev"));
    set_scale(0.7);
}

void obj_btn_dev::on_key_press(Key key) {
    if (key != Key::keypad_8) return;

    dev_mode = !dev_mode;
    sd("dev btn mode: ", dev_mode);
}

void obj_btn_dev::on_press() {
    if (dev_mode) return grab();

    // A press during a dip must not start another, or the shrunken scale would be taken for the
    // original. at_press still runs on each press.
    if (!down) start_dip();
    if (at_press) at_press();
}

void obj_btn_dev::start_dip() {
    const double size = (sprite().width() + sprite().height()) / 2 * scale.x;
    orgScl = scale.x;
    // Takes 8 units off the mean side whatever the button's size: at a mean of 100 and scale 0.7
    // the target is 0.7 * 92 / 100 = 0.644.
    downScale = orgScl * (size - dip) / size;
    dstep = -(orgScl - downScale) / steps_down;
    down = true;
}

void obj_btn_dev::on_release() {
    // The flag is cleared as it is read, so one drag logs one position.
    if (std::exchange(md, false)) sd("pos x_dev_btn: ", position.x, "\n pos y: ", position.y);
}

void obj_btn_dev::on_step() {
    follow_finger();
    if (!down) return;

    set_scale(scale.x + dstep);
    if (!reached(scale.x, downScale)) dstep = -dstep;
    if (!reached(scale.x, orgScl)) return;

    // Sets the exact value again, so rounding errors do not build up over many presses.
    set_scale(orgScl);
    down = false;
    // Drag mode may have been switched on during the dip; the action is then dropped.
    if (!dev_mode) act();
}

void obj_btn_dev::act() {
    // An action goes before the mode, which stays no_action for buttons built with one.
    if (action) return action();

    switch (mode) {
        case open_service:
            global().cur_chapter = corn;
            global().cur_stage = 12;
            return room_goto_ext(rm_gm_racing, Transition::slide, Sprites::clear);
        case dev_room: return room_goto_ext(cheat_room, Transition::fade, Sprites::clear);
        case no_action: return;
    }
}

void obj_btn_dev::on_end_step() { fix_pos(*this); }

void obj_btn_dev::on_draw() {
    draw_self();
    draw_label(position, text, colours::black);
}

Ref<obj_btn_dev> add_dev_button(Vec2 position, std::string text, double scale, obj_btn_dev::Action action) {
    const auto button = create<obj_btn_dev>(position, std::move(text), std::move(action));
    button->set_scale(scale);
    return button;
}

Ref<obj_btn_dev> add_dev_button(Vec2 position, std::string text, obj_btn_dev::Mode mode, std::optional<double> scale) {
    const auto button = create<obj_btn_dev>(position, std::move(text), mode);
    if (scale) button->set_scale(*scale);
    return button;
}

Ref<obj_btn_dev> add_room_button(Vec2 position, std::string text, double scale, Room rm) {
    return add_dev_button(position, std::move(text), scale,
                          [rm] { room_goto_ext(rm, Transition::fade, Sprites::clear); });
}

Vec2 grid_place(Vec2 first, Vec2 pitch, int columns, int n) {
    // Counts from 0: with four columns, n = 5 is row 1, column 1.
    const auto [row, column] = std::div(n, columns);
    return first + Vec2{pitch.x * column, pitch.y * row};
}

}  // namespace corvantis
