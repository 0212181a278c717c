/*
 * Keeps the video advert's settings in the globals and decides between the video room and going on
 * with the game. advideo_play() creates missing settings from the global values, so it does not
 * depend on an earlier init_advideo().
 */
#include "services/video/advideo.h"

#include <utility>
#include "platform/video_adverts.h"
#include "runtime/base/random.h"
#include "runtime/device/device.h"
#include "runtime/files/ini_file.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/stage_flow.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

void init_advideo(double enable, double test_number) {
    global().advideo_str = AdvideoSettings{.advideo_enabled = enable >= 1, .advideo_test_number = test_number};
    // When switched off, the settings exist but no group is drawn and the adverts are not
    // initialised.
    if (!global().advideo_str->advideo_enabled) return;

    IniFile ini(advideo_ini);
    std::string group = ini.text("user", "group", "F");
    // A stored "0" or "1" is kept, so the installation stays in its group. Anything else, such as
    // the default "F", leads to a draw.
    if (group != "0" && group != "1") group = cat(random_int(0, 1));
    ini.set("user", "group", group);
    ini.save();
    sd("Fakeshot : advideo_group : ", group);
    video_adverts().initialise(group);
}

bool advideo_play(std::optional<Room> next_room) {
    if (!global().advideo_str) {
        sd("Fakeshot : error : scr 'advideo_play' no advideo_str, creating with default values");
        init_advideo(global().enable_advideo, global().advideo_ab_test_iteration);
    }
    AdvideoSettings& advert = *global().advideo_str;
    // This must follow the set-up above, which replaces the whole settings object. Without an
    // argument, a room stored earlier stays in force.
    if (next_room) advert.next_room = next_room;

    const bool android = device().platform() == Platform::android;
    const bool has_video = video_adverts().video().has_value();
    if (android && advert.advideo_enabled && has_video) {
        room_goto_ext(rm_fakeshot, Transition::slide, Sprites::clear);
        return true;
    }

    sd("Fakeshot : android ", android, ", enabled ", advert.advideo_enabled, ", video ", has_video);
    sd("Fakeshot : scr 'advideo_play' : can't show vid, going to next room");
    // The stored room is taken out as it is read, so it cannot steer a later call. If it is the
    // current room, as when the play button passes room(), nothing happens and the player stays.
    if (const auto target = std::exchange(advert.next_room, std::nullopt); !target) {
        set_next_lvl(global().cur_stage + 1);
    } else if (target != room()) {
        room_goto_ext(*target, Transition::fade, Sprites::keep);
    }
    return false;
}

}  // namespace corvantis
