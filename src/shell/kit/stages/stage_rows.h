/*
 * Describes the stages as constant rows, one array for each house, gathered in house_rows. A row's
 * place in its array is its stage number, which is also what set_next_lvl() stores as progress, so
 * a row put in the middle renumbers those after it. The ending, cargo and race fields steer the
 * stage independently of each other. In each house the last row is the one with the parade.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

// What makes each stage what it is. stage_tables.h answers questions from these rows.
namespace corvantis {

// Both none and then_field make get_next_room() lead to the field; they differ in
// scr_chek_start_load(), which is true for then_field and then_race.
enum class StageCargo { none, then_field, then_race };  // loaded after the fuel station
// get_race_setup() matches each value with one room: after_assembly with rm_puzzle, after_fuel
// with rm_gas, in_field with rm_action_lvl.
enum class StageRace { none, after_assembly, after_fuel, in_field };
// end_action_scr() holds for complete alone, and tasks are read for service alone.
enum class StageEnding { complete, wash, service, parade };  // what follows the field scene

// Designated initialisers must keep the order of these fields. A row without an ending would get
// complete, the first value.
struct StageRow {
    std::string_view vehicle;
    StageEnding ending;
    // An empty place ends the list, so a single task must come first: {"Provoda"} gives one task.
    std::array<std::string_view, 2> tasks{};  // of the service, in order
    StageCargo cargo = StageCargo::none;
    StageRace race = StageRace::none;
};

namespace stage_rows {

using enum StageEnding;
// StageCargo and StageRace both have a none, so `using enum` for the two would clash here.
constexpr auto then_field = StageCargo::then_field;
constexpr auto then_race = StageCargo::then_race;
constexpr auto after_assembly = StageRace::after_assembly;
constexpr auto after_fuel = StageRace::after_fuel;
constexpr auto in_field = StageRace::in_field;

// get_next_room() tests for stage 4 of this house by number, which is the g5_truck row. If that
// row moves, the test must move with it.
inline constexpr StageRow wheat[] = {
    {.vehicle = "g107_tractor_mower", .ending = service, .tasks = {"Pazl_p"}},
    {.vehicle = "g2_subsoil_fertilization_machines", .ending = complete, .race = after_fuel},
    {.vehicle = "g3_reversible_plows", .ending = service, .tasks = {"Pazl_g"}},
    {.vehicle = "g4_seedbed_preparation", .ending = wash},
    {.vehicle = "g5_truck", .ending = wash, .cargo = then_race},  // its race ends the stage, before the field
    {.vehicle = "g6_sowing_unit", .ending = service, .tasks = {"Provoda"}},
    {.vehicle = "g7_rotary_spreaders", .ending = complete, .cargo = then_field},
    {.vehicle = "g9_tooth_harrow_couplings", .ending = service, .tasks = {"Canister", "Pazl_p"}},
    {.vehicle = "g8_selfpropelled_boom_sprayer", .ending = complete, .race = after_fuel},
    {.vehicle = "g10_combine_harvester", .ending = service, .tasks = {"Canister", "Provoda"}},
    {.vehicle = "g11_pick_up_platform", .ending = wash},
    {.vehicle = "g12_grain_truck", .ending = service, .tasks = {"Pazl_g", "Provoda"}, .race = after_assembly},
    {.vehicle = "g13_mukovoz", .ending = parade, .race = after_fuel},
};

// A vehicle may return in another house with other work. Here g5_truck is stage 1, and its race
// leaves rm_action_lvl in remember_room, unlike in wheat.
inline constexpr StageRow strawberry[] = {
    {.vehicle = "g15_tractor_bucket", .ending = service, .tasks = {"Provoda"}},
    {.vehicle = "g5_truck", .ending = complete, .cargo = then_race},
    {.vehicle = "g16_stacker_tractor", .ending = service, .tasks = {"Pazl_p"}},
    {.vehicle = "g17_tractor_cart", .ending = wash},
    {.vehicle = "g18_transplanter", .ending = complete, .cargo = then_field},
    {.vehicle = "g19_strawberry_mustache", .ending = service, .tasks = {"Pazl_g"}},
    {.vehicle = "g20_fair_truck", .ending = parade, .race = in_field},
};

// Cargo and race can go together: g24_truck, stage 11, has a race set up in rm_gas and also goes
// to the racing room after loading.
inline constexpr StageRow corn[] = {
    {.vehicle = "g21_fertilizer_spreader", .ending = complete, .cargo = then_field},
    {.vehicle = "g4_seedbed_preparation", .ending = service, .tasks = {"Pazl_p"}},
    {.vehicle = "g5_truck", .ending = complete, .race = after_fuel},
    {.vehicle = "g6_sowing_unit", .ending = complete, .cargo = then_field},
    {.vehicle = "g7_rotary_spreaders", .ending = service, .tasks = {"Provoda"}},
    {.vehicle = "g8_selfpropelled_boom_sprayer", .ending = complete, .race = after_fuel},
    {.vehicle = "g9_tooth_harrow_couplings", .ending = service, .tasks = {"Canister", "Pazl_p"}},
    {.vehicle = "g22_pollinator_robot", .ending = wash},
    {.vehicle = "g23_combine_cob", .ending = service, .tasks = {"Pazl_g", "Provoda"}},
    {.vehicle = "g12_grain_truck", .ending = wash, .race = after_assembly},
    {.vehicle = "g1_monitoring_machine", .ending = service, .tasks = {"Canister"}},
    {.vehicle = "g24_truck", .ending = complete, .cargo = then_race, .race = after_fuel},
    {.vehicle = "g20_fair_truck", .ending = parade, .race = after_fuel},
};

// Vehicles are compared by their digits, so "g26_self-propelled_sprayer" is asked for as "g26". A
// further digit in a name would become part of that key.
inline constexpr StageRow sunflower[] = {
    {.vehicle = "g3_reversible_plows", .ending = service, .tasks = {"Pazl_g"}},
    {.vehicle = "g6_sowing_unit", .ending = complete, .cargo = then_field},
    {.vehicle = "g26_self-propelled_sprayer", .ending = service, .tasks = {"Pazl_p"}},
    {.vehicle = "g27_pickup", .ending = complete, .cargo = then_race},
    {.vehicle = "g11_pick_up_platform", .ending = service, .tasks = {"Provoda"}},
    {.vehicle = "g12_grain_truck", .ending = wash},
    {.vehicle = "g20_fair_truck", .ending = parade, .race = in_field},
};

// Tasks are looked up by house as well as vehicle: "g5" gives Canister and Pazl_p here, but
// nothing in wheat, where g5_truck ends with a wash.
inline constexpr StageRow citrus[] = {
    {.vehicle = "g4_seedbed_preparation", .ending = complete, .cargo = then_field},
    {.vehicle = "g28_tree_planter", .ending = complete, .cargo = then_field},
    {.vehicle = "g8_selfpropelled_boom_sprayer", .ending = complete, .cargo = then_field},
    {.vehicle = "g29_mechanical_brush_cutter", .ending = service, .tasks = {"Provoda"}},
    {.vehicle = "g22_pollinator_robot", .ending = wash},
    {.vehicle = "g1_monitoring_machine", .ending = service, .tasks = {"Pazl_p"}, .race = after_assembly},
    {.vehicle = "g30_vibrating_machine", .ending = wash},
    {.vehicle = "g17_tractor_cart", .ending = service, .tasks = {"Pazl_g"}},
    {.vehicle = "g5_truck", .ending = service, .tasks = {"Canister", "Pazl_p"}, .race = in_field},
    {.vehicle = "g31_loader", .ending = wash},
    {.vehicle = "g24_truck", .ending = complete, .cargo = then_race},
    {.vehicle = "g20_fair_truck", .ending = parade, .race = in_field},
};

}  // namespace stage_rows

// The span only refers to the array, and its size is the house's number of stages.
struct HouseRow {
    std::string_view name;
    std::span<const StageRow> stages;
};

// The order must follow the House values, wheat 0 to citrus 4. A name here must also match
// list_download and the asset folders. The arrays need their stage_rows:: prefix, since the plain
// names are House values.
inline constexpr HouseRow house_rows[] = {
    {"wheat", stage_rows::wheat},         {"strawberry", stage_rows::strawberry}, {"corn", stage_rows::corn},
    {"sunflower", stage_rows::sunflower}, {"citrus", stage_rows::citrus},
};

}  // namespace corvantis
