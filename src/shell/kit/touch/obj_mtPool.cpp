/*
 * Turns the input state of each step into calls on the touch targets. The back key is routed
 * first; then one pass over the targets informs global listeners, picks the front-most target
 * under a new press and follows fingers already held. The winning press is delivered only after
 * that pass, so its target first follows the finger in the next step.
 */
#include "shell/kit/touch/obj_mtPool.h"

#include "runtime/device/input.h"
#include "runtime/world/queries.h"

namespace corvantis {
namespace {

// Nothing this far back gets the back key.
constexpr double back_key_depth_limit = 99999;

// Keeps the last point as the previous one before reading the new one, so it should run once per
// step for a target.
void track(mtObj& target, int finger) {
    target.mt_mouse_prev = target.mt_mouse;
    target.mt_mouse = finger_position(finger);
}

}  // namespace

void obj_mtPool::on_begin_step() {
    if (input().key_pressed(Key::back)) route_back_key();

    Press best;
    for (mtObj& target : each<mtObj>()) {
        if (!target.mt_enable) continue;

        if (target.mt_global) tell_global_listener(target);
        // The handlers called along the way may destroy the target, so it is checked again before
        // each further use.
        if (target.alive()) compete_for_press(target, best);
        if (target.alive()) follow_own_finger(target);
    }
    // A room that the back key has just paused would never hear that finger lift.
    if (best.target && !world().room_change_pending()) deliver(best);
}

void obj_mtPool::route_back_key() {
    input().clear_key(Key::back);

    BackKeyListener* front = nullptr;
    double front_depth = back_key_depth_limit;
    for (BackKeyListener& listener : each<BackKeyListener>()) {
        const double depth = dynamic_cast<Instance&>(listener).depth;
        // A smaller depth is further in front. At equal depths the listener found first keeps the
        // key.
        if (!listener.track_back_key || depth >= front_depth) continue;

        front = &listener;
        front_depth = depth;
    }
    if (front) front->on_back_key();
}

void obj_mtPool::tell_global_listener(mtObj& target) {
    for (int finger = 0; finger < finger_count && target.alive(); ++finger) {
        const Input::Finger& state = input().finger(finger);
        if (state.pressed) target.mt_globalDevId = finger;
        // Set before the handlers run, so they read the point of the finger they are being told
        // about.
        if (state.released || target.mt_globalDevId == finger) target.mt_mouse = finger_position(finger);
        if (state.pressed) target.on_global_press();
        if (state.released) target.on_release();
    }
}

void obj_mtPool::compete_for_press(mtObj& target, Press& best) {
    for (int finger = 0; finger < finger_count; ++finger) {
        // The comparison is strict, so among targets of equal depth the first stays. It also stops
        // a target from replacing itself: when two fingers hit it in one step, the lower-numbered
        // one is kept.
        const bool in_front = !best.target || target.depth < best.target->depth;
        if (in_front && input().finger(finger).pressed && target.hit_by(finger_position(finger)))
            best = {target, finger};
    }
}

void obj_mtPool::follow_own_finger(mtObj& target) {
    if (!target.mt_devId_p) return;

    const int finger = *target.mt_devId_p;
    track(target, finger);
    target.mt_over = target.hit_by(target.mt_mouse);
    if (!input().finger(finger).released) return;

    if (target.mt_over) target.on_click();
    // The finger is still recorded while both handlers run and is let go only afterwards.
    if (target.alive()) target.on_release();
    target.mt_over = false;
    target.mt_devId_p.reset();
}

void obj_mtPool::deliver(const Press& press) {
    mtObj& target = *press.target;
    // The finger and its point are recorded before on_press, because a handler such as obj_drag's
    // grab() measures its offset from mt_mouse.
    target.mt_devId_p = press.finger;
    track(target, press.finger);
    target.mt_over = true;
    target.on_press();
}

}  // namespace corvantis
