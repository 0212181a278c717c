#include "minigames/loading_race_parade/loading/obj_gruz.h"
#include "minigames/loading_race_parade/loading/obj_kran.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"

namespace corvantis {

// Carries the first load all the way, and leaves the second to the crane.
void play_loading(Child& child) {
    const auto hook = first<obj_kran>();
    const auto item = first<obj_gruz>(std::not_fn(&obj_gruz::in_position));
    if (!item || !hook->init || hook->auto_set_gruz || exists<Hint>()) return;
    // A hook that was held when the game was paused is let go by a tap.
    if (hook->md) return child.game.tap(hook->box().centre());
    if (!child.take_turn()) return;

    const Vec2 grip = hook->box().centre() - hook->position;
    const Vec2 above_item{item->position.x, 350};
    constexpr double pace = 25;
    child.game.finger_down(hook->position + grip);
    child.game.step();
    child.game.slide(above_item + grip, pace);
    if (const auto load = hook ? hook->load() : Ref<obj_gruz>{}; load && load->gruz_idd == 0) {
        child.game.slide(Vec2{load->drop_point().x, obj_kran::rest_y} + grip, pace);
    }
    child.game.finger_up();
}

}  // namespace corvantis
