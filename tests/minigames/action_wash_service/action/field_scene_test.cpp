/*
 * Plays the action scene of a stage by taps, from its idle animations to the room or ending that
 * follows, and compares animations, sounds, phrases and reports with what is expected. The tests
 * start a TestGame at a stage, wait for the scene to idle, tap, and then read the game's logs and
 * the saved settings. The later ones go through all stages, either with a new game for each or by
 * setting the chapter and stage in the global state. That state has to be set before
 * end_action_scr or get_queue_sfx is called, since neither takes an argument.
 */
#include <set>

#include "harness/test_game.h"
#include "minigames/action_wash_service/action/action_tap_help.h"
#include "minigames/action_wash_service/action/obj_stage_anim.h"
#include "minigames/action_wash_service/action/scene_tables.h"
#include "playtest/child.h"
#include "runtime/files/files.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

using testing::IsSupersetOf;
using testing::StartsWith;

bool playing(std::string_view animation) { return first<obj_stage_anim>()->skeleton().playing(animation); }

void wait_for_idle(TestGame& game) {
    game.run_until([] { return first<obj_stage_anim>()->waiting(); });
}

void tap_at_next_idle(TestGame& game) {
    wait_for_idle(game);
    game.tap(room_centre());
}

// Keeps the order in which the sounds were logged, so the result can be compared with an exact
// list although other sounds were played in between.
std::vector<std::string> scene_sounds(const TestGame& game) {
    std::vector<std::string> sounds = game.sounds;
    std::erase_if(sounds, [](const std::string& name) { return name.find("_action_") == std::string::npos; });
    return sounds;
}

TEST(FieldScene, TapsLeadThroughTheActionsWithTheirSounds) {
    TestGame game{at_stage(0, 0, rm_action_lvl), veteran};
    game.tap(room_centre());
    EXPECT_TRUE(playing("action_1"));

    tap_at_next_idle(game);
    EXPECT_FALSE(audio().is_playing(Sound::h1_action_idle_2));
    // Goes through every obj_stage_anim, because the helpers above look only at the first one and
    // would not notice another that stayed behind.
    for (const obj_stage_anim& player : each<obj_stage_anim>()) EXPECT_EQ(player.skeleton().animation(), "action_2");
    tap_at_next_idle(game);
    game.run_until_room(rm_wash);

    EXPECT_EQ(game.phrases().front(), "wheat_act_1");
    EXPECT_THAT(scene_sounds(game),
                ElementsAre("h1_action_enter", "h1_action_idle_2", "h1_action_1", "h1_action_idle_1", "h1_action_out"));
    EXPECT_THAT(game.actions(), IsSupersetOf({"enter", "tap_action 1", "tap_action 2", "exit"}));
    // The three taps are the one at once and the two at idles, and the total is expected in two
    // reports.
    EXPECT_EQ(std::ranges::count(game.actions(), "total_tap total 3"), 2);
    EXPECT_EQ(setting().count("last_wheat"), 1);
}

TEST(FieldScene, FirstRunMakesTheFirstTapItselfEvenAfterAPause) {
    TestGame game{at_stage(0, 0, rm_action_lvl)};
    wait_for_idle(game);
    // run_until returns the number of frames it ran, so the hand must appear exactly ten frames
    // after the idle begins.
    EXPECT_EQ(game.run_until([] { return exists<action_tap_help>(); }), 10);
    // Neither this tap, made while the hand is there, nor the pause may start the action: the
    // scene still stands at idle_1, and action_2 comes later without another tap by the child.
    game.tap(room_centre());
    game.pause();
    game.unpause();
    EXPECT_TRUE(playing("idle_1"));

    game.run_until([] { return playing("action_2"); }, seconds(2));
    EXPECT_THAT(game.phrases(), ElementsAre("wheat_act_1"));
    tap_at_next_idle(game);
    // The flag is still off after the last tap and on once the wash is reached, so the tutorial
    // counts as known only when the scene has been left.
    EXPECT_FALSE(setting().flag("tutor_action"));
    game.run_until_room(rm_wash);
    EXPECT_TRUE(setting().flag("tutor_action"));
}

// The hand's tap holds its press as a finger does, so the child's next press, made before any release, is no
// second count.
TEST(FieldScene, AFirstRunCountsAsManyTapsAsTheChildMade) {
    TestGame game{at_stage(0, 0, rm_action_lvl)};
    game.run_until([] { return playing("action_2"); });
    // The hand has started action_2, so this is the child's only tap and the total below is 1, not
    // 2.
    tap_at_next_idle(game);
    game.run_until_room(rm_wash);
    EXPECT_EQ(std::ranges::count(game.actions(), "total_tap total 1"), 2);
}

TEST(FieldScene, HintsAlternateAndThePauseButtonIsNoTap) {
    TestGame game{at_stage(0, 0, rm_action_lvl), veteran};
    wait_for_idle(game);
    game.pause();
    game.unpause();
    for (int hint = 0; hint < 3; ++hint) {
        game.wait_for<action_tap_help>();
        game.run_until([] { return !exists<action_tap_help>(); });
    }
    // Had the press on the pause button counted as a tap, the scene would have moved on from
    // idle_1.
    EXPECT_TRUE(playing("idle_1"));
    const auto asks = StartsWith("ph_light_tutor_video_");
    // Three hands with a spoken hint between them make two asks, after the phrase that belongs to
    // the scene itself.
    EXPECT_THAT(game.phrases(), ElementsAre("wheat_act_1", asks, asks));
}

TEST(FieldScene, TheRaceInterruptsItAndItResumesAtTheThirdAction) {
    TestGame game{at_stage(citrus, 11, rm_action_lvl), veteran};
    tap_at_next_idle(game);
    tap_at_next_idle(game);
    ASSERT_EQ(room(), rm_gm_racing);
    EXPECT_THAT(game.actions(), Contains("total_tap before 2"));

    // Forgets the sounds from before the race, so the exact list below shows that the resumed
    // scene plays only its way out.
    game.sounds.clear();
    ASSERT_TRUE((Child{game, Style::eager, 1}.play_until([] { return room() == rm_action_lvl; })));
    EXPECT_TRUE(playing("action_3"));
    game.run_until_room(rm_parade);
    EXPECT_THAT(scene_sounds(game), ElementsAre("h56_action_out"));
    EXPECT_THAT(game.phrases(), testing::AllOf(Contains("gc_end_citrus"), Not(Contains("citrus_act_12"))));
    // The third action runs without a tap after the race, so the two taps are counted as "before"
    // and none as "after".
    EXPECT_THAT(game.actions(), IsSupersetOf({"after_delivery", "total_tap after 0"}));
    EXPECT_TRUE(house_complete(citrus));
    // The mark must be off again once the scene has resumed and ended.
    EXPECT_FALSE(global().remember_action);
}

TEST(FieldScene, ASceneThatCannotBeShownEndsAsIfItHadBeenPlayed) {
    TestGame game{at_stage(0, 1, rm_menu)};
    // A lone brace is no valid JSON, so the scene of stage index 1 cannot be loaded, and the end
    // of the stage must be on the screen as soon as jump_to returns.
    write_file(files().downloaded_dir() / stage_anim_path("stage_2.json"), "{");
    game.jump_to(0, 1, rm_action_lvl);
    EXPECT_TRUE(exists<obj_win_end>());

    game.jump_to(seasonal_house, 0, rm_action_lvl);
    game.run_until([] { return room() != rm_action_lvl; }, 2);
}

TEST(FieldScene, EndsTheStageOnlyWhereNothingFollowsIt) {
    // Pairs of house and stage for which end_action_scr must be true. The loop compares every
    // stage with this set, so a pair left out is expected to be false.
    const std::set<std::pair<int, int>> ending = {{wheat, 1},      {wheat, 6},  {wheat, 8},     {strawberry, 1},
                                                  {strawberry, 4}, {corn, 0},   {corn, 2},      {corn, 3},
                                                  {corn, 5},       {corn, 11},  {sunflower, 1}, {sunflower, 3},
                                                  {citrus, 0},     {citrus, 1}, {citrus, 2},    {citrus, 10}};
    TestGame game{at_stage(wheat, 4, rm_action_lvl), veteran};
    for (const auto [house, stage] : all_stages()) {
        global().cur_chapter = house;
        global().cur_stage = stage;
        EXPECT_EQ(end_action_scr(), ending.contains({house, stage})) << house << ":" << stage;
    }

    // Whoever reaches the scene of the lorry's first delivery, which the race ends, goes on to the wash.
    global().cur_chapter = wheat;
    global().cur_stage = 4;
    ASSERT_TRUE((Child{game, Style::eager, 1}.play_until([] { return room() != rm_action_lvl; })));
    EXPECT_EQ(room(), rm_wash);
}

// Also the scene of house 0 stage 4, which the stage's own chain never reaches: its race ends the stage.
TEST(FieldScene, EverySceneEndsOnTapsAloneWithNothingMissing) {
    for (const auto [house, stage] : all_stages()) {
        SCOPED_TRACE(cat(get_name_chapter(house), " stage ", stage));
        TestGame game{at_stage(house, stage, rm_action_lvl), veteran};
        const auto reported = [&](std::string_view action) {  // by the scene, not by the race within it
            return std::ranges::count_if(game.reports(), [&](const std::string& report) {
                return report.find(cat(" target_action ", action)) != std::string::npos;
            });
        };
        // Takes the expected count from the skeleton's own animation names, before play can remove
        // the scene: with action_1, action_2 and action_3 there must be two tap_action reports,
        // one fewer than the actions.
        const auto actions = std::ranges::count_if(first<obj_stage_anim>()->skeleton().animation_names(),
                                                   [](const auto& name) { return name.starts_with("action_"); });
        Child child{game, Style::eager, 1};
        child.house = house;
        child.stage = stage;
        ASSERT_TRUE(child.play_until([&] { return reported("exit") > 0; }));
        EXPECT_EQ(reported("tap_action"), actions - 1);
        EXPECT_THAT(game.missing, IsEmpty());
    }
}

TEST(FieldScene, EveryQueuedSoundExists) {
    TestGame game;
    for (const auto [house, stage] : all_stages()) {
        global().cur_chapter = house;
        global().cur_stage = stage;
        get_queue_sfx();
        // The queue must be rebuilt for each stage: if names were added to the old ones, the
        // second stage would already bring it to at least ten.
        EXPECT_THAT(global().queue_sfx.size(), testing::AnyOf(5, 7));
        for (const std::string& name : global().queue_sfx) EXPECT_TRUE(sound_named(name)) << name;
    }
}

}  // namespace
}  // namespace corvantis
