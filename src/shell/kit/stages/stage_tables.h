#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/colour.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/room.h"

// Facts about the current stage (cur_chapter, cur_stage) and about vehicles.
namespace corvantis {

bool stage_is(int house, int stage);
bool is_last_stage();

// The vehicle key, such as "g5_truck"; empty outside the tables.
std::string get_name_ts();
std::string get_name_ts(int house, int stage);

std::string vehicle_digits(std::string_view vehicle);  // "5"
std::string short_key(std::string_view vehicle);       // "g5"

// Which game the room rm_wash holds.
enum class WashRoomType { wash, service_front };
WashRoomType get_type();

// The service's tasks for a vehicle in a house, in order; none when it is not serviced there.
std::vector<std::string_view> get_work_stage(std::string_view vehicle_short_key, int house);

// The tint of the service's engine-bay frame.
Colour get_color(std::string_view vehicle);

// Pump taps at the fuel station.
int get_tap_cnt();

// Whether the stage is complete as soon as its field scene ends.
bool end_action_scr();

// Whether cargo is loaded after the fuel station.
bool scr_chek_start_load();

// The room after the cargo loading. A race that leads on to the field is told so through remember_room.
Room get_next_room();

// Whether the delivery race follows the mini-game of the current room, or interrupts it.
enum class RaceSetup { none, follows, in_action_3 };
inline constexpr int race_action_step = 3;
RaceSetup get_race_setup();

}  // namespace corvantis
