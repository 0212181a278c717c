#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/base/placement.h"
#include "runtime/base/strings.h"
#include "runtime/device/key.h"
#include "runtime/graphics/sprite.h"
#include "runtime/skeleton/skeleton.h"
#include "runtime/world/path.h"
#include "runtime/world/ref.h"

namespace corvantis {

class AsyncEvent;

// One thing in a room. The game's objects derive from it and override the events that they need; create<T>() in
// world.h makes one. From Placement it has `position`, `scale`, `angle`, `tint` and `alpha`.
//
// A constructor only takes and sets fields. Whatever touches the world belongs in on_create().
class Instance : public Placement {
public:
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Vec2 start_position;     // where it was created
    Vec2 previous_position;  // where it stood when this frame began
    double depth = -1;       // smaller is in front
    bool visible = true;     // an invisible instance has no draw events
    bool persistent = false;
    double frame_speed = 1;

    std::int64_t id() const { return serial; }  // rises in the order of creation
    std::string object_name() const;
    const Placement& placement() const { return *this; }
    void set_scale(double factor) { scale = {factor, factor}; }

    // Raises on_destroy(), once. The instance is gone from every query, but the running handler may go on.
    void destroy();
    bool alive() const { return *state == Life::active; }
    const std::shared_ptr<Life>& life() const { return state; }

    // A picture or a skeleton. A new skeleton starts on its first animation.
    const Sprite& sprite() const { return picture; }
    void set_sprite(const Sprite& sprite);
    Skeleton& skeleton() { return rig; }
    const Skeleton& skeleton() const { return rig; }
    double frame() const { return rig ? rig.frame() : picture_frame; }
    void set_frame(double frame);
    double frame_count() const;
    void stop_on_last_frame();
    void draw_self() const;

    // The shape is the sprite's, unless another sprite or a rectangle about the origin is set as the mask.
    void set_mask(const Sprite& sprite);
    void set_mask(const Rect& local_box);
    void clear_mask();
    Rect box() const;
    bool shape_contains(Vec2 point) const;  // to the pixel
    bool overlaps(const Instance& other) const;

    // Each object names its alarms in an unscoped enum. An alarm set to n frames fires n frames later.
    static constexpr int alarm_count = 12;
    void set_alarm(int alarm, int frames);
    void cancel_alarm(int alarm) { alarm_due.at(alarm) = 0; }
    int alarm_left(int alarm) const;  // 0 when it is not counting
    bool alarm_running(int alarm) const { return alarm_due.at(alarm) != 0; }

    // Both replace the running move, and end in on_path_end().
    void follow_path(std::vector<PathPoint> points, double speed);
    void move_to(Vec2 target, double units_per_frame);
    void stop_path() { path.reset(); }
    bool on_path() const { return path.has_value(); }

    // Only for a number that travels in a Callback; everybody else calls a named method.
    virtual void on_user_event(int /*event*/) {}

protected:
    virtual void on_create() {}
    virtual void on_destroy() {}  // not raised when the instance vanishes with its room
    virtual void on_room_start() {}
    virtual void on_room_end() {}

    // The events of a frame, in their order.
    virtual void on_animation_end() {}
    virtual void on_async(const AsyncEvent& /*answer*/) {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int /*alarm*/) {}
    virtual void on_key_press(Key /*key*/) {}
    virtual void on_wheel(int /*notches*/) {}
    virtual void on_middle_press() {}
    virtual void on_step() {}
    virtual void on_path_end() {}
    virtual void on_collisions() {}  // everything has moved: the time to ask overlaps()
    virtual void on_end_step() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_end() {}
    virtual void on_post_draw() {}  // in the window's pixels
    virtual void on_draw_gui() {}   // in the drawn area's pixels

private:
    friend class World;

    void begin_frame();
    void animate();
    void fire_alarms();
    void walk_path();
    bool shaped_by_skeleton() const;
    const Sprite& shape() const { return mask.exists() ? mask : picture; }

    std::shared_ptr<Life> state;
    std::int64_t serial = 0;
    std::size_t class_number = 0;

    Sprite picture;
    double picture_frame = 0;
    Skeleton rig;
    Sprite mask;
    std::optional<Rect> mask_box;

    std::int64_t age = 0;                               // frames lived, not counting parked ones
    std::array<std::int64_t, alarm_count> alarm_due{};  // the age at which each fires; 0 for none
    std::optional<Path> path;
};

// An instance and the user event to raise on it when something is done. Empty for nobody.
struct Callback {
    Ref<Instance> obj;
    int ev = 0;

    void raise() const {
        if (obj) obj->on_user_event(ev);
    }
};

}  // namespace corvantis
