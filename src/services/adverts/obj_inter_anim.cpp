#include "services/adverts/obj_inter_anim.h"

#include "runtime/world/queries.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr int last_blocking_frame = 40;
constexpr int opening_frame = 43;

// Longer than any requester waits, so it only counts when the requester has gone.
constexpr int longest_wait = seconds(12);

}  // namespace

void obj_inter_anim::on_create() {
    Curtain::on_create();
    depth = -999999999999;
    snd(Sound::stage_complete);  // among the game's sounds, which stop when Home leaves the game for the carousel
    set_alarm(give_up, longest_wait);
}

void obj_inter_anim::go_on() {
    continue_anim = true;
    frame_speed = 1;
}

bool obj_inter_anim::holds_dialogs() const { return !reached_frame(last_blocking_frame + 1); }

void obj_inter_anim::on_step() {
    if (broken()) return on_animation_end();

    if (!continue_anim && reached_frame(closed_frame)) frame_speed = 0;
    if (reached_frame(opening_frame)) tell_listeners();
}

void obj_inter_anim::on_animation_end() {
    tell_listeners();
    destroy();
}

void obj_inter_anim::tell_listeners() {
    if (std::exchange(start_move, true)) return;

    for (CurtainListener& listener : each<CurtainListener>()) listener.on_curtain_opening();
}

}  // namespace corvantis
