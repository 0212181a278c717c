/*
 * Keeps a balloon at its offset from a vehicle until a press bursts it or, in dev_mode, starts a
 * drag. The flags tap and md steer on_step: a dragged balloon follows the pointer, an unburst one
 * its vehicle, and a burst one stays where it popped. Ending a drag hands the vehicle's whole row
 * of offsets to the writers.
 */
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"

#include "minigames/loading_race_parade/parade/obj_parade.h"
#include "minigames/loading_race_parade/parade/obj_parade_ts.h"
#include "runtime/base/random.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr int skin_count = 7;
constexpr int bang_count = 5;

Sprite spr_bubble() { return loadSprite("UI/parade/balloon_parade.json", "spr_bubble"); }
Sprite spr_boom() { return loadSprite("UI/parade/balloon_bang.json", "spr_boom"); }

}  // namespace

void obj_parade_bubble::load_art() {
    spr_bubble();
    spr_boom();
}

void obj_parade_bubble::on_create() {
    depth = -30;
    set_scale(0.5);
    skin = cat("sk", random_int(1, skin_count));
    show(spr_bubble(), "action_1");
}

void obj_parade_bubble::show(const Sprite& art, std::string_view animation) {
    set_sprite(art);
    skeleton().set_skin(skin);
    skeleton().play(animation);
}

void obj_parade_bubble::on_press() {
    md = parade->dev_mode;
    if (!md) burst();
}

void obj_parade_bubble::burst() {
    tap = false;
    snd(Sound::balloon_pop);
    show(spr_boom(), cat("boom_", random_int(1, bang_count)));
    parade->balloon_burst();
}

void obj_parade_bubble::on_animation_end() {
    // The end of action_1 must not remove a balloon that has not burst.
    if (!tap) destroy();
}

void obj_parade_bubble::on_step() {
    if (md) {
        position = mt_mouse;
    } else if (tap) {
        // A vehicle at 500, 300 with an offset of 40, 120 puts the balloon at 460, 180.
        position = idd->position - offset;
    }
}

void obj_parade_bubble::on_release() {
    if (!std::exchange(md, false)) return;

    // Set before the loop, so that the row holds this balloon's new place.
    offset = idd->position - position;
    std::vector<Vec2> row;
    for (const obj_parade_bubble& balloon : each<obj_parade_bubble>()) {
        if (balloon.idd == idd) row.push_back(balloon.offset);
    }
    for (BalloonRowWriter& writer : each<BalloonRowWriter>()) writer.save_balloons(idd->name, row);
}

void obj_parade_bubble::on_draw() {
    if (position.x > view_x() - 100) draw_self();
}

}  // namespace corvantis
