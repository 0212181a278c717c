/*
 * Finds a vehicle's fuel numbers in two constant tables, searched from the top for an exactly
 * equal key. The cap's place on the colour station goes by the vehicle's full name, the tank's
 * place, colour and taps by its short key. The two lookups differ on an unknown key: one returns
 * nothing, the other a default Tank.
 */
#include "minigames/assembly_fuel/fuel/tank_tables.h"

#include <utility>

namespace corvantis {
namespace {

using namespace fuel_colour;

// A vehicle needs an entry here for the colour station to open, as the controller otherwise leaves
// at once. The whole name must match: "g5" does not find "g5_truck".
constexpr std::pair<std::string_view, Vec2> cap_places[] = {
    {"g1_monitoring_machine", {280, 375}},
    {"g107_tractor_mower", {323, 249}},
    {"g2_subsoil_fertilization_machines", {290, 427}},
    {"g3_reversible_plows", {304, 297}},
    {"g4_seedbed_preparation", {565, 360}},
    {"g5_truck", {372, 428}},
    {"g6_sowing_unit", {533, 375}},
    {"g7_rotary_spreaders", {485, 327}},
    {"g8_selfpropelled_boom_sprayer", {345, 418}},
    {"g9_tooth_harrow_couplings", {557, 398}},
    {"g10_combine_harvester", {183, 360}},
    {"g11_pick_up_platform", {185, 372}},
    {"g12_grain_truck", {406, 425}},
    {"g13_mukovoz", {457, 448}},
    {"g14_bread_truck", {387, 391}},
    {"g15_tractor_bucket", {344, 389}},
    {"g16_stacker_tractor", {320, 293}},
    {"g17_tractor_cart", {610, 345}},
    {"g18_transplanter", {389, 332}},
    {"g19_strawberry_mustache", {349, 322}},
    {"g20_fair_truck", {333, 424}},
    {"g21_fertilizer_spreader", {439, 441}},
    {"g22_pollinator_robot", {307, 328}},
    {"g23_combine_cob", {184, 348}},
    {"g24_truck", {358, 445}},
    {"g26_self-propelled_sprayer", {356, 367}},
    {"g27_pickup", {353, 344}},
    {"g28_tree_planter", {545, 363}},
    {"g29_mechanical_brush_cutter", {310, 419}},
    {"g30_vibrating_machine", {190, 324}},
    {"g31_loader", {147, 400}},
    {"g32_tree_transplant", {426, 456}},
};

// The tap counts stay within 2 to 5, the range to which the controller clamps dev_tap_cnt; "g5" is
// pink and takes 4.
constexpr std::pair<std::string_view, Tank> tanks[] = {
    {"g5", {{364, 533}, pink, 4}},   {"g13", {{438, 555}, yellow, 5}}, {"g15", {{439, 545}, yellow, 5}},
    {"g4", {{484, 552}, green, 3}},  {"g11", {{481, 451}, blue, 5}},   {"g10", {{429, 545}, blue, 4}},
    {"g6", {{491, 556}, blue, 3}},   {"g1", {{429, 554}, blue, 3}},    {"g2", {{407, 525}, violet, 4}},
    {"g3", {{385, 525}, yellow, 5}}, {"g7", {{423, 517}, yellow, 3}},  {"g8", {{365, 543}, red, 4}},
    {"g9", {{255, 531}, red, 4}},    {"g12", {{294, 507}, red, 3}},    {"g20", {{183, 520}, yellow, 4}},
    {"g21", {{173, 484}, green, 4}}, {"g29", {{312, 519}, yellow, 4}}, {"g31", {{414, 540}, blue, 2}},
    {"g34", {{219, 536}, pink, 4}},  {"g36", {{229, 530}, yellow, 3}}, {"g38", {{351, 544}, blue, 2}},
    {"g39", {{226, 541}, pink, 4}},  {"g52", {{242, 454}, blue, 4}},   {"g53", {{571, 546}, pink, 3}},
    {"g50", {{293, 535}, green, 2}},
};

}  // namespace

std::optional<Vec2> get_fuel_pos(std::string_view vehicle) {
    for (const auto& [key, place] : cap_places) {
        if (key == vehicle) return place;
    }
    return {};
}

Tank get_bak_position(std::string_view short_key) {
    for (const auto& [key, tank] : tanks) {
        if (key == short_key) return tank;
    }
    // The caller cannot tell this from a real entry, so it must be able to work with the default
    // colour and tap count.
    return {};
}

}  // namespace corvantis
