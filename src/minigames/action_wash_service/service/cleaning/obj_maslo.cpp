/*
 * Lays a picture of dirt or oil over the engine and lets a held tool rub it away. Strokes painted
 * into a surface make the engine show through, while the points of a grid are struck out as the
 * tool's box passes over them; the points alone decide when the spot is done. Drawing does the
 * erasing, the end of the step compares the points left with the threshold, and later steps fade
 * the spot until it destroys itself.
 */
#include "minigames/action_wash_service/service/cleaning/obj_maslo.h"

#include <utility>

#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/support/debug_log.h"
#include "shell/screens/obj_bg.h"

namespace corvantis {
namespace {

constexpr double grid_step = 16;
constexpr double rag_reach = 150;
constexpr double dirt_overlooked = 0.15;
constexpr double fade = 0.1;
constexpr int first_oil_snapshot = 15;
constexpr int first_dirt_snapshot = 5;

bool has_moved(const Instance& tool) {
    return std::lround(tool.position.x) != std::lround(tool.previous_position.x) ||
           std::lround(tool.position.y) != std::lround(tool.previous_position.y);
}

}  // namespace

obj_maslo::obj_maslo(Kind kind, int number, Ref<CleaningTool> tool, const Sprite& picture, double size)
    : mode(kind), my_id(number), id_obj(std::move(tool)) {
    depth = -2;
    set_sprite(picture);
    set_scale(size);
}

obj_maslo::~obj_maslo() {
    surf.free();
    draw_save_surf.free();
}

void obj_maslo::on_create() {
    rebuild_patch();
    take_snapshot();

    const Rect area = box();
    // A box 100 wide gives lround(6.25) = 6 columns, at offsets 0 to 80. Points outside the shape
    // are left out, so nobody has to wipe where there is nothing to see.
    for (int column = 0; column < std::lround(area.width() / grid_step); ++column) {
        for (int row = 0; row < std::lround(area.height() / grid_step); ++row) {
            const Vec2 point = area.top_left() + Vec2{column * grid_step, row * grid_step};
            if (shape_contains(point)) llist.push_back(point);
        }
    }
    // With 200 points, dirt counts as gone at 30 left; oil must come down to a single point.
    clean_enough = mode == Kind::dirt ? dirt_overlooked * static_cast<double>(llist.size()) : 1;
    sd("end setup");
}

void obj_maslo::on_destroy() {
    report("end_");
    audio().stop(Sound::service_oil);
}

void obj_maslo::report(std::string_view step) const {
    report_level(mode == Kind::dirt ? "start_clean_engine" : "start_clean_spot", cat(step, my_id));
}

void obj_maslo::on_key_press(Key key) {
    if (key == character_key('X')) dev_draw = !dev_draw;
    if (key == character_key('S')) take_snapshot();
}

void obj_maslo::last_snapshot_in(int frames) {
    set_alarm(snapshot, frames);
    stop_alarm = true;
}

void obj_maslo::on_alarm(int) {
    take_snapshot();
    if (surf && !std::exchange(stop_alarm, false)) set_alarm(snapshot, seconds(1));
}

void obj_maslo::take_snapshot() {
    if (!surf) return sd("surface not exist, save sprite error");

    draw_save_surf.free();
    draw_save_surf = surf.to_sprite();
}

void obj_maslo::rebuild_patch() {
    // A snapshot still pending is dropped; the next stroke starts a new alarm.
    cancel_alarm(snapshot);
    surf = Surface::create(box().size(), graphics().density());
    const TargetScope target{surf};
    draw_sprite(draw_save_surf, 0, Vec2{});
}

void obj_maslo::on_step() {
    if (fading) alpha -= fade;
    if (reached(0, alpha)) destroy();
}

void obj_maslo::on_end_step() {
    if (!reached(clean_enough, static_cast<double>(llist.size()))) return;

    fading = true;
    // Clearing may safely repeat on later steps, as an empty list still meets the threshold.
    llist.clear();
}

void obj_maslo::on_draw() {
    if (!id_obj && !sprite()) sd("not exist sprite");
    draw_self();
    // The surface has to exist before erase() paints into it. A fading spot takes no more strokes,
    // so it is not rebuilt either.
    if (!surf && !fading) rebuild_patch();
    if (id_obj && id_obj->md && !fading) erase();
    draw_surface(surf, {box().top_left()});
    if (dev_draw) draw_developer_overlay();
}

void obj_maslo::erase() {
    const bool oil = mode == Kind::oil;
    if (oil && distance(position, id_obj->position) >= rag_reach) return;
    // A rag held still makes no sound, and a tool that rests on a spot strikes out nothing.
    if (!has_moved(*id_obj)) return audio().stop(Sound::service_oil);

    const Rect covered = id_obj->box();
    const bool wiped = std::erase_if(llist, [&](Vec2 point) { return covered.contains(point); }) > 0;
    if (oil && wiped && !audio().is_playing(Sound::service_oil)) snd(Sound::service_oil);
    // An alarm already running is left alone, otherwise steady rubbing would put the snapshot off
    // for ever.
    if (!alarm_running(snapshot)) set_alarm(snapshot, oil ? first_oil_snapshot : first_dirt_snapshot);
    if (!std::exchange(send_event_chek, true)) report("start_");
    paint_stroke();
}

// Works in two passes: the brush first builds up coverage in the surface, then the backdrop is
// drawn over it in colour only, so that the engine appears just where the brush has been. The
// nearest bolt is drawn again because it is not part of the backdrop and would otherwise vanish
// under the stroke.
void obj_maslo::paint_stroke() {
    const TargetScope target{surf, box().top_left()};
    const BlendScope building_up{Blend::add};
    draw_sprite(builtin_sprite("spr_brush"), 0, id_obj->stroke());

    const BlendScope colouring{Blend::colour_only};
    background().draw_self();
    if (const auto bolt = nearest<obj_nut_hole>(position)) bolt->draw_self();
}

void obj_maslo::draw_developer_overlay() const {
    draw_circle(position, 50, colours::red);
    draw_text(cat(llist.size(), " / ", clean_enough), {.size = 16}, {position});
    draw_sprite(draw_save_surf, 0, room_centre());
    for (const Vec2 point : llist) draw_circle(point, 10, colours::red);
}

}  // namespace corvantis
