#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// "#rgb" or "#rrggbb" as 0xRRGGBB.
std::optional<std::uint32_t> parse_rgb(std::string_view text);

// How one use of a piece differs from the piece as drawn: colours changed, layers switched on or off.
class Variation {
public:
    // Adds a change, nearer to the piece than those before: swap "#old=#new ...", haze "#colour amount", show "ids" or
    // hide "ids". Throws std::invalid_argument at a malformed value.
    void add(std::string_view kind, std::string_view value);

    std::string paint(std::string_view drawn) const;
    // None for a layer that is left as drawn.
    std::optional<bool> shows(std::string_view id) const;

    // Equal for equal variations.
    const std::string& text() const { return description; }

private:
    struct Recolouring {
        std::vector<std::pair<std::uint32_t, std::string>> swaps;
        std::uint32_t haze = 0;
        double haze_amount = 0;
    };

    std::vector<Recolouring> recolourings;
    std::vector<std::pair<std::string, bool>> layers;
    std::string description;
};

}  // namespace corvantis
