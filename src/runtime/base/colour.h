#pragma once

#include <cstdint>

namespace corvantis {

// 0xBBGGRR: red is the lowest byte.
using Colour = std::uint32_t;

constexpr Colour make_colour(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }
constexpr unsigned red_of(Colour colour) { return colour & 0xFF; }
constexpr unsigned green_of(Colour colour) { return colour >> 8 & 0xFF; }
constexpr unsigned blue_of(Colour colour) { return colour >> 16 & 0xFF; }

// A colour as people write it, 0xRRGGBB, in the runtime's order.
constexpr Colour rgb_to_bgr(std::uint32_t rgb) { return make_colour(blue_of(rgb), green_of(rgb), red_of(rgb)); }

namespace colours {
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour black = 0x000000;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour green = 0x008000;
}  // namespace colours

}  // namespace corvantis
