/*
 * Works the developer editors with keys, taps and drags, and checks the tables that they save. The
 * fixture gives each test a scratch copy of the script tables and names its folder in
 * CORVANTIS_PROJECT_DIR, so that a save goes to the copy. A save that should change nothing is
 * checked by comparing the copy with the source; one that should is checked by compiling the saved
 * table with a static_assert about its rows. Other checks read screenshots, notices and the debug
 * output.
 */
#include <cstdlib>

#include "devtools/editors/obj_race_dev_controller.h"
#include "devtools/editors/table_file.h"
#include "harness/test_game.h"
#include "minigames/assembly_fuel/fuel/fuel_colours.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/tank_tables.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "minigames/loading_race_parade/parade/obj_parade_ts.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "runtime/device/input.h"
#include "runtime/files/files.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/image.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "support/folders.h"

namespace corvantis {
namespace {

using testing::HasSubstr;

// The editors work on a copy of the tables.
class Editors : public testing::Test {
protected:
    // The project folder and the game are built before this body runs, so the variable is not yet
    // set while the game starts. It replaces the value left by an earlier test.
    Editors() {
        std::filesystem::copy(source_dir() / "src/scripts", project.path() / "scripts",
                              std::filesystem::copy_options::recursive);
        setenv("CORVANTIS_PROJECT_DIR", project.path().c_str(), 1);
    }

    // The step lets the game take in the pressed key before the room is entered. The key is let go
    // afterwards, so that later taps are made without it.
    void open_with_shift(Room entered) {
        game.key_down(Key::shift);
        game.step();
        game.jump_to(wheat, 1, entered);
        game.key_up(Key::shift);
    }

    std::filesystem::path file_of(std::string_view table) const {
        return project.path() / "scripts" / table / cat(table, ".inc");
    }

    bool unchanged(std::string_view table) const {
        return read_file(file_of(table)) == read_file(source_dir() / "src/scripts" / table / cat(table, ".inc"));
    }

    // Whether the saved table compiles, as the body of a function `row` of that type, and the claim holds of it.
    bool compiled_table_says(std::string_view table, std::string_view type, std::string_view claim) const {
        // The rows become the cases of a constexpr switch, with stage_key and balloons at hand for
        // rows that call them; row(212), for one, is stage 12 of house 2. Checking the syntax is
        // enough to evaluate the static_assert, and a table that does not compile gives false just
        // as a wrong claim does.
        const auto source = project.path() / "table.cpp";
        write_file(
            source,
            cat("#include <vector>\n#include \"runtime/base/geometry.h\"\n#include \"runtime/base/text_key.h\"\n",
                "using namespace corvantis;\nusing Points = std::vector<Vec2>;\n",
                "constexpr int stage_key(int house, int stage) { return house * 100 + stage; }\n",
                "constexpr Points balloons(Vec2 a, Vec2 b) { return {a, b}; }\n", "constexpr ", type,
                " row(std::uint64_t key) { switch (key) {\n#include \"", file_of(table).string(),
                "\"\n} return {}; }\nstatic_assert(", claim, ");\n"));
        return std::system(cat(COMPILER, " -std=c++20 -fsyntax-only -I '", (source_dir() / "src").string(), "' ",
                               source.string())
                               .c_str()) == 0;
    }

    // Declared before the game, so that the folder outlives it.
    TempDir project;
    TestGame game{on_platform(Platform::desktop), veteran};
};

TEST_F(Editors, TheLayoutEditorSavesADraggedElementSnappedIntoLine) {
    game.jump_to(0, 0, rm_menu);
    game.hit_key(Key::back);
    const auto button = game.wait_for<obj_dlg_btn>();
    // Saving before anything has been moved must leave both files as they are.
    game.hit_key(Key::home);
    EXPECT_TRUE(unchanged("get_btn_pos") && unchanged("get_text_pos"));

    game.hit_key(Key::tab);
    // The drag goes 9 sideways as well as up, but the x saved below is 512, the line it snaps to.
    game.drag(button->position, button->position + Vec2{9, -55});
    game.step(15);
    game.hit_key(Key::home);

    EXPECT_FALSE(device().game_ended());
    EXPECT_TRUE(
        compiled_table_says("get_btn_pos", "Vec2", "row(2) == Vec2{512, 375.5} && row(20) == Vec2{844, 488.5}"));
}

TEST_F(Editors, TheFuelEditorFlipsAStageAndKeepsTheRowsThatItDoesNotShow) {
    constexpr Vec2 save{870, 50};
    open_with_shift(rm_gas);
    game.drag(Vec2{924, 260}, Vec2{600, 410});
    EXPECT_EQ(game.find<obj_fuel_controller>()->dev_tap_cnt, 4);

    game.tap(Vec2{924, 320});
    game.tap(save);
    EXPECT_TRUE(unchanged("get_fuel_color_num"));

    game.drag(Vec2{50, 50}, Vec2{150, 150});  // corn, whose last stage has no row
    game.tap(Vec2{670, 320});
    game.tap(save);
    EXPECT_THAT(device().shown_notices(), ElementsAre("Svaed!"));
    // The running game still has the table it was built with, so the expected value is the old one
    // flipped, 0 to 1 or 1 to 0. Row 506 is not shown by the editor and must come through the
    // rewriting.
    EXPECT_TRUE(compiled_table_says("get_fuel_color_num", "int",
                                    cat("row(212) == ", 1 - get_fuel_color_num(corn, 12), " && row(506) == 1")));
    EXPECT_THAT(game.debug_output(),
                HasSubstr(cat("save get_fuel_color_num(): \n\n", *read_file(file_of("get_fuel_color_num")))));
}

// What a picture of the screen shows at a point of the room.
Pixel shown_at(const Image& shot, Vec2 point) {
    // In a picture twice as wide and high as the camera's view, a point 100 to the right of the
    // view's left edge is in column 200.
    const Vec2 pixel =
        scaled(point - camera().top_left(), {shot.width / camera().width(), shot.height / camera().height()});
    return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

TEST_F(Editors, TheFuelEditorsWayInIsLabelledInColoursThatRunBetweenItsCorners) {
    open_with_shift(rm_gas);
    game.step(20);  // past the fade
    // The label's letters, in its four quarters.
    struct Tone {
        double red = 0, green = 0, blue = 0, count = 0;
    } quarters[2][2];
    const Rect label = Rect::around({924, 313}, {50, 20});
    const Image shot = graphics().screenshot();
    for (double y = label.top; y < label.bottom; y += 0.5) {
        for (double x = label.left; x < label.right; x += 0.5) {
            const Pixel shown = shown_at(shot, {x, y});
            if (shown.red + shown.green + shown.blue > 600) continue;  // the white panel

            // The comparisons serve as indices: false is 0, the top or left half, and true is 1.
            Tone& tone = quarters[y > 313][x > 924];
            tone.red += shown.red;
            tone.green += shown.green;
            tone.blue += shown.blue;
            ++tone.count;
        }
    }
    // A quarter without letters would divide 0 by 0 and give NaN, which fails the comparisons
    // below.
    for (auto& row : quarters) {
        for (Tone& tone : row) tone = {tone.red / tone.count, tone.green / tone.count, tone.blue / tone.count};
    }
    const auto [top_left, top_right] = quarters[0];
    const auto [bottom_left, bottom_right] = quarters[1];
    // Blue turns red along the top, and olive yellow along the bottom.
    EXPECT_GT(top_left.blue, top_right.blue);
    EXPECT_GT(top_right.red, top_left.red);
    EXPECT_GT(bottom_right.green, bottom_left.green);
    EXPECT_GT(top_left.blue, bottom_left.blue);
    EXPECT_GT(bottom_left.green, top_left.green);
}

TEST_F(Editors, TheFuelEditorShowsTheRunningStagesTankAsTheStationHasIt) {
    open_with_shift(rm_gas);
    game.step(20);
    game.tap(Vec2{924, 320});
    const auto top = game.find<obj_fuel_pistol>([](const obj_fuel_pistol& pistol) { return pistol.ind == 0; });
    for (const int colour : {0, 4}) {
        top->dev_active_color = colour;
        game.step();
        const Pixel shown = shown_at(graphics().screenshot(), {236, 154});  // the disc on the second cell's corner
        EXPECT_EQ(make_colour(shown.red, shown.green, shown.blue), fuel_colors.at(colour));
    }
}

TEST_F(Editors, TheRoadEditorMovesAndDeletesPoints) {
    open_with_shift(rm_gm_racing);
    game.hit_key(character_key('F'));
    EXPECT_TRUE(unchanged("get_race_road_points"));

    // The editor shows the road at half size about the middle of the screen, so {-400, 60.5} is at
    // {512 - 200, 288 + 30.25}.
    const auto on_screen = [](Vec2 point) { return Vec2{512, 288} + point / 2; };
    const std::vector<Vec2> points = get_race_road_points(roads::depot);
    game.drag(on_screen(points[1]), on_screen({-400, 60.5}));
    game.finger_down(on_screen(points[3]));
    game.step();
    // Deleting the point under the finger must also end its drag, so that the slide that follows
    // moves nothing.
    game.hit_key(Key::del);  // in the middle of its drag
    game.slide({900, 100});
    game.hit_key(character_key('F'));

    EXPECT_TRUE(compiled_table_says(
        "get_race_road_points", "Points",
        R"(row("road_start_sklad"_key).size() == 3 && row("road_start_sklad"_key)[1] == Vec2{-400, 60.5})"));
}

TEST_F(Editors, TheRoadEditorRefusesARoadThatRunsBackwardsAndStopsZoomingOut) {
    open_with_shift(rm_gm_racing);
    game.tap(Vec2{20, 100});  // the flat piece
    // Carries a point far to the right, past the ones after it, so the road would run back. Saving
    // must then name the piece and write nothing.
    game.drag(Vec2{512 - 355, 288 + 46}, Vec2{1000, 300});
    game.hit_key(character_key('F'));
    EXPECT_THAT(device().shown_notices(), ElementsAre(HasSubstr("road_1")));
    EXPECT_TRUE(unchanged("get_race_road_points"));

    // This is further than zooming out may go, and the scale has to come to rest at 0.05.
    input().turn_wheel(-50);
    game.step(60);
    EXPECT_NEAR(game.find<obj_race_dev_controller>()->scale.x, 0.05, 0.001);
}

TEST_F(Editors, ATraceSkipsColumnsWithoutRoad) {
    Image road = Image::filled(100, 100);
    for (const int x : {0, 10, 60, 99}) road.at(x, 20) = {0, 0, 0, 255};
    // The outermost columns, 0 and 99, give no point either, though they have road.
    EXPECT_THAT(trace_profile(Sprite::from_image(road)), ElementsAre(Vec2{10, 70}, Vec2{60, 70}));
}

TEST_F(Editors, TheBalloonEditorSavesAVehiclesRow) {
    game.jump_to(wheat, 12, rm_parade);
    game.run_until(
        [] { return exists<obj_parade_bubble>([](const auto& balloon) { return balloon.position.x > 600; }); });
    game.hit_key(Key::up);
    const auto balloon = game.find<obj_parade_bubble>([](const auto& each) { return each.position.x > 600; });
    // A row holds the vehicle's place minus the balloon's, so the balloon is dropped 100 to the
    // right of the vehicle and 150 above it to be saved as {-100, 150}.
    game.drag(balloon->box().centre(), balloon->idd->position - Vec2{-100, 150});

    EXPECT_TRUE(compiled_table_says("get_bubble_pos", "Points",
                                    cat("row(", name_literal(balloon->idd->name), ")[0] == Vec2{-100, 150}")));
    EXPECT_THAT(game.debug_output(),
                HasSubstr(cat("save: case ", name_literal(balloon->idd->name), ": return balloons({-100, 150}, ")));
}

TEST_F(Editors, ASaveThatCannotBeDoneSaysWhyAndWritesNothing) {
    // The table has no row 99, and that refuses the whole save, row 1 included. A table file that
    // cannot be read must not be made anew either.
    const TableRow rows[] = {{"1", "{1, 1}"}, {"99", "{2, 2}"}};
    EXPECT_FALSE(save_table_rows("get_pic_pos", rows));
    EXPECT_TRUE(unchanged("get_pic_pos"));

    std::filesystem::remove(file_of("get_btn_pos"));
    EXPECT_FALSE(save_table_rows("get_btn_pos", rows));
    EXPECT_FALSE(std::filesystem::exists(file_of("get_btn_pos")));
    EXPECT_THAT(device().shown_notices(), ElementsAre(HasSubstr("neither the row 99"), HasSubstr("cannot read")));
}

}  // namespace
}  // namespace corvantis
