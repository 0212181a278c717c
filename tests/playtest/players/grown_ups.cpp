#include "localisation/obj_btn_lang.h"
#include "playtest/players/players.h"
#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "services/age/obj_age_input_list.h"
#include "services/age/obj_age_input_window.h"
#include "shell/kit/windows/obj_dlg_btn.h"

namespace corvantis {

// Waits for a download; otherwise takes the first language, which is the current or the suggested one.
void play_language_room(Child& child) {
    if (exists<obj_dlg>()) {
        // The middle button is "ok", or "start en language".
        if (const auto button = nearest<obj_dlg_btn>(room_centre())) child.game.tap(button->position);
    } else if (const auto language = first<obj_btn_lang>()) {
        child.game.tap(language->position);
    }
}

// Opens the wheel, turns it by a row, and confirms.
void play_age_room(Child& child) {
    const auto wheel = first<obj_age_input_list>();
    if (!wheel) return child.game.tap(first<obj_age_input_confirm>()->position);

    child.game.tap(wheel->position + Vec2{0, YearWheel::space});
    child.game.step(seconds(1));
    const auto ok =
        first<obj_age_input_btn>([](const auto& button) { return button.type == obj_age_input_btn::Type::ok; });
    if (ok) child.game.tap(ok->position);
}

void close_interstitial(Child& child, const Rect& cross) {
    child.game.tap(camera().top_left() + cross.centre() * (camera().width() / device().gui_size().x));
}

}  // namespace corvantis
