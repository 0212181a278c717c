#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/geometry.h"

namespace corvantis {

// The kinds of road piece. The first three start or finish a road.
namespace roads {
inline constexpr std::string_view factory = "road_start_zavod";
inline constexpr std::string_view field = "road_start_pole";
inline constexpr std::string_view depot = "road_start_sklad";
inline constexpr std::string_view flat = "road_1";
inline constexpr std::string_view ramp = "road_2";
inline constexpr std::string_view hill = "road_3";
inline constexpr std::string_view valley = "road_4";
inline constexpr std::string_view humps = "road_5";
inline constexpr std::string_view mud = "road_6";
inline constexpr std::string_view bumps = "road_7";
inline constexpr std::string_view high_hill = "road_8";
}  // namespace roads

// Road pieces and the tiles behind them are all this wide, and stand at this height.
inline constexpr double piece_width = 1440;
inline constexpr double piece_y = 288;

// A piece's driving surface from left to right, measured from its origin. Empty for an unknown name.
std::vector<Vec2> get_race_road_points(std::string_view name);

// For the current stage.
std::string_view get_road_start();
std::string_view get_road_finish();

// A new road: the start piece, that many random ones, and the finish piece.
std::vector<std::string_view> get_race_bg_nabor(int count);

// The file of a road piece, a pole or a landscape tile.
std::string road_picture(std::string_view name);

}  // namespace corvantis
