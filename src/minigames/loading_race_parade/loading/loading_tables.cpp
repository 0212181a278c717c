/*
 * Holds the crane's measurements: where the ropes grip a load, how large and how turned it rides,
 * and where it is set down. Each lookup switches on the text key of a name and ends in a default,
 * so an unlisted name still gets usable values. The functions keep no state and can be called in
 * any order.
 */
#include "minigames/loading_race_parade/loading/loading_tables.h"

#include "runtime/base/text_key.h"

namespace corvantis {
namespace {

constexpr std::string_view catalogue[] = {
    "bag_1",       "bag_2",       "barrel_1",    "barrel",      "box_manure_1", "box_manure_2", "cistern",
    "fertilizers", "hose",        "meshok_1",    "roll",        "roll_1",       "sajency_1",    "sajency_2",
    "scarecrow_1", "scarecrow_2", "scarecrow_2", "strawbery_1", "strawbery_2",
};

// Mirrors one grip point about the load's centre line. As y grows downwards, a positive height
// lies above the centre: 27 and 27 give (-27, -27) and (27, -27).
constexpr Slings level_slings(double reach, double height) { return {{-reach, -height}, {reach, -height}}; }

}  // namespace

std::span<const std::string_view> cargo_catalogue() { return catalogue; }

Slings get_gruz_koef(std::string_view cargo) {
    // Case labels must differ, so a cargo entered twice in one switch does not compile. A cargo
    // without a case, such as bochka, takes the default grip.
    switch (text_key(cargo)) {
        case "barrel_1"_key: return level_slings(39, 37);
        case "bag_1"_key: return level_slings(27, 27);
        case "bag_2"_key:
        case "bag_5"_key: return level_slings(22, 32);
        case "fertilizers"_key: return level_slings(34, 48);
        case "cistern"_key: return level_slings(60, 39);
        case "box_manure_1"_key: return level_slings(60, 50);
        case "box_manure_2"_key: return level_slings(59, 50);
        case "roll"_key: return level_slings(39, 35);
        case "roll_1"_key: return level_slings(34, 39);
        case "meshok_1"_key:
        case "meshok_2"_key:
        case "meshok_3"_key: return level_slings(32, 31);
        case "hose"_key: return level_slings(43, 56);
        case "strawbery_1"_key:
        // The negative height puts the ropes below the centre, here at y 3; the saplings are held
        // further down, at 47.
        case "strawbery_2"_key: return level_slings(60, -3);
        case "sajency_1"_key:
        case "sajency_2"_key: return level_slings(38, -47);
        // A scarecrow hangs aslant, by its head and by the foot of its pole.
        case "scarecrow_1"_key:
        case "scarecrow_2"_key: return {{-86, -40}, {86, 59}};
        default: return level_slings(44, 61);
    }
}

// The vehicle's drawing shows each load at a size of its own, and the yard shows the vehicle at 0.6 of its size.
// A scarecrow hangs lying in the slings and rides standing.
OnBoard on_board(std::string_view cargo) {
    // The values already include the yard's 0.6, so they are not multiplied by it again. A bag_2
    // at 0.835 is drawn about 1.39 times its own size in the vehicle's picture, while the default
    // 0.6 is a load drawn there at its own size.
    switch (text_key(cargo)) {
        case "bag_2"_key:
        case "bag_5"_key: return {0.835};
        case "hose"_key: return {0.78};
        case "bochka"_key: return {0.84};
        case "barrel_1"_key: return {0.9};
        case "meshok_2"_key:
        case "meshok_3"_key: return {0.857};
        case "strawbery_1"_key:
        case "strawbery_2"_key: return {0.81};
        case "roll"_key:
        case "roll_1"_key: return {0.9};
        case "scarecrow_1"_key: return {0.643, -52};
        case "scarecrow_2"_key: return {0.643, -65};
        case "sajency_1"_key:
        case "sajency_2"_key: return {0.69};
        case "cistern"_key: return {0.68};
        case "fertilizers"_key: return {0.62};
        default: return {0.6};
    }
}

// The listed vehicles have fixed points in the room and ignore `position`, so moving where one of
// them parks means changing its row too. The first point belongs to item 0: on g5_truck it goes to
// x 680 and item 1 to 620. Where both points are equal, both items are let down at the same spot.
DropPoints gruz_point(std::string_view vehicle, Vec2 position) {
    switch (text_key(vehicle)) {
        case "g5_truck"_key: return {{{680, 370}, {620, 370}}};
        case "g7_rotary_spreaders"_key: return {{{778, 370}, {778, 370}}};
        case "g18_transplanter"_key: return {{{630, 430}, {630, 430}}};
        case "g24_truck"_key: return {{{609, 400}, {720, 400}}};
        case "g27_pickup"_key: return {{{635, 390}, {635, 390}}};
        case "g21_fertilizer_spreader"_key: return {{{780, 390}, {780, 390}}};
        // Only here does the position count: a vehicle at (600, 400) gets (570, 415) and (630,
        // 415).
        default: return {position + Vec2{-30, 15}, position + Vec2{30, 15}};
    }
}

}  // namespace corvantis
