/*
 * Fills the road's slots in a fixed order: coin groups first, every other one led by a booster,
 * then boosters at ramps and hills, then obstacles in what is left. ItemPlacer takes the slots out
 * of the controller and uses them up as it goes, so the later steps work around the earlier ones.
 * The sizes of the coin groups go back to the caller.
 */
#include "minigames/loading_race_parade/race/road/item_placement.h"

#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "minigames/loading_race_parade/race/road/obj_bg_road_race.h"
#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "runtime/base/random.h"
#include "runtime/world/queries.h"

namespace corvantis {
namespace {

constexpr double coin_height = 45;
// The coin groups' boosters count towards this too, but only place_piece_boosters stops at it.
constexpr int most_boosters = 7;
constexpr double ramp_booster_offset = -317;
// Random picks may keep hitting used slots; this limit ends the search, perhaps with fewer than
// nine obstacles laid.
constexpr int obstacle_picks = 200;

std::array<obj_prep::Obstacle, 9> shuffled_obstacles() {
    constexpr obj_prep::Obstacle box{"box", Sound::snd_race_wood};
    constexpr obj_prep::Obstacle hay{"hay", Sound::snd_race_hay};
    constexpr obj_prep::Obstacle present{"present", Sound::snd_race_present};

    std::array obstacles{box, hay, present, box, hay, present, box, hay, present};
    shuffle(obstacles);
    return obstacles;
}

class ItemPlacer {
public:
    // The exchange leaves the controller's slots empty, so they serve for one placement.
    explicit ItemPlacer(obj_race_controller& race) : race(race), slots(std::exchange(race.slots, {})) {}

    std::vector<int> place_coin_groups() {
        std::vector<int> sizes;
        bool coin_speed_spawn_bol = false;  // every other group is led by a booster
        for (const int start : slots.start_point_to_spawn_coin) {
            // The group's number is its index in sizes; a group without coins is left out, so the
            // numbers have no gaps.
            const int coins = place_group(start, coin_speed_spawn_bol, static_cast<int>(sizes.size()));
            if (coins > 0) sizes.push_back(coins);
            coin_speed_spawn_bol = !coin_speed_spawn_bol;
        }
        return sizes;
    }

    void place_piece_boosters() {
        for (const obj_bg_road_race& piece : each<obj_bg_road_race>()) {
            if (boosters_cnt >= most_boosters) return;

            // This booster takes no slot: -317 lies in the stretch that the ramp's piece blocks,
            // from -380 to 380.
            if (piece.path_spr == roads::ramp) {
                place_booster(piece.position.x + ramp_booster_offset, obj_prep::booster_height)->visual_speedster =
                    true;
            } else if (piece.path_spr == roads::hill) {
                place_hill_booster(piece.position.x);
            }
        }
    }

    void place_obstacles() {
        const auto ds_prep_queue = shuffled_obstacles();
        int placed = 0;
        for (int picks = 0; picks < obstacle_picks && placed < std::ssize(ds_prep_queue); ++picks) {
            const int index = random_int(0, slots.size() - 1);
            if (!slots.is_free(index)) continue;

            const obj_prep::Obstacle kind = ds_prep_queue[placed];
            create<obj_prep>(above_road(slots.take(index), 0), race, kind, placed);
            // Blocking both neighbours keeps a gap between obstacles.
            slots.block(index - 1);
            slots.block(index + 1);
            // The number goes up only here, so the report and prep_ind agree.
            report_level(cat("obstacle_", placed++), cat(kind.name, "_shown"));
        }
    }

private:
    Vec2 above_road(double x, double height) const { return {x, race.get_point_in_road(x) - height}; }

    Ref<obj_prep> place_booster(double x, double height) {
        ++boosters_cnt;
        return create<obj_prep>(above_road(x, height), race, obj_prep::Mode::speed);
    }

    // Gives the number of coins that found a slot.
    int place_group(int start, bool booster_due, int group) {
        const int wanted = random_int(3, 5);
        int coins = 0;
        // A booster needs a slot of its own, so four coins then ask for a window of five. Used
        // slots are passed over, and the road's end can cut the group short.
        for (int index = slots.window_for(start, wanted + (booster_due ? 1 : 0));
             index < slots.size() && coins < wanted; ++index) {
            if (!slots.is_free(index)) continue;

            const double x = slots.take(index);
            // True for the first free slot alone, which puts the booster ahead of the coins.
            if (std::exchange(booster_due, false)) {
                place_booster(x, coin_height);
            } else {
                create<obj_prep>(above_road(x, coin_height), race, obj_prep::Mode::colect)->coin_index = group;
                ++coins;
            }
        }
        return coins;
    }

    // At the foot of the hill, if it can have a free slot on either side.
    void place_hill_booster(double hill_x) {
        const auto is_first_slot = [hill_x](std::optional<double> x) {
            return x && nearly(*x, hill_x + SpawnSlots::first_offset);
        };
        const auto& line = slots.line_spawn_zone;
        // The hill's first slot is found by its x. The booster goes into the second of three, and
        // the outer two are blocked.
        const int index = static_cast<int>(std::ranges::find_if(line, is_first_slot) - line.begin());
        if (!slots.all_free(index, 3)) return;

        place_booster(slots.take(index + 1), obj_prep::booster_height);
        slots.block(index);
        slots.block(index + 2);
    }

    obj_race_controller& race;
    SpawnSlots slots;
    int boosters_cnt = 0;
};

}  // namespace

std::vector<int> place_road_items(obj_race_controller& race) {
    ItemPlacer placer{race};
    std::vector<int> coin_groups = placer.place_coin_groups();
    placer.place_piece_boosters();
    placer.place_obstacles();
    return coin_groups;
}

}  // namespace corvantis
