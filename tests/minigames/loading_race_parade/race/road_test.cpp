/*
 * Checks the road that a race lays out: the order of its pieces, the places of coins, boxes and
 * boosters, the height at the joins and the behaviour of the ramp. The expect_ helpers read the
 * live road and item objects of the current game, so they need a TestGame whose items have already
 * been created. RandomRoads applies them to 200 seeds and then drives each of those roads to the
 * finish. The remaining tests fix one stage, or call the slot search and the noise functions
 * directly.
 */
#include <limits>
#include <set>

#include "minigames/loading_race_parade/race/road/obj_bg_road_race.h"
#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "minigames/loading_race_parade/race/road_generator/noise.h"
#include "minigames/loading_race_parade/race/road_generator/road_generator.h"
#include "race_helpers.h"
#include "runtime/base/temp_dir.h"
#include "support/folders.h"

namespace corvantis {
namespace {

using Mode = obj_prep::Mode;

// Takes the order that each<> gives as the order along the road. Places 1 to 15 are checked, place
// 0 enters only as a neighbour, and place 16 is merely counted.
void expect_sound_sequence() {
    std::vector<std::string_view> names;
    for (const obj_bg_road_race& piece : each<obj_bg_road_race>()) names.push_back(piece.path_spr);

    // An ASSERT, because the lines below would read past the end of a shorter list.
    ASSERT_EQ(names.size(), 17U);
    EXPECT_NE(names[15], roads::ramp);
    for (int place = 1; place <= 15; ++place) {
        // Comparing two conditions makes the rule work both ways: bumps must follow a valley at
        // once, and may follow nothing else. The next line ties mud to humps in the same manner.
        EXPECT_EQ(names[place] == roads::bumps, names[place - 1] == roads::valley);
        EXPECT_EQ(names[place] == roads::mud, names[place - 1] == roads::humps);
        // No piece may repeat the one before it, except at place 15.
        EXPECT_TRUE(place == 15 || names[place] != names[place - 1]);
    }
}

// The booster of a group takes the entry just before its first coin; the ramp's own booster stands aside.
void expect_boosters_lead_second_and_fourth_group() {
    // Groups are numbered from 0, so 1 and 3 are the second and the fourth.
    for (const int group : {1, 3}) {
        SCOPED_TRACE(cat("coin group ", group));
        double first_coin = std::numeric_limits<double>::max();
        for (const obj_prep& item : each<obj_prep>()) {
            if (item.mode == Mode::colect && item.coin_index == group)
                first_coin = std::min(first_coin, item.position.x);
        }
        // A second pass finds the item nearest to the left of the group's first coin, whatever
        // order each<> gives. The ASSERT below stops the test from reading through a null pointer
        // when there is none.
        const obj_prep* before = nullptr;
        for (const obj_prep& item : each<obj_prep>()) {
            const bool closer = !before || item.position.x > before->position.x;
            if (!item.visual_speedster && item.position.x < first_coin && closer) before = &item;
        }
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->mode, Mode::speed);
    }
}

void expect_sound_items() {
    std::set<double> places;
    // One count for each coin group; at() throws on an index outside 0 to 4.
    std::array<int, 5> coins{};
    for (const obj_prep& item : each<obj_prep>()) {
        const double x = item.position.x;
        // The set turns down only an identical x, so this finds items that share one place. Boxes
        // must also keep their distance, which is checked further down.
        EXPECT_TRUE(places.insert(x).second) << "two items at " << x;
        if (item.mode == Mode::colect) ++coins.at(item.coin_index);

        const auto piece = nearest<obj_bg_road_race>(item.position);
        const bool blocked =
            (piece->path_spr == roads::ramp || piece->path_spr == roads::mud) && std::abs(x - piece->position.x) < 400;
        // Holds both ways: less than 400 from the position of a ramp or mud piece only a
        // visual_speedster may stand, and it may stand nowhere else.
        EXPECT_EQ(blocked, item.visual_speedster);

        const auto crowds_it = [&](const obj_prep& other) {
            // The item is told from the others by its address, or each box would crowd itself at
            // distance 0. Boxes 149 apart fail, boxes 150 apart pass.
            return &other != &item && other.mode == Mode::box && std::abs(other.position.x - x) < 150;
        };
        EXPECT_FALSE(item.mode == Mode::box && exists<obj_prep>(crowds_it));
    }
    // A group without coins fails as well, since its count stays 0.
    EXPECT_THAT(coins, testing::Each(testing::AnyOf(3, 4, 5)));

    const auto number_of = [](Mode mode) {
        return count<obj_prep>([mode](const obj_prep& item) { return item.mode == mode; });
    };
    EXPECT_THAT(number_of(Mode::speed), testing::AllOf(testing::Ge(2), testing::Le(7)));
    EXPECT_EQ(number_of(Mode::box), 9);
    expect_boosters_lead_second_and_fourth_group();
}

// Every piece meets its neighbours on level road, and the road runs on level beyond both ends.
void expect_level_joins() {
    constexpr double level_road = 380;
    std::vector<Rect> spans;
    for (const obj_bg_road_race& piece : each<obj_bg_road_race>()) spans.push_back(piece.span());
    // Starts at 1 because a join is sampled at the left edge of the later piece: 17 pieces give 16
    // joins.
    for (std::size_t piece = 1; piece < spans.size(); ++piece) {
        EXPECT_NEAR(race().get_point_in_road(spans[piece].left), level_road, tolerance) << "join " << piece;
    }
    EXPECT_NEAR(race().get_point_in_road(spans.front().left - 600), level_road, tolerance);
    EXPECT_NEAR(race().get_point_in_road(spans.back().right + 600), level_road, tolerance);
}

// Pieces out of view may be without a sprite; only one that overlaps the camera spoils the answer.
bool road_is_painted() {
    return !exists<obj_bg_road_race>(
        [](const obj_bg_road_race& piece) { return piece.span().overlaps(camera()) && !piece.sprite(); });
}

class RandomRoads : public testing::TestWithParam<int> {};

TEST_P(RandomRoads, KeepTheRulesAndCanBeDrivenToTheEnd) {
    constexpr int seeds_per_batch = 25;
    // Batch 0 takes seeds 0 to 24 and batch 7 takes 175 to 199, so no seed is driven twice.
    for (int seed = GetParam() * seeds_per_batch; seed < (GetParam() + 1) * seeds_per_batch; ++seed) {
        SCOPED_TRACE(seed);
        // Each race of the game in turn, so that every start and finish piece is driven, on both shapes of screen.
        const auto [house, stage] = races[seed % std::size(races)];
        // The quotient grows by one each time the list of races has been gone through, so a race
        // gets the other screen shape on its next turn.
        const bool wide = seed / std::size(races) % 2 == 1;
        TestGame game{at_stage(house, stage, rm_gm_racing), veteran, with_seed(seed),
                      wide ? on_screen(1440, 575) : on_screen(1024, 768)};
        // The rules are checked before the drive begins, because items that the vehicle has met
        // may disappear.
        game.run_until([] { return exists<obj_prep>(); });
        expect_sound_sequence();
        expect_sound_items();
        expect_level_joins();

        hold(game, obj_pedal::Role::forward);
        // Counting the frames gives one failure that tells how long the trouble lasted, instead of
        // one for each frame.
        int bad_frames = 0;
        game.run_until([&] {
            const obj_car& car = *race().car;
            const bool sunk = car.left.height_above_road() < 0 || car.right.height_above_road() < 0;
            if (sunk || !road_is_painted()) ++bad_frames;
            return race().finished_game;
        });
        EXPECT_EQ(bad_frames, 0);
        EXPECT_EQ(race().bar.star_succes, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Race, RandomRoads, testing::Range(0, 8));

TEST(RaceRoad, NoPictureFileIsReadDuringTheDrive) {
    namespace fs = std::filesystem;
    const TempDir content;
    const fs::path pictures = content.path() / "game_delivery";
    for (const auto& entry : fs::directory_iterator(compiled_dir() / "content")) {
        const fs::path copy = content.path() / entry.path().filename();
        // The pictures are truly copied and everything else is only linked, so deleting them below
        // leaves the compiled content as it was.
        copy == pictures ? fs::copy(entry, copy, fs::copy_options::recursive) : fs::create_symlink(entry, copy);
    }
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran, with_content(content.path())};
    game.wait_for<obj_prep>();
    // Items exist by now, so the pictures must be in memory. A later read would find no file and
    // show up in game.missing.
    fs::remove_all(pictures);

    hold(game, obj_pedal::Role::forward);
    game.run_until([] { return race().finished_game; });
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(RaceRoad, AGroupMovesToTheNearestRoomBesideABlockedStretch) {
    SpawnSlots slots;
    for (int slot = 0; slot < 12; ++slot) slots.add(slot);
    slots.block(7);

    // Three slots from 4 are 4, 5 and 6, clear of the blocked 7, so the wish is granted as it
    // stands. From 5 they would include 7, and the group has to move.
    EXPECT_EQ(slots.window_for(4, 3), 4);
    EXPECT_EQ(slots.window_for(5, 3), 2);
    slots.block(2);
    EXPECT_EQ(slots.window_for(5, 3), 3);
    // With 2 and 7 blocked the free runs are 0 to 1, 3 to 6 and 8 to 11. Five in a row fit
    // nowhere, and the wanted slot comes back unchanged.
    EXPECT_EQ(slots.window_for(5, 5), 5) << "no room anywhere";
}

TEST(RaceRoad, TheRampThrowsTheVehicleAndLetsNobodyBack) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran, with_seed(3)};
    const auto ramp =
        game.find<obj_bg_road_race>([](const obj_bg_road_race& piece) { return piece.path_spr == roads::ramp; });
    const auto beyond_ramp = [&] { return race().car->position.x - ramp->position.x; };

    hold(game, obj_pedal::Role::forward);
    game.run_until([&] { return beyond_ramp() > 100; });
    // Above the 20 toward which the pedal alone eases the speed.
    EXPECT_GT(race().spd, 30);
    EXPECT_FALSE(race().car_grounded);

    game.finger_up();
    game.step();
    hold(game, obj_pedal::Role::back);
    // Thirty seconds of backing would be ample to return. The vehicle must still end up farther
    // beyond the ramp than where the pedal was changed.
    game.step(seconds(30));
    EXPECT_GT(beyond_ramp(), 200);
    EXPECT_TRUE(road_is_painted());
}

TEST(RaceRoad, NoiseIsTheLatticeHashEasedBetweenItsPoints) {
    // These two numbers pin the hash itself. The lines after them compare noise with noise and
    // would not notice a different one.
    EXPECT_NEAR(noise(0, 7), -0.281791, 1e-6);
    EXPECT_NEAR(noise(1, 0), -0.226373, 1e-6);
    EXPECT_DOUBLE_EQ(nx_noise(300, 100, 1, -1, 4), noise(3, 4));
    // 350 in cells of 100 lies halfway between points 3 and 4, so their values are averaged. The
    // range from 10 to 30 has its middle at 20 and reaches 10 either way, and 10 times the average
    // is 5 times the sum.
    EXPECT_DOUBLE_EQ(nx_noise(350, 100, 30, 10, 4), 20 + 5 * (noise(3, 4) + noise(4, 4)));
    // Left of 0 the cell and the fraction are taken toward zero: -350 lies half a cell back from -3.
    EXPECT_DOUBLE_EQ(nx_noise(-350, 100, 1, -1, 4), std::lerp(noise(-3, 4), noise(-2, 4), qcurve(-0.5)));
}

TEST(RaceRoad, TheGeneratorNumbersOnlyItsRoadPieces) {
    TestGame game{at_stage(0, 4, rm_gm_racing), veteran};
    const Sprite finish = get_finish_spr();
    RoadGenerator generator{{finish}, {finish}, [](int, int) { return std::vector<Vec2>(2); }};
    for (const auto kind : {road_type::road, road_type::sky, road_type::road}) generator.get_road_gen(kind);

    std::vector<int> numbers;
    for (const obj_bg_el& element : each<obj_bg_el>()) numbers.push_back(element.my_id);
    // The sky element gets 0 and uses up no number, so the second road piece is 2 and not 3.
    EXPECT_THAT(numbers, ElementsAre(1, 0, 2));
    game.step();
    EXPECT_THAT(game.missing, IsEmpty());
}

}  // namespace
}  // namespace corvantis
