#pragma once

#include <string>
#include <string_view>

// What the mini-games do alike with the stage's vehicle.
namespace corvantis {

class Skeleton;

// The first stage's vehicle, which several rooms place and name in a way of its own.
inline constexpr std::string_view tractor_mower = "g107_tractor_mower";

// The load that the vehicle takes to the field, and the one that the crane gives it.
void hide_cargo(Skeleton& vehicle);
void hide_stock_items(Skeleton& vehicle);

// The two lorries that serve several houses carry what the current one makes.
void show_house_cargo(Skeleton& skeleton, std::string_view vehicle);

void play_engine_start(std::string_view vehicle);

// One of the three phrases that name the vehicle: "ph_lets_fuel" and "g5_truck" may give "ph_lets_fuel5_2".
std::string vehicle_phrase(std::string_view prefix, std::string_view vehicle);

// For a game that the child has finished.
void speak_praise();

}  // namespace corvantis
