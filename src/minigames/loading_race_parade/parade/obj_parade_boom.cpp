/*
 * Sounds a burst of confetti when created, shows one of three animations after a random delay of 0
 * to 30, and destroys itself when that animation ends.
 */
#include "minigames/loading_race_parade/parade/obj_parade_boom.h"

#include "runtime/base/random.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {

Sprite obj_parade_boom::load_art() { return loadSprite("UI/parade/konfiti_1.json", "spr_konfeti"); }

void obj_parade_boom::on_create() {
    depth = -100;
    snd(Sound::confetti);
    const int delay = random_int(0, 30);
    delay == 0 ? go_off() : set_alarm(start, delay);
}

void obj_parade_boom::go_off() {
    set_sprite(load_art());
    skeleton().play(cat("action_", random_int(1, 3)));
}

}  // namespace corvantis
