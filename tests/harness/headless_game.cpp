/*
 * Runs the game without a window and turns gestures at room coordinates into its input. The
 * constructor writes the wanted settings into the data folder before it starts the game, because
 * the game reads them from there. Each step runs one frame and then moves what that frame produced
 * into the public lists. The longer gestures are built from the finger and key calls with steps in
 * between.
 */
#include "harness/headless_game.h"

#include <fstream>

#include "platform/outside_services.h"
#include "platform/remote_assets.h"
#include "runtime/base/log.h"
#include "runtime/device/input.h"
#include "runtime/files/files.h"
#include "runtime/graphics/graphics.h"
#include "runtime/runtime.h"
#include "runtime/world/queries.h"
#include "services/adverts/mediation.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, what it still held looks like a leak, and of whichever module lies there next.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace corvantis {
namespace {

constexpr int longest_start_up = seconds(30);

// Without any wish the store is not touched, so a folder left by an earlier run stays as it was.
// Otherwise the values are merged into the stored ones, or into a new setting when none can be
// loaded.
void write_settings(const GameSetup& setup) {
    if (setup.settings.empty() && !setup.language) return;

    const Files folders{setup.options.data_dir, setup.options.data_dir};
    Store store{"setting.json"};
    if (!store.load()) make_new_setting(store);
    for (const auto& [key, value] : setup.settings) store.set(key, value);
    if (setup.language) store.set("lang", *setup.language);
    store.save();
}

// Gives the point as a fraction of the camera's present view: with a left edge at 200 and a width
// of 1000, x = 700 becomes (700 - 200) / 1000 = 0.5.
Vec2 on_screen(Vec2 point) {
    return scaled(point - camera().top_left(), {1 / camera().width(), 1 / camera().height()});
}

template <class T>
void append(std::vector<T>& all, std::vector<T> more) {
    std::ranges::move(more, std::back_inserter(all));
}

}  // namespace

void GameSetup::finish_tutorials() {
    for (const std::string_view key : tutorial_keys()) settings[std::string{key}] = 1;
}

HeadlessGame::HeadlessGame(GameSetup setup) {
    // own_data_dir is declared before running, so the temporary folder outlives the game that uses
    // it.
    if (setup.options.data_dir.empty()) setup.options.data_dir = own_data_dir.emplace().path();
    write_settings(setup);
    // The result is dropped on purpose: names noted before this game started must not show up in
    // its list.
    take_missing();
    running.emplace(setup.options, Game::Audience::nobody);
    collect();
}

void HeadlessGame::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Runs before each frame, also before those inside tap, slide and jump_to.
        if (before_step) before_step();
        run_frame();
        collect();
    }
}

void HeadlessGame::run_frame() { runtime().run_frame(); }

// Events and sounds are kept with their repeats and in order, while a missing name is entered only
// once.
void HeadlessGame::collect() {
    append(events, analytics().take_recent());
    append(sounds, audio().take_started());
    for (std::string& name : take_missing()) {
        if (std::ranges::find(missing, name) == missing.end()) missing.push_back(std::move(name));
    }
}

void HeadlessGame::finger_down(Vec2 point, int finger) { runtime().press(finger, on_screen(point)); }

void HeadlessGame::finger_move(Vec2 point, int finger) { input().move(finger, on_screen(point)); }

void HeadlessGame::finger_up(int finger) { input().release(finger); }

void HeadlessGame::key_down(Key key) { runtime().press_key(key); }

void HeadlessGame::key_up(Key key) { input().release_key(key); }

void HeadlessGame::tap(Vec2 point, int finger) {
    // Press and release both come before the next frame, so a tap is the shortest touch there is.
    finger_down(point, finger);
    finger_up(finger);
    step(2);
}

void HeadlessGame::slide(Vec2 to, double units_per_frame, int finger) {
    const Vec2 from = finger_position(finger);
    // A way of 100 units at 40 per frame takes ceil(2.5) = 3 frames, each a third of the way, and
    // the last ends exactly at the target. The minimum of 1 keeps a slide of no length from
    // dividing by zero.
    const int frames = std::max(1, static_cast<int>(std::ceil(distance(from, to) / units_per_frame)));
    for (int frame = 1; frame <= frames; ++frame) {
        finger_move(lerp(from, to, static_cast<double>(frame) / frames), finger);
        step();
    }
}

void HeadlessGame::drag(Vec2 from, Vec2 to, double units_per_frame) {
    finger_down(from);
    step();
    slide(to, units_per_frame);
    finger_up();
    step();
}

void HeadlessGame::hit_key(Key key) {
    key_down(key);
    key_up(key);
    step();
}

void HeadlessGame::suspend_and_resume() {
    runtime().suspend();
    step();
    runtime().resume();
}

void HeadlessGame::fetch_pack(int house) {
    if (!is_house(house) || house_present(house)) return;

    remote_assets().download(house_asset_groups(get_name_chapter(house)));
    outside_services().wait();
}

void HeadlessGame::jump_to(int house, int stage, Room target) {
    for (int frame = 0; !exists<mediation>(); ++frame) {
        // Frames are counted rather than time, so a game that hangs on its logo fails after the
        // same number of steps on any machine.
        if (frame > longest_start_up) throw std::runtime_error("the game did not get past its logo");
        step();
    }
    fetch_pack(house);

    global().cur_chapter = house;
    global().cur_stage = stage;
    if (target == rm_gm_racing) global().remember_room = rm_action_lvl;
    world().forget_parked_room(target);  // a paused game there belongs to another stage
    room_goto_ext(target, Transition::fade, Sprites::clear);
    world().change_room();
    step();
}

void HeadlessGame::save_screenshot(const std::filesystem::path& file) {
    std::ofstream out{file, std::ios::binary};
    out << encode_png(graphics().screenshot());
    // A stream that failed to open or to write stays failed, so this one check covers both, and
    // flushing brings out errors that the buffer still hides.
    if (!out.flush()) throw std::runtime_error(cat("cannot write ", file.string()));
}

}  // namespace corvantis
