#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/current.h"
#include "runtime/world/instance.h"

namespace corvantis {

class ParticleSystem;
struct RoomDefinition;

// The rooms and their instances. Game code uses the free functions below it and those of queries.h.
class World : public Current<World> {
public:
    using Instances = std::vector<std::unique_ptr<Instance>>;
    using FitView = void (*)();

    // `fit_view` sets the camera before each room is entered.
    World(const std::vector<RoomDefinition>& rooms, FitView fit_view);
    ~World();

    // The phases of a frame, as the frame loop runs them.
    void step();
    void change_room();
    void draw_room();
    void draw_post();
    void draw_gui();
    void end_frame();

    void add_room(RoomDefinition definition);
    int room() const;
    const RoomDefinition* find_room(int number) const;
    const RoomDefinition* find_room(std::string_view name) const;
    std::string room_name() const;
    Vec2 room_size() const;
    void request_room(int number);
    bool room_change_pending() const { return requested_room.has_value(); }
    void cancel_room_change() { requested_room.reset(); }
    bool room_persistent = false;
    void forget_parked_room(int number);

    Rect camera{0, 0, 1024, 575};  // the part of the room that is on the screen

    // In creation order, with the instances destroyed in this frame still among them.
    const Instances& instances() const { return active; }

    template <class T>
    Ref<T> add(std::unique_ptr<T> instance, Vec2 position) {
        static const std::size_t class_number = next_class_number();
        Ref<T> created{*instance};
        adopt(std::move(instance), class_number, position);
        return created;
    }

    // The instance as a T, or null. Queries ask this thousands of times a frame, so the answer is kept per class.
    template <class T>
    static T* cast(Instance& instance) {
        static std::vector<std::ptrdiff_t> offsets;
        if (instance.class_number >= offsets.size()) offsets.resize(instance.class_number + 1, not_asked);

        char* const start = reinterpret_cast<char*>(&instance);
        std::ptrdiff_t& offset = offsets[instance.class_number];
        if (offset == not_asked) {
            T* const as_wanted = dynamic_cast<T*>(&instance);
            offset = as_wanted ? reinterpret_cast<char*>(as_wanted) - start : unrelated;
        }
        return offset == unrelated ? nullptr : reinterpret_cast<T*>(start + offset);
    }

    // A handle to the instance as a class or an interface that it is known to be.
    template <class T>
    static Ref<T> ref(T& object) {
        return {&object, dynamic_cast<Instance&>(object).life()};
    }

private:
    struct ParkedRoom {
        Instances instances;
        Rect camera;
        std::vector<std::weak_ptr<ParticleSystem>> particle_systems;
    };

    static constexpr std::ptrdiff_t not_asked = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t unrelated = PTRDIFF_MAX;
    static std::size_t next_class_number();

    void adopt(std::unique_ptr<Instance> instance, std::size_t class_number, Vec2 position);
    template <class Event, class... Arguments>
    void raise(Event event, const Arguments&... arguments);
    void raise_input_events();
    void raise_on_visible(void (Instance::*event)());
    void leave_room();
    void enter_room(const RoomDefinition& definition);
    void restore(ParkedRoom parked_room);

    std::list<RoomDefinition> rooms;
    FitView fit_view;
    const RoomDefinition* current_room = nullptr;
    std::optional<int> requested_room;
    std::map<int, ParkedRoom> parked;
    Instances active;
    Instances vanished;  // with their room, in this frame
    std::vector<Instance*> draw_order;
    std::int64_t last_id = 100000;
};

inline World& world() { return World::current(); }

// Makes a T from the arguments, at depth -1 unless its class says otherwise, and raises its creation.
template <class T, class... Arguments>
Ref<T> create(Vec2 position, Arguments&&... arguments) {
    return world().add(std::make_unique<T>(std::forward<Arguments>(arguments)...), position);
}

template <class T, class... Arguments>
Ref<T> create_at_depth(Vec2 position, double depth, Arguments&&... arguments) {
    auto instance = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    instance->depth = depth;
    return world().add(std::move(instance), position);
}

// The change comes after this frame's end step. The last request wins.
inline void room_goto(int room) { world().request_room(room); }
inline Vec2 room_size() { return world().room_size(); }
inline Vec2 room_centre() { return room_size() / 2; }
inline bool room_persistent() { return world().room_persistent; }
inline Rect& camera() { return world().camera; }

// Where a finger is, or last was, in the room. The mouse is finger 0.
Vec2 finger_position(int finger);
inline Vec2 mouse_position() { return finger_position(0); }

}  // namespace corvantis
