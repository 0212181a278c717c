#pragma once

#include "playtest/child.h"

// How the child plays each room. A player looks at the room as it is now, whatever has happened in it before, and
// makes at most one move: a tap, or a whole drag. It is called again and again until the room is left.
namespace corvantis {

class obj_fuel_pistol;

void play_room(Child& child);

void play_map(Child& child);
void play_carousel(Child& child);
void play_pause(Child& child);

void play_assembly(Child& child);
void play_fuel_station(Child& child);
void play_loading(Child& child);
void play_parade(Child& child);
void play_race(Child& child);
void play_field_scene(Child& child);
void play_wash_room(Child& child);

// With a parent's help.
void play_language_room(Child& child);
void play_age_room(Child& child);
void close_interstitial(Child& child, const Rect& cross);

// Where a finger takes a pistol: at its cap.
Vec2 grip_of(const obj_fuel_pistol& pistol);

}  // namespace corvantis
