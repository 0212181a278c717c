/*
 * Derives from a stage's table row the rooms it leads through, in order, with exceptions for two
 * single stages.
 */
#pragma once

#include "harness/test_game.h"
#include "shell/kit/stages/stage_rows.h"

namespace corvantis {

// The chain of rooms that a stage's row promises.
inline std::vector<Room> rooms_of(StageId id) {
    // Both parts of the id are used as indexes, so it must name an existing stage.
    const StageRow& row = house_rows[id.house].stages[id.stage];
    std::vector<Room> rooms{rm_puzzle};
    const bool no_fuel = row.race == StageRace::after_assembly || (id.house == citrus && id.stage == 8);
    if (!no_fuel) rooms.push_back(rm_gas);
    if (row.cargo != StageCargo::none) rooms.push_back(rm_load);
    // A race in the field has this room on both sides: without cargo the chain runs puzzle, gas,
    // action, racing, action.
    if (row.race == StageRace::in_field) rooms.push_back(rm_action_lvl);
    if (row.race != StageRace::none || row.cargo == StageCargo::then_race) rooms.push_back(rm_gm_racing);
    // This stage ends with what has been gathered so far, without a closing action room or an
    // ending.
    if (id.house == wheat && id.stage == 4) return rooms;

    rooms.push_back(rm_action_lvl);
    if (row.ending != StageEnding::complete) rooms.push_back(row.ending == StageEnding::parade ? rm_parade : rm_wash);
    return rooms;
}

}  // namespace corvantis
