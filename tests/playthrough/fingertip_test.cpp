/*
 * Checks that a press near the middle of a draggable thing picks up that thing and no other, on
 * three screen shapes. Each Drags entry pairs a room with two callbacks: in_stage tells whether
 * the current stage has that room, and at_rest lists what can be taken once movement has stopped.
 * The test walks through the stages, waits until at_rest returns something, then presses and lets
 * go at four corners of each item. An empty list means "not yet", so the same callback serves both
 * as the wait condition and as the source of items.
 */
#include "harness/test_game.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"
#include "minigames/loading_race_parade/loading/obj_kran.h"
#include "shell/kit/display/view.h"

namespace corvantis {
namespace {

// A small child's fingertip: wherever it lands on this square about the middle of what it drags, it takes that
// thing, and not a neighbour.
constexpr double fingertip = 80;

struct Drags {
    const char* name;
    Room room;
    std::function<bool()> in_stage;
    // What the child can take now, once everything has come to rest; empty until then.
    std::function<std::vector<Ref<obj_drag>>()> at_rest;
};

// The point 40 units further along y from the centre must be in view, since the test presses up to
// 39 units away from it.
bool in_sight(const obj_drag& item) { return view().contains(item.box().centre() + Vec2{0, fingertip / 2}); }

std::vector<Ref<obj_drag>> pieces_in_the_bar() {
    std::vector<Ref<obj_drag>> pieces;
    // One piece still on the path makes the whole list empty, so the wait goes on until none is
    // moving there.
    if (exists<obj_puzle_part>(&obj_puzle_part::on_path)) return pieces;
    for (obj_puzle_part& piece : each<obj_puzle_part>()) {
        if (piece.loose() && in_sight(piece)) pieces.emplace_back(piece);
    }
    return pieces;
}

std::vector<Ref<obj_drag>> hook_at_home() {
    const auto hook = first<obj_kran>();
    // The hook counts as home within one unit of its start, so it need not return to the exact
    // position.
    if (!hook || !hook->init || distance(hook->position, hook->start_position) > 1) return {};
    return {hook};
}

void PrintTo(const Drags& drags, std::ostream* out) { *out << drags.name; }

struct Screen {
    const char* name;
    Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const Drags every_drag[] = {
    {"PuzzlePieces", rm_puzzle, [] { return true; }, pieces_in_the_bar},
    {"CraneHook", rm_load, scr_chek_start_load, hook_at_home},
};

bool held_alone(const Ref<obj_drag>& item) {
    return item->md && !exists<obj_drag>([&](const obj_drag& other) { return other.md && &other != &*item; });
}

class Fingertip : public testing::TestWithParam<std::tuple<Drags, Screen>> {};

TEST_P(Fingertip, AnywhereOnItTakesWhatTheChildDragsInEveryStage) {
    const auto& [drags, screen] = GetParam();
    TestGame game{on_screen(screen.size.x, screen.size.y), veteran};
    int stages = 0;
    for (const auto [house, stage] : all_stages()) {
        global().cur_chapter = house;
        global().cur_stage = stage;
        // in_stage takes no arguments, so house and stage go into the globals before it is asked.
        if (!drags.in_stage()) continue;

        ++stages;
        game.jump_to(house, stage, drags.room);
        game.run_until([&] { return !drags.at_rest().empty(); });
        const Vec2 corners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const Ref<obj_drag>& item : drags.at_rest()) {
            for (const Vec2 corner : corners) {
                // The offset is 80 / 2 - 1 = 39, so a centre at 200,300 is pressed from 161,261 to
                // 239,339, just inside the square.
                const Vec2 finger = item->box().centre() + corner * (fingertip / 2 - 1);
                SCOPED_TRACE(cat(house, ":", stage, " at ", finger.x, ",", finger.y));
                game.finger_down(finger);
                game.step();
                EXPECT_TRUE(held_alone(item));
                game.finger_up();
                game.step();
                // Letting go may set the item moving, so the next corner waits for rest again.
                game.run_until([&] { return !drags.at_rest().empty(); });
            }
        }
    }
    // Without this, an in_stage that never held would let the test pass with nothing tried.
    EXPECT_GT(stages, 0);
}

std::string drags_name(const testing::TestParamInfo<std::tuple<Drags, Screen>>& info) {
    return cat(std::get<0>(info.param).name, "On", std::get<1>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(Drags, Fingertip,
                         testing::Combine(testing::ValuesIn(every_drag),
                                          testing::Values(Screen{"APhone", {1280, 720}}, Screen{"ATablet", {1024, 768}},
                                                          Screen{"TheWidest", {1500, 500}})),
                         drags_name);

}  // namespace
}  // namespace corvantis
