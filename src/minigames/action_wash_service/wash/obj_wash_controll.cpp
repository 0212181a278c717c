/*
 * Leads the wash through soap and brush, with hints fitted to the phase. The foam shape calls
 * soap_done(), which swaps the gun for the brushes; the front brush calls wash_done() after
 * rolling out, which brings praise and, by an alarm, the drive away. tool() finds the tool of the
 * current phase, and the hint code works through it. Until a wash has been completed once, each
 * phase opens with a demonstration.
 */
#include "minigames/action_wash_service/wash/obj_wash_controll.h"

#include "minigames/action_wash_service/wash/obj_gwash_pistol.h"
#include "minigames/action_wash_service/wash/obj_shetka.h"
#include "minigames/action_wash_service/wash/obj_shetka_zad.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "minigames/action_wash_service/wash/wash_help.h"
#include "minigames/common/vehicle.h"
#include "minigames/common/wash_room.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/obj_bg.h"
#include "shell/screens/pause/obj_pause.h"

namespace corvantis {
namespace {

constexpr std::string_view tutorial = "tutor_wash";
constexpr double backdrop_y = 237.5;
constexpr Vec2 vehicle_place{462, 327.5};
constexpr Vec2 gun_place{900, 220};
constexpr Vec2 front_brush_place{814, 280};
constexpr Vec2 back_brush_place{784, 250};

bool first_run() { return setting().is_zero(tutorial); }

template <class Brush>
void roll_in(Vec2 place) {
    // Starts 200 beyond the right edge at the height of its place, so it rolls in level.
    create<Brush>({room_size().x + 200, place.y})->move_to(place, 17);
}

}  // namespace

void obj_wash_controll::on_create() {
    MiniGame::on_create();
    report_level("enter");
    create<obj_wash_ts>(vehicle_place);
    create<obj_gwash_pistol>(gun_place);
    begin_phase(Phase::soap);
    // On a first run the demonstration brings its own phrase, so the greeting is left out.
    if (!active) snd_lfplay(vehicle_phrase("ph_lets_wash", get_name_ts()));
    set_alarm(banner, wash_room_banner_delay);
}

void obj_wash_controll::begin_phase(Phase phase) {
    mode = phase;
    active = first_run();
    if (!active) return restart_hint_timer();

    // Hints flip this in turn, so it is set again for the demonstration to open with its phrase.
    say_smth = true;
    set_hint_timer(10);
}

void obj_wash_controll::soap_done() {
    // tool() goes by mode, so the gun's count has to be read before begin_phase() moves on to the
    // brush.
    report_level("hint_num_soap", tool()->help_cnt);
    report_level("end_soap");
    first<obj_gwash_pistol>()->leave();
    roll_in<obj_shetka>(front_brush_place);
    roll_in<obj_shetka_zad>(back_brush_place);
    begin_phase(Phase::brush);
}

void obj_wash_controll::wash_done() {
    report_level("hint_num_wash", tool()->help_cnt);
    report_level("end_wash");
    // Saved only at the end, so a wash abandoned halfway shows its demonstrations again next time.
    setting().set_and_save(tutorial, 1);
    speak_praise();
    set_alarm(drive_off, 40);
    washed_vehicle().sparkle();
}

void obj_wash_controll::on_room_start() {
    MiniGame::on_room_start();
    release_all();
    background().position.y = backdrop_y;
}

void obj_wash_controll::on_alarm(int alarm) {
    switch (alarm) {
        case drive_off:
            play_engine_start(get_name_ts());
            washed_vehicle().drive_off();
            return report_level("exit");
        case retry_hint: return show_hint();
        case banner: return set_banner();
        // The hint alarm, whose number the constructor gave to MiniGame, is handled there.
        default: return MiniGame::on_alarm(alarm);
    }
}

void obj_wash_controll::on_key_press(Key key) {
    if (key == Key::alt) show_hint();
}

void obj_wash_controll::on_draw() { draw_banner_placeholder(); }

// Can be empty: the front brush destroys itself after wash_done(), so callers check first.
Ref<WashTool> obj_wash_controll::tool() const {
    if (mode == Phase::soap) return first<obj_gwash_pistol>();
    return first<obj_shetka>();
}

void obj_wash_controll::on_hint_timer() {
    if (!tool() || exists<obj_shetka>(&obj_shetka::md)) return;

    if (say_smth) {
        snd_lfplay(hint_phrase(), then_show_hint());
    } else {
        show_hint();
    }
    say_smth = !say_smth;
}

std::string obj_wash_controll::hint_phrase() const {
    const int phase = static_cast<int>(mode);
    // In the brush phase this gives "ph_light_tutor_auto_2_wash".
    if (active) return cat("ph_light_tutor_auto_", phase, "_wash");
    if (first_run() && random_int(0, 1) == 1) return random_phrase("ph_continue_", 4);
    return random_phrase(cat("ph_light_tutor_", phase, "_wash_"), mode == Phase::soap ? 4 : 2);
}

void obj_wash_controll::show_hint() {
    // Restarted before the checks, so a hint that cannot be shown now still gets another turn.
    restart_hint_timer();
    const auto hinted = tool();
    if (!hinted || hinted->md || hinted->busy) return;
    // busy was ruled out above, so this is a tool rolling in or flying home, which will soon be
    // ready for the hand.
    if (hinted->on_path()) return set_alarm(retry_hint, seconds(1));
    if (global().help_destr || exists<obj_pause>()) return;

    create<wash_help>(hinted->position, hinted, active ? HintMode::demonstration : HintMode::hint);
}

obj_wash_controll& wash() { return *first<obj_wash_controll>(); }

void build_car_wash() {
    background().set_sprite(loadSprite("background/wash_station_preveiw.png", "spr_bg_wash"));
    create<obj_wash_controll>({});
}

}  // namespace corvantis
