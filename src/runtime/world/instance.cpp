/*
 * Keeps an instance's picture, shape, alarms and path, and moves them on when World::step() calls
 * begin_frame, animate, fire_alarms and walk_path, in that order. The age that begin_frame counts
 * is the clock of the alarms. The Life value is shared with the Refs to the instance, which read
 * it to learn whether they are empty.
 */
#include "runtime/world/instance.h"

#include <cxxabi.h>

#include <cstdlib>

#include "runtime/graphics/draw.h"

namespace corvantis {

Instance::Instance() : state(std::make_shared<Life>(Life::active)) {}

// Refs may outlive the instance; they share this value and so never need to read its freed memory.
Instance::~Instance() { *state = Life::freed; }

std::string Instance::object_name() const {
    const std::unique_ptr<char, void (*)(void*)> full_name{
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free};
    // "corvantis::obj_door" gives "obj_door". Without a colon rfind gives npos, and npos + 1 is 0,
    // so the whole name stays.
    const std::string_view name = full_name.get();
    return std::string{name.substr(name.rfind(':') + 1)};
}

void Instance::destroy() {
    // The state changes before on_destroy() is raised, so a destroy() from inside that handler
    // ends here.
    if (!alive()) return;

    *state = Life::destroyed;
    on_destroy();
}

void Instance::set_sprite(const Sprite& sprite) {
    picture = sprite;
    // The same skeleton keeps its running animation instead of starting again.
    if (sprite.skeleton() == rig.data()) return;

    rig = sprite.skeleton() ? Skeleton{sprite.skeleton()} : Skeleton{};
    if (const auto names = rig.animation_names(); !names.empty()) rig.play(names.front());
}

void Instance::set_frame(double frame) {
    picture_frame = frame;
    rig.set_frame(frame);
}

double Instance::frame_count() const { return rig ? rig.frame_count() : std::max(1, picture.frame_count()); }

void Instance::stop_on_last_frame() {
    frame_speed = 0;
    // A picture of 8 frames stops at 7; a skeleton with a count of 30 stops at 29.999, just short
    // of its end.
    set_frame(rig ? std::max(0.0, frame_count() - 0.001) : frame_count() - 1);
}

void Instance::draw_self() const {
    if (!rig) {
        draw_sprite(picture, picture_frame, *this);
    } else if (picture.exists()) {
        rig.draw(*this);
    }
}

void Instance::set_mask(const Sprite& sprite) {
    mask = sprite;
    mask_box.reset();
}

void Instance::set_mask(const Rect& local_box) {
    mask = {};
    mask_box = local_box;
}

void Instance::clear_mask() { set_mask(Sprite{}); }

bool Instance::shaped_by_skeleton() const { return rig && shape().skeleton() == rig.data(); }

Rect Instance::box() const {
    if (mask_box) return bounds_of(*mask_box);
    return shaped_by_skeleton() ? rig.bounds(*this) : bounds_of(shape().box());
}

bool Instance::shape_contains(Vec2 point) const {
    // A scale of 0 cannot be undone to bring the point into local units.
    if (scale.x == 0 || scale.y == 0) return false;
    if (mask_box) return mask_box->contains(to_local(point));
    if (shaped_by_skeleton()) return rig.contains(point, *this);
    return shape().covers(to_local(point), picture_frame);
}

bool Instance::overlaps(const Instance& other) const { return box().overlaps(other.box()); }

// Set to 5 at age 100, an alarm is due at 105. With 0 or fewer frames it is cancelled, and a
// number outside the array throws.
void Instance::set_alarm(int alarm, int frames) { alarm_due.at(alarm) = frames > 0 ? age + frames : 0; }

int Instance::alarm_left(int alarm) const {
    return static_cast<int>(std::max<std::int64_t>(0, alarm_due.at(alarm) - age));
}

void Instance::follow_path(std::vector<PathPoint> points, double speed) {
    path.emplace(std::move(points), speed);
    // The instance jumps to the first point at once; walking starts with the next walk_path().
    position = path->position();
}

void Instance::move_to(Vec2 target, double units_per_frame) { follow_path({{position}, {target}}, units_per_frame); }

void Instance::begin_frame() {
    ++age;
    previous_position = position;
}

void Instance::animate() {
    if (!rig.animation().empty()) {
        if (rig.advance(frame_speed)) on_animation_end();
        return;
    }
    if (rig || !picture.exists() || frame_speed == 0) return;

    picture_frame += frame_speed;
    // With 8 frames, 8.25 is one lap and becomes 0.25; played backwards, -0.5 is lap -1 and
    // becomes 7.5. The tolerance lets a frame a hair below 8 count as 8, and the max() below then
    // lifts the tiny negative rest to 0.
    const double laps = std::floor((picture_frame + tolerance) / frame_count());
    if (laps == 0) return;

    picture_frame = std::max(0.0, picture_frame - laps * frame_count());
    on_animation_end();
}

void Instance::fire_alarms() {
    // A handler may destroy the instance, and its later alarms then stay silent.
    for (int alarm = 0; alarm < alarm_count && alive(); ++alarm) {
        if (alarm_due[alarm] == 0 || alarm_due[alarm] > age) continue;

        // Cleared before the handler runs, so that on_alarm() can set the same alarm again.
        alarm_due[alarm] = 0;
        on_alarm(alarm);
    }
}

void Instance::walk_path() {
    if (!path) return;

    path->advance();
    position = path->position();
    if (!path->ended()) return;

    // Dropped before the handler runs, so that on_path_end() can start a new path.
    path.reset();
    on_path_end();
}

}  // namespace corvantis
