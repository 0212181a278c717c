/*
 * Runs the race from laying the road to leaving the room. While it lasts, each step moves the
 * camera by the current speed, pulls the car towards the camera's centre, and lets the pedals
 * change the speed for later steps. When the camera reaches its right limit, finish switches the
 * pedals off and roll_out lets the car drive on alone until the end_race alarm calls leave. The
 * outline in ds_all_road, gathered piece by piece in lay_road, is what the car's wheels ask for
 * their height.
 */
#include "minigames/loading_race_parade/race/obj_race_controller.h"

#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_pedal.h"
#include "minigames/loading_race_parade/race/race_phrases.h"
#include "minigames/loading_race_parade/race/race_tap_help.h"
#include "minigames/loading_race_parade/race/road/item_placement.h"
#include "minigames/loading_race_parade/race/road/obj_bg_road_race.h"
#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "minigames/loading_race_parade/race/scenery/obj_paralax_controller.h"
#include "runtime/base/polyline.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/instances.h"
#include "shell/screens/obj_bg.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

constexpr std::string_view tutorial_key = "tutor_race";

constexpr int race_cnt_elements = 15;           // random pieces
constexpr double piece_step = piece_width - 1;  // neighbours overlap, so that no gap shows
constexpr double finish_in_sight = 699;         // of the last piece, when the camera stops
constexpr double level_road = piece_y + 92;
constexpr double beyond_the_ends = 500;

constexpr double boosted_spd = obj_race_controller::max_spd + 15;
constexpr double steepest_slope_bonus = 10;
constexpr int first_run_delay = 10;
constexpr double scenery_depth = 10;
constexpr double behind_scenery = 1000;
constexpr double arrived_within = 30;  // of the screen's centre, where the pedals begin to count

// How much of the way to its goal the speed goes in a frame.
constexpr double pedal_pull = 0.02;
constexpr double coasting_drag = 0.05;
constexpr double boost_pull = 0.3;

}  // namespace

void obj_race_controller::on_create() {
    MiniGame::on_create();
    // The tutorial is due until leave has saved its flag. active sets the wait for the first hint
    // and its phrase, and show_hint clears it.
    active = !setting().flag(tutorial_key);
    // By then the pieces have laid out their slots.
    set_alarm(place_items, 2);

    bar.load();
    // Pushed behind the scenery for the race; on_game_left puts it back.
    background().depth = behind_scenery;
    create_at_depth<obj_paralax_controller>({}, scenery_depth);
    lay_road();
    place_pedals();
    car = create<obj_car>({view_x() - 200, piece_y}, *this);

    set_hint_timer(active ? first_run_delay : seconds(global().help_timer));
    report_level("enter");
}

void obj_race_controller::lay_road() {
    // Read at 0 to 15 and at its last name, so it must hold at least 16 names.
    const auto curr_race = get_race_bg_nabor(race_cnt_elements);
    const double finish_x = view_x() + (race_cnt_elements + 1) * piece_step - piece_width / 2;

    // A level stretch of 500 at each end gives a height outside the pieces too, which the car
    // needs as it starts 200 left of the view.
    ds_all_road = {{view_x() - beyond_the_ends, level_road}};
    lay_piece(curr_race.front(), 0, view_x() + piece_width / 2, false);
    for (int ind = 1; ind <= race_cnt_elements; ++ind)
        lay_piece(curr_race[ind], ind, view_x() + ind * piece_step, false);
    lay_piece(curr_race.back(), 0, finish_x, true);
    ds_all_road.push_back({ds_all_road.back().x + beyond_the_ends, level_road});

    vx_start = view_x();
    vx_max = finish_x + finish_in_sight - game_width();
}

void obj_race_controller::lay_piece(std::string_view name, int ind, double x, bool mirrored) {
    const auto piece = instance_create<obj_bg_road_race>(x, piece_y, *this, name, ind);
    std::vector<Vec2> profile = get_race_road_points(name);
    if (mirrored) {
        piece->scale.x = -1;
        // Mirroring turns points at -100, 0, 100 into 100, 0, -100, and the reversal makes the
        // outline run from left to right again.
        std::ranges::reverse(profile);
    }
    for (const Vec2 point : profile) ds_all_road.push_back(piece->to_room(point));
    piece->put_up_pole();
    // No frame of the drive may wait for a file.
    Sprite::prefetch(road_picture(name));
    // The very first frame is drawn before any step.
    piece->stream_picture();
}

void obj_race_controller::place_pedals() {
    using enum obj_pedal::Role;
    forward_pedal = create<obj_pedal>({view_x_2() - 150, view_y_2() - 160}, *this, forward);
    create<obj_pedal>({view_x() + 40, view_y_2() - 140}, *this, back);
    create<obj_pedal>({view_x() + 220, view_y_2() - 80}, *this, horn);
}

void obj_race_controller::on_room_start() {
    release_all();
    MiniGame::on_room_start();
}

void obj_race_controller::on_game_left() { background().depth = obj_bg::usual_depth; }

void obj_race_controller::on_alarm(int alarm) {
    switch (alarm) {
        case place_items: return bar.lay_out(place_road_items(*this));
        case end_race: return leave();
        default: return MiniGame::on_alarm(alarm);
    }
}

double obj_race_controller::get_point_in_road(double x) const { return height_at(ds_all_road, x); }

// Each call goes 0.3 of the way to max_spd + 15, so from max_spd it adds 4.5. A held pedal then
// draws the speed back towards max_spd.
void obj_race_controller::boost() { spd = std::lerp(spd, boosted_spd, boost_pull); }

void obj_race_controller::on_step() {
    if (finished_game) return roll_out();
    drive();
}

void obj_race_controller::drive() {
    const double camera_x = std::round(std::clamp(camera().left + speed(), vx_start, vx_max));
    // The camera keeps to whole positions. With a vx_max of 1000.4 it gets no further than 1000,
    // so a test without the floor would never end the race.
    if (camera_x >= std::floor(vx_max)) return finish();
    move_camera(camera_x - camera().left);

    // In a view 1000 wide that starts at 0, the car comes in by itself until its x is 470, and the
    // pedals do nothing before that.
    const bool driving_in = car->position.x < vx_start + camera().width() / 2 - arrived_within;
    pull_car_to_centre(driving_in);
    // In the air neither a pedal nor the drag changes spd.
    if (car_grounded) work_engine(driving_in ? 0 : pedal_direction());
}

// What belongs to the screen goes with it.
void obj_race_controller::move_camera(double shift) {
    camera() = camera().moved({shift, 0});
    for (obj_PauseBtn& button : each<obj_PauseBtn>()) button.position.x += shift;
    for (obj_pedal& pedal : each<obj_pedal>()) pedal.position.x += shift;
    for (obj_prep& item : each<obj_prep>()) {
        if (item.pt_start) item.position.x += shift;
    }
}

int obj_race_controller::pedal_direction() const {
    const auto held = first<obj_pedal>([](const obj_pedal& pedal) { return pedal.md && pedal.direction() != 0; });
    if (!held) return 0;

    const bool at_left_limit = camera().left <= std::round(vx_start);
    // At the left limit the back pedal counts as none, so that spd fades out and does not build up
    // against the stop.
    return at_left_limit ? std::max(held->direction(), 0) : held->direction();
}

void obj_race_controller::pull_car_to_centre(bool driving_in) {
    // A car 100 behind the centre asks for a move of 20, before the limits below.
    const double pull = (camera().centre().x - car->position.x) * 0.2;
    if (pull == 0) return;

    const double move =
        driving_in ? std::clamp(pull, -max_spd, max_spd / 1.5) : std::clamp(pull, -2 * max_spd, 2 * max_spd);
    // On arrival spd takes over the car's own move, once, so that the camera does not start from
    // rest.
    if (!driving_in && !std::exchange(car_started, true)) spd = move;
    move_car(move);
}

void obj_race_controller::move_car(double distance) {
    car->move_by(distance);

    const double angle = car->angle;
    // Uphill angles count up from 0 and downhill ones down from 360: 45 gives -5, and 315 gives 5.
    if (angle <= 90) {
        add_spd_naklona = -steepest_slope_bonus * angle / 90;
    } else if (angle >= 270 && angle <= 359) {
        add_spd_naklona = steepest_slope_bonus * (360 - angle) / 90;
    }
}

void obj_race_controller::work_engine(int napr_press) {
    // Coasting halves the speed in about 14 frames, while a pedal takes about 35 to close half the
    // gap to its goal.
    if (napr_press == 0) {
        spd = std::lerp(spd, 0, coasting_drag);
    } else {
        spd = std::lerp(spd, napr_press > 0 ? max_spd : -max_spd / 2, pedal_pull);
    }
    audio().stop(napr_press == 0 ? Sound::snd_race_car : Sound::snd_race_car_stay);
    keep_playing(napr_press == 0 ? Sound::snd_race_car_stay : Sound::snd_race_car);
}

void obj_race_controller::finish() {
    finished_game = true;
    bar.slide_away();
    for (obj_pedal& pedal : each<obj_pedal>()) pedal.md = pedal.mt_enable = false;
}

// Runs every frame once the race is finished. drive is no longer called, so the camera stands
// still while the car moves on. snd_play lets the phrase and the alarm start only once, as setting
// the alarm each frame would keep putting it off.
void obj_race_controller::roll_out() {
    for (obj_pedal& pedal : each<obj_pedal>()) pedal.position.y += 10;
    car->drive_off();
    if (!std::exchange(snd_play, true)) {
        snd_lfplay(random_phrase("ph_race_end_", 2));
        set_alarm(end_race, seconds(3));
    }
    move_car(speed());
}

void obj_race_controller::leave() {
    if (!setting().flag(tutorial_key)) setting().set_and_save(tutorial_key, 1);
    report_level("exit");

    // The one stage that ends with its race.
    if (stage_is(wheat, 4)) {
        const auto pause_button = first<obj_PauseBtn>();
        // The pause button has travelled with the camera, so its x tells where the screen now is;
        // without a button the camera's centre serves.
        const double x = pause_button ? pause_button->position.x - room_size().x / 2 + 30 : camera().centre().x;
        create<obj_win_end>({x, room_size().y / 2});
        for (obj_bg_road_race& piece : each<obj_bg_road_race>()) piece.hide_pole();
        return;
    }
    global().remember_room = global().remember_room.value_or(rm_menu);
    room_goto_ext(*global().remember_room, Transition::slide, Sprites::clear);
}

void obj_race_controller::on_hint_timer() {
    if (finished_game) return;
    if (pedal_held()) return restart_hint_timer();

    snd_lfplay(active ? "ph_race_light_tutor_forward" : race_hint_phrase(bar.star_succes), then_show_hint());
}

void obj_race_controller::show_hint() {
    // Restarted before the tests, so that a hint held back now comes round again. They repeat
    // those of on_hint_timer because a pedal may have been pressed while the phrase was playing.
    restart_hint_timer();
    if (finished_game || pedal_held()) return;

    // Only the first hint of a tutorial race is a demonstration.
    const HintMode mode = std::exchange(active, false) ? HintMode::demonstration : HintMode::hint;
    create<race_tap_help>(forward_pedal->position, *forward_pedal, mode);
}

// The developers' short cut to the finish.
void obj_race_controller::on_key_press(Key key) {
    if (key == character_key('H')) finished_game = true;
}

void obj_race_controller::on_draw_end() {
    bar.draw();
    draw_banner_placeholder();
}

}  // namespace corvantis
