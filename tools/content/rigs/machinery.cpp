/*
 * Adds the movement that follows from other movement, after the motions have set the poses.
 * Scenery is placed from the camera, wheels turn and vehicles rock by the distance their owner
 * covers per frame, and links are stretched between two places. Wheels and rocking add to the
 * poses, so running them twice would double their effect, while stretch_links overwrites the
 * link's pose and has to come after whatever moves its ends.
 */
#include "rigs/machinery.h"

namespace corvantis::rigs {
namespace {

constexpr double link_length = 100;
constexpr double longest_step = 150;  // anything more in one frame is a jump to another place, not travel

constexpr double lean_per_acceleration = 1.7;
constexpr double steepest_lean = 2.6;
constexpr double spring_stiffness = 0.16;
constexpr double spring_damping = 0.2;
constexpr double settling_frames = 10;
constexpr double throb_seconds = 0.45;
constexpr double jolt_seconds = 0.8;
constexpr double full_speed = 6;

// How far a part goes forwards on its way into each frame, in the units of its own drawing.
std::vector<double> steps_of(Take& take, int part) {
    std::vector<double> steps{0};
    for (int frame = 1; frame <= take.last_frame(); ++frame) {
        const PartState& before = take.at(frame - 1, part);
        const PartState& now = take.at(frame, part);
        const Vec2 way = now.position - before.position;
        // A flipped part faces the other way, so moving left takes it forwards.
        const double travel = std::abs(way.x) > longest_step ? 0 : way.x * sign(now.scale.x);
        // At a scale of 0.5, a travel of 10 is 20 units of the drawing. The lower bound avoids
        // dividing by zero.
        steps.push_back((travel + now.rolled - before.rolled) / std::max(0.1, std::abs(now.scale.y)));
    }
    // The frame before the first of a loop is its last, so the vehicle feels no sudden start at
    // the join.
    if (steps.size() > 1 && take.animation.loops) steps[0] = steps.back();
    return steps;
}

double wave_through(const Take& take, int frame, double period_seconds) {
    // Whole cycles bring the wave back to zero on the last frame: 2 seconds at a period of 0.45
    // make 4 cycles, not 4.44. Less than half a period gives no wave.
    const double cycles = std::round(take.last_frame() / (period_seconds * frame_rate));
    return std::sin(2 * std::numbers::pi * cycles * frame / take.last_frame());
}

// From the set-up pose an engine starts only after frame 1, on which the puzzle measures a vehicle.
double engine_strength(const Take& take, int frame) {
    if (frame == 1 && !take.animation.loops && take.animation.follows == none) return 0;
    if (!take.animation.parks) return 1;
    // Dies away over ten frames and is still for the last parked_frames; five frames before that
    // point the strength is 0.5.
    return std::clamp((take.last_frame() - parked_frames - frame) / settling_frames, 0.0, 1.0);
}

// The shadow drawn under a vehicle's wheels, if it has one.
int shadow_of(const Rig& rig, int owner) {
    const std::string name = rig.parts[owner].name + ".shadow";
    for (int part = 0; part < std::ssize(rig.parts); ++part) {
        if (rig.parts[part].owner == owner && rig.parts[part].name == name) return part;
    }
    return none;
}

// A vehicle that has lifted off has hidden its shadow or left it on the ground below: its wheels stop turning.
bool is_aground(const Take& take, int frame, int shadow) {
    const PartState& now = take.moments[frame].parts[shadow];
    const PartState& set_up = take.rig.parts[shadow].setup;
    return now.shown && now.alpha > 0.01 && distance(now.position, set_up.position) < 1;
}

}  // namespace

void slide_scenery(Take& take) {
    const Rig& rig = take.rig;
    for (Moment& moment : take.moments) {
        for (const auto& [part, parallax] : rig.layers) {
            // Assigned, not added, so a layer's position depends on the camera alone: at a
            // parallax of 0.5, a camera at 200 puts it at -100.
            moment.parts[part].position = -moment.parts[rig.camera].position * parallax;
        }
        for (std::size_t part = 0; part < rig.parts.size(); ++part) {
            if (!rig.parts[part].scrolls) continue;
            const auto [left, length] = rig.parts[part].lap;
            double& x = moment.parts[part].position.x;
            // Wraps x into the lap from either side: with left -100 and length 400, 350 becomes
            // -50.
            x -= length * std::floor((x - left) / length);
        }
    }
}

void roll_wheels(Take& take) {
    for (int wheel = 0; wheel < std::ssize(take.rig.parts); ++wheel) {
        const Part& part = take.rig.parts[wheel];
        if (part.wheel_radius <= 0) continue;
        std::vector<double> angles{0};
        const auto steps = steps_of(take, part.owner);
        const int shadow = shadow_of(take.rig, part.owner);
        for (int frame = 1; frame <= take.last_frame(); ++frame) {
            const bool turns = shadow == none || is_aground(take, frame, shadow);
            angles.push_back(angles.back() + (turns ? degrees(steps[frame] / part.wheel_radius) : 0));
        }
        // In a loop, or when parking, a wheel slips a little, to come back to where it started.
        const double turns = std::abs(angles.back()) / 360;
        const bool comes_back = take.animation.loops || take.animation.parks;
        // Stretches the angle to whole turns, at least one: 2.6 turns become 3 and 0.3 becomes 1.
        // A wheel that has barely turned is left alone, which also avoids dividing by almost
        // nothing.
        const double slip = comes_back && turns > 0.01 ? std::max(1.0, std::round(turns)) / turns : 1;
        for (int frame = 0; frame <= take.last_frame(); ++frame) take.at(frame, wheel).turn += angles[frame] * slip;
    }
}

void rock_vehicles(Take& take) {
    for (const Vehicle& vehicle : take.rig.vehicles) {
        const auto steps = steps_of(take, vehicle.part);
        double lean = 0;
        double swing = 0;
        for (int frame = 1; frame <= take.last_frame(); ++frame) {
            const double push = -(steps[frame] - steps[frame - 1]) * lean_per_acceleration;
            // A damped spring: lean chases the push, overshoots and settles. A step growing from 0
            // to 1 gives a push of -1.7 and a first lean of -0.272.
            swing +=
                (std::clamp(push, -steepest_lean, steepest_lean) - lean) * spring_stiffness - swing * spring_damping;
            lean += swing;

            const double pace = std::min(1.0, std::abs(steps[frame]) / full_speed);
            const double throb = wave_through(take, frame, throb_seconds) * engine_strength(take, frame);
            const double jolt = wave_through(take, frame, jolt_seconds) * pace;
            PartState& body = take.at(frame, vehicle.body);
            // The lean fades out over the last ten frames and the waves end at zero, so the body
            // finishes in the pose that the motions gave it.
            body.turn += lean * std::min(1.0, (take.last_frame() - frame) / settling_frames) + 0.5 * jolt;
            body.position.y += throb * (1.3 + 1.5 * pace);
            for (const int part : vehicle.swaying) take.at(frame, part).turn += 5 * jolt + throb;
            for (const int part : vehicle.bobbing) take.at(frame, part).position.y -= 4 * jolt;
        }
    }
}

void stretch_links(const Rig& rig, Moment& moment) {
    for (const Link& link : rig.links) {
        // Both ends are measured in the space of the link's parent, where its position and turn
        // are kept. Ends 250 apart give a scale of 2.5, and the lower bound keeps it above zero
        // when they meet.
        const Matrix from_world = parent_world_of(rig, moment, link.part).inverse();
        const Vec2 from = from_world.apply(world_of(rig, moment, link.from));
        const Vec2 to = from_world.apply(world_of(rig, moment, link.to));
        PartState& state = moment.parts[link.part];
        state.position = from;
        state.turn = -direction(from, to);
        state.scale.x = std::max(0.01, distance(from, to) / link_length);
    }
}

}  // namespace corvantis::rigs
