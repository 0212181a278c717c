/*
 * Lets a Monkey press about in a stage or a menu, then asks whether a child can still finish the
 * stage or get from there into the game. One Random, made from the test's number, picks the
 * device, the settings and the later choices. The seed it draws goes to the game and the child,
 * and that seed plus one to the monkey.
 */
#include "playtest/monkey.h"

#include "harness/chance.h"
#include "harness/grown_up.h"
#include "support/folders.h"

namespace corvantis {
namespace {

constexpr Vec2 screens[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {1500, 500}};

// All draws come from the same chance in a fixed order, so adding or moving one changes every
// set-up and choice that follows it.
TestSetup any_device(Random& chance) {
    const auto heads = [&] { return chance.integer(0, 1) == 0; };
    TestSetup setup;
    setup.language = "en";
    setup.options.seed = chance.integer(1, 1'000'000);
    setup.options.size = one_of(chance, screens);
    if (heads()) setup.options.platform = Platform::ios;
    if (heads()) setup.options.config = compiled_dir() / "content/example/corvantis.json";
    if (heads()) veteran(setup);
    if (heads()) sound_off(setup);
    return setup;
}

// Between them they hold every mini-game, and every way into and out of the race.
constexpr StageId stages[] = {{wheat, 3}, {wheat, 4}, {wheat, 7}, {wheat, 11}, {corn, 3}, {citrus, 11}};

class MonkeyInAStage : public testing::TestWithParam<int> {};

TEST_P(MonkeyInAStage, LeavesItFitToBeFinished) {
    Random chance = chance_for(GetParam());
    const auto [house, stage] = stages[GetParam()];
    TestSetup setup = any_device(chance);
    // Progress equal to the stage's number makes this stage the next one to do. For stage 3 it
    // begins at 3 and must end at 4.
    setup.settings[get_name_chapter(house)] = stage;
    setup.place = {house, stage, rm_puzzle};
    TestGame game{setup};
    Child child{game, Style::monkey, *setup.options.seed};
    child.house = house;
    child.stage = stage;
    const auto done = [&] { return child.stage_done(); };

    ASSERT_TRUE(Monkey(child, *setup.options.seed + 1).play_until(done, seconds(150))) << world().room_name();
    // The same child that served the monkey now plays by itself toward the same goal, from
    // whatever state it was left in.
    EXPECT_TRUE(child.play_until(done)) << world().room_name();
    EXPECT_EQ(get_progress(house), stage + 1);
    EXPECT_THAT(game.missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyInAStage, testing::Range<int>(0, std::size(stages)));

// menu_count must stay last, because it sets how many tests are made from this list.
enum Menu { first_logo, map, carousel, finished_game, language_room, parent_corner, download_window, menu_count };

void lead_to(Menu menu, TestGame& game, Child& child) {
    // The game begins there, and playing on would leave it.
    if (menu == first_logo) return;

    // The age question may come first, and takes the place of the map a frame after it has opened.
    for (int arrival = 0; arrival < 2; ++arrival) {
        ASSERT_TRUE(child.play_until([] { return room() == rm_menu; }));
        game.step(2);
    }
    if (menu == language_room) enter_language_room(game);
    if (menu == parent_corner) enter_parent_corner(game);
    if (menu == carousel || menu == finished_game) game.jump_to(corn, 0, rm_menu_stage);
    if (menu == download_window) {
        child.house = citrus;
        ASSERT_TRUE(child.play_until([] { return global().cur_chapter == citrus; }));
    }
}

class MonkeyInAMenu : public testing::TestWithParam<int> {};

TEST_P(MonkeyInAMenu, LeavesAWayIntoTheGame) {
    const auto menu = static_cast<Menu>(GetParam());
    Random chance = chance_for(menu);
    TestSetup setup = any_device(chance);
    if (menu == first_logo) first_start(setup);
    for (const int house : house_list) {
        // For finished_game every house has all its stages done; otherwise each one gets a
        // progress from 0 to 6.
        setup.settings[get_name_chapter(house)] = menu == finished_game ? get_stages_cnt(house) : chance.integer(0, 6);
    }
    TestGame game{setup};
    Child child{game, Style::monkey, *setup.options.seed};
    Monkey monkey{child, *setup.options.seed + 1};
    lead_to(menu, game, child);

    // The network comes and goes meanwhile.
    for (int spell = 0; spell < 4; ++spell) {
        monkey.roam(chance.integer(1, seconds(10)));
        // The draw is 0, 1 or 2, so the network is off after about one spell in three. It is put
        // back on below, before the way into the game is tried.
        device().set_network(chance.integer(0, 2) == 0 ? Network::offline : Network::online);
    }
    device().set_network(Network::online);

    child.house = one_of(chance, house_list);
    // In a finished house the progress is one past the last stage: with 12 stages, a progress of
    // 12 has to become stage 11.
    child.stage = std::min(get_progress(child.house), get_stages_cnt(child.house) - 1);
    ASSERT_TRUE(monkey.come_back()) << world().room_name();
    // The capture notes the room before play begins, so reaching any other room is enough.
    EXPECT_TRUE(child.play_until([here = room()] { return room() != here; })) << world().room_name();
    EXPECT_THAT(game.missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyInAMenu, testing::Range<int>(0, menu_count));

}  // namespace
}  // namespace corvantis
