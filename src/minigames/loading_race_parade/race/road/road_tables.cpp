/*
 * Builds a road as a list of piece names. The current stage looks up both ends in a table, and the
 * pieces between are drawn one by one, each depending on the piece before it. The same names then
 * serve as keys for a piece's driving surface and for its picture path.
 */
#include "minigames/loading_race_parade/race/road/road_tables.h"

#include <algorithm>

#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/base/text_key.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

using namespace roads;

struct Route {
    int house = 0;
    int stage = 0;
    std::string_view start = factory;
    std::string_view finish = factory;
};

constexpr Route routes[] = {
    {wheat, 4, depot, field},       {wheat, 11, field, factory},  {strawberry, 1, depot, field},
    {strawberry, 6, field, depot},  {corn, 2, depot, field},      {corn, 9, field, factory},
    {corn, 11, depot, factory},     {corn, 12, factory, depot},   {sunflower, 3, depot, field},
    {sunflower, 6, factory, depot}, {citrus, 5, factory, field},  {citrus, 8, depot, field},
    {citrus, 10, depot, factory},   {citrus, 11, factory, depot},
};

Route current_route() {
    const auto found = std::ranges::find_if(routes, [](const Route& row) { return stage_is(row.house, row.stage); });
    // A stage without a row gets the defaults, factory at both ends.
    return found != std::end(routes) ? *found : Route{};
}

std::string_view piece_after(std::string_view previous) {
    // Bumps and mud are not in the random draw below, so they appear only here, straight after a
    // valley or humps.
    if (previous == valley) return bumps;
    if (previous == humps) return mud;

    // Starting from the previous piece forces at least one draw, and the loop repeats until the
    // piece differs from its neighbour.
    std::string_view next = previous;
    while (next == previous) next = choose({flat, ramp, hill, valley, humps, high_hill});
    return next;
}

}  // namespace

std::vector<Vec2> get_race_road_points(std::string_view name) {
    switch (text_key(name)) {
#include "get_race_road_points/get_race_road_points.inc"
        default: return {};
    }
}

std::string_view get_road_start() { return current_route().start; }

std::string_view get_road_finish() { return current_route().finish; }

std::vector<std::string_view> get_race_bg_nabor(int count) {
    std::vector pieces{get_road_start()};
    // With a count of 3 the list might become depot, valley, bumps, hill, field: five entries,
    // since both ends come on top of the count.
    for (int place = 0; place < count; ++place) pieces.push_back(piece_after(pieces.back()));

    // Nobody should have to cross the finish line in mid-air.
    if (pieces.back() == ramp) pieces.back() = choose({flat, hill, valley, humps, high_hill});
    pieces.push_back(get_road_finish());
    return pieces;
}

std::string road_picture(std::string_view name) { return cat("game_delivery/bg/", name, ".png"); }

}  // namespace corvantis
