/*
 * Keeps the list of living overlays, which enter it when constructed and leave it when destroyed,
 * and passes steps, drawing and input to them. The Overlays object must outlive each of them.
 */
#include "runtime/device/overlay.h"

namespace corvantis {

Overlay::Overlay() { Overlays::current().shown.push_back(this); }

Overlay::~Overlay() { std::erase(Overlays::current().shown, this); }

void Overlays::step() {
    // By index, since an overlay may come or go in its step.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->step_overlay();
}

void Overlays::draw() {
    for (Overlay* overlay : shown) overlay->draw_overlay();
}

bool Overlays::take_press(Vec2 point) {
    const auto takes = [point](Overlay* overlay) { return overlay->take_press(point); };
    // Asks from the front backwards and stops at the first taker. If none takes the press, it is
    // still swallowed while an overlay holds the game.
    return std::any_of(shown.rbegin(), shown.rend(), takes) || hold_game();
}

bool Overlays::take_back_key() {
    const auto takes = [](Overlay* overlay) { return overlay->take_back_key(); };
    return std::any_of(shown.rbegin(), shown.rend(), takes) || hold_game();
}

bool Overlays::hold_game() const { return std::ranges::any_of(shown, &Overlay::holds_game); }

}  // namespace corvantis
