/*
 * Plays the game with its developer tools and checks what they change: the room and stage, saved
 * settings, language and sound, and the files marked as loaded. The tests start a TestGame in a
 * chosen room, work its keys and buttons, and then look at the running game or load the saved maps
 * anew. The tools are tried on the desktop; on Android and iOS the same keys must leave the room
 * as it was. The last test needs a second process, because the program has to be killed in the
 * middle of a load.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devtools/anim_checker.h"
#include "devtools/menus/obj_btn_dev.h"
#include "devtools/menus/obj_dev_service.h"
#include "devtools/menus/obj_load_dev.h"
#include "harness/test_game.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "playtest/child.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "shell/kit/display/labels.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

const TestOption desktop = on_platform(Platform::desktop);

// The whole text has to match, so "stage: 1" does not press "stage: 12".
void push_labelled(TestGame& game, std::string_view label) {
    game.push(game.find<obj_btn_dev>([label](const obj_btn_dev& button) { return button.text == label; }));
}

// A message box lies over the middle of the screen until it is tapped.
std::string read_message(TestGame& game) {
    // The text is copied before the tap takes the box away, and the next call can then read place
    // 0 again.
    const std::string text = device().shown_notices().at(0);
    game.tap(room_centre());
    return text;
}

TEST(DeveloperTools, AreNotThereForAChild) {
    for (const Platform platform : {Platform::android, Platform::ios}) {
        for (const Room entered : {rm_menu, rm_puzzle, rm_gas, rm_load, rm_gm_racing, rm_wash, rm_parade}) {
            TestGame game{on_platform(platform), veteran};
            game.key_down(Key::shift);
            // Shift is still held as the room is entered, which on the desktop opens an editor in
            // some rooms. There J opens the stage list, Page Up goes to the next stage and Enter
            // opens the cargo list.
            game.jump_to(wheat, entered == rm_load ? 4 : 0, entered);
            for (const Key key : {character_key('J'), character_key('L'), Key::page_up, Key::enter}) game.hit_key(key);

            EXPECT_EQ(room(), entered);
            EXPECT_FALSE(exists<obj_btn_dev>() || exists<obj_dev_service>() || world().find_room(cheat_room));
        }
    }
}

TEST(CheatRoom, FinishesHousesSwitchesTutorialsAndLeadsBack) {
    constexpr const char* switched[] = {
        "tutor_puzzle",          "tutor_gas",
        "tutor_action",          "tutor_wash",
        "tutor_service_air",     "tutor_service_pazl",
        "tutor_service_provoda", "tutor_service_cleaner",
        "tutor_service_bolts",   "tutor_service_antifrize",
    };
    constexpr std::pair<const char*, int> kept[] = {
        {"tutor_race", 1}, {"tutor_service_pazl_p", 0}, {"tutor_service_pazl_g", 1}};
    TestGame game{desktop, at_stage(0, 0, rm_menu), with_setting(kept[0].first, kept[0].second),
                  with_setting(kept[2].first, kept[2].second)};
    push_labelled(game, "dev_room");
    // The file is loaded anew at each call, so this sees what has been written and not what the
    // running game holds.
    const auto saved = [](const char* key) { return SecureMap::load("setting.json")->number(key); };

    push_labelled(game, "progress");
    EXPECT_EQ(read_message(game), "cheat-mode activated\nprogress reset");
    // The houses count as complete in the running game, while the saved number for wheat is 0.
    EXPECT_TRUE(house_complete(wheat) && house_complete(strawberry) && house_complete(corn));
    EXPECT_EQ(saved("wheat"), 0);

    // The order matters: the first button sets the switched settings to 1, so the second has
    // something to put back to 0. The kept ones must come through both.
    for (const auto& [label, message, done] :
         {std::tuple{"tutor off", "tutorials off", 1}, {"default tutor", "tutorials set to default values", 0}}) {
        push_labelled(game, label);
        EXPECT_EQ(read_message(game), message);
        for (const char* key : switched) EXPECT_EQ(saved(key), done) << label << ": " << key;
        for (const auto& [key, value] : kept) EXPECT_EQ(saved(key), value) << label << ": " << key;
    }
    push_labelled(game, "ab test off");
    EXPECT_EQ(SecureMap::load("metrica.json")->number("ab_service"), 2);

    push_labelled(game, "back");
    push_labelled(game, "open service");
    EXPECT_TRUE(room() == rm_gm_racing && stage_is(corn, 12));
}

TEST(SelectScreen, EntersAnyRoomOfAnyStage) {
    const std::pair<const char*, Room> buttons[] = {{"puzzle", rm_puzzle},     {"gas", rm_gas},
                                                    {"action", rm_action_lvl}, {"wash", rm_wash},
                                                    {"parade", rm_parade},     {"back", rm_menu}};
    TestGame game{desktop, at_stage(0, 0, rm_menu)};
    for (const auto& [label, entered] : buttons) {
        game.hit_key(character_key('J'));
        for (const char* step : {"stages", "strawberry", "corn", "stage: 9"}) push_labelled(game, step);
        // Strawberry is opened before corn, so the 24 buttons also show that the stages of one
        // house give way to those of the next.
        EXPECT_EQ(count<obj_btn_dev>(), 5 + 6 + 13);
        push_labelled(game, label);
        EXPECT_TRUE(room() == entered && stage_is(corn, 9)) << label;
    }
}

TEST(DeveloperButton, InDragModeIsMovedAndDoesNotAct) {
    TestGame game{desktop, at_stage(0, 0, cheat_room)};
    const auto back = game.find<obj_btn_dev>();
    game.hit_key(Key::keypad_8);
    game.drag(back->position, Vec2{400, 90});
    // Twenty more steps give the button time to act, had it taken the drag for a press. It must
    // stay exactly where it was dropped.
    game.step(20);
    EXPECT_EQ(back->position, (Vec2{400, 90}));
    EXPECT_EQ(room(), cheat_room);
}

// The wires and the gears are left to the stages: their buttons' list holds no gears or pistons to start.
TEST(ServiceMenu, StartsTheTaskOfEachButtonButTheWiresAndTheGears) {
    TestGame game{desktop, at_stage(0, 0, rm_wash), veteran};
    for (const char* label : {"Gaikovert", "Provoda", "Pistole", "Canister", "Pazl", "Maslo"}) {
        SCOPED_TRACE(label);
        game.tap(game.find<obj_dev_service>());
        push_labelled(game, label);
        game.step(seconds(8));
        // The labels are compared as string views, since == on two char pointers would compare
        // addresses.
        const bool starts = label != std::string_view{"Provoda"} && label != std::string_view{"Pazl"};
        EXPECT_EQ(exists<ServiceTool>(), starts);
        if (starts) {
            EXPECT_EQ(task_row(service().task()).name, label);
        }
        EXPECT_FALSE(exists<obj_btn_dev>());
    }
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(ServiceMenu, ACanisterFromTheMenuIsPouredTwiceAndThenPraised) {
    TestGame game{desktop, at_stage(0, 0, rm_wash), veteran};
    game.tap(game.find<obj_dev_service>());
    push_labelled(game, "Canister");
    const auto praised = [&] {
        return std::ranges::any_of(game.phrases(), [](const std::string& name) { return name.starts_with("gc_"); });
    };
    // The second pair of brackets keeps the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_TRUE((Child{game, Style::eager, 1}.play_until(praised, seconds(60))));

    EXPECT_EQ(std::ranges::count(game.actions(), "end_antifreeze"), 2);
    // A task begun from the menu does not finish the stage: ten seconds after the praise there is
    // still no win screen.
    game.step(seconds(10));
    EXPECT_FALSE(exists<obj_win_end>());
}

TEST(CargoSelector, OpensEachLoading) {
    TestGame game{desktop, at_stage(0, 4, rm_load)};
    game.hit_key(Key::enter);
    EXPECT_EQ(count<obj_load_dev_btn>(), 13);
    game.push(game.find<obj_load_dev_btn>([](const auto& button) { return button.stage_set == 11; }));
    EXPECT_TRUE(room() == rm_load && stage_is(corn, 11));
}

TEST(DeveloperKeys, ChangeStageLanguageAndSound) {
    TestGame game{desktop, at_stage(0, 0, rm_gas), sound_off};
    game.hit_key(Key::page_up);
    EXPECT_TRUE(room() == rm_gas && stage_is(wheat, 1));

    game.hit_key(Key::keypad_minus);
    game.hit_key(Key::keypad_minus);
    EXPECT_EQ(global().current_mod, "ru");
    EXPECT_NE(oru_get_loc_text("rate_us"), "Rate us");

    game.hit_key(character_key('M'));
    EXPECT_TRUE(global().sound);
}

TEST(DeveloperKeys, PastTheLastStageNoRoomBreaks) {
    for (const Room entered : {rm_puzzle, rm_gas, rm_load, rm_gm_racing, rm_action_lvl, rm_wash, rm_parade}) {
        TestGame game{desktop, at_stage(strawberry, 6, entered)};
        game.hit_key(Key::page_up);
        // The steps go on for 15 seconds, so that what a room does some time after the key is
        // covered too.
        EXPECT_NO_THROW(game.step(seconds(15))) << entered;
    }
}

TEST(LoadChecker, KilledInTheMiddleOfALoadNamesThatFileAtTheNextRun) {
    const TempDir data;
    const std::string paths[] = {"sprites/spr_gear.png", "garage/g5_truck_garage.json", "sprites/icon.png"};
    write_file(data.path() / "content/paths.txt", cat(paths[0], "\n", paths[1], "\n", paths[2], "\n"));

    // The second file is damaged, and the program is killed as it says so.
    write_file(data.path() / "content" / paths[1], "{");
    const pid_t first_run = fork();
    if (first_run == 0) {
        TestGame game{desktop, in_data_dir(data.path()), at_stage(0, 0, rm_anim_checker)};
        // SIGKILL cannot be caught and runs no destructors, so the data folder is left just as it
        // was in the middle of the load.
        redirect_log([](std::string_view line) { line.starts_with("garage/") && raise(SIGKILL); });
        game.step(5);
        // If the kill did not come, _exit ends the child without destructors and without running
        // the rest of the tests a second time, and the parent's WIFSIGNALED check fails.
        _exit(0);
    }
    int status = 0;
    waitpid(first_run, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    TestGame game{desktop, in_data_dir(data.path()), at_stage(0, 0, rm_anim_checker)};
    game.step(5);
    std::vector<std::string> log;
    redirect_log([&](std::string_view line) { log.emplace_back(line); });
    game.tap(Vec2{650, 350});

    EXPECT_THAT(log, ElementsAre(std::string(46, '#'), paths[1], std::string(46, '#')));
    // The first run was killed at the second file, so the third was loaded in this one. The key is
    // spelt as the checker stores it.
    EXPECT_THAT(SecureMap::load("anim_checker.map")->list("complated"), ElementsAre(paths[0], paths[2]));
}

}  // namespace
}  // namespace corvantis
