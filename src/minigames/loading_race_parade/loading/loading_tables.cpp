#include "minigames/loading_race_parade/loading/loading_tables.h"

#include <algorithm>

#include "runtime/base/text_key.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

struct Loading {
    int house;
    int stage;
    LoadingVehicle vehicle;
    std::array<std::string_view, cargo_count> cargo;
    bool animated = false;
};

constexpr Loading loadings[] = {
    {wheat, 4, {"g5_truck"}, {"bag_2", "bag_5"}},
    {wheat, 6, {"g7_rotary_spreaders", Stowage::anim_gruz}, {"bag_1", "bag_1"}, true},
    {strawberry, 1, {"g5_truck"}, {"hose", "bochka"}},
    {strawberry, 4, {"g18_transplanter"}, {"strawbery_1", "strawbery_2"}},
    {corn, 0, {"g21_fertilizer_spreader", Stowage::anim_gruz}, {"box_manure_1", "box_manure_2"}},
    {corn, 3, {"g5_truck"}, {"barrel_1", "barrel_1"}},
    {corn, 11, {"g24_truck", Stowage::is_cargo}, {"roll_1", "roll_1"}},
    {sunflower, 1, {"g5_truck"}, {"meshok_2", "meshok_3"}},
    {sunflower, 3, {"g27_pickup", Stowage::is_cargo}, {"scarecrow_1", "scarecrow_2"}},
    {citrus, 0, {"g21_fertilizer_spreader", Stowage::anim_gruz}, {"box_manure_1", "box_manure_2"}, true},
    {citrus, 1, {"g27_pickup"}, {"sajency_1", "sajency_2"}},
    {citrus, 2, {"g27_pickup"}, {"cistern", "fertilizers"}},
    {citrus, 10, {"g24_truck", Stowage::is_cargo}, {"roll", "roll"}},
};
constexpr Loading any_other_loading{0, 0, {"g5_truck"}, {"bag_1", "bag_1"}};

constexpr std::string_view catalogue[] = {
    "bag_1",       "bag_2",       "barrel_1",    "barrel",      "box_manure_1", "box_manure_2", "cistern",
    "fertilizers", "hose",        "meshok_1",    "roll",        "roll_1",       "sajency_1",    "sajency_2",
    "scarecrow_1", "scarecrow_2", "scarecrow_2", "strawbery_1", "strawbery_2",
};

const Loading& current_loading() {
    const auto* row =
        std::ranges::find_if(loadings, [](const Loading& each) { return stage_is(each.house, each.stage); });
    return row != std::end(loadings) ? *row : any_other_loading;
}

constexpr Slings level_slings(double reach, double height) { return {{-reach, -height}, {reach, -height}}; }

}  // namespace

LoadingVehicle get_ts_load() { return current_loading().vehicle; }

Cargo scr_gruz_selector(int item) { return {current_loading().cargo.at(item), current_loading().animated}; }

std::span<const std::string_view> cargo_catalogue() { return catalogue; }

Slings get_gruz_koef(std::string_view cargo) {
    switch (text_key(cargo)) {
        case "barrel_1"_key: return level_slings(39, 37);
        case "bag_1"_key: return level_slings(27, 27);
        case "bag_2"_key:
        case "bag_5"_key: return level_slings(22, 32);
        case "fertilizers"_key: return level_slings(34, 48);
        case "cistern"_key: return level_slings(60, 39);
        case "box_manure_1"_key: return level_slings(60, 50);
        case "box_manure_2"_key: return level_slings(59, 50);
        case "roll"_key: return level_slings(39, 35);
        case "roll_1"_key: return level_slings(34, 39);
        case "meshok_1"_key:
        case "meshok_2"_key:
        case "meshok_3"_key: return level_slings(32, 31);
        case "hose"_key: return level_slings(43, 56);
        case "strawbery_1"_key:
        case "strawbery_2"_key: return level_slings(60, -3);
        case "sajency_1"_key:
        case "sajency_2"_key: return level_slings(38, -47);
        // A scarecrow hangs aslant, by its head and by the foot of its pole.
        case "scarecrow_1"_key:
        case "scarecrow_2"_key: return {{-86, -40}, {86, 59}};
        default: return level_slings(44, 61);
    }
}

DropPoints gruz_point(std::string_view vehicle, Vec2 position) {
    switch (text_key(vehicle)) {
        case "g5_truck"_key: return {{{680, 370}, {620, 370}}};
        case "g7_rotary_spreaders"_key: return {{{778, 370}, {778, 370}}};
        case "g18_transplanter"_key: return {{{630, 430}, {630, 430}}};
        case "g24_truck"_key: return {{{609, 400}, {720, 400}}};
        case "g27_pickup"_key: return {{{635, 390}, {635, 390}}};
        case "g21_fertilizer_spreader"_key: return {{{780, 390}, {780, 390}}};
        default: return {position + Vec2{-30, 15}, position + Vec2{30, 15}};
    }
}

}  // namespace corvantis
