/*
 * Plays the seven service tasks of the wash room with simulated fingers and checks their hints,
 * tools, reports and drawing. A test opens a stage whose first task it needs, or puts a task on
 * with switch_to, then takes hold of a tool through waiting, drags it and reads the outcome from
 * the objects and the game's logs. Where only the end of a task matters, a Child plays it instead.
 * Durations are counted in frames, both by seconds and by the result of run_until. Many
 * expectations depend on whether the tutorial is already known, which the options given to
 * TestGame decide.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/test_game.h"
#include "minigames/action_wash_service/service/antifreeze/obj_maslenka_front.h"
#include "minigames/action_wash_service/service/antifreeze/obj_stolbik.h"
#include "minigames/action_wash_service/service/bolts/obj_gaikovert_down.h"
#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "minigames/action_wash_service/service/bolts/obj_screw.h"
#include "minigames/action_wash_service/service/cleaning/obj_maslo.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_cleaner.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_pistole.h"
#include "minigames/action_wash_service/service/obj_anim.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/obj_service_ts.h"
#include "minigames/action_wash_service/service/puzzle/engine_piece.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_p.h"
#include "minigames/action_wash_service/service/puzzle/obj_porshen.h"
#include "minigames/action_wash_service/service/service_help.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_hose.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_wire.h"
#include "minigames/common/held_tools.h"
#include "minigames/common/obj_hose_wash.h"
#include "playtest/child.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/obj_empty.h"
#include "shell/kit/display/obj_swap_room.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

using enum ServiceTask;
using testing::AnyOf;
using testing::IsSupersetOf;
using testing::StartsWith;

// Each of these stages opens with the task in its name, so tests of that task need no switch. The
// piston stage also serves as the starting point for tests that do switch.
const TestOption at_pistons = at_stage(0, 0, rm_wash);
const TestOption at_gears = at_stage(0, 2, rm_wash);
const TestOption at_wires = at_stage(0, 5, rm_wash);
const TestOption at_antifreeze = at_stage(2, 10, rm_wash);

constexpr ServiceTask all_tasks[] = {Canister, Pazl_g, Pazl_p, Provoda, Pistole, Maslo, Gaikovert};

bool stage_complete() { return exists<obj_win_end>(); }
// An eager child acts at once and an idle one waits for each hint, so the style also affects which
// hints are seen on the way.
bool finish(TestGame& game, Style style = Style::eager) {
    return Child{game, style, 1}.play_until(stage_complete, seconds(200));
}

// As the developers' menu does it.
void switch_to(TestGame& game, ServiceTask task) {
    // The change of rooms has to be over before another task is put on.
    game.run_until([] { return !exists<obj_swap_room>(); });
    // The list holds this one task, so finishing it completes the stage, which finish waits for.
    service().try_task({std::string{task_row(task).name}}, task);
    // Drops what was logged before the switch, such as the report of entering the room, so that
    // later checks do not meet it.
    game.events.clear();
}

// Finds a tool that is still to be used. Pieces already in place, like the gear that is busy from
// the start, are passed over, and the extra second gives the tool time to get ready. The result is
// a Ref, which reads as false once the tool is gone.
template <class Tool>
Ref<Tool> waiting(TestGame& game) {
    game.wait_for<Tool>();
    game.step(seconds(1));
    return game.find<Tool>([](const Tool& tool) { return tool.needs_hint() && !tool.busy; });
}

TEST(Service, EveryTaskIsFinishedByFingersAndSavesItsTutorial) {
    // Indexed by the numeric value of the task, so the rows must follow the order of ServiceTask
    // and not that of all_tasks.
    const std::vector<std::string> last_reports[] = {
        {"start_antifreeze start", "end_antifreeze", "end_antifreeze hint_num_antifreeze 0"},
        {"start_match_gears", "start_match_gears success_green", "end_match_gears hint_num_match_gears 0"},
        {"start_match_plungers", "start_match_plungers success_2", "end_match_plungers hint_num_match_plungers 0"},
        {"start_match_wires success_blue", "start_match_wires success_red", "end_match_wires hint_num_match_wires 0"},
        {"start_clean_engine start_0", "start_clean_engine end_3", "end_clean_engine hint_num_clean_engine 0"},
        {"start_clean_spot start_0", "start_clean_spot end_2", "end_clean_spot hint_num_clean_spot 0"},
        {"start_screw start_1", "start_screw end_2", "start_screw hint_num_screw 0", "end_screw"},
    };
    for (const ServiceTask task : all_tasks) {
        for (const bool known : {false, true}) {
            SCOPED_TRACE(cat(task_row(task).name, known ? ", known" : ", first run"));
            TestGame game{at_pistons, with_setting(std::string{task_row(task).tutorial}, known)};
            switch_to(game, task);

            // On a first run the child waits, so that the demonstrations are seen. On a known task
            // it acts at once, which is why the reports below can ask for a hint count of 0.
            ASSERT_TRUE(finish(game, known ? Style::eager : Style::idle));
            // This has weight only on the first run, since a known task starts with the flag
            // already on.
            EXPECT_TRUE(setting().flag(task_row(task).tutorial));
            EXPECT_THAT(game.phrases(), Contains(StartsWith("gc_inspiration_")).Times(1));
            EXPECT_THAT(game.missing, IsEmpty());
            if (known) {
                EXPECT_THAT(game.actions(), IsSupersetOf(last_reports[static_cast<int>(task)]));
            }
        }
    }
}

TEST(Service, ClearingTheToolsFinishesNothingAndLeavesNothing) {
    for (const ServiceTask task : all_tasks) {
        SCOPED_TRACE(task_row(task).name);
        TestGame game{at_pistons, sound_off};
        switch_to(game, task);
        // Counted before the first hint, so any picture that the hint or the tools add after this
        // must be gone again at the end.
        const int pictures = count<obj_empty>();
        game.wait_for<Hint>();
        // Goes some frames into the hint, so that the tools are cleared while the hand is still at
        // work.
        game.step(17);
        service().clear_tools();
        // Long enough for a hint or an ending that was already under way to show itself if
        // clearing had not called it off.
        game.step(seconds(15));

        EXPECT_FALSE(exists<TaskPart>() || exists<Hint>() || exists<obj_hose_wash>() || stage_complete());
        EXPECT_EQ(count<obj_empty>(), pictures);
        EXPECT_FALSE(setting().flag(task_row(task).tutorial));
        EXPECT_THAT(game.actions(), Not(Contains(StartsWith("end_"))));
    }
}

TEST(Service, ADemonstrationCutShortLetsGoOfItsToolAndTheHintsGoOn) {
    for (const ServiceTask task : all_tasks) {
        SCOPED_TRACE(task_row(task).name);
        TestGame game{at_pistons, sound_off};
        switch_to(game, task);
        game.wait_for<Hint>();
        game.step(17);
        game.suspend_and_resume();
        game.run_until([] { return !exists<Hint>(); });

        EXPECT_FALSE(exists<ServiceTool>(&ServiceTool::md));
        // The tutorial has been shown once, even if it was cut short, so the next hand only hints.
        EXPECT_FALSE(game.wait_for<Hint>()->demonstrates());
    }
}

// The phrase of the task that was cleared away would bring a second hand.
TEST(Service, ATaskChosenDuringAHintPhraseGetsOneHandAtATime) {
    for (const ServiceTask task : all_tasks) {
        SCOPED_TRACE(task_row(task).name);
        TestGame game{at_pistons};
        game.run_until(phrase_playing);
        switch_to(game, task);

        int most = 0;
        // Looks at every frame, because two hands might overlap only briefly. The exact 1 below
        // also demands that a hand comes at all.
        for (int frame = 0; frame < seconds(15); ++frame) {
            game.step();
            most = std::max(most, count<Hint>());
        }
        EXPECT_EQ(most, 1);
    }
}

TEST(Service, TheSecondTaskStartsOnAClearedEngine) {
    TestGame game{at_stage(0, 11, rm_wash), veteran};
    ASSERT_TRUE((Child{game, Style::eager, 1}.play_until([] { return service().task() == Provoda; })));
    // The pieces of the first puzzle must be gone, and the single obj_anim below shows that the
    // engine's animation was replaced and not joined by a second.
    EXPECT_FALSE(exists<EnginePiece>() || exists<obj_pazl_el>());
    EXPECT_EQ(count<obj_anim>(), 1);
    // The praise belongs to the end of the stage and must not be spoken between two tasks.
    EXPECT_THAT(game.phrases(), Not(Contains(StartsWith("gc_inspiration_"))));

    ASSERT_TRUE(finish(game));
    // Kept in a variable because both iterators below must come from the same vector, which two
    // calls of actions() need not give.
    const auto actions = game.actions();
    EXPECT_THAT(std::vector(actions.end() - 2, actions.end()), ElementsAre("exit", StartsWith("total_time")));
}

TEST(ServiceHints, AKnownTaskIsGreetedAndAnnouncedAndThenHandsAndPhrasesTakeTurns) {
    TestGame game{at_antifreeze, veteran};
    const auto pour_phrase = AnyOf("ph_pour", StartsWith("ph_light_tutor_pour_help_"));

    EXPECT_FALSE(game.wait_for<Hint>()->demonstrates());
    // By the time the first hand appears, exactly two phrases have been spoken: the greeting and
    // then the announcement of the task.
    EXPECT_THAT(game.phrases(), ElementsAre(StartsWith("ph_repair_start_"), pour_phrase));
    game.run_until([] { return !exists<Hint>(); });
    // The next spoken hint starts exactly five seconds after the hand has gone.
    EXPECT_EQ(game.run_until(phrase_playing), seconds(5));

    // A drop during the phrase cancels the hand that would follow it.
    game.drag(left_tool_home, {200, 400});
    game.run_until([] { return !phrase_playing(); });
    EXPECT_FALSE(exists<Hint>());
}

TEST(ServiceHints, WhileAPistonIsHeldThePhrasesGoOnButNoHandComes) {
    TestGame game{at_pistons, veteran};
    // No finger_up follows, so the piston stays held for all of the thirty seconds.
    game.finger_down(waiting<obj_porshen>(game)->position);
    const std::size_t spoken = game.phrases().size();
    bool hand = false;
    // A hand could come and go between two looks, so each frame is checked and the result
    // remembered.
    for (int frame = 0; frame < seconds(30); ++frame) {
        game.step();
        hand = hand || exists<Hint>();
    }
    EXPECT_GT(game.phrases().size(), spoken);
    EXPECT_FALSE(hand);
}

// As if the child had blown all the dirt off without going far enough left to blow the litter away.
TEST(ServiceHints, NoneComesForTheBlowGunOnceTheDirtIsGone) {
    TestGame game{at_pistons, veteran};
    switch_to(game, Pistole);
    // Lets the first hand come and go, so that the wait below is about the hints that would follow
    // it.
    game.wait_for<service_help>();
    game.run_until([] { return !exists<service_help>(); });
    destroy_all<obj_maslo>();
    const std::size_t spoken = game.phrases().size();
    // Four times the five seconds after which a phrase follows a hand in the antifreeze test, so a
    // hint still in turn would have been heard.
    game.step(seconds(20));

    EXPECT_EQ(game.phrases().size(), spoken);
    EXPECT_FALSE(exists<Hint>());
}

// The shade of the corner stays to the end of the task, but its tray goes with the last piston.
TEST(Pistons, TheTrayGoesOnceItHasGivenOutItsLastPiston) {
    TestGame game{at_pistons, veteran};
    waiting<obj_porshen>(game);
    EXPECT_TRUE(service().shows_tray());

    // A busy piston counts as placed. none_of is also true when there are no pistons, so one must
    // have been waited for before this is asked.
    const auto all_placed = [] { return std::ranges::none_of(each<obj_porshen>(), [](auto& p) { return !p.busy; }); };
    ASSERT_TRUE(Child(game, Style::eager, 1).play_until(all_placed, seconds(60)));
    // The tray is checked one frame after the last piston was placed, while the corner keeps its
    // side.
    game.step();
    EXPECT_EQ(service().corner, ToolCorner::right);
    EXPECT_FALSE(service().shows_tray());
}

TEST(Antifreeze, PoursOnlyWithinReachAndAfterTheDemonstrationWaitsOnTheEngine) {
    TestGame game{at_antifreeze};
    const auto canister = game.find<obj_maslenka_front>();
    game.step(30);
    // Thirty frames into a first run the canister is not yet the child's to use, so even a drag
    // right to the filler leaves it at home.
    game.drag(canister->position, obj_maslenka_front::filler);
    EXPECT_EQ(canister->position, left_tool_home);

    // This is where the demonstration leaves the canister, and from here on the child can take it.
    game.run_until([&] { return canister->position == Vec2{594, 218}; });
    game.finger_down(canister->position);
    game.step();
    // One step to the right decides: with the finger at x 600 the canister is still out of reach,
    // and at 601 it becomes busy and pours.
    game.slide({600, 180});
    game.step();
    EXPECT_FALSE(canister->busy);
    // Cleared just before the pouring starts, so the exact list below holds its sound and nothing
    // else.
    game.sounds.clear();
    game.slide({601, 180});
    game.step();
    EXPECT_TRUE(canister->busy);

    // The reference reads as false once the canister has been destroyed, which happens after
    // pouring.
    game.run_until([&] { return !canister; });
    EXPECT_THAT(game.sounds, ElementsAre("service_top_up"));
    EXPECT_TRUE(game.find<obj_stolbik>()->skeleton().playing("full"));
}

TEST(Gears, AGearShrinksInTheHandAndGoesHomeFromShortOfItsSlot) {
    TestGame game{at_gears, veteran};
    const auto gear = waiting<obj_pazl_p>(game);
    game.finger_down(gear->position);
    game.step();
    // Close to the slot but not in it, so letting go here counts as a miss and is reported as
    // fail_green_0.
    game.slide({490, 473});
    EXPECT_EQ(gear->scale.x, 0.8);
    game.finger_up();
    game.step(seconds(1));

    EXPECT_EQ(gear->scale.x, 1);
    // The gear travels home, so its place is compared with a tolerance, while its scale must be
    // exactly 1 again.
    EXPECT_LT(distance(gear->position, right_tool_home), 1);
    EXPECT_THAT(game.actions(), ElementsAre("enter", "start_match_gears", "start_match_gears fail_green_0"));
}

TEST(Gears, TheLidKeepsLooseGearsOverItAndPlacedGearsAndTheBoltHeadsUnderIt) {
    TestGame game{at_gears, veteran};
    const auto loose = waiting<obj_pazl_p>(game);
    const auto placed = game.find<obj_pazl_p>([](const obj_pazl_p& gear) { return gear.busy; });
    const auto head = game.find<obj_nut_hole>();
    const auto lid = game.find<obj_anim>();
    // Puts all three on the wrong side of the lid, where a smaller depth is nearer the viewer.
    // With the lid at 100, the loose gear goes from 150 to 99, and the placed gear and the bolt
    // head from 50 to 101.
    loose->depth = lid->depth + 50;
    placed->depth = lid->depth - 50;
    head->depth = lid->depth - 50;
    game.step();

    EXPECT_EQ(loose->depth, lid->depth - 1);
    EXPECT_EQ(placed->depth, lid->depth + 1);
    EXPECT_EQ(head->depth, lid->depth + 1);
}

// 60 below the button's middle, a held tool is put 30 below the button's bottom edge when it is within 100 of the
// button, 100 included.
TEST(Service, AToolWithinAHundredOfThePauseButtonKeepsBelowIt) {
    TestGame game{at_pistons, veteran};
    const auto piston = waiting<obj_porshen>(game);
    const auto button = game.find<obj_PauseBtn>();
    // Together with the 60 below, 80 to the left is exactly 100 away, as 6400 + 3600 = 10000, and
    // the tool is pushed. With 81 the distance is about 100.8, and it stays where it is.
    for (const auto& [left, pushed] : {std::pair{80.0, true}, std::pair{81.0, false}}) {
        const Vec2 beside = button->position + Vec2{-left, 60};
        piston->position = beside;
        keep_off_pause_button(*piston);
        EXPECT_EQ(piston->position.y, pushed ? button->box().bottom + 30 : beside.y) << left;
    }
}

TEST(Bolts, TheDevelopersKeyEndsTheTaskEvenWhileABoltIsBeingScrewedIn) {
    TestGame game{at_pistons, veteran, on_platform(Platform::desktop)};
    switch_to(game, Gaikovert);
    const auto runner = waiting<obj_gaikovert_down>(game);
    game.drag(runner->position, game.find<obj_screw>()->position);
    // The bolt must really be going in when the key is pressed, otherwise the test would show only
    // the plain case.
    ASSERT_TRUE(runner->busy);
    game.hit_key(Key::keypad_7);
    game.run_until([&] { return !runner; }, seconds(10));

    EXPECT_THAT(game.actions(), Contains("end_screw"));
    // The key ends the whole task, so the next bolt must never be started.
    EXPECT_THAT(game.actions(), Not(Contains("start_screw start_2")));
}

TEST(Wires, APlugFitsOnlyItsOwnSocket) {
    TestGame game{at_wires, veteran};
    const auto plug = waiting<obj_amobus_wire>(game);
    // Aims at the other socket, whichever plug was found: one that belongs at height 288 is taken
    // to 158, and any other to 288.
    game.drag(plug->position, {900, plug->point_b.y == 288 ? 158.0 : 288.0});
    game.step(seconds(1));
    EXPECT_THAT(game.actions().back(), StartsWith("start_match_wires fail_"));
    EXPECT_LT(distance(plug->position, plug->start_position), 1);

    game.drag(plug->position, plug->point_b);
    // A plug in its own socket is done and asks for no more hints, while the miss above sent it
    // back to its start.
    EXPECT_FALSE(plug->needs_hint());
}

// Where a hose shows at full opacity, it shows halfway at half, and not at all at none. Only the hoses and whoever
// draws them are left on the screen, so that little else changes in the meantime.
template <class Hose, class Drawer = Hose>
void expect_drawn_at_its_opacity(TestGame& game) {
    for (Instance& thing : each<Instance>()) {
        if (!dynamic_cast<Hose*>(&thing) && !dynamic_cast<Drawer*>(&thing)) thing.visible = false;
    }
    // Sets all the hoses to one opacity and draws a frame before taking the picture, since the
    // change shows only once it has been drawn.
    const auto shot_at = [&](double alpha) {
        for (Hose& hose : each<Hose>()) hose.alpha = alpha;
        game.step();
        return graphics().screenshot();
    };
    const Image full = shot_at(1);
    const Image none = shot_at(0);
    const Image half = shot_at(0.5);
    int covered = 0;
    int not_halfway = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
        // A pixel that is the same with and without the hose is not covered by it and says nothing
        // about opacity.
        if (full.pixels[i] == none.pixels[i]) continue;
        ++covered;
        const auto off = [&](auto channel) {
            // Half opacity should give the mean of the two pictures, so twice the half less both
            // others is near 0. With 200 and 100, a half of 154 gives 8 and passes, while 155
            // gives 10 and does not.
            return std::abs(2 * half.pixels[i].*channel - full.pixels[i].*channel - none.pixels[i].*channel) > 8;
        };
        if (off(&Pixel::red) || off(&Pixel::green) || off(&Pixel::blue)) ++not_halfway;
    }
    // Makes sure that the hose was on the screen at all. The share below is a whole number, so
    // 1050 covered pixels allow at most 9 that are off.
    EXPECT_GT(covered, 1000);
    EXPECT_LT(not_halfway, covered / 100);  // the cables' ends follow their plugs, which sway
}

TEST(Service, CablesAndTheBlowGunsHoseAreDrawnAtTheirOwnOpacity) {
    {
        // The inner block ends this game before the second one starts, as queries such as each do
        // not say which game they mean.
        TestGame game{at_wires, veteran};
        waiting<obj_amobus_wire>(game);
        expect_drawn_at_its_opacity<obj_amobus_hose>(game);
    }
    TestGame game{at_pistons, veteran};
    switch_to(game, Pistole);
    waiting<obj_service_pistole>(game);
    // The blow gun draws its own hose, so it has to stay visible as the Drawer.
    expect_drawn_at_its_opacity<obj_hose_wash, obj_service_pistole>(game);
}

// A plug is drawn smaller than a fingertip; a finger beside it takes that plug and not its neighbour, 130 away.
TEST(Wires, AFingerBesideAPlugTakesThatPlug) {
    TestGame game{at_wires, veteran};
    waiting<obj_amobus_wire>(game);
    std::vector<Ref<obj_amobus_wire>> plugs;
    // Collects the plugs first, so that each is tried once by its index, whatever the drags do to
    // them.
    for (obj_amobus_wire& plug : each<obj_amobus_wire>()) plugs.emplace_back(plug);
    // One offset for each plug, read by the same index, so there must be no fewer offsets than
    // plugs.
    const Vec2 beside[] = {{0, -50}, {0, 50}, {-50, 0}};
    for (std::size_t i = 0; i < plugs.size(); ++i) {
        // The same offset is added at both ends, so the finger covers exactly the way from the
        // plug to its socket although it never touches the middle of either.
        game.drag(plugs[i]->position + beside[i], plugs[i]->point_b + beside[i]);
        EXPECT_FALSE(plugs[i]->needs_hint()) << "plug at " << plugs[i]->start_position.y;
    }
}

TEST(Cleaning, TheBlowGunComesBackInFrontAfterAHintThatCleansNothing) {
    TestGame game{at_pistons, veteran};
    switch_to(game, Pistole);
    game.wait_for<service_help>();
    game.run_until([] { return !exists<service_help>(); });

    // The smaller depth is in front. The hand has just carried the gun, which must then be drawn
    // over the engine again.
    EXPECT_LT(game.find<obj_service_pistole>()->depth, game.find<obj_service_ts>()->depth);
    // switch_to has emptied the log, so any cleaning done by the hint would show up here as a
    // report.
    EXPECT_THAT(game.actions(), IsEmpty());
}

TEST(Cleaning, ALostPatchComesBackFromItsLastSnapshot) {
    TestGame game{at_pistons, veteran};
    switch_to(game, Pistole);
    const auto spot = game.find<obj_maslo>();
    const auto blank = spot->patch().read().pixels;
    // Stops to the right of the spot, at the reach of the jet plus 60, which is near enough to
    // clean part of it.
    game.drag(right_tool_home, spot->position + Vec2{obj_service_pistole::jet_reach + 60, 0});
    game.step(2);
    const auto rubbed = spot->patch().read().pixels;
    // Without a visible change, the last comparison would also hold for a patch that came back
    // blank.
    ASSERT_TRUE(rubbed != blank);

    // Frees the surface as a lost graphics context would. The next frame has to bring back the
    // rubbed state and not the blank one.
    spot->patch().free();
    game.step();
    EXPECT_TRUE(spot->patch().read().pixels == rubbed);
}

TEST(Cleaning, TheOilTaskHasEveryLookOfASpotAtHand) {
    TestGame game{at_pistons, veteran, sound_off};
    switch_to(game, Maslo);
    for (int look = 1; look <= 4; ++look) {
        const Sprite picture = cached_sprite(cat("spr_spot_", look));
        EXPECT_TRUE(picture && picture != spr_gear()) << look;
    }
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(Cleaning, AKnownRagOnlyPointsUntilTheChildHasTriedIt) {
    TestGame game{at_pistons, veteran, sound_off};
    switch_to(game, Maslo);
    const auto rag = game.find<obj_service_cleaner>();
    // Twenty seconds without a touch leave the count at 0, and after a single tap it has to reach
    // 1 within ten seconds.
    game.step(seconds(20));
    EXPECT_EQ(rag->help_cnt, 0);

    game.tap(rag);
    game.run_until([&] { return rag->help_cnt == 1; }, seconds(10));
}

TEST(Cleaning, ARideInTheServicesOwnHandBringsTheRagBackAndFinishesNothing) {
    TestGame game{at_pistons, veteran};
    switch_to(game, Maslo);
    const auto rag = game.find<obj_service_cleaner>();
    // Makes the hand directly, without waiting for the hints' turn, and lets it carry the rag 400
    // to the right as a mere hint.
    const auto hand = create<service_help>(rag->position, rag, Vec2{400, 0}, HintMode::hint);
    game.step(seconds(1));
    // During the ride the hand itself shows the picture of the rag.
    EXPECT_EQ(hand->sprite(), rag->riding_picture());
    game.step(seconds(3));
    // Stops the test if the rag was destroyed, since its position is read next.
    ASSERT_TRUE(rag);
    EXPECT_LT(distance(rag->position, left_tool_home), 1);
    EXPECT_THAT(game.missing, IsEmpty());
}

}  // namespace
}  // namespace corvantis
