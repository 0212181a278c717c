/*
 * Pins down the edge cases of the kit's small helpers: reading numbers, wrapping, popping, reading
 * a file's first line, and making and easing instances. The first three are plain functions and
 * need no game, while the file and instance tests build a TestGame first.
 */
#include "harness/test_game.h"
#include "runtime/files/files.h"
#include "shell/kit/support/instances.h"
#include "shell/kit/support/lists.h"
#include "shell/kit/support/maths.h"
#include "shell/kit/support/text_files.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {
namespace {

TEST(SmallRoutines, ANumberIsReadLenientlyButNeverHalfWay) {
    // Stray letters and spaces are dropped, but if what remains is malformed the whole text gives
    // 0: "1.2.3" is not read as 1.2, nor "12e" as 12.
    const struct {
        std::string_view text;
        double number;
    } cases[] = {{"+12.5x", 12.5}, {"--5", -5}, {"e5", 5},  {"abc", 0},    {"", 0},
                 {"1.2.3", 0},     {"5-", 0},   {"12e", 0}, {"1e3", 1000}, {"-0.5 kg", -0.5}};
    for (const auto& each : cases) EXPECT_EQ(safe_real(each.text), each.number) << each.text;
}

TEST(SmallRoutines, WrapCountsRoundAndBackFromTheTop) {
    // The top, 4, is included, so a round has five values and 7 becomes 7 - 5 = 2. Below zero the
    // count goes back from 4 itself: -1 gives 3, and -5, a full round, gives 4.
    const struct {
        double value;
        double number;
    } cases[] = {{-1, 3}, {7, 2}, {4, 4}, {5, 0}, {0, 0}, {-5, 4}};
    for (const auto& each : cases) EXPECT_EQ(wrap(each.value, 4), each.number) << each.value;
}

TEST(SmallRoutines, PopTakesTheLastAndNothingFromAnEmptyList) {
    std::vector<std::string> list{"tractor", "truck"};
    EXPECT_EQ(ds_list_pop(list), "truck");
    EXPECT_EQ(ds_list_pop(list), "tractor");
    EXPECT_EQ(ds_list_pop(list), std::nullopt);
}

// The game's own read_file, by a name in the data folder, and not the runtime's, by a path.
TEST(SmallRoutines, ReadFileGivesTheFirstLineOrTheFallback) {
    using namespace std::literals;
    TestGame game;
    files().write_data("note.txt", "first\r\nsecond\n");
    EXPECT_EQ(read_file("note.txt"sv), "first");
    EXPECT_EQ(read_file("absent.txt"sv), "");
    EXPECT_EQ(read_file("absent.txt"sv, "none"), "none");

    files().write_data("empty.txt", "");
    // The fallback is for an absent file; one that exists but is empty gives an empty line.
    EXPECT_EQ(read_file("empty.txt"sv, "none"), "");
}

TEST(SmallRoutines, InstancesAreMadeAtDepthMinusOneAndEaseHome) {
    struct Plain : Instance {};
    struct InFront : Instance {
        void on_create() override { depth = -50; }
    };
    TestGame game;
    EXPECT_FALSE((exist_chek<>()));
    EXPECT_FALSE((exist_chek<Plain, obj_dlg>()));

    const auto plain = instance_create<Plain>(200, 100);
    EXPECT_EQ(plain->depth, -1);
    // A depth chosen in on_create() outlasts the -1.
    EXPECT_EQ(instance_create<InFront>(0, 0)->depth, -50);
    EXPECT_TRUE((exist_chek<obj_dlg, Plain>()));

    plain->position = {300, 100};
    start_position(*plain);
    // One call covers a tenth of the way home: 300 - 100 / 10 = 290. The last stretch shrinks with
    // each call, hence the tolerance below.
    EXPECT_EQ(plain->position, (Vec2{290, 100}));
    for (int step = 0; step < 200; ++step) start_position(*plain);
    EXPECT_NEAR(plain->position.x, 200, 0.001);
}

}  // namespace
}  // namespace corvantis
