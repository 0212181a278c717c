#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "runtime/base/colour.h"

namespace corvantis {

namespace fuel_colour {

inline constexpr Colour blue = rgb_to_bgr(0x0044FF);
inline constexpr Colour yellow = rgb_to_bgr(0xFFFF00);
inline constexpr Colour green = rgb_to_bgr(0x00FF00);
inline constexpr Colour violet = rgb_to_bgr(0x8F00FF);
inline constexpr Colour red = rgb_to_bgr(0xFF0000);
inline constexpr Colour pink = rgb_to_bgr(0xFC0FC0);

}  // namespace fuel_colour

inline constexpr std::array fuel_colors{fuel_colour::blue,   fuel_colour::yellow, fuel_colour::green,
                                        fuel_colour::violet, fuel_colour::red,    fuel_colour::pink};

inline constexpr int pistol_count = 3;
using PistolColours = std::array<Colour, pistol_count>;

// "black", with a message for the developer, for what is no fuel colour.
std::string_view color_fuel_get_name_color(Colour colour);

// The pistols' body colours for a tank colour, in one of two orders (0 or 1); by default in the current stage's.
// Red, dark green and red for what is no fuel colour; none for another order.
std::vector<Colour> get_fuel_color_nabor(Colour tank);
std::vector<Colour> get_fuel_color_nabor(Colour tank, int variant);

// Which of the two orders a stage has: 0 or 1. The fuel editor rewrites its rows.
int get_fuel_color_num();
int get_fuel_color_num(int house, int stage);

}  // namespace corvantis
