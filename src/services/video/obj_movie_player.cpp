/*
 * Carries the video room from its entry to the next stage. on_create() stops the sounds, reports
 * the entry and opens the file, and the player's answers then start the video, bring up the end
 * screen or report an error. The flag ready tells on_draw() whether to show the running video or
 * the last picture kept from it. The buttons and the errors both leave through exit(), which sends
 * the final event and moves on.
 */
#include "services/video/obj_movie_player.h"

#include "platform/video_adverts.h"
#include "platform/video_player.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/files/ini_file.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/adverts/mediation.h"
#include "services/analytics/send_event.h"
#include "services/video/advideo.h"
#include "services/video/obj_movie_btn.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/stages/stage_flow.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

namespace {

constexpr double player_depth = -100001;
// The lower depth is in front: the controls at -100011 lie over the player at -100001.
constexpr double controls_depth = player_depth - 10;
constexpr double margin = 10;
constexpr double pic_and_btn_play_size = 256;

template <class T>
void place(const Sprite& picture, Vec2 position, double depth, double scale = 1) {
    const Ref<T> instance = create_at_depth<T>(position, depth);
    instance->set_sprite(picture);
    instance->set_scale(scale);
}

double fitted_scale(const Sprite& picture) {
    return sprite_scale_box({pic_and_btn_play_size, pic_and_btn_play_size}, picture);
}

}  // namespace

void build_video_room() { create_at_depth<obj_movie_player>(room_centre(), player_depth); }

void obj_movie_player::on_create() {
    audio().stop(Sound::actions_snd);
    audio().stop(Sound::menu_snd);
    if (!global().advideo_str) {
        sd("Fakeshot : error : obj_movie_player : no advideo_str, creating");
        // Called with its defaults, this leaves the advert switched off. It only makes sure that
        // report_entry() has settings to read.
        init_advideo();
    }
    set_alarm(count_second, seconds(1));
    // This comes before the file is opened, because a failure there calls exit(), which sends the
    // two arguments built here.
    report_entry();

    const auto file = video_adverts().video();
    sd("Advideo Path:", file ? file->string() : "Erorr");
    // The order matters: the file is read only once it is known to exist, and the player is opened
    // only on Android.
    if (device().platform() != Platform::android || !file || !video_player().open(*file)) exit(player_error);
}

void obj_movie_player::report_entry() {
    IniFile ini(advideo_ini);
    // A missing value counts as the first time. The change is saved at once, so even a video that
    // then fails to open counts as seen from the next entry on.
    const bool first_time_playing = ini.number("metrics", "first_time_playing", 1) != 0;
    if (first_time_playing) {
        ini.set("metrics", "first_time_playing", 0);
        ini.save();
    }
    metrics_first_argument = cat("AB_test_", global().advideo_str->advideo_test_number);
    // Two flags follow the group: whether this is at least the second run, and whether the video
    // was entered before. On the third run with a first video they are true and false.
    metrics_second_argument =
        cat("fake_shot_", ini.text("user", "group", "F"), global().run_count >= 2, !first_time_playing);
    send_event(metrics_first_argument, metrics_second_argument, "enter");
}

void obj_movie_player::on_alarm(int /*alarm*/) {
    // Raised before sending, so the first event says 1. The count starts when the player is
    // created, not when the video does, and goes on during the end screen.
    send_event(metrics_first_argument, metrics_second_argument, "video_sec", ++sec);
    set_alarm(count_second, seconds(1));
}

void obj_movie_player::on_async(const AsyncEvent& answer) {
    const std::string state = answer.text(VideoPlayer::answer_field);
    // Answers without this field are not meant for the player.
    if (state.empty()) return;

    sd(state == "error" ? "PLAYER ERROR" : state);
    if (state == "ready") start_playing();
    if (state == "end") end_video();
    if (state == "error") exit(player_error);
}

void obj_movie_player::start_playing() {
    ready = true;
    video_player().start(global().sound);
    // A second "ready" starts the video again, but must not stack another cross and label.
    if (exists<obj_movie_close_btn>()) return;

    const Sprite cross = loadSprite("fakeshot/spr_video_close.png", "spr_fakeshot_video_close");
    const Vec2 corner{view().right - margin - cross.width() / 2, view().top + margin + cross.height() / 2};
    place<obj_movie_close_btn>(cross, corner, controls_depth);

    const Sprite label = loadSprite("fakeshot/spr_ads_3.png", "spr_fakeshot_ads_label");
    // With its origin at the top left corner, the label can be placed right at the view's corner.
    label.set_origin({});
    place<obj_fakeshot_empty>(label, view().top_left(), controls_depth);
}

void obj_movie_player::end_video() {
    // Only a running video has a last picture to keep. It has to be drawn before close(), and
    // ready is cleared afterwards so that on_draw() turns to the sprite.
    if (ready) {
        const Surface movie_surf = Surface::create(view().size(), graphics().density());
        {
            const TargetScope target{movie_surf, view().top_left()};
            video_player().draw(view());
        }
        end_sprite = movie_surf.to_sprite();
        movie_surf.free();
        ready = false;
    }
    video_player().close();
    // A repeated "end" must not build a second screen.
    if (!exists<obj_movie_play_btn>()) build_end_screen();
}

// The advertised game's picture, if there is one, over the play button. The lowest view has room for both.
void obj_movie_player::build_end_screen() const {
    const Sprite play = loadSprite("fakeshot/spr_play.png", "spr_fakeshot_play");
    // The button stays in the centre of the room unless a picture is found.
    Vec2 play_position = room_centre();

    if (const std::string file = video_adverts().end_picture().value_or("adsvideo.png"); files().exists(file)) {
        const Sprite picture = loadSprite(file, "adsvideo_icon");
        const double picture_height = picture.height() * fitted_scale(picture);
        const double play_height = play.height() * fitted_scale(play);
        // The four margins go one above the picture, two between and one below the button. In a
        // view 600 high from 0, with heights of 256 and 128, top is 176 / 2 + 10 = 98. The
        // button's centre is then at 438 and its lower edge at 502, which leaves 98 below as well.
        const double top = view().top + (view().height() - picture_height - play_height - 4 * margin) / 2 + margin;
        // One step in front of the player, yet behind the controls.
        place<obj_fakeshot_empty>(picture, {room_centre().x, top + picture_height / 2}, depth - 1,
                                  fitted_scale(picture));
        play_position.y = top + picture_height + 2 * margin + play_height / 2;
    }
    place<obj_movie_play_btn>(play, play_position, controls_depth, fitted_scale(play));
}

void obj_movie_player::on_draw() {
    if (ready) {
        video_player().draw(view());
    } else {
        draw_sprite_stretched(end_sprite, 0, view());
    }
}

void obj_movie_player::exit(std::string_view end_event_type) {
    destroy();
    send_event(metrics_first_argument, metrics_second_argument, "exit", end_event_type, sec);
    // A video that failed does not start the cooldown of the other adverts.
    if (end_event_type != player_error) {
        for (mediation& adverts : each<mediation>()) adverts.start_cooldown();
    }
    set_next_lvl(global().cur_stage + 1);
}

// Also called at the end of the room, and often after end_video() has closed the player, so both
// calls can meet something already released.
void obj_movie_player::on_destroy() {
    video_player().close();
    end_sprite.free();
}

}  // namespace corvantis
