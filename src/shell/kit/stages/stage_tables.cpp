/*
 * Answers what the current stage needs by reading its row, chosen by cur_chapter and cur_stage.
 * Numbers outside the tables fall back to no_stage, so callers get a plain wash stage instead of
 * an error. Most answers only read; get_next_room() also writes remember_room, and
 * get_race_setup() depends on the room in which it is asked.
 */
#include "shell/kit/stages/stage_tables.h"

#include "runtime/base/log.h"
#include "shell/kit/stages/stage_rows.h"
#include "shell/kit/stages/vehicle_rows.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

// Has an empty vehicle name, no tasks, no cargo and no race.
constexpr StageRow no_stage{.ending = StageEnding::wash};

const StageRow& stage_row(int house, int stage) {
    // The seasonal house, 20, has -1 stages, so no stage number passes this test.
    return stage >= 0 && stage < get_stages_cnt(house) ? house_rows[house].stages[stage] : no_stage;
}

const StageRow& current_row() { return stage_row(global().cur_chapter, global().cur_stage); }

const VehicleRow& vehicle_row(std::string_view vehicle) {
    // Static, because a reference to it is returned.
    static constexpr VehicleRow unlisted;
    const auto* row = std::ranges::find(vehicle_rows, vehicle, &VehicleRow::key);
    return row == std::end(vehicle_rows) ? unlisted : *row;
}

}  // namespace

bool stage_is(int house, int stage) { return global().cur_chapter == house && global().cur_stage == stage; }

// In wheat this holds from stage 12 on. Outside the map's houses the limit is -2, so stage 0
// already counts as last.
bool is_last_stage() { return global().cur_stage >= get_stages_cnt(global().cur_chapter) - 1; }

std::string get_name_ts() { return std::string{current_row().vehicle}; }

std::string get_name_ts(int house, int stage) { return std::string{stage_row(house, stage).vehicle}; }

// "g107_tractor_mower" gives "107".
std::string vehicle_digits(std::string_view vehicle) {
    std::string digits{vehicle};
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return digits;
}

std::string short_key(std::string_view vehicle) { return cat("g", vehicle_digits(vehicle)); }

WashRoomType get_type() {
    // The seasonal house has no rows, so its serviced stage is named here.
    const bool serviced = current_row().ending == StageEnding::service || stage_is(seasonal_house, 1);
    return serviced ? WashRoomType::service_front : WashRoomType::wash;
}

std::vector<std::string_view> get_work_stage(std::string_view vehicle_short_key, int house) {
    if (!is_house(house)) {
        write_log("Incorrect game_type");
        return {};
    }
    // The first service row of the vehicle wins, so a second one in the same house would not be
    // found.
    for (const StageRow& row : house_rows[house].stages) {
        if (row.ending != StageEnding::service || short_key(row.vehicle) != vehicle_short_key) continue;

        // Stops at the first empty task: {"Pazl_g", ""} gives one entry, and two filled places
        // give both.
        return {row.tasks.begin(), std::ranges::find(row.tasks, "")};
    }
    return {};
}

Colour get_color(std::string_view vehicle) { return rgb_to_bgr(vehicle_row(vehicle).rgb); }

int get_tap_cnt() { return vehicle_row(current_row().vehicle).pump_taps; }

bool end_action_scr() { return current_row().ending == StageEnding::complete; }

bool scr_chek_start_load() { return current_row().cargo != StageCargo::none; }

Room get_next_room() {
    if (current_row().cargo != StageCargo::then_race) return rm_action_lvl;

    // The race of stage 4 in wheat ends the stage, so no field is remembered to follow it.
    if (!stage_is(wheat, 4)) global().remember_room = rm_action_lvl;
    return rm_gm_racing;
}

// A row with after_fuel gives follows in rm_gas but none in rm_puzzle. A race that comes from
// then_race is not reported here.
RaceSetup get_race_setup() {
    switch (current_row().race) {
        case StageRace::after_assembly: return room() == rm_puzzle ? RaceSetup::follows : RaceSetup::none;
        case StageRace::after_fuel: return room() == rm_gas ? RaceSetup::follows : RaceSetup::none;
        case StageRace::in_field: return room() == rm_action_lvl ? RaceSetup::in_action_3 : RaceSetup::none;
        default: return RaceSetup::none;
    }
}

}  // namespace corvantis
