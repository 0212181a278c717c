/*
 * Chooses the cap that a vehicle shows in a house and builds the three caps to pick from.
 * get_color_figure() takes the first matching target row and joins a set of figures to an order of
 * colours; deal_caps() then pairs them so that one cap equals the target, and show_cap() puts a
 * cap on a skeleton. Looking a vehicle up is not a pure read: it also records the variant in
 * global state and the colour's name on the fuel station.
 */
#include "minigames/assembly_fuel/fuel/cap_tables.h"

#include <algorithm>
#include <vector>

#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "runtime/skeleton/skeleton.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

using enum Figure;
using namespace fuel_colour;

// A figure's attachment name and the three figures dealt when it is the target. The set must hold
// the target itself exactly once, or deal_caps() cannot place it.
struct FigureRow {
    std::string_view attachment;
    PistolFigures set;
};

// In the order of Figure.
constexpr FigureRow figure_rows[] = {
    {"kvadrat", {heart, kvadrat, treug}},     {"krug", {kvadrat, treug, krug}},
    {"treug", {treug, heart, krug}},          {"romb_2", {krug, heart, romb_2}},
    {"pentagon", {pentagon, treug, kvadrat}}, {"heart", {romb_2, heart, pentagon}},
};

// Indexes by the enum's value: romb_2 is 3 and takes the fourth row. A new or moved enumerator
// needs the same change in the table.
const FigureRow& row_of(Figure figure) { return figure_rows[static_cast<int>(figure)]; }

// Both orders contain the target colour. They may differ in their other colours too: green comes
// with yellow in the first and with pink in the second.
struct ColourOrders {
    Colour target;
    PistolColours variant_1;
    PistolColours variant_2;
};

constexpr ColourOrders colour_orders[] = {
    {blue, {blue, pink, green}, {pink, blue, green}},    {yellow, {green, yellow, violet}, {green, violet, yellow}},
    {green, {green, blue, yellow}, {blue, green, pink}}, {violet, {violet, green, red}, {green, red, violet}},
    {red, {yellow, red, blue}, {blue, yellow, red}},     {pink, {pink, blue, green}, {blue, green, pink}},
};

// Matches whatever house is asked for, so such a row has to stand after any row of the same key
// that names a house.
constexpr int every_house = -1;

struct TargetRow {
    std::string_view short_key;
    int house;
    Cap target;
    int variant;
};

constexpr TargetRow target_rows[] = {
    {"g1", wheat, {krug, red}, 2},
    {"g1", corn, {krug, red}, 2},
    {"g1", citrus, {heart, red}, 1},
    {"g2", every_house, {kvadrat, green}, 2},
    {"g3", wheat, {treug, blue}, 1},
    {"g3", sunflower, {krug, blue}, 2},
    {"g4", wheat, {romb_2, pink}, 2},
    {"g4", corn, {pentagon, pink}, 1},
    {"g4", citrus, {pentagon, pink}, 1},
    {"g5", wheat, {pentagon, violet}, 1},
    {"g5", strawberry, {pentagon, violet}, 1},
    {"g5", corn, {treug, violet}, 1},
    {"g5", citrus, {romb_2, violet}, 2},
    {"g6", wheat, {krug, violet}, 2},
    {"g6", corn, {romb_2, violet}, 2},
    {"g6", sunflower, {treug, violet}, 1},
    {"g7", wheat, {treug, blue}, 1},
    {"g7", corn, {pentagon, blue}, 1},
    {"g8", wheat, {treug, violet}, 1},
    {"g8", corn, {romb_2, violet}, 2},
    {"g8", citrus, {treug, violet}, 1},
    {"g9", wheat, {pentagon, pink}, 1},
    {"g9", corn, {krug, pink}, 2},
    {"g10", every_house, {heart, yellow}, 1},
    {"g11", wheat, {kvadrat, blue}, 2},
    {"g11", sunflower, {pentagon, blue}, 1},
    {"g12", wheat, {krug, pink}, 2},
    {"g12", corn, {treug, pink}, 1},
    {"g12", sunflower, {krug, pink}, 2},
    {"g13", every_house, {heart, red}, 1},
    {"g15", every_house, {treug, blue}, 1},
    {"g16", every_house, {romb_2, violet}, 2},
    {"g17", strawberry, {treug, red}, 1},
    {"g17", corn, {treug, red}, 1},
    {"g17", citrus, {kvadrat, red}, 1},
    {"g18", every_house, {pentagon, blue}, 1},
    {"g19", every_house, {krug, violet}, 2},
    {"g20", strawberry, {treug, pink}, 1},
    {"g20", corn, {pentagon, pink}, 1},
    {"g20", sunflower, {pentagon, pink}, 1},
    {"g20", citrus, {pentagon, pink}, 1},
    {"g21", corn, {krug, violet}, 2},
    {"g21", citrus, {krug, violet}, 2},
    {"g22", corn, {kvadrat, yellow}, 1},
    {"g22", citrus, {kvadrat, yellow}, 1},
    {"g23", every_house, {heart, blue}, 2},
    {"g24", corn, {heart, blue}, 2},
    {"g24", citrus, {krug, blue}, 2},
    {"g26", every_house, {krug, yellow}, 2},
    {"g27", every_house, {treug, green}, 1},
    {"g28", every_house, {kvadrat, yellow}, 1},
    {"g29", every_house, {romb_2, violet}, 2},
    {"g30", every_house, {pentagon, blue}, 1},
    {"g31", every_house, {treug, green}, 1},
    {"g32", every_house, {krug, pink}, 2},
    {"g107", every_house, {kvadrat, yellow}, 1},
};

}  // namespace

std::optional<CapSet> get_color_figure(std::string_view short_key, int house) {
    for (const TargetRow& row : target_rows) {
        // A key that is listed only for other houses runs through to the end and gives none, as
        // "g1" does for sunflower.
        if (row.short_key != short_key || (row.house != every_house && row.house != house)) continue;

        CapSet set{.figures = get_figure_nabore(row.target.figure), .target = row.target, .variant = row.variant};
        // The rows above name only known colours and variants 1 or 2, so three colours come back
        // and fill the array.
        std::ranges::copy(get_figure_colore(row.target.colour, row.variant), set.colours.begin());
        return set;
    }
    return {};
}

PistolFigures get_figure_nabore(Figure target) { return row_of(target).set; }

std::vector<Colour> get_figure_colore(Colour target, int variant) {
    // Written before the colour and variant are checked, so a call that returns an empty list
    // changes it too.
    global().komd_anal = variant;
    const auto* orders = std::ranges::find(colour_orders, target, &ColourOrders::target);
    if (orders == std::end(colour_orders)) return {};

    // The colour's name is recorded only while a station exists, and before the variant is
    // checked.
    if (const auto station = first<obj_fuel_controller>()) {
        station->combination_color = color_fuel_get_name_color(target);
    }
    if (variant != 1 && variant != 2) return {};
    const PistolColours& order = variant == 1 ? orders->variant_1 : orders->variant_2;
    return {order.begin(), order.end()};
}

// For "g3" in sunflower the figures are kvadrat, treug, krug, the colours pink, blue, green and
// the target a blue krug. Pink and green are spare: kvadrat takes pink, treug cannot take blue and
// falls back to green, and krug stays blue.
std::array<Cap, pistol_count> deal_caps(const CapSet& set) {
    std::vector<Colour> spare{set.colours.begin(), set.colours.end()};
    std::erase(spare, set.target.colour);

    std::array<Cap, pistol_count> caps;
    for (int i = 0; i < pistol_count; ++i) {
        // Starting in the target's colour makes the comparison below depend on the figure alone.
        caps[i] = {set.figures[i], set.target.colour};
        if (caps[i] == set.target) continue;

        // Two spare colours serve the two other figures. If the target's figure were not in the
        // set, the third cap would find `spare` empty and at() would throw.
        caps[i].colour = std::ranges::count(spare, set.colours[i]) > 0 ? set.colours[i] : spare.at(0);
        std::erase(spare, caps[i].colour);
    }
    return caps;
}

// Colour and shape go to different slots. The attachment name comes from the figure's row, so one
// renamed in the skeleton has to be renamed there as well.
void show_cap(Skeleton& skeleton, const Cap& cap) {
    skeleton.set_slot_colour("krishka_white_0001111", cap.colour);
    skeleton.set_attachment(cap_figure_slot, row_of(cap.figure).attachment);
}

}  // namespace corvantis
