/*
 * Checks the colour fuel station, where one of three pistols fits the vehicle and a pump handle is
 * then tapped until the tank is full. Small helpers take a pistol at its grip, bring its tip to a
 * chosen distance from the tank and drop it, and the cases read the resulting reports, phrases and
 * positions. A pistol goes in on coming near enough, before the finger is lifted, and only then
 * does the pump accept taps. The picture test compares screenshots pixel by pixel, and the table
 * tests at the end call the colour functions directly.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "harness/test_game.h"
#include "minigames/assembly_fuel/fuel/gas_tap_help.h"
#include "minigames/assembly_fuel/fuel/obj_color_fuel_help.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_cover.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_trans.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "minigames/assembly_fuel/fuel/obj_hose.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "minigames/assembly_fuel/visits.h"
#include "playtest/players/players.h"
#include "runtime/graphics/graphics.h"
#include "shell/kit/display/obj_swap_room.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

using testing::StartsWith;
using Pistol = Ref<obj_fuel_pistol>;

constexpr Vec2 handle_grip{890, 470};
// The closing 1 stands in reports of a wrong pistol brought near the tank; one dropped without
// coming near is reported with 0.
const std::string wrong_pistol_report = "color_fuel_station_1_yellow hose_insert+fail_1";

// Exactly one pistol matches at each stage, as EveryStation checks, so this is unambiguous, while
// wrong_pistol picks the first of the other two.
Pistol right_pistol() { return first<obj_fuel_pistol>(&obj_fuel_pistol::matches); }
Pistol wrong_pistol() { return first<obj_fuel_pistol>(std::not_fn(&obj_fuel_pistol::matches)); }

void take(TestGame& game, const Pistol& pistol) {
    game.finger_down(grip_of(*pistol));
    game.step();
}

// Brings the tip of the held pistol to that distance from the tank.
void bring(TestGame& game, const Pistol& pistol, double away) {
    // The tip lies at the finger plus grab_offset, so the offset is subtracted. For a tank at x
    // 600, a distance of 84 and an offset of 30 the finger goes to 654 and the tip to 684.
    game.finger_move(pistol->bak_pos + Vec2{away, 0} - pistol->grab_offset);
    game.step();
}

// Meant for a pistol that has not gone in: a placed one stays at the tank, and the wait for home
// would not be met by letting go.
void drop(TestGame& game, const Pistol& pistol) {
    game.finger_up();
    game.run_until([&] { return pistol->at_home(); });
}

class EveryStation : public testing::TestWithParam<Visit> {};

TEST_P(EveryStation, IsFinishedWithFingersAndLeadsOn) {
    TestGame game{with_setting("sound", GetParam().sound)};
    Child child{game, GetParam().style, 1};
    for (const auto [house, stage] : all_stages()) {
        SCOPED_TRACE(cat(house, ":", stage));
        setting().set("tutor_gas", GetParam().tutorial_done);
        game.jump_to(house, stage, rm_gas);
        // The same game serves all stages, so the records of the previous one are cleared before
        // this one's last action is read.
        game.missing.clear();
        game.events.clear();
        const bool race = get_race_setup() == RaceSetup::follows;

        std::set<Colour> colours;
        for (const obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) colours.insert(pistol.cap.colour);
        EXPECT_EQ(colours.size(), 3);
        EXPECT_EQ(count<obj_fuel_pistol>(&obj_fuel_pistol::matches), 1);

        ASSERT_TRUE(child.play_until([] { return !exists<obj_fuel_cover>(); }, seconds(90)));
        EXPECT_THAT(game.actions(), Contains(cat("pump_tap_", get_tap_cnt())));
        EXPECT_THAT(game.actions().back(), StartsWith("spent_time_success "));
        game.step(seconds(1));
        // The pistol that did the fuelling must be back as well, which is why a second passes
        // first.
        EXPECT_EQ(count<obj_fuel_pistol>(&obj_fuel_pistol::at_home), 3);
        EXPECT_THAT(game.missing, IsEmpty());

        game.run_until([] { return room() != rm_gas; });
        // A due loading screen comes before everything else; only without one does the race decide
        // between the racing room and the action level.
        EXPECT_EQ(room(), scr_chek_start_load() ? rm_load : race ? rm_gm_racing : rm_action_lvl);
    }
}

INSTANTIATE_TEST_SUITE_P(FuelStation, EveryStation, testing::ValuesIn(visits), visit_name);

// A frame that shows only the given instances.
Image picture_of(TestGame& game, const std::function<bool(const Instance&)>& shown) {
    // Sets the visibility of every instance anew, so nothing carries over from an earlier picture.
    // It is not restored afterwards; the step draws the frame that the screenshot then reads.
    for (Instance& thing : each<Instance>()) thing.visible = shown(thing);
    game.step();
    return graphics().screenshot();
}

// Both pictures must have the same size, since the first one's pixel count is used to index the
// other.
std::vector<bool> differences(const Image& one, const Image& other) {
    std::vector<bool> differ(one.pixels.size());
    for (std::size_t i = 0; i < differ.size(); ++i) differ[i] = one.pixels[i] != other.pixels[i];
    return differ;
}

// While the pump runs, the child looks the vehicle in the eyes: the pistol in its cap, the shape on its badge and
// its hose lie beside them, whichever vehicle stands at the pump. The pistol leans the further the closer it was
// brought before it went in: a slow hand lets it go in at the edge of its reach, a quick one at the cap itself.
class EveryVehicle : public testing::TestWithParam<double> {};

TEST_P(EveryVehicle, ThePistolInItsCapLeavesItsEyesInSight) {
    TestGame game{veteran, sound_off};
    std::set<std::string> seen;
    for (const auto [house, stage] : all_stages()) {
        game.jump_to(house, stage, rm_gas);
        const Ref<obj_fuel_trans> vehicle = game.find<obj_fuel_trans>();
        // The name depends on the current stage, so the jump comes first. A vehicle already
        // examined at an earlier stage is skipped.
        if (!seen.insert(get_name_ts()).second) continue;
        SCOPED_TRACE(get_name_ts());

        const Pistol pistol = right_pistol();
        take(game, pistol);
        bring(game, pistol, GetParam());
        game.finger_up();
        // The pistol glides to the cap after going in, and its final place is the one to be
        // judged. The room transition must be over too.
        game.run_until([&] { return pistol->position == pistol->bak_pos && !exists<obj_swap_room>(); });

        vehicle->frame_speed = 0;  // so that it neither blinks nor rocks between the pictures
        const auto alone = [&](const Instance& thing) { return &thing == vehicle.get(); };
        const Image with_eyes = picture_of(game, alone);
        // Whatever changes when this slot is hidden is an eye pixel. The picture with eyes is
        // taken first because the slot is not shown again.
        vehicle->skeleton().hide_slot("eye");
        const std::vector<bool> eyes = differences(with_eyes, picture_of(game, alone));
        // Its own hose begins at the back of the pistol, 247 from the tip; the others hang at the stand.
        const Image in_front = picture_of(game, [&](const Instance& thing) {
            return &thing == pistol.get() ||
                   (dynamic_cast<const obj_hose*>(&thing) && distance(thing.position, pistol->position) < 260);
        });
        // Compared with a frame that shows nothing, whatever differs belongs to the pistol or its
        // hose.
        const std::vector<bool> pistol_and_hose = differences(in_front, picture_of(game, [](auto&) { return false; }));
        int covered = 0;
        // Counts the pixels that are marked in both masks.
        for (std::size_t i = 0; i < eyes.size(); ++i) covered += eyes[i] && pistol_and_hose[i];
        // Guards the next check: if no eyes were found, none could be covered and the test would
        // pass without proving anything.
        EXPECT_GT(std::ranges::count(eyes, true), 500);
        EXPECT_EQ(covered, 0);
    }
}

// At 84 the pistol is just within reach, as the 86 and 84 of a later test show; 0 is the cap
// itself and, being false as a condition, selects "BroughtQuickly".
INSTANTIATE_TEST_SUITE_P(FuelStation, EveryVehicle, testing::Values(84, 0),
                         [](const auto& distance) { return distance.param ? "BroughtSlowly" : "BroughtQuickly"; });

TEST(FuelStation, FirstRunInsertsThePistolAndMakesOneTap) {
    for (const bool sound : {true, false}) {
        TestGame game{at_stage(0, 0, rm_gas), with_setting("sound", sound)};
        game.run_until([] { return first<obj_tapper>()->taps_made() == 1; });
        if (sound) {
            EXPECT_THAT(game.phrases(),
                        ElementsAre("ph_light_tutor_refueling_start", "ph_light_tutor_auto_2_refueling"));
        }
        // Nobody touches the screen for 31 seconds. The game must neither pump on by itself nor
        // take the pistol out, and the tutorial stays unfinished until a child plays.
        game.step(seconds(31));
        EXPECT_EQ(right_pistol()->position, right_pistol()->bak_pos);
        EXPECT_THAT(game.actions(), ElementsAre("enter", "hose_insert+success", "pump_tap_1"));
        EXPECT_FALSE(setting().flag("tutor_gas"));

        Child{game, Style::eager, 1}.play_until([] { return setting().flag("tutor_gas"); });
        EXPECT_THAT(
            game.reports(),
            Contains(StartsWith("0_level[1] g107_tractor_mower color_fuel_station_1_yellow spent_time_success")));
        EXPECT_THAT(game.actions().back(), testing::AnyOf("spent_time_success 3", "spent_time_success 4"));
    }
}

TEST(FuelStation, LaterHintsAlternateAndOnlyPoint) {
    TestGame game{at_stage(0, 1, rm_gas), veteran};
    for (int hint = 0; hint < 3; ++hint) {
        game.wait_for<obj_color_fuel_help>();
        // Each hint has to vanish before the next is awaited, or the same one would be counted
        // again. The three bring only two requests, the middle one being silent.
        game.run_until([] { return !exists<obj_color_fuel_help>(); });
    }
    const auto asks = StartsWith("ph_light_tutor_refueling_start");
    EXPECT_THAT(game.phrases(), ElementsAre(StartsWith("ph_lets_fuel2_"), asks, asks));
    EXPECT_THAT(game.actions(), ElementsAre("enter"));
}

TEST(FuelStation, AWrongPistolIsReportedOnceEachTimeItComesNear) {
    TestGame game{at_stage(0, 0, rm_gas), veteran, sound_off};
    const Pistol wrong = wrong_pistol();
    take(game, wrong);
    // The first 99 is near and is reported, and the two zeros add nothing because the pistol never
    // left. At 120 it is away again, so the second 99 makes the second report.
    for (const double away : {99, 0, 0, 120, 99}) bring(game, wrong, away);
    drop(game, wrong);
    EXPECT_THAT(game.actions(), ElementsAre("enter", wrong_pistol_report, wrong_pistol_report));

    take(game, wrong);
    // This time it never came near, so the drop itself is reported. The drop above added no such
    // line.
    drop(game, wrong);
    EXPECT_EQ(game.actions().back(), "hose_insert+fail_0");
}

TEST(FuelStation, AWrongPistolAtTheTankIsToldAgainAfterEachPhrase) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    take(game, wrong_pistol());
    bring(game, wrong_pistol(), 0);
    // The pistol is not moved, so the third action can only be a repeat of the report. It has to
    // come more than a second later, not in the following frames.
    EXPECT_GT(game.run_until([&] { return game.actions().size() == 3; }), seconds(1));
    EXPECT_THAT(game.phrases().back(), StartsWith("ph_refueling_mistake_"));
}

TEST(FuelStation, ThePumpWaitsForThePistolAndTakesOneTapAtATime) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const Pistol right = right_pistol();
    // Too early: no pistol is in yet, and the list of actions below shows no tap.
    game.tap(handle_grip);
    take(game, right);
    bring(game, right, 86);
    // The reach ends between 86 and 84, and the pistol goes in while the finger still holds it.
    EXPECT_FALSE(right->placed);
    bring(game, right, 84);
    game.finger_up();
    game.run_until([] { return first<obj_tapper>()->ready(); });
    EXPECT_THAT(game.actions(), ElementsAre("enter", "hose_insert+success"));
    // A further second would reveal an unlocking sound that is played again while the pump stands
    // ready.
    game.step(seconds(1));
    EXPECT_THAT(game.sounds, Contains("pump_unlocked").Times(1));

    game.tap(handle_grip);
    // Comes while the pump is still busy with the first tap, so it is ignored.
    game.tap(handle_grip);
    EXPECT_EQ(first<obj_tapper>()->taps_made(), 1);
    // Far more taps than needed; the count must stop at the number the vehicle takes. For three
    // taps the gauge then shows "s3_idle_4".
    for (int tap = 0; tap < 50; ++tap) game.tap(handle_grip);
    EXPECT_EQ(first<obj_tapper>()->taps_made(), get_tap_cnt());

    const auto gauge = game.find<obj_gas_icon>();
    EXPECT_EQ(gauge->skeleton().animation(), cat("s", get_tap_cnt(), "_idle_", get_tap_cnt() + 1));
    EXPECT_EQ(gauge->frame(), 19);
}

TEST(FuelStation, EachPistolIsTakenAtItsCapItsSpoutAndItsHandle) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    for (obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) {
        // Points are measured from the pistol's position, with negative y above it. Each round
        // ends with the pistol at home, so the next point is measured from the same place.
        for (const Vec2 part : {Vec2{128, -112}, Vec2{128, -58}, Vec2{6, -15}, Vec2{200, -105}}) {
            game.finger_down(pistol.position + part);
            game.step();
            EXPECT_TRUE(pistol.md) << pistol.ind << " at " << part.x << " " << part.y;
            drop(game, pistol);
        }
    }
}

TEST(FuelStation, APistolCaughtOnItsWayHomeStaysInTheHand) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const Pistol pistol = right_pistol();
    take(game, pistol);
    bring(game, pistol, 120);
    // Released at 120, outside the reach, it starts for home. Two frames later it is still moving
    // and is taken at wherever its grip is by then.
    game.finger_up();
    game.step(2);
    ASSERT_TRUE(pistol->on_path());
    take(game, pistol);
    game.step(seconds(1));
    // A second is long enough for an unfinished journey home to pull the pistol away, if taking it
    // had not ended that journey.
    EXPECT_TRUE(pistol->md);
}

TEST(FuelStation, PauseAndSuspensionHangAHeldPistolUp) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const Pistol pistol = right_pistol();
    take(game, pistol);
    bring(game, pistol, 200);
    game.pause();
    // The finger is lifted under the pause screen, while in the suspension below it is still down.
    // Either way the pistol goes home and is reported once as a drop that never came near.
    game.finger_up();
    game.unpause();
    game.run_until([&] { return pistol->at_home(); }, seconds(1));

    take(game, pistol);
    bring(game, pistol, 200);
    game.suspend_and_resume();
    game.run_until([&] { return pistol->at_home(); }, seconds(1));
    EXPECT_EQ(std::ranges::count(game.actions(), "hose_insert+fail_0"), 2);
    // Hints must still come after both interruptions.
    game.wait_for<obj_color_fuel_help>();
}

TEST(FuelStation, TheDevelopersShortCutEndsItOnceEvenIfThePumpingGoesOn) {
    TestGame game{at_stage(0, 0, rm_gas), veteran, on_platform(Platform::desktop)};
    // Stops one tap short of a full tank, so that a last tap remains possible after the short cut.
    Child{game, Style::eager, 1}.play_until([] { return first<obj_tapper>()->taps_made() == get_tap_cnt() - 1; });
    game.hit_key(Key::down);
    game.run_until([] { return !exists<obj_fuel_cover>() && first<obj_tapper>()->ready(); });
    // Completes the pumping after the station has already been ended by the key. Success must
    // nevertheless be reported only once.
    game.tap(handle_grip);
    ASSERT_EQ(first<obj_tapper>()->taps_made(), get_tap_cnt());
    game.run_until_room(rm_action_lvl);
    EXPECT_EQ(std::ranges::count(game.actions(), "spent_time_success 0"), 1);
}

TEST(FuelTables, TheTargetsColourGoesToThePistolWithItsFigure) {
    using namespace fuel_colour;
    TestGame game;
    EXPECT_THAT(deal_caps(*get_color_figure("g3", sunflower)),
                ElementsAre(Cap{Figure::kvadrat, pink}, Cap{Figure::treug, green}, Cap{Figure::krug, blue}));
    EXPECT_EQ(get_color_figure("g3", wheat)->target, (Cap{Figure::treug, blue}));
    // The result can be empty, so a caller has to check it before reading the caps or the target.
    EXPECT_FALSE(get_color_figure("g1", strawberry));
}

// The colours' order tells the station's reports which order was dealt, also when it deals nothing.
TEST(FuelTables, AColourOrderNamesItsVariantEvenWhenItHasNone) {
    using namespace fuel_colour;
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const auto station = game.find<obj_fuel_controller>();
    // Entering the station has already dealt order 1 in yellow; this is the state the calls below
    // change.
    EXPECT_EQ(global().komd_anal, 1);
    EXPECT_EQ(station->combination_color, "yellow");

    // No colours come back, yet both the number and the colour name are updated.
    EXPECT_THAT(get_figure_colore(red, 3), IsEmpty());
    EXPECT_EQ(global().komd_anal, 3);
    EXPECT_EQ(station->combination_color, "red");
    // Black changes the number but leaves the name at the previous colour, so the two can describe
    // different calls.
    EXPECT_THAT(get_figure_colore(colours::black, 2), IsEmpty());
    EXPECT_EQ(global().komd_anal, 2);
    EXPECT_EQ(station->combination_color, "red");
    // A lookup that finds nothing leaves the number as it was, unlike the two calls above.
    EXPECT_FALSE(get_color_figure("g1", strawberry));
    EXPECT_EQ(global().komd_anal, 2);

    EXPECT_THAT(get_fuel_color_nabor(blue, 1), ElementsAre(pink, green, blue));
    EXPECT_THAT(get_fuel_color_nabor(blue, 2), IsEmpty());
    EXPECT_THAT(get_fuel_color_nabor(colours::black, 2), ElementsAre(255, 32768, 255));
}

TEST(FuelTables, AnUnlistedStageTakesItsCombinationFromALaterHouse) {
    EXPECT_EQ(get_fuel_color_num(0, 7), 1);
    EXPECT_EQ(get_fuel_color_num(0, 12), 1);
    EXPECT_EQ(get_fuel_color_num(2, 11), 0);
    EXPECT_EQ(get_fuel_color_num(6, 0), 0);
}

}  // namespace
}  // namespace corvantis
