/*
 * Shows a house's picture in a modal window and leads on to its puzzle. offer starts the spoken
 * name and arms the tap; a tap, or the end of the name if asked for, then goes through on_press,
 * which picks the stage and changes room.
 */
#include "shell/screens/carousel/obj_prewiew.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/carousel/next_house_host.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {

void obj_prewiew::on_create() {
    // Outside the endless parade and the stage menu, the cross, the dimmer and the back key all
    // end in a close that does nothing.
    closable = global().infinity_parade || room() == rm_menu_stage;
    position = room_centre();
    depth = -500;
    use_dialog_frame();
    // The cross is placed from the shared frame's box, before the house's picture replaces the
    // frame below.
    open({box().right + 20, box().top + 55});

    const std::string house = get_name_chapter(name);
    set_sprite(loadSprite(cat("menu/", house, "/spr_coming_big_", house, ".png"), cache_name));
}

void obj_prewiew::offer(Start start) {
    const Callback when_spoken = start == Start::after_its_name ? Callback{*this, name_spoken} : Callback{};
    sound = snd_lfplay("gc_" + get_name_chapter(name), when_spoken);
    click = true;
}

void obj_prewiew::report(std::string_view action) const {
    send_event(cat(global().cur_chapter, "_menu_stage"), cat("next_preview_", name), action);
}

// The spoken name takes the same path as a tap, so a disarmed preview does not start from it
// either.
void obj_prewiew::on_user_event(int event) { event == name_spoken ? on_press() : ModalWindow::on_user_event(event); }

void obj_prewiew::on_press() {
    // The parade hears of the press even when the preview is disarmed or a win window blocks the
    // start.
    if (const auto parade = first<NextHouseHost>()) parade->on_preview_pressed();
    if (!click || exists<obj_win_end>()) return;

    snd(Sound::button_click);
    // The event is named after the current house, so it has to go out before cur_chapter changes.
    report("goto_next");
    global().cur_chapter = name;
    // A completed house starts again from stage 0; another goes on at its progress.
    global().cur_stage = house_complete(name) ? 0 : get_progress(name);
    room_goto_ext(rm_puzzle, Transition::slide, Sprites::clear);
}

void obj_prewiew::close() {
    if (!closable) return;

    // Two can be open at once, one opened from the card and one after the grown-ups' gate: both go.
    destroy_all<obj_prewiew>();
    if (click) report("close");
}

void obj_prewiew::on_draw() {
    draw_self();
    draw_sprite(spr, 0, position);
}

void obj_prewiew::on_destroy() {
    ModalWindow::on_destroy();
    // The name stops being spoken when its window goes.
    corvantis::destroy(sound);
    spr.free();
}

}  // namespace corvantis
