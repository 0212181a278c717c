/*
 * Answers the developer's shortcut keys and draws the pointer's coordinates and the names of the
 * sounds in the global list. Changing the language renders the label sprites anew, so dialogs that
 * are already open are given the new sprite of the same slot.
 */
#include "devtools/developer_keys.h"

#include "devtools/developer_drawing.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/kit/windows/obj_dlg_text.h"
#include "shell/screens/start/shared_labels.h"

namespace corvantis {
namespace {

constexpr std::string_view language_cycle[] = {"fa", "ru", "es", "hi", "id", "tr", "ar", "de", "vi", "fr",
                                               "it", "pl", "pt", "th", "zh", "uk", "nl", "fa", "ro"};

// The slots from here on are the parent corner's.
constexpr auto first_cycled_slot = TextSlot::privacy_pol;

void switch_sound_on() {
    // Sets the running state and the stored settings together, so that the two agree.
    global().music = global().sound = true;
    setting().set("music", 1);
    setting().set("sound", 1);
}

void draw_coordinates() {
    const Vec2 mouse = mouse_position();
    draw_text_outline_t(mouse, cat("x:", mouse.x, "#y:", mouse.y), colours::white, colours::black, 0.6, 0);
}

void draw_sound_log() {
    // The field scene empties the list itself, at each of its steps.
    if (room() != rm_action_lvl)
        std::erase_if(global().sound_list, [](Sound sound) { return !audio().is_playing(sound); });

    Vec2 place{room_centre().x - 150, 100};
    for (const Sound sound : global().sound_list) {
        draw_label(place, sound_asset(sound).name, colours::black, anchors::top_left);
        place.y += 30;
    }
}

}  // namespace

void DeveloperKeys::on_create() {
    // Lets the object outlive room changes, so creating it in rm_start is enough.
    persistent = true;
    depth = -200;
}

void DeveloperKeys::on_key_press(Key key) {
    if (key == Key::end) showCoords = !showCoords;
    if (key == Key::keypad_minus) switch_to_next_language();
    if (key == character_key('M')) switch_sound_on();
    // The keys above work in the start room too; those below change the room and do not.
    if (room() == rm_start) return;

    if (key == character_key('J') && room() != cheat_room) room_goto_ext(cheat_room, Transition::fade, Sprites::clear);
    if (key == Key::page_up && room() != rm_pause) {
        // Entering the same room again has it built anew for the raised stage number.
        ++global().cur_stage;
        room_goto_ext(room(), Transition::slide, Sprites::clear);
    }
}

void DeveloperKeys::switch_to_next_language() {
    // The first press takes entry 0. The cycle has 19 entries, so the twentieth press takes 19 %
    // 19 = 0 and starts over.
    global().current_mod = language_cycle[num_l++ % std::size(language_cycle)];
    // Copied before the labels are replaced, since the old sprites are what tells which slot a
    // dialog's label came from.
    const auto old_labels = global().spr_text;
    oru_scr_change_loc();
    render_shared_labels(first_cycled_slot);

    const auto renewed = [&](Sprite label) {
        const auto* slot = std::ranges::find(old_labels, label);
        // A label found at place 7 of the old list becomes entry 7 of the new one; a sprite that
        // is not in the list is kept.
        return slot == old_labels.end() ? label : global().spr_text[slot - old_labels.begin()];
    };
    for (obj_dlg_btn& button : each<obj_dlg_btn>()) button.spr = renewed(button.spr);
    for (obj_dlg_text& text : each<obj_dlg_text>()) text.set_sprite(renewed(text.sprite()));
}

void DeveloperKeys::on_draw_end() {
    if (showCoords) draw_coordinates();
    draw_sound_log();
}

}  // namespace corvantis
