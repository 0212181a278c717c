/*
 * Opens a pop-up in two stages: on_create places the frame, dimmer and cross at zero opacity, and
 * the fill alarm then shows them and lets the DialogBuilder add the contents. Closing is refused
 * while the curtain holds dialogs. Destruction also takes the elements in front of the dialog.
 */
#include "shell/kit/windows/obj_dlg.h"

#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/room.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {
namespace {

// Only the curtains are further in front.
constexpr double front_most_depth = -1000000;

}  // namespace

void obj_dlg::on_create() {
    min_depth();
    // Smaller depths are further forward, so the larger value is the limit. This must be settled
    // before open, which derives the depths of the dimmer and the cross from it.
    depth = std::max(depth, front_most_depth);
    // The cross's destruction enables every button again, this one included.
    for (PauseButton& button : each<PauseButton>()) button.mt_enable = false;

    use_dialog_frame();
    position = room_centre();
    set_scale(0.9);
    // The cross is placed from the box, so the frame, position and scale have to be set by now.
    open({box().right - 22, box().top + 60});
    ist->gg = true;

    set_opacity(0);
    set_alarm(fill, 3);
    if (room() == rm_menu) {
        start_position = {game_width() / 2, 288};
        position.y = start_position.y;
    }
}

void obj_dlg::on_alarm(int alarm) {
    if (alarm != fill) return;

    set_opacity(1);
    if (const auto builder = first<DialogBuilder>()) builder->get_dialog(*this);
}

void obj_dlg::set_opacity(double opacity) {
    // Every window's, so that no cross shows on the dimmed screen before the dialog does. The dimming comes at once.
    alpha = opacity;
    for (obj_btn_close& cross : each<obj_btn_close>()) cross.alpha = opacity;
    for (obj_screen_locker& dimmer : each<obj_screen_locker>()) dimmer.alpha = opacity;
}

void obj_dlg::on_end_step() { fix_pos(*this); }

void obj_dlg::close() {
    if (!curtain_holds_dialogs()) destroy();
}

void obj_dlg::on_destroy() {
    ModalWindow::on_destroy();
    for (DialogElement& element : each<DialogElement>()) {
        // Elements at a greater depth belong behind this dialog and survive, so closing the front
        // one of two leaves the other's contents alone.
        if (auto& instance = dynamic_cast<Instance&>(element); instance.depth < depth) instance.destroy();
    }
}

void obj_dlg::toast(std::string text) {
    // The running alarm is the only record of the last text; one that comes too early is dropped,
    // not queued.
    if (alarm_running(toast_pause)) return;

    device().toast(std::move(text));
    set_alarm(toast_pause, seconds(3));
}

Ref<obj_dlg> ins_dlg(std::string name) { return create<obj_dlg>(room_centre(), std::move(name)); }

void scr_ok() {
    for (obj_dlg& dialog : each<obj_dlg>()) dialog.close();
}

void scr_no_exit() { scr_ok(); }

}  // namespace corvantis
