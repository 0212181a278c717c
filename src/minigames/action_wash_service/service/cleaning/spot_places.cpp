/*
 * Looks up fixed places for dirt and oil spots by number, checking the range first.
 */
#include "minigames/action_wash_service/service/cleaning/spot_places.h"

#include <iterator>
#include <span>

namespace corvantis {
namespace {

constexpr Vec2 dirt_places[] = {{428, 221}, {315, 446}, {195, 190}, {588, 150}};
constexpr Vec2 oil_places[] = {{650, 420}, {615, 185}, {75, 220}, {512, 512}};

// Negative numbers are refused as well. With four places, index 3 is the last valid one and 4
// gives the fallback.
Vec2 place_in(std::span<const Vec2> places, int index, Vec2 otherwise) {
    return index >= 0 && index < std::ssize(places) ? places[index] : otherwise;
}

}  // namespace

Vec2 get_dirt_poz(int index) { return place_in(dirt_places, index, {-200, -200}); }

Vec2 get_maslo_poz(int index) { return place_in(oil_places, index, {512, 512}); }

}  // namespace corvantis
