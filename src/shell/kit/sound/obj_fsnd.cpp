/*
 * Plays one phrase as a persistent instance and reports its end through a callback. on_create()
 * starts the voice, on_step() watches for its end or a stall, and answer() removes the instance
 * and raises the callback. A positive pd puts the answer_late alarm between the end and the
 * answer.
 */
#include "shell/kit/sound/obj_fsnd.h"

#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/files/files.h"
#include "runtime/world/queries.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr int stall_limit = 10;

}  // namespace

void obj_fsnd::on_create() {
    persistent = true;
    const std::string path = file();
    if (!files().exists(path)) {
        report_missing(path);
    } else if (global().sound) {
        sound = audio().play_stream(path);
    }
    // Without a voice no step would ever see an end, so the callback is raised here and a waiting
    // caller can go on.
    if (sound) return;

    callback.raise();
    destroy();
}

std::string obj_fsnd::file() const {
    const std::string file_name = name.find('.') == std::string::npos ? name + ".ogg" : name;
    const std::string translated = cat("sound/", global().current_mod, "/", file_name);
    return files().exists(translated) ? translated : cat("sound/en/", file_name);
}

void obj_fsnd::on_step() {
    // In the pause room the caller is parked and could not hear the callback.
    if (room() == rm_pause || alarm_running(answer_late)) return;

    // Once set, the alarm makes the check above return, so the delay is not restarted at each
    // step. A stalled voice still counts as playing and is answered without the delay.
    if (!sound.is_playing() && pd > 0) {
        set_alarm(answer_late, pd);
    } else if (!sound.is_playing() || stalled()) {
        answer();
    }
}

bool obj_fsnd::stalled() {
    // One step of movement sets the count back to 0; only ten steps in a row at the same position
    // count as a stall.
    kill = sound.position() == pre_pos ? kill + 1 : 0;
    pre_pos = sound.position();
    return kill >= stall_limit;
}

// In the pause room the alarm is set again for one frame, until the game is back.
void obj_fsnd::on_alarm(int) { room() == rm_pause ? set_alarm(answer_late, 1) : answer(); }

void obj_fsnd::answer() {
    destroy();
    callback.raise();
}

void obj_fsnd::on_room_end() {
    // Going into the pause room and coming out of it both keep the phrase; another room change
    // cuts it.
    if (global().room_next_ != rm_pause && room() != rm_pause) destroy();
}

void obj_fsnd::on_destroy() { sound.stop(); }

Ref<obj_fsnd> snd_lfplay(std::string name, Callback callback) {
    return create<obj_fsnd>({}, std::move(name), std::move(callback));
}

std::string random_phrase(std::string_view prefix, int count) { return cat(prefix, random_int(1, count)); }

bool phrase_playing() { return exists<obj_fsnd>(); }

}  // namespace corvantis
