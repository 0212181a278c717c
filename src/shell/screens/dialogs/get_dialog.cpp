/*
 * Fills a dialog frame according to its name: get_dialog picks the matching builder of Contents,
 * and the builder places the parts. An index selects a position from a separate table for buttons,
 * texts and pictures, so index 0 of one kind has nothing to do with index 0 of another. Every part
 * placed here goes through add, which derives its depth from the dialog's own. The spromo kind is
 * handed to another function altogether.
 */
#include "shell/screens/dialogs/get_dialog.h"

#include "localisation/lang_control.h"
#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "services/buttons/store_actions.h"
#include "services/promotion/obj_spromo_btn.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/room.h"
#include "shell/kit/windows/layout_tables.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/kit/windows/obj_dlg_pic.h"
#include "shell/kit/windows/obj_dlg_text.h"

namespace corvantis {
namespace {

void scr_yes_exit() { device().end_game(); }

class Contents {
public:
    explicit Contents(obj_dlg& dialog) : dialog(dialog) {}

    void no_inet() {
        long_button(3, TextSlot::ok, scr_ok, "spr_btn_long228");
        text(2, TextSlot::no_internet);
        picture(1, "UI/dlg/spr_dlg5_6.png", "no_inet");
    }

    void exit() {
        move_cross_to_edge();
        long_button(2, TextSlot::ok, scr_yes_exit, "spr_btn_long");
        text(1, TextSlot::exit);
    }

    void rate_us() {
        move_cross_to_edge();
        button(0, TextSlot::rate_us, scr_rate);
        long_button(1, TextSlot::leave_feedback, scr_feedback, "spr_btn_long");
        text(0, TextSlot::like_game_rate_it);
        picture(0, "UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic");
    }

    // Only its buttons lead out of it.
    void start_lang() {
        // The back key, the tap handler of scr and the cross each go, or there would be another
        // way out beside the three buttons. Nothing may use dialog.ist after this, so
        // move_cross_to_edge does not belong here.
        dialog.track_back_key = false;
        dialog.set_scale(1);
        dialog.scr->on_tap = {};
        destroy(dialog.ist);
        button(4, TextSlot::retry_download, scr_retry_download);
        button(5, TextSlot::start_en_language, scr_def_lang);
        button(6, TextSlot::select_another_language, scr_another_lang);
        text(3, TextSlot::no_internet_large);
        picture(2, "UI/dlg/spr_dlg5_6.png", "no_inet");
    }

private:
    template <class Element, class... Arguments>
    Ref<Element> add(Vec2 position, double layer, Arguments&&... arguments) {
        // The layer is subtracted from the dialog's depth: in a dialog at -100 a button gets -101,
        // a text -102 and a picture -103.
        const auto element = create_at_depth<Element>(position, dialog.depth - layer, arguments...);
        // On the map the anchor moves by the difference between half the view's width and the
        // room's centre. With a view 1200 wide and a centre at 512, start_position.x grows by 88;
        // position itself is not touched here.
        if (room() == rm_menu) element->start_position.x += game_width() / 2 - room_centre().x;
        return element;
    }

    Ref<obj_dlg_btn> button(int ind, TextSlot label, std::function<void()> use) {
        return add<obj_dlg_btn>(get_btn_pos(ind), 1, ind, spr_text(label), use);
    }

    void long_button(int ind, TextSlot label, std::function<void()> use, std::string_view cache_name) {
        // The sprite is replaced once the button exists, so it overrides whatever the button set
        // for itself on creation.
        button(ind, label, std::move(use))->set_sprite(loadSprite("UI/dlg/btn_l_size.png", cache_name));
    }

    void text(int ind, TextSlot label) { add<obj_dlg_text>(get_text_pos(ind), 2, ind, spr_text(label)); }

    void picture(int ind, std::string_view path, std::string_view cache_name) {
        add<obj_dlg_pic>(get_pic_pos(ind), 3, ind, loadSprite(path, cache_name));
    }

    // Only x changes; the cross keeps its height.
    void move_cross_to_edge() { dialog.ist->position.x = dialog.box().right; }

    obj_dlg& dialog;
};

}  // namespace

void get_dialog(obj_dlg& dialog) {
    Contents contents{dialog};
    if (dialog.name == "no_inet") contents.no_inet();
    if (dialog.name == "exit") contents.exit();
    if (dialog.name == "rate_us") contents.rate_us();
    if (dialog.name == "start_lang") contents.start_lang();
    if (dialog.name == "spromo") fill_spromo_dialog(dialog);
}

}  // namespace corvantis
