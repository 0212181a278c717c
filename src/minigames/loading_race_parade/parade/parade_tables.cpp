/*
 * Gives the vehicles of a house's parade and the two balloon offsets of a vehicle. The vehicle key
 * links the two lookups: it comes out of get_parade, becomes the name of an obj_parade_ts, and
 * goes back into get_bubble_pos.
 */
#include "minigames/loading_race_parade/parade/parade_tables.h"

#include "runtime/base/text_key.h"
#include "shell/kit/stages/houses.h"

namespace corvantis {
namespace {

constexpr BalloonOffsets balloons(Vec2 first, Vec2 second) { return {first, second}; }

}  // namespace

// The keys are views of string literals, and obj_parade_ts keeps such a view as its name, so a key
// taken from a temporary std::string would dangle. The key is also part of the skeleton's path,
// which must change with it.
std::vector<ParadeEntry> get_parade(int house) {
    switch (house) {
        case wheat:
            // The list sets the order, not the numbers: g9 drives before g8. The gap belongs to
            // the entry, so g5_truck has 80 here but 65 for strawberry.
            return {{"g107_tractor_mower", 70},
                    {"g2_subsoil_fertilization_machines", 90},
                    {"g3_reversible_plows", 70},
                    {"g4_seedbed_preparation", 70},
                    {"g5_truck", 80},
                    {"g6_sowing_unit", 90},
                    {"g7_rotary_spreaders", 90},
                    {"g9_tooth_harrow_couplings", 90},
                    {"g8_selfpropelled_boom_sprayer", 70},
                    {"g10_combine_harvester", 70},
                    {"g11_pick_up_platform", 70},
                    {"g12_grain_truck", 70},
                    {"g13_mukovoz", 70}};
        case strawberry:
            return {{"g15_tractor_bucket", 60}, {"g5_truck", 65},         {"g16_stacker_tractor", 60},
                    {"g17_tractor_cart", 70},   {"g18_transplanter", 60}, {"g19_strawberry_mustache", 60},
                    {"g20_fair_truck", 50}};
        case corn:
            return {{"g21_fertilizer_spreader", 70},
                    {"g4_seedbed_preparation", 90},
                    {"g5_truck", 70},
                    {"g6_sowing_unit", 70},
                    {"g7_rotary_spreaders", 70},
                    {"g8_selfpropelled_boom_sprayer", 70},
                    {"g9_tooth_harrow_couplings", 70},
                    {"g22_pollinator_robot", 70},
                    {"g23_combine_cob", 70},
                    {"g12_grain_truck", 70},
                    {"g1_monitoring_machine", 70},
                    {"g24_truck", 70},
                    {"g20_fair_truck", 70}};
        case sunflower:
            return {{"g3_reversible_plows", 70}, {"g6_sowing_unit", 90},       {"g26_self-propelled_sprayer", 70},
                    {"g27_pickup", 70},          {"g11_pick_up_platform", 70}, {"g12_grain_truck", 70},
                    {"g20_fair_truck", 70}};
        case citrus:
            return {{"g21_fertilizer_spreader", 70},
                    {"g28_tree_planter", 90},
                    {"g8_selfpropelled_boom_sprayer", 70},
                    {"g29_mechanical_brush_cutter", 70},
                    {"g22_pollinator_robot", 70},
                    {"g1_monitoring_machine", 70},
                    {"g30_vibrating_machine", 70},
                    {"g17_tractor_cart", 70},
                    {"g5_truck", 70},
                    {"g31_loader", 70},
                    {"g24_truck", 70},
                    {"g20_fair_truck", 70}};
        default: return {};
    }
}

std::optional<BalloonOffsets> get_bubble_pos(std::string_view vehicle) {
    // A name that matches no case gets nullopt, and its vehicle then ties no balloons. Two names
    // with equal keys would be duplicate cases, which do not compile.
    switch (text_key(vehicle)) {
#include "get_bubble_pos/get_bubble_pos.inc"
        default: return std::nullopt;
    }
}

}  // namespace corvantis
