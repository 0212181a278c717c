/*
 * Fills the strip's dialog with a button for each entry that has a slot, and finds or closes that
 * dialog by its name. A button closes the dialog before it opens the game's link or, offline, the
 * dialog about the connection.
 */
#include "services/promotion/obj_spromo_btn.h"

#include <array>
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void fill_spromo_dialog(obj_dlg& dialog) {
    dialog.set_sprite(loadSprite("spromo/spr_frame_btn2.png", "spr_spromo_bg"));
    if (dialog.ist) {
        dialog.ist->position = dialog.position + Vec2{150, -45};
        dialog.ist->set_sprite(loadSprite("spromo/spr_cros_btn2.png", "spromo_close_btn"));
    }

    // The first entry stands in the middle, the second to its left and the third to its right. An
    // empty entry leaves its slot bare: if the second is empty, the third still goes to 80.
    constexpr std::array<Vec2, 3> slots{{{-10, -10}, {-95, -10}, {80, -10}}};
    const auto entries = promotion().strip_entries();
    for (std::size_t index = 0; index < std::min(entries.size(), slots.size()); ++index) {
        if (const auto& entry = entries[index]) {
            create_at_depth<obj_spromo_btn>(dialog.position + slots[index], dialog.depth - 1, entry->link,
                                            spromo_picture(*entry, index));
        }
    }
}

Ref<obj_dlg> spromo_dialog() {
    return first<obj_dlg>([](const obj_dlg& dialog) { return dialog.name == "spromo"; });
}

void close_spromo_dialog() {
    if (const auto dialog = spromo_dialog()) dialog->close();
}

Sprite spromo_picture(const Promo& entry, std::size_t index) {
    // The cache name follows the place in the list, so index 2 is "spromo_img_2" for the strip and
    // the dialog alike. Callers must pass the list index, not a count of the filled entries.
    return loadSprite(entry.picture, cat("spromo_img_", index));
}

void obj_spromo_btn::on_create() { set_sprite(loadSprite("spromo/spr_frame_moreapps.png", "napalm")); }

void obj_spromo_btn::on_action() {
    close_spromo_dialog();
    if (device().online()) {
        device().open_link(url);
    } else {
        ins_dlg("no_inet");
    }
}

void obj_spromo_btn::on_draw() {
    // Drawn before the frame and 14 units smaller each way, so the frame covers its edges.
    draw_sprite_stretched(spr_icon, 0,
                          Rect::around(position - Vec2{2, 2}, scaled(sprite().size(), scale) - Vec2{14, 14}));
    draw_self();
}

}  // namespace corvantis
