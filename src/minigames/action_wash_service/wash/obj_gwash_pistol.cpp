/*
 * The gun bobs at rest, follows the finger while md is set, and otherwise flies along a path. For
 * a held gun, on_step() keeps the sound going and moves it, then on_end_step() corrects its place
 * and sprays from there. Letting go sends it back to start_position, while leave() sends it off
 * for good; on_path_end() tells the two flights apart by busy.
 */
#include "minigames/action_wash_service/wash/obj_gwash_pistol.h"

#include <utility>

#include "minigames/action_wash_service/wash/obj_g2_foamTriangle.h"
#include "minigames/action_wash_service/wash/obj_wash_controll.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "minigames/action_wash_service/wash/wash_help.h"
#include "minigames/common/held_tools.h"
#include "minigames/common/obj_hose_wash.h"
#include "platform/adverts.h"
#include "runtime/particles/particles.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr Vec2 hose_end{980, -120};
constexpr double flying_speed = 30;
constexpr double bob_height = 5;
constexpr double bob_speed = 0.5;

// Runs on each held step, so the silent looped layer is started only when it is not playing
// already.
void keep_hissing() {
    keep_playing(Sound::gc_wash_soapspray);
    if (!audio().is_playing(Sound::gc_wash_soapspray_over))
        snd(Sound::gc_wash_soapspray_over, Play::looped).set_gain(0);
}

void stop_hissing() {
    audio().stop(Sound::gc_wash_soapspray);
    audio().stop(Sound::gc_wash_soapspray_over);
}

ParticleKind spray_drop(ParticleRange direction) {
    return {.sprite = bubble_sprite(),
            .scale = {0.05, 0.05, 0, 0.2},
            .speed = {15, 25, -1, 1},
            .direction = direction,
            .shortest_life = 5,
            .longest_life = 15};
}

}  // namespace

void obj_gwash_pistol::on_create() {
    depth = -100;
    set_sprite(loadSprite("game_wash/pistolet.png", "spr_gwash_pistol"));
    hose = create<obj_hose_wash>(position, *this, hose_end);
    drops = particles().create_system(depth - 1);
}

void obj_gwash_pistol::on_press() {
    // A gun in flight cannot be caught, whether it is going home or leaving.
    if (busy || on_path()) return;

    destroy_all<wash_help>();
    if (std::exchange(first_tap, false)) report_level("start_soap");
    wash().stop_hint_timer();
    if (md) return;

    // The gun will fly back to start_position, so the bobbing has to count from zero again.
    cnn = 0;
    grab();
}

void obj_gwash_pistol::on_release() {
    if (!md || exists<wash_help>()) return;

    md = false;
    wash().restart_hint_timer();
    stop_hissing();
    // The nudge gives a gun let go exactly at home some way to fly, so the path is never of zero
    // length.
    if (position == start_position) position.x += 1;
    move_to(start_position, flying_speed);
}

Voice obj_gwash_pistol::start_demonstration() {
    report_level("start_soap_help");
    return snd(Sound::gc_wash_soapspray);
}

void obj_gwash_pistol::on_help_gone() {
    if (!md) stop_hissing();
}

void obj_gwash_pistol::on_step() {
    if (busy) return;
    if (!md) return bob();

    keep_hissing();
    follow_finger();
}

// From 0 the gun rises ten steps of 0.5 until cnn is -5, then bol turns it and it sinks twenty
// steps to 5.
void obj_gwash_pistol::bob() {
    if (std::abs(cnn) >= bob_height) bol = cnn < 0;

    const double shift = bol ? bob_speed : -bob_speed;
    position.y += shift;
    cnn += shift;
}

void obj_gwash_pistol::on_end_step() {
    if (!md) return;

    // The place is corrected before the foam shape is made and the drops burst, so both start from
    // where the gun is seen.
    keep_in_view(*this);
    if (adverts().banner_on_display()) keep_off_banner(*this, banner_by_service());
    if (!cone) cone = create<obj_g2_foamTriangle>(position + obj_g2_foamTriangle::from_gun, *this);
    spray();
}

void obj_gwash_pistol::spray() {
    for (const ParticleRange direction : {ParticleRange{150, 270, 2}, ParticleRange{160, 280, -2}}) {
        drops->burst(spray_drop(direction), position + Vec2{-75, 10}, position + Vec2{-175, -30}, 40);
    }
}

void obj_gwash_pistol::leave() {
    busy = true;
    md = mt_enable = false;
    // The member destroy() hides the free function of that name, hence the qualified call.
    corvantis::destroy(cone);
    stop_hissing();
    move_to(position + Vec2{2000, -100}, flying_speed);
}

void obj_gwash_pistol::on_path_end() { busy ? destroy() : wash().restart_hint_timer(); }

// Drawn here instead of in on_draw(), with the hose first so that the gun covers its end.
void obj_gwash_pistol::on_draw_end() {
    hose->draw_hose();
    draw_self();
}

}  // namespace corvantis
