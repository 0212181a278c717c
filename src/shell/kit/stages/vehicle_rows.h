/*
 * Holds a compile-time table with one row per listed vehicle, pairing its key with a packed colour
 * and a number of pump taps. Keys carry their number prefix and differ in full spelling, so a
 * lookup needs the whole key. The prefixes have gaps (no g14, no g25), so a row's index does not
 * give its number: index 13 is g15.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace corvantis {

struct VehicleRow {
    // A view of a string literal, so it stays valid for the whole run.
    std::string_view key;
    std::uint32_t rgb = 0xFFFFFF;
    int pump_taps = 4;
};

// A vehicle that is not listed has the defaults.
inline constexpr VehicleRow vehicle_rows[] = {
    {"g1_monitoring_machine", 0xEAF2FA, 3},
    {"g2_subsoil_fertilization_machines", 0xFE9815, 5},
    {"g3_reversible_plows", 0xFFBE02, 4},
    {"g4_seedbed_preparation", 0x58E35E, 4},
    {"g5_truck", 0x469EE9, 5},
    {"g6_sowing_unit", 0xF8BA0D, 4},
    {"g7_rotary_spreaders", 0xFFFFFF, 5},
    {"g8_selfpropelled_boom_sprayer", 0xFB8409, 5},
    {"g9_tooth_harrow_couplings", 0xFD7D07, 4},
    {"g10_combine_harvester", 0x1788F0, 4},
    {"g11_pick_up_platform", 0xF85F10, 4},
    {"g12_grain_truck", 0xF85F10, 5},
    {"g13_mukovoz", 0xFFFFFF, 5},
    {"g15_tractor_bucket", 0xFB8409, 3},
    {"g16_stacker_tractor", 0xFAC51D, 4},
    {"g17_tractor_cart", 0x58E35E, 5},
    {"g18_transplanter", 0xFB8409, 4},
    {"g19_strawberry_mustache", 0xFECA13, 4},
    {"g20_fair_truck", 0xFFFFFF, 5},
    {"g21_fertilizer_spreader", 0x3C85D8, 4},
    {"g22_pollinator_robot", 0xFFFFFF, 3},
    {"g23_combine_cob", 0xE24135, 4},
    {"g24_truck", 0x1DBA67, 4},
    {"g26_self-propelled_sprayer", 0xFE4538, 3},
    {"g27_pickup", 0xFFFFFF, 3},
    {"g28_tree_planter", 0xEAF2FA, 3},
    {"g29_mechanical_brush_cutter", 0xFAC51D, 3},
    {"g30_vibrating_machine", 0xFFFFFF, 5},
    {"g31_loader", 0xFFFFFF, 3},
    {"g32_tree_transplant", 0xFFFFFF, 3},
};

}  // namespace corvantis
