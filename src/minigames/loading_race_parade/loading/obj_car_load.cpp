/*
 * Takes the vehicle through its visit to the yard: it backs in, parks, tells the yard that it has
 * arrived, takes on its loads, and drives off to the next room. The ends of its animations move it
 * from one stage to the next, so the animation names are its state. Loads are shown through
 * stow_load, with the vehicle and stowage kept in ts.
 */
#include "minigames/loading_race_parade/loading/obj_car_load.h"

#include "minigames/common/vehicle.h"
#include "minigames/loading_race_parade/loading/obj_gruz.h"
#include "minigames/loading_race_parade/loading/obj_load.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr std::string_view flatbed = "g5_truck";
constexpr std::string_view spreader = "g7_rotary_spreaders";
constexpr double parked_frame = 79;

// Shows a developer where a slot lies and which way it is turned.
Sprite make_test_card() {
    constexpr double size = 700;
    constexpr Vec2 middle{size / 2, size / 2};
    constexpr std::pair<std::string_view, double> edges[] = {{"TOP", 0}, {"LEFT", 90}, {"BOTTOM", 180}, {"RIGHT", 270}};

    const Surface card = Surface::create({size, size});
    {
        // The scope ends before the surface is turned into a sprite, so that drawing is back on
        // the former target by then.
        const TargetScope on_card{card};
        draw_clear(colours::black, 0.8);
        for (const auto& [word, angle] : edges) {
            const Sprite label =
                _text_to_sprite(cat("↑ ", word, " ↑ ", word, " ↑ ", word, " ↑"), 24, LabelStyle::plain, 500);
            // The offset is turned with the label, so each word sits against its own edge. For a
            // label 40 high it is -330, which puts the centre of TOP 20 below the upper edge of
            // the card.
            draw_sprite(label, 0, {middle + rotated({0, (label.height() - size) / 2}, angle), {1, 1}, angle});
            label.free();
        }
        draw_line({0, 0}, {size, size}, colours::white);
        draw_line({size, 0}, {0, size}, colours::white);
    }
    const Sprite picture = card.to_sprite();
    card.free();
    global().load_res.push_back(picture);
    return picture;
}

}  // namespace

void obj_car_load::on_create() {
    set_sprite(get_garage_anim(ts.key));
    set_scale(0.6);
    skeleton().play("stock_backward");
    snd(Sound::backing_in);
    report_level("enter");
    place_in_front();

    // Needs the final position, as a vehicle without fixed points is given its drop points from
    // it.
    point = gruz_point(ts.key, position);
    // The house's pictures are put into their slots first and the slots hidden after, so the
    // vehicle comes to the crane empty.
    show_house_cargo(skeleton(), ts.key);
    hide_cargo(skeleton());
    hide_stock_items(skeleton());
    if (ts.stowage == Stowage::anim_gruz) hide_poured_heap(skeleton());
}

// A lower depth is nearer the front. The vehicle goes obj_load::layers_ahead beyond the foremost
// instance, which leaves that many depths between them.
void obj_car_load::place_in_front() {
    double front = depth;
    for (const Instance& instance : each<Instance>()) front = std::min(front, instance.depth);
    depth = front - obj_load::layers_ahead;
}

void obj_car_load::stow(std::string_view cargo, int item) { stow_load(skeleton(), ts, cargo, item); }

Rect obj_car_load::stowed_box(std::string_view cargo, int item) const {
    Skeleton alone = skeleton();
    // With every slot hidden first, the bounds take in only what stow_load then shows: this load,
    // or the heap it makes.
    for (const std::string& slot : alone.slot_names()) alone.hide_slot(slot);
    stow_load(alone, ts, cargo, item);
    // The chocks under a roll are not a part of it.
    for (const char* chock : {"circle_big", "circle_big2"}) alone.hide_slot(chock);
    return alone.solid_bounds(placement(), 128);
}

// The flatbed has a driving-off animation of its own, stock_action, and on_animation_end follows
// it with "action"; the others start with "action" at once.
void obj_car_load::drive_off() {
    for (obj_gruz& item : each<obj_gruz>()) item.leave();
    skeleton().play(ts.key == flatbed ? "stock_action" : "action");
    play_engine_start(ts.key);
    // park stops the frames of the flatbed and the spreader, so without this their animation would
    // not run and the room would never be left.
    frame_speed = 1;
}

void obj_car_load::on_animation_end() {
    // One branch for each end of an animation, since a branch may itself start the next one. The
    // idle played while parked matches none of them, so it can end without effect.
    if (skeleton().playing("stock_backward")) {
        park();
    } else if (skeleton().playing("stock_action")) {
        skeleton().play("action");
    } else if (skeleton().playing("action")) {
        leave_yard();
    }
}

void obj_car_load::park() {
    // The spreader stays in its arrival animation, held at one frame, where the others change to
    // an idle or to the setup pose.
    if (ts.key == spreader && skeleton().has_animation("stock_backward")) {
        set_frame(parked_frame);
    } else {
        skeleton().play(ts.key == flatbed ? "stock_idle" : "__setup");
    }
    if (ts.key == spreader || ts.key == flatbed) frame_speed = 0;
    // Told last, when the vehicle already stands in its parked pose.
    yard->vehicle_arrived();
}

void obj_car_load::leave_yard() {
    // Holds the final pose while the room slides away.
    stop_on_last_frame();
    report_level("exit");
    room_goto_ext(get_next_room(), Transition::slide, Sprites::clear);
}

void obj_car_load::on_key_press(Key key) {
    if (key != Key::control) return;

    // The control key puts the test card into the first stock slot in place of a load.
    skeleton().set_attachment("stock_item_0", "spr_gruz_test", make_test_card());
    skeleton().show_slot("stock_item_0");
}

}  // namespace corvantis
