/*
 * Drives the hand from its draw event: each frame fades it in and moves its scale, while the alarm
 * only sets sc to begin the press.
 */
#include "minigames/common/tap_hint.h"

#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

enum Picture { pointing, pressing };

constexpr double fade_in = 0.05;
constexpr double fall = 0.05;
constexpr double touching_scale = 0.9;
constexpr double lowest_scale = 0.8;

}  // namespace

void TapHint::on_create() {
    set_sprite(builtin_sprite("spr_hand_tap"));
    frame_speed = 0;
    alpha = 0;
    set_alarm(press, seconds(1));
}

void TapHint::on_alarm(int alarm) {
    if (alarm == press) sc = true;
}

void TapHint::on_draw() {
    draw_self();
    alpha = std::min(1.0, alpha + fade_in);
    pulse();
}

void TapHint::pulse() {
    // From full size the scale falls by 0.05 a frame. on_tap comes at about 0.9, the fall goes on
    // to 0.8, and then the hand grows by `rise` until on_tap_over at 1.
    if (reached(lowest_scale, scale.x)) sc = false;
    set_scale(sc ? scale.x - fall : std::min(1.0, scale.x + rise));

    if (sc && !busy && reached(touching_scale, scale.x)) {
        // Keeps on_tap from being raised again during the rest of the fall.
        busy = true;
        set_frame(pressing);
        on_tap();
    } else if (!sc && busy && reached(scale.x, 1)) {
        busy = false;
        on_tap_over();
    }
}

}  // namespace corvantis
