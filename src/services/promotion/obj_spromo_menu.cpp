/*
 * Lays the filled entries out in a row and shifts it left by one pitch at each slide. The wrap
 * alarm then carries the leftmost item to the other end, so the row goes round without end. Items
 * are drawn through a window around the strip's position, and the one at rest there can be pressed
 * to open the dialog. A repeated check rebuilds the row when the number of entries changes.
 */
#include "services/promotion/obj_spromo_menu.h"

#include "platform/promotion.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/promotion/obj_spromo_btn.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

namespace {

constexpr int slide_interval = seconds(5);
constexpr double slide_speed = 4;

}  // namespace

void obj_spromo_menu::on_create() {
    spr_border = loadSprite("spromo/spr_frame_btn.png", "spromo_btn_menu");
    build();
    set_alarm(revalidate, seconds(4));
}

void obj_spromo_menu::build() {
    // A rebuild starts here too, so the old row has to go first.
    destroy_all<obj_spromo_menu_item>();
    if (!device().online()) return destroy();

    const auto entries = promotion().strip_entries();
    entries_at_build = entries.size();
    Vec2 place = position;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A skipped entry takes no place in the row, but its index still counts for the picture's
        // name.
        if (!entries[index]) continue;
        create<obj_spromo_menu_item>(place, position, spromo_picture(*entries[index], index))->set_sprite(spr_border);
        place.x += pitch();
        set_alarm(slide, slide_interval);
    }
}

void obj_spromo_menu::on_alarm(int alarm) {
    if (alarm == slide) slide_items();
    if (alarm == revalidate) check_entries();
    if (alarm != wrap) return;
    if (const auto leftmost = nearest<obj_spromo_menu_item>({view_x() - 500, 288})) {
        // With three items at -p, 0 and p after a slide, the leftmost moves by 3p to 2p, one pitch
        // behind the last.
        leftmost->position.x += pitch() * count<obj_spromo_menu_item>();
    }
}

void obj_spromo_menu::slide_items() {
    // Set again before the test, so an open dialog only holds the row still for a turn. A single
    // item stays, having no other to take its place.
    set_alarm(slide, slide_interval);
    if (spromo_dialog() || count<obj_spromo_menu_item>() == 1) return;

    for (auto& item : each<obj_spromo_menu_item>()) item.move_to(item.position - Vec2{pitch(), 0}, slide_speed);
    // Shorter than the slide interval, so the row is whole again before the next slide.
    set_alarm(wrap, seconds(2));
}

void obj_spromo_menu::check_entries() {
    set_alarm(revalidate, seconds(3));
    if (promotion().strip_entries().size() == entries_at_build) return;

    // A wrap left over from the old row would push an item of the new one out of its place.
    cancel_alarm(wrap);
    build();
    close_spromo_dialog();
}

double obj_spromo_menu::pitch() const { return spr_border.width() + 20; }

void obj_spromo_menu::on_destroy() { destroy_all<obj_spromo_menu_item>(); }

void obj_spromo_menu_item::on_press() {
    // Items that are moving or waiting beside the window do not react.
    if (!on_path() && distance(position, strip_position) <= 5) start_pulse();
}

void obj_spromo_menu_item::on_action() {
    if (!device().online()) {
        ins_dlg("no_inet");
        return;
    }
    const auto dialog = ins_dlg("spromo");
    dialog->position = strip_position + Vec2{-65, 40};
    dialog->start_position.x = dialog->position.x - view_x();  // the map counts it from the view's edge
}

void obj_spromo_menu_item::on_draw() {
    // If the frame were 120 wide, the window would reach 80 to each side, while the next item's
    // centre lies a pitch of 140 away.
    const double reach = sprite().width() - 40;
    const Rect window{strip_position.x - reach, view().top - 20, strip_position.x + reach, view().bottom};
    const ShaderScope clip{shd_rectCutOutSmooth{window, 20}};
    if (spr_icon) {
        const Vec2 inside = scaled(sprite().size() - Vec2{20, 20}, scale);
        // Each axis has its own scale, so the picture fills the frame whatever its proportions.
        // For 100 units inside and a picture 200 wide, that is 0.5 - 0.02 = 0.48, or 96 units.
        const Vec2 fit{inside.x / spr_icon.width() - 0.02, inside.y / spr_icon.height() - 0.02};
        draw_sprite(spr_icon, 0, {position, fit});
    }
    draw_self();
}

void obj_spromo_menu_item::on_destroy() {
    obj_btn::on_destroy();
    if (spr_icon != spr_gear()) spr_icon.free();
}

}  // namespace corvantis
