/*
 * Runs the current room: step() raises the events of a frame phase by phase, the draw methods
 * paint it, end_frame() frees what was destroyed, and change_room() carries out a requested move.
 * Destroying an instance only changes its state; its memory stays until end_frame(), so handlers
 * and loops that still hold it can finish. draw_room() fills draw_order with plain pointers that
 * draw_post() and draw_gui() reuse, so it has to run before them, and end_frame() after them.
 */
#include "runtime/world/world.h"

#include "runtime/base/log.h"
#include "runtime/device/input.h"
#include "runtime/particles/particles.h"
#include "runtime/world/async.h"
#include "runtime/world/room_definition.h"

namespace corvantis {

World::World(const std::vector<RoomDefinition>& rooms, FitView fit_view)
    : rooms(rooms.begin(), rooms.end()), fit_view(fit_view) {}

World::~World() {
    // An instance's destructor may still ask questions; it must find an empty world, not a crumbling one.
    const Instances last = std::exchange(active, {});
    // All are marked before the first destructor runs, so Refs among them already read as empty.
    // on_destroy() is not raised.
    for (const auto& instance : last) *instance->state = Life::destroyed;
}

std::size_t World::next_class_number() {
    static std::size_t count = 0;
    return count++;
}

void World::adopt(std::unique_ptr<Instance> instance, std::size_t class_number, Vec2 position) {
    // The reference is to the instance and not to its slot, so it holds even when on_create()
    // creates others and the vector grows.
    Instance& created = *active.emplace_back(std::move(instance));
    created.serial = ++last_id;
    created.class_number = class_number;
    created.position = created.start_position = created.previous_position = position;
    created.on_create();
}

// An instance created during a phase joins in with the next phase.
template <class Event, class... Arguments>
void World::raise(Event event, const Arguments&... arguments) {
    // Goes by index because a handler may create instances, which can move the vector's storage.
    for (std::size_t i = 0, count = active.size(); i < count; ++i) {
        if (Instance& instance = *active[i]; instance.alive()) (instance.*event)(arguments...);
    }
}

void World::step() {
    // All ages and previous positions are brought up to date before the first handler can look at
    // another instance.
    raise(&Instance::begin_frame);
    raise(&Instance::animate);

    // The queue is emptied once, so an answer posted by one of these handlers waits for the next
    // frame.
    for (const AsyncEvent& answer : AsyncQueue::current().take()) raise(&Instance::on_async, answer);
    raise(&Instance::on_begin_step);
    raise(&Instance::fire_alarms);
    raise_input_events();

    raise(&Instance::on_step);
    raise(&Instance::walk_path);
    raise(&Instance::on_collisions);
    raise(&Instance::on_end_step);
    particles().step();
}

void World::raise_input_events() {
    // Loops over a copy, so a handler that changes the pressed keys does not disturb it.
    for (const Key key : std::vector{input().pressed_keys()}) raise(&Instance::on_key_press, key);
    if (input().wheel_notches() != 0) raise(&Instance::on_wheel, input().wheel_notches());
    if (input().middle_pressed()) raise(&Instance::on_middle_press);
}

void World::draw_room() {
    draw_order.clear();
    for (const auto& instance : active) draw_order.push_back(instance.get());
    // Deepest first, so that smaller depths are painted on top. The sort is stable: at equal depth
    // the later created instance covers the earlier.
    std::ranges::stable_sort(draw_order, std::ranges::greater{}, &Instance::depth);

    const auto systems = particles().systems();
    auto system = systems.begin();
    for (Instance* instance : draw_order) {
        // Merges the particle systems into the instances in one pass, which relies on systems()
        // giving the deepest first. A system of depth 5 is drawn after an instance of depth 5 and
        // before one of depth 4.
        for (; system != systems.end() && (*system)->depth() > instance->depth; ++system) (*system)->draw();
        if (instance->alive() && instance->visible) instance->on_draw();
    }
    for (; system != systems.end(); ++system) (*system)->draw();
    particles().draw_stars();

    raise_on_visible(&Instance::on_draw_end);
}

void World::draw_post() { raise_on_visible(&Instance::on_post_draw); }

void World::draw_gui() { raise_on_visible(&Instance::on_draw_gui); }

void World::raise_on_visible(void (Instance::*event)()) {
    for (Instance* instance : draw_order) {
        if (instance->alive() && instance->visible) (instance->*event)();
    }
}

void World::end_frame() {
    // Cleared before the instances are freed, as it points at them.
    draw_order.clear();
    for (auto& instance : active) {
        if (!instance->alive()) vanished.push_back(std::move(instance));
    }
    // Moving out left null pointers. They are swept before vanished is cleared, so a destructor
    // that asks about the world meets no null.
    std::erase(active, nullptr);
    vanished.clear();
}

void World::add_room(RoomDefinition definition) { rooms.push_back(std::move(definition)); }

int World::room() const { return current_room ? current_room->number : -1; }

std::string World::room_name() const { return current_room ? current_room->name : ""; }

Vec2 World::room_size() const { return current_room ? current_room->size : RoomDefinition{}.size; }

const RoomDefinition* World::find_room(int number) const {
    const auto found = std::ranges::find(rooms, number, &RoomDefinition::number);
    return found == rooms.end() ? nullptr : &*found;
}

const RoomDefinition* World::find_room(std::string_view name) const {
    const auto found = std::ranges::find(rooms, name, &RoomDefinition::name);
    return found == rooms.end() ? nullptr : &*found;
}

void World::request_room(int number) {
    // Checked here because change_room() dereferences the result of find_room(). A later request
    // replaces an earlier one.
    if (find_room(number)) {
        requested_room = number;
    } else {
        report_missing(cat("room ", number));
    }
}

void World::forget_parked_room(int number) { parked.erase(number); }

void World::change_room() {
    if (!requested_room) return;

    // The request is emptied first, so one made by a handler during the change is kept for the
    // next call.
    const RoomDefinition& next = *find_room(*std::exchange(requested_room, {}));
    if (current_room) leave_room();
    enter_room(next);
}

void World::leave_room() {
    // Raised while all are still active, so handlers can reach one another.
    raise(&Instance::on_room_end);

    ParkedRoom kept{.camera = camera, .particle_systems = particles().park()};
    for (auto& instance : active) {
        // A living persistent instance stays in active and so comes along to the next room.
        if (instance->alive() && instance->persistent) continue;

        const bool parks = instance->alive() && room_persistent;
        *instance->state = parks ? Life::parked : Life::destroyed;
        (parks ? kept.instances : vanished).push_back(std::move(instance));
    }
    std::erase(active, nullptr);
    // room() still gives the number of the room being left, as enter_room() has yet to run.
    if (room_persistent) parked[room()] = std::move(kept);
}

void World::enter_room(const RoomDefinition& definition) {
    current_room = &definition;

    // Taken out of the map, so a parked room is restored once; it is parked afresh when it is left
    // again.
    auto parked_room = parked.extract(definition.number);
    // A restored room stays persistent. Any other starts as not persistent, and its build may
    // change that.
    room_persistent = !parked_room.empty();
    // Comes before restore(), which then puts the parked camera back.
    fit_view();
    if (parked_room) {
        restore(std::move(parked_room.mapped()));
    } else if (definition.build) {
        definition.build();
    }
    raise(&Instance::on_room_start);
}

void World::restore(ParkedRoom parked_room) {
    camera = parked_room.camera;
    particles().restore(std::move(parked_room.particle_systems));
    for (auto& instance : parked_room.instances) {
        *instance->state = Life::active;
        active.push_back(std::move(instance));
    }
    // Persistent instances that came along may be younger than the restored ones. Sorting by
    // serial brings back creation order, which the queries and draw_room() rely on.
    std::ranges::sort(active, {}, &Instance::serial);
}

Vec2 finger_position(int finger) {
    const Vec2 point = camera().top_left() + scaled(input().finger(finger).on_screen, camera().size());
    // Rounding takes away the noise of the trip through screen fractions.
    constexpr double grain = 1024;
    // Rounds to 1/1024 of a unit: 100.0004 becomes 100.
    return Vec2{std::round(point.x * grain), std::round(point.y * grain)} / grain;
}

}  // namespace corvantis
