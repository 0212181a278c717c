/*
 * Carries a loose engine piece from the press to its slot. While the piece is held, each step
 * moves it with the finger and measures the way to the nearest slot. Coming near enough ends the
 * drag without a release: the piece travels on by itself, and the end of its path tells the
 * referee. `busy` is set from the snap onwards, so a piece that is on its way or in place ignores
 * presses.
 */
#include "minigames/action_wash_service/service/puzzle/engine_piece.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/puzzle/obj_svarka.h"
#include "minigames/common/mini_game.h"
#include "runtime/base/random.h"
#include "runtime/particles/particles.h"
#include "runtime/world/queries.h"
#include "shell/kit/sound/snd.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {
namespace {

constexpr double snap_distance = 100;
constexpr double snap_speed = 30;

}  // namespace

void EnginePiece::fix() {
    depth = -100;
    busy = true;
    on_placed();
}

void EnginePiece::give_hint(HintMode mode) {
    if (const auto slot = nearest<obj_pazl_el>(position)) help_drag(position, slot->position, mode, *this);
}

void EnginePiece::on_press() {
    if (busy) return;

    destroy_all<obj_help_drag>();
    on_grab();
    if (!md) grab();
}

void EnginePiece::on_release() {
    // A snap has already cleared `md`, so letting go after it does not count as a drop.
    if (!md || exists<obj_help_drag>()) return;

    let_go();
    snd(Sound::put_down);
    service().child_tried();
    service().put_off_hint();
    on_drop();
}

void EnginePiece::on_step() {
    if (md) {
        follow_finger();
        snap_if_near();
    } else if (needs_hint() && !exists<obj_help_drag>()) {
        glide_to(right_tool_home);
    }
}

void EnginePiece::snap_if_near() {
    const auto slot = nearest<obj_pazl_el>(position);
    if (!slot) return;

    // A held piece takes the size of the nearest slot, however far off that is.
    scale = slot->scale;
    if (distance(position, slot->position) >= snap_distance) return;

    on_snap();
    child_acted();
    snd(Sound::snap_in);
    md = false;
    busy = true;
    move_to(slot->position, snap_speed);
    // The slot goes at the snap, not on arrival, so another piece cannot be drawn to it meanwhile.
    slot->destroy();
}

void EnginePiece::on_path_end() {
    on_placed();
    for (int star = 0; star < 4; ++star) {
        particles().star_burst(position + Vec2{random_int(0, 50) - 13.0, 1.0 * random_int(0, 50)});
    }
    first<obj_svarka>()->piece_arrived();
}

}  // namespace corvantis
