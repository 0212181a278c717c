/*
 * Holds the game at the age question until a birth year is confirmed. The window creates its
 * button and link, and opens the wheel over them on request; the wheel writes its result into the
 * window's age, and confirm passes that on to the advert service and analytics and asks for the
 * menu. Sound is paused from creation to confirmation.
 */
#include "services/age/obj_age_input_window.h"

#include <cmath>
#include "platform/adverts.h"
#include "platform/links.h"
#include "runtime/audio/audio.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "services/age/age_texts.h"
#include "services/age/obj_age_input_list.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/room.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

namespace {

constexpr Vec2 year_box_size{300, 200};

}  // namespace

void build_age_room() { create<obj_age_input_window>({512, 287}); }

void obj_age_input_window::on_create() {
    audio().pause_all();
    sd("AGE WINDOW");
    send_event("ads_counter", "age_gate", "age_request");
    set_sprite(builtin_sprite("spr_age_white_mask"));
    scale = age_mask_stretch;
    create_at_depth<obj_age_input_confirm>(position + Vec2{0, 140}, depth - 1);
    link = create_at_depth<obj_age_input_link>(view().top_left() + Vec2{20, 20}, depth - 1);
    link->link_init(get_age_loc_text1(AgeWindowText::privacy_link));
    // The shift needs the width of the picture that link_init has just made, so it comes after it;
    // a picture 301 wide moves by 150.
    link->position.x += std::floor(link->sprite().width() / 2);  // its left edge where the corner's margin ends
}

// At its own size, unless its lines would reach the link in the corner above, as the longer translations do on a
// screen no taller than the layout: then they are made smaller, to stay clear of it.
TextStyle obj_age_input_window::explanation_style() const {
    TextStyle style{.size = 30, .width = 800};
    if (!link) return style;

    // The text is centred, so half its height must fit: with the centre at 107 and the link ending
    // at 47 there is room for 60, and a text 140 high is held to 120.
    const double room_above = explanation_centre().y - link->box().bottom;
    if (text_size(get_age_loc_text1(AgeWindowText::explanation), style).y / 2 > room_above)
        style.height = 2 * room_above;
    return style;
}

void obj_age_input_window::on_press() {
    if (Rect::around(position, year_box_size).contains(mt_mouse)) open_wheel();
}

void obj_age_input_window::open_wheel() {
    if (exists<obj_age_input_list>()) return;

    // Two steps in front, because the button and the link are already one step in front.
    const auto wheel = create_at_depth<obj_age_input_list>(position, depth - 2);
    if (age) wheel->age_list_set_start_year(age);
}

void obj_age_input_window::confirm() {
    // Without a year the button leads to the wheel instead of out of the room.
    if (!age) return open_wheel();

    adverts().set_age(*age);
    send_event("ads_counter", "age_gate", "age_input", *age);
    send_event("ads_counter", "age_gate", "adult", *age >= Adverts::adult_age ? "true" : "false");
    audio().resume_all();
    // Only a request, carried out after this frame's end step, so the window is destroyed while
    // its own room is still current.
    room_goto(rm_menu);
    destroy();
}

void obj_age_input_window::on_draw() {
    draw_self();
    for (const double y : {-51, 50}) draw_line(position + Vec2{-80, y}, position + Vec2{78, y}, colours::black, 1, 5);

    // The phase stands still once a year is chosen; until then a pulse takes 2 pi / 0.2, about 31
    // frames.
    if (!age) blink_c += 0.2;
    draw_sprite(builtin_sprite("spr_age_select"), 0,
                {.position = position, .alpha = age ? 1 : 0.5 + 0.5 * std::sin(blink_c)});
    draw_text(get_age_loc_text1(AgeWindowText::explanation), explanation_style(),
              {.position = explanation_centre(), .tint = colours::black});
    draw_birth_year(age, position, colours::black);
}

void obj_age_input_window::on_destroy() {
    destroy_all<obj_age_input_list>();
    destroy_all<obj_age_input_confirm>();
    destroy_all<obj_age_input_link>();
}

void obj_age_input_confirm::on_create() {
    btn_auto_align = false;
    set_sprite(builtin_sprite("spr_age_button"));
}

void obj_age_input_confirm::on_action() {
    for (obj_age_input_window& window : each<obj_age_input_window>()) window.confirm();
}

void obj_age_input_confirm::on_draw() {
    draw_self();
    draw_text(get_age_loc_text1(AgeWindowText::confirm), {.size = 30, .width = 300},
              {.position = position, .scale = scale, .tint = colours::black});
}

void obj_age_input_link::on_create() { tint = rgb_to_bgr(0x6EC7FF); }

void obj_age_input_link::link_init(std::string_view text) {
    // The link owns its label's picture, so the old one is freed before it is replaced, and the
    // last one in on_destroy.
    sprite().free();
    set_sprite(_text_to_sprite(text, 20, LabelStyle::link, 300));
}

void obj_age_input_link::on_press() {
    send_event("ads_counter", "age_gate", "policy_link");
    device().open_link(links().age_gate_privacy_page());
}

}  // namespace corvantis
