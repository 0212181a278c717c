/*
 * Finds the way through the menus to the child's house and stage, with one tap or key for each
 * call.
 */
#include "playtest/players/players.h"
#include "runtime/world/queries.h"
#include "services/buttons/obj_btnBack.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_screen_locker.h"
#include "shell/screens/carousel/obj_btn_game.h"
#include "shell/screens/carousel/obj_menu_carousel.h"
#include "shell/screens/map/obj_map_house.h"
#include "shell/screens/pause/pause_buttons.h"

namespace corvantis {

void play_map(Child& child) {
    if (modal_window_open()) return;

    const auto house = first<obj_map_house>([&](const obj_map_house& each) { return each.ind == child.house; });
    child.game.tap(house->start_position);
}

void play_carousel(Child& child) {
    if (modal_window_open()) return child.game.hit_key(Key::back);
    if (global().cur_chapter != child.house) return child.game.tap(first<obj_btnBack>()->position);

    const double middle = first<obj_menu_carousel>()->pos;
    // Between two whole numbers the cards are still moving, so it waits.
    if (!nearly(middle, std::round(middle))) return;

    // Towards the wanted card, one neighbour at a time.
    const int at = static_cast<int>(std::lround(middle));
    // With card 4 in the middle, stage 1 wanted and progress 3, the sign of 1 - 4 is -1 and card 3
    // is tapped. On the wanted card the sign is 0, so that card itself is tapped. A stage beyond
    // the progress is replaced by the furthest one reached.
    const int next = at + sign(std::min(child.stage, get_progress(child.house)) - at);
    child.game.tap(first<obj_btn_game>([&](const obj_btn_game& card) { return card.ind == next; })->position);
}

void play_pause(Child& child) { child.game.tap(first<obj_pBack>()->position); }

}  // namespace corvantis
