#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "minigames/assembly_fuel/fuel/fuel_colours.h"

// What the tank cap shows, and the three caps among which the child must find it again.
namespace corvantis {

class Skeleton;

enum class Figure { kvadrat, krug, treug, romb_2, pentagon, heart };  // square, circle, triangle, rhombus...
using PistolFigures = std::array<Figure, pistol_count>;

struct Cap {
    Figure figure = Figure::kvadrat;
    Colour colour = fuel_colour::yellow;

    friend constexpr bool operator==(const Cap&, const Cap&) = default;
};

struct CapSet {
    PistolFigures figures;
    PistolColours colours;  // the target's figure and colour need not stand at the same index
    Cap target;
    int variant = 1;  // of the colours' order, 1 or 2
};

// None for a vehicle that is not fuelled in that house.
std::optional<CapSet> get_color_figure(std::string_view short_key, int house);

PistolFigures get_figure_nabore(Figure target);
// Empty for a colour that is none of the six or a variant other than 1 or 2. It tells the analytics which order was
// dealt: `komd_anal` takes the variant, and the fuel station's `combination_color` the name of a known colour.
std::vector<Colour> get_figure_colore(Colour target, int variant);

// Three caps of different colours, of which exactly one is the target.
std::array<Cap, pistol_count> deal_caps(const CapSet& set);

// On the skeleton of a pistol or of the tank cap.
// The slot of a cap's or pistol's skeleton that shows the shape.
inline constexpr std::string_view cap_figure_slot = "heart";

void show_cap(Skeleton& skeleton, const Cap& cap);

}  // namespace corvantis
