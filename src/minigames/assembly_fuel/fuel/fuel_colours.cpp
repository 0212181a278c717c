/*
 * Maps a tank colour to its name and to the body colours of the three pistols. The one-argument
 * lookup takes its order from the current house and stage, through the number rows that are
 * included into a switch. Unknown colours and unlisted stages get fallbacks instead of failing.
 */
#include "minigames/assembly_fuel/fuel/fuel_colours.h"

#include <optional>

#include "runtime/base/log.h"
#include "runtime/device/device.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

using namespace fuel_colour;

// `bodies` is indexed by the order's number, 0 or 1. Both orders contain the tank's own colour, so
// a matching pistol is among the three.
struct ColourRow {
    Colour colour;
    std::string_view name;
    std::array<PistolColours, 2> bodies;
};

constexpr ColourRow colour_rows[] = {
    {blue, "blue", {{{blue, pink, green}, {pink, green, blue}}}},
    {yellow, "yellow", {{{green, yellow, violet}, {green, violet, yellow}}}},
    {green, "green", {{{green, blue, yellow}, {blue, green, yellow}}}},
    {violet, "violet", {{{violet, green, yellow}, {green, yellow, violet}}}},
    {red, "red", {{{red, yellow, blue}, {yellow, blue, red}}}},
    {pink, "pink", {{{pink, yellow, green}, {yellow, green, pink}}}},
};

// Null for what is no fuel colour; callers must check before they use the row.
const ColourRow* row_of(Colour colour) {
    const auto* row = std::ranges::find(colour_rows, colour, &ColourRow::colour);
    return row == std::end(colour_rows) ? nullptr : row;
}

constexpr int listed_houses = 6;
constexpr int most_stages = 100;

// House 2, stage 7 gives 207. Keys are unique only for stages below 100: house 1, stage 100 would
// collide with house 2, stage 0.
constexpr int stage_key(int house, int stage) { return house * most_stages + stage; }

std::optional<int> listed_color_num(int house, int stage) {
    switch (stage_key(house, stage)) {
#include "get_fuel_color_num/get_fuel_color_num.inc"
        default: return {};
    }
}

}  // namespace

std::string_view color_fuel_get_name_color(Colour colour) {
    if (const ColourRow* row = row_of(colour)) return row->name;

    device().show_message("color_fuel_get_name_color: unknown colour");
    return "black";
}

std::vector<Colour> get_fuel_color_nabor(Colour tank) { return get_fuel_color_nabor(tank, get_fuel_color_num()); }

std::vector<Colour> get_fuel_color_nabor(Colour tank, int variant) {
    const ColourRow* row = row_of(tank);
    if (!row) return {colours::red, colours::green, colours::red};
    if (variant != 0 && variant != 1) return {};
    return {row->bodies[variant].begin(), row->bodies[variant].end()};
}

int get_fuel_color_num() { return get_fuel_color_num(global().cur_chapter, global().cur_stage); }

int get_fuel_color_num(int house, int stage) {
    // A stage that its own house does not list takes the value of the next house that does.
    const bool in_range = house >= 0 && stage >= 0 && stage < most_stages;
    // Houses are tried upwards only: from house 3 it asks 3, 4 and 5, and then falls back to 0. A
    // negative house or a stage of 100 skips the search.
    for (; in_range && house < listed_houses; ++house) {
        if (const auto number = listed_color_num(house, stage)) return *number;
    }
    write_log("get_fuel_color_num() return default nabor");
    return 0;
}

}  // namespace corvantis
