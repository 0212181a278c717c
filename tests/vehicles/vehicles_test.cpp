/*
 * Checks that the puzzle tables, the pictures and the skeleton of each vehicle in `kinds` agree
 * with one another and with what the game's rooms ask for. The fixture loads one vehicle per test
 * and paints it on test screens: posed from its skeleton without its load, or put together from
 * puzzle pieces at the table's offsets. The tests then compare such screens by colour or by shape,
 * and look up animations, slots and attachments by name. Two plain tests at the end pin rows and
 * answers of the tables that depend on no artwork.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "minigames/assembly_fuel/assembly/puzzle_tables.h"
#include "support/folders.h"
#include "vehicles/compiled_vehicle.h"
#include "vehicles/puzzle_layout.h"

namespace corvantis {

// GoogleTest finds this by the namespace of PartRow, so it has to stay outside the unnamed one.
void PrintTo(const PartRow& row, std::ostream* out) {
    *out << cat(row.index, ", ", row.dx, ", ", row.dy, ", ", row.depth);
}

namespace {

using testing::ElementsAreArray;

// One vehicle and what its table must say. Adding one to `kinds` puts it through all the Vehicle
// tests.
struct Kind {
    std::string key;
    // Parts with the same index are twins and fit each other's slots: in g1_monitoring_machine
    // these are parts 3 and 4, both with index 4.
    std::vector<int> indices;  // by part number
    // The last part then shares its index with the one before it but is smaller, so a piece placed
    // there is scaled down.
    bool has_small_wheel = false;

    // Makes a failed test name its vehicle instead of dumping the bytes of the struct.
    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.key; }
};

const std::vector<Kind> kinds{
    {"g1_monitoring_machine", {1, 2, 3, 4, 4}},
    {"g107_tractor_mower", {0, 1, 2, 3, 4, 4}, true},
    {"g2_subsoil_fertilization_machines", {0, 1, 2, 3, 4, 5}},
    {"g3_reversible_plows", {1, 2, 3, 4, 4}, true},
    {"g4_seedbed_preparation", {0, 1, 2, 3, 4, 4}, true},
    {"g5_truck", {0, 1, 2, 3, 4, 4}},
    {"g6_sowing_unit", {0, 1, 2, 3, 4, 4}, true},
    {"g7_rotary_spreaders", {0, 1, 2, 3, 4, 5}},
    {"g8_selfpropelled_boom_sprayer", {1, 2, 3, 4, 5}},
    {"g9_tooth_harrow_couplings", {0, 1, 2, 3, 4, 4}},
    {"g10_combine_harvester", {0, 1, 2, 3, 4, 4}, true},
    {"g11_pick_up_platform", {0, 1, 2, 3, 4, 5}},
    {"g12_grain_truck", {0, 1, 2, 3, 4, 5}},
    {"g13_mukovoz", {0, 1, 2, 3, 3, 3}},
    {"g14_bread_truck", {0, 1, 2, 3, 4, 4}},
    {"g15_tractor_bucket", {0, 1, 2, 3, 4, 4}},
    {"g16_stacker_tractor", {0, 1, 2, 3, 4, 4}, true},
    {"g17_tractor_cart", {0, 1, 2, 3, 4, 4}, true},
    {"g18_transplanter", {1, 2, 3, 4, 4}},
    {"g19_strawberry_mustache", {0, 1, 2, 4, 4}, true},
    {"g20_fair_truck", {0, 1, 2, 3, 3}},
    {"g21_fertilizer_spreader", {0, 1, 2, 3, 4, 5}},
    {"g22_pollinator_robot", {1, 1, 2, 3, 4, 5}},
    {"g23_combine_cob", {0, 1, 2, 3, 4, 4}, true},
    {"g24_truck", {0, 1, 2, 3, 4, 4}},
    {"g26_self-propelled_sprayer", {0, 1, 2, 3, 4, 4}},
    {"g27_pickup", {1, 2, 3, 4, 4}},
    {"g28_tree_planter", {0, 1, 2, 3, 4, 5}},
    {"g29_mechanical_brush_cutter", {0, 1, 2, 3, 4, 5}},
    {"g30_vibrating_machine", {0, 1, 2, 3, 4, 5}},
    {"g31_loader", {0, 1, 2, 3, 4, 5}},
    {"g32_tree_transplant", {0, 1, 2, 3, 4, 5}},
};

// The loads that the loading room, the race and the parade ask for, by vehicle and slot. "" is the slot's own.
const std::map<std::string, std::map<std::string, std::vector<std::string>>> loads{
    {"g5_truck",
     {{"stock_item_0", {"bag_2", "hose", "barrel_1", "meshok_2", "oranges"}},
      {"stock_item_1", {"bag_5", "bochka", "barrel_1", "meshok_3", "oranges"}}}},
    {"g7_rotary_spreaders", {}},
    {"g18_transplanter", {{"stock_item_0", {"strawbery_1"}}, {"stock_item_1", {"strawbery_2"}}}},
    {"g20_fair_truck",
     {{"cargo_1", {"klubnichka", "bag", "box_oil_1", "packaging"}},
      {"cargo_2", {"klubnichka2", "bag", "box_oil_2", "packaging"}},
      {"cargo_3", {"klubnichka3", "bag", "box_oil_3", "packaging"}}}},
    {"g21_fertilizer_spreader", {}},
    {"g24_truck",
     {{"cargo_1", {"roll", "roll_2"}}, {"cargo_2", {"roll", "roll_3"}}, {"circle_big", {""}}, {"circle_big2", {""}}}},
    {"g27_pickup",
     {{"cargo_1", {""}},
      {"cargo_2", {""}},
      {"stock_item_0", {"cistern"}},
      {"stock_item_1", {"fertilizers"}},
      {"stock_item_2", {""}},
      {"stock_item_3", {""}}}},
};

// Every vehicle must have all of these slots, even one that carries nothing, since unloaded()
// looks each of them up.
constexpr std::array cargo_slots{"cargo_1",      "cargo_2",      "cargo_3",      "circle_big",  "circle_big2",
                                 "stock_item_0", "stock_item_1", "stock_item_2", "stock_item_3"};
constexpr std::array wheel_slots{"wheel-1", "wheel-2", "wheel-3", "wheel_1", "wheel_2", "wheel_3"};
// About the middle of the 1024 x 575 screen, which leaves room on all sides.
constexpr Vec2 root{512, 288};
constexpr double unnoticeable = 0.015;  // of a vehicle's pixels: the soft edges of what is scaled

class Vehicle : public testing::TestWithParam<Kind> {
protected:
    // The table runs backwards: with six parts, part 0 is in rows[5] and part 5 in rows[0].
    const PartRow& row_of(int number) const { return rows[rows.size() - 1 - number]; }
    Vec2 offset_of(int number) const { return Vec2(row_of(number).dx, row_of(number).dy); }

    TestScreen unloaded(std::string_view animation, double frame) const {
        Pose pose = vehicle.pose(animation, frame);
        // Puzzle pieces carry no load, so the cargo has to vanish before a pose can be compared
        // with them.
        for (const auto* slot : cargo_slots) pose.slots.at(skeleton.find_slot(slot)).colour[3] = 0;
        TestScreen screen;
        vehicle.draw(screen, pose, root);
        return screen;
    }

    // As the assembly room works it out.
    Vec2 contour_anchor() const {
        // Paints the vehicle with its load and the contour over it, both at the root, and lays the
        // contour's top left corner on that of the box around the two. The result is the contour's
        // middle, from which the offsets in the table count.
        TestScreen screen;
        vehicle.draw(screen, vehicle.pose("action", 1), root);
        screen.draw(vehicle.contour(), root);
        return screen.solid_box().top_left() + size_in_units(vehicle.contour()) / 2 + Vec2{is_shrunk ? 30.0 : 0, 0};
    }

    // Every slot gets the first piece that fits it, so twins stand in for each other.
    TestScreen assembled(Vec2 anchor) const {
        std::vector<int> slots(rows.size());
        std::iota(slots.begin(), slots.end(), 0);
        // The greatest depth is painted first and so ends up at the back. In g13_mukovoz part 0
        // with depth 0 comes first and the three wheels with -7 last; the stable sort keeps equal
        // depths in the order of their parts.
        std::ranges::stable_sort(slots, std::greater{}, [this](int slot) { return row_of(slot).depth; });
        TestScreen screen;
        for (const int slot : slots) {
            const int index = row_of(slot).index;
            // Finds the first part with this index: in g13_mukovoz slots 3, 4 and 5 all get part
            // 3. The index must occur in `indices`, which the first test checks.
            const Image piece =
                vehicle.part(static_cast<int>(std::ranges::find(kind.indices, index) - kind.indices.begin()));
            const bool is_small_wheel = kind.has_small_wheel && slot + 1 == std::ssize(rows);
            screen.draw(piece, anchor + offset_of(slot), is_small_wheel ? small_wheel_scale() : scale_of(index));
        }
        return screen;
    }

    // Only the piece with index 0 of the shrunk vehicle is made smaller.
    double scale_of(int index) const { return is_shrunk && index == 0 ? 0.9 : 1; }

    double small_wheel_scale() const {
        // The last two parts are the twin wheels. Widths of 60 and 80 units would give 0.75.
        const int last = static_cast<int>(rows.size()) - 1;
        return size_in_units(vehicle.part(last)).x / size_in_units(vehicle.part(last - 1)).x;
    }

    // Members are initialised in the order they are declared: `kind` has to come first, and
    // `vehicle` before the reference into it.
    const Kind& kind = GetParam();
    const bool is_shrunk = kind.key == "g4_seedbed_preparation";
    // A pack can hold more rows than the vehicle has parts: g3_reversible_plows has six rows and
    // five parts, so its last row, with index 0, is cut off here. Counting from the end in
    // row_of() relies on this cut.
    const std::span<const PartRow> rows = get_puzzle_pack(kind.key).first(get_parts_num(kind.key));
    const CompiledVehicle vehicle{kind.key};
    const SkeletonData& skeleton = vehicle.skeleton;
};

TEST_P(Vehicle, HasTheRowsOfItsDrawingAndKeepsItsLimits) {
    const Sources sources(source_dir() / "content");
    const VehicleDrawing drawing(Artwork(sources), kind.key);
    const Vec2 anchor = puzzle_layout(drawing).anchor;
    // Both counts must hold before the loop, which uses one number to index the rows, the pieces
    // and the indices.
    ASSERT_EQ(get_parts_num(kind.key), kind.indices.size());
    ASSERT_EQ(drawing.pieces.size(), kind.indices.size());

    for (int number = 0; number < std::ssize(rows); ++number) {
        const VehiclePiece& piece = drawing.pieces[number];
        EXPECT_EQ(piece.index, kind.indices[number]);
        const Vec2 offset = piece.centre - anchor;
        // The table is compared with rows worked out afresh from the drawing, so moving a piece in
        // the artwork fails here until the table follows.
        EXPECT_EQ(row_of(number), PartRow(piece.index, offset.x, offset.y, piece.depth))
            << "print the rows again, as docs/vehicles.md says";
        for (int other = 0; other < number; ++other) {
            // Twins need more room between their slots than other pieces. The wheels of
            // g13_mukovoz at -154 and -11 are just far enough apart, at 143. Each pair is looked
            // at once.
            EXPECT_GE(distance(offset_of(number), offset_of(other)), row_of(other).index == piece.index ? 143 : 60)
                << "pieces " << other << " and " << number;
        }
    }
    if (kind.has_small_wheel) {
        EXPECT_THAT(small_wheel_scale(), testing::AllOf(testing::Ge(0.6), testing::Lt(1)));
    }
    constexpr double half_outline = 2.5;
    EXPECT_GT(drawing.loaded_box.left, vehicle_limits.left - half_outline);
    EXPECT_GT(drawing.loaded_box.top, vehicle_limits.top - half_outline);
    EXPECT_LT(drawing.loaded_box.right, vehicle_limits.right + half_outline);
    // The other three sides may stay well within their limits, but the bottom has to meet its
    // line.
    EXPECT_NEAR(drawing.loaded_box.bottom, vehicle_limits.bottom, 1);

    // Stops the test here, because the cap's position is read below.
    ASSERT_TRUE(drawing.tank_cap);
    const TestScreen body = unloaded("__setup", 0);
    // Twelve points on a circle of 26 units around the cap must all lie on the body, so that the
    // cap does not stick out over an edge.
    for (int angle = 0; angle < 360; angle += 30) {
        EXPECT_TRUE(body.is_solid_at(root + *drawing.tank_cap + polar(26, angle))) << "tank cap, at " << angle;
    }
}

TEST_P(Vehicle, PiecesOnTheirSlotsTurnIntoTheSkeleton) {
    const Vec2 anchor = contour_anchor();
    const TestScreen pose = unloaded("action", 0);
    // Compares colours, so a piece in the wrong place or at the wrong depth shows up even where
    // the outline stays the same.
    EXPECT_LT(assembled(anchor).colour_difference(pose), unnoticeable);
    // The setup pose and the first frame of the action must be practically the same picture: at
    // most one pixel in a thousand may differ.
    EXPECT_LT(unloaded("__setup", 0).colour_difference(pose), 0.001);

    TestScreen contour;
    contour.draw(vehicle.contour(), anchor, scale_of(0));
    // The contour and the slot pictures are compared by shape alone, as their colours need not be
    // those of the vehicle.
    EXPECT_LT(contour.shape_difference(pose), unnoticeable);

    TestScreen slots;
    for (int number = 0; number < std::ssize(rows); ++number) {
        // Each slot has its own picture here, not a twin's, so the small wheel needs no scaling of
        // its own.
        slots.draw(vehicle.slot(number), anchor + offset_of(number), scale_of(row_of(number).index));
    }
    EXPECT_LT(slots.shape_difference(pose), unnoticeable);
}

// An entry in `loads` is enough, even an empty one such as that of g7_rotary_spreaders.
bool backs_under_the_crane(const std::string& key) { return loads.contains(key) && key != "g20_fair_truck"; }

TEST_P(Vehicle, HasEveryNameThatTheRoomsAskFor) {
    std::vector<std::string> animations{"__setup", "action", "parade", "blinking_", "boost_"};
    if (backs_under_the_crane(kind.key)) animations.emplace_back("stock_backward");
    if (kind.key == "g5_truck") animations.insert(animations.end(), {"stock_idle", "stock_action"});
    for (const auto& name : animations) EXPECT_TRUE(skeleton.find_animation(name)) << name;

    std::vector<std::string> slots{"shadow"};
    slots.insert(slots.end(), cargo_slots.begin(), cargo_slots.end());
    slots.insert(slots.end(), wheel_slots.begin(), wheel_slots.end());
    if (kind.key == "g8_selfpropelled_boom_sprayer") slots.insert(slots.end(), {"koleso", "koleso2", "koleso3"});
    for (const auto& name : slots) EXPECT_NE(skeleton.find_slot(name), no_index) << name;

    if (!loads.contains(kind.key)) return;
    for (const auto& [name, attachments] : loads.at(kind.key)) {
        const int slot = skeleton.find_slot(name);
        for (const auto& load : attachments) {
            // An empty name stands for the attachment that the slot is set up with, and that one
            // must exist too.
            const int attachment =
                load.empty() ? skeleton.slots.at(slot).attachment : skeleton.find_attachment_name(load);
            EXPECT_TRUE(skeleton.find_attachment(no_index, slot, attachment)) << load << " in " << name;
        }
    }
}

TEST_P(Vehicle, DrivesAsTheRoomsExpect) {
    // Positions in this test are the skeleton's own, counted from the vehicle's root; the root of
    // the test screen is added only when painting.
    const auto box_at = [this](std::string_view animation, double frame) {
        return box_around(visible_parts(skeleton, vehicle.pose(animation, frame)));
    };
    const auto wheel_at = [this](std::string_view name, std::string_view animation, double frame) {
        return vehicle.pose(animation, frame).bones.at(skeleton.find_bone(name));
    };
    EXPECT_GT(wheel_at("wheel-2", "parade", 0).origin.x, wheel_at("wheel-1", "parade", 0).origin.x + 150);
    // With y pointing down, a wheel's x axis that gains y from one frame to the next turns
    // clockwise.
    EXPECT_GT(wheel_at("wheel-1", "parade", 1).x_axis.y, wheel_at("wheel-1", "parade", 0).x_axis.y) << "clockwise";

    // The race hides the slots of the wheel bones, and at the finish shows those of the wheels' names again.
    for (const auto& slot : skeleton.slots) {
        const std::string& bone = skeleton.bones[slot.bone].name;
        if (std::ranges::count(wheel_slots, bone) > 0) {
            // A slot on a wheel bone must bear the bone's name, or the race would hide a slot that
            // it does not show again.
            EXPECT_EQ(slot.name, bone);
        }
    }

    constexpr double beyond_widest_view = 1130;  // from the fuel station's place
    // Frames count from 0, so the last is frames - 1. By then wheel-1 must have passed 1330.
    EXPECT_GT(wheel_at("wheel-1", "action", skeleton.find_animation("action")->frames - 1).origin.x - 200,
              beyond_widest_view);

    if (!backs_under_the_crane(kind.key)) return;
    const auto* backing_in = skeleton.find_animation("stock_backward");
    ASSERT_TRUE(backing_in);
    const TestScreen standing = unloaded("__setup", 0);
    // The vehicle starts with its leftmost edge, load included, more than 800 units to the right
    // of its root's resting place.
    EXPECT_GT(box_at("stock_backward", 0).left, 800);
    // Frame 79 is the eightieth, so the animation needs at least 80 frames for the next check,
    // which wants the vehicle standing by then.
    EXPECT_GE(backing_in->frames, 80);
    EXPECT_LT(unloaded("stock_backward", 79).colour_difference(standing), unnoticeable);
    if (kind.key != "g5_truck") return;
    // Both further animations must begin in the standing pose, so that changing to them causes no
    // jump.
    EXPECT_LT(unloaded("stock_idle", 0).colour_difference(standing), unnoticeable);
    EXPECT_LT(unloaded("stock_action", 0).colour_difference(standing), unnoticeable);
}

INSTANTIATE_TEST_SUITE_P(All, Vehicle, testing::ValuesIn(kinds));

TEST(PuzzleTables, KeepTheRowsThatTheFirstVehiclesWereDrawnTo) {
    // These are whole packs: a missing, extra or reordered row fails as well as a changed number.
    const std::map<std::string, std::vector<PartRow>> fixed{
        {"g107_tractor_mower",
         {{4, 192, 99, -266},
          {4, -65, 78, -266},
          {3, 169, -6, -263},
          {2, -121, -89, -263},
          {1, -205, -5, -261},
          {0, -36, -32, -264}}},
        {"g13_mukovoz",
         {{3, 211, 142, -7},
          {3, -11, 142, -7},
          {3, -154, 142, -7},
          {2, 245, -12, -5},
          {1, 96, 10, -3},
          {0, -188, 3, 0}}},
        {"g22_pollinator_robot",
         {{5, 0, 117, 0},
          {4, -37, -51, 0},
          {3, 84, -61, -3},
          {2, -99, -72, -8},
          {1, -103, 146, -8},
          {1, 103, 146, -8}}},
        {"g3_reversible_plows",
         {{4, 261, 116, -137},
          {4, -6, 96, -137},
          {3, 39, -29, -136},
          {2, 226, 43, -135},
          {1, -178, -37, -133},
          {0, -178, -37, -133}}},
    };
    for (const auto& [key, rows] : fixed) EXPECT_THAT(get_puzzle_pack(key), ElementsAreArray(rows)) << key;
}

TEST(PuzzleTables, KnowNothingOfOtherKeysAndHouses) {
    EXPECT_EQ(get_parts_num("g25"), 0);
    // 0 is a real answer, as for house 4, so only nullopt can say that a house has none.
    EXPECT_EQ(get_tutor_puzzle(0), 2);
    EXPECT_EQ(get_tutor_puzzle(4), 0);
    EXPECT_EQ(get_tutor_puzzle(20), std::nullopt);
}

}  // namespace
}  // namespace corvantis
