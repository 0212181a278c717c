#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"
#include "shell/screens/carousel/obj_prewiew.h"

namespace corvantis {

// Bursts each balloon as it passes the middle of the screen, and takes the house that is offered at the end.
void play_parade(Child& child) {
    if (const auto preview = first<obj_prewiew>()) return child.game.tap(preview->position);

    const auto balloon = first<obj_parade_bubble>([](const obj_parade_bubble& each) {
        return each.tap && each.position.x > room_centre().x && each.box().right < camera().right;
    });
    if (balloon && child.take_turn()) child.game.tap(balloon->box().centre());
}

}  // namespace corvantis
