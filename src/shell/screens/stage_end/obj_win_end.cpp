#include "shell/screens/stage_end/obj_win_end.h"

#include "runtime/world/queries.h"
#include "services/adverts/mediation.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/pause/obj_pause.h"

namespace corvantis {

void obj_win_end::on_create() {
    // A second screen would skip a stage.
    if (exists<obj_win_end>([this](const obj_win_end& other) { return &other != this && !other.inter_end; })) {
        return destroy();
    }
    Curtain::on_create();
    depth = stage_end_depth;
    // At once: the game may well be closed under the advert that follows.
    set_progress(global().cur_chapter, global().cur_stage + 1);
    ads().hide_banner();
    for (obj_PauseBtn& button : each<obj_PauseBtn>()) button.visible = button.mt_enable = true;

    // Not in the room's session: the jingle plays on over the next room.
    e_snd = snd(Sound::stage_complete, Play::once, Audio::normal_priority, false);
    for (obj_pause& pause : each<obj_pause>()) pause.call_off();
    destroy_all<EndsWithStage>();
}

void obj_win_end::on_step() {
    if (!ps && reached_frame(closed_frame)) {
        ps = true;
        frame_speed = 0;
        e_snd.pause();
        ads().request_interstitial({*this, advert_done}, seconds(2));
    }
    if (inter_end && broken()) destroy();
}

void obj_win_end::advert_over() {
    if (ps) go_on();
}

void obj_win_end::on_user_event(int) { go_on(); }

void obj_win_end::go_on() {
    if (std::exchange(inter_end, true)) return;

    frame_speed = 1;
    e_snd.resume();
    set_next_lvl(global().cur_stage + 1);
}

void obj_win_end::on_animation_end() {
    if (inter_end) destroy();
}

void obj_win_end::on_destroy() {
    Curtain::on_destroy();
    e_snd.stop();
    ads().show_banner_when_loaded();
}

}  // namespace corvantis
