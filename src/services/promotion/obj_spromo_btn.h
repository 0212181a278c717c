#pragma once

#include <cstddef>
#include <string>
#include "platform/promotion.h"
#include "shell/kit/windows/obj_btn.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

// One of our other games in the strip's dialog. It opens that game's page in the store.
class obj_spromo_btn : public obj_btn, public DialogElement {
public:
    obj_spromo_btn(std::string url, Sprite icon) : url(std::move(url)), spr_icon(icon) {}

private:
    void on_create() override;
    void on_action() override;
    void on_draw() override;

    std::string url;
    Sprite spr_icon;  // shared with the strip
};

// The contents of the dialog "spromo": the first three entries.
void fill_spromo_dialog(obj_dlg& dialog);

Ref<obj_dlg> spromo_dialog();  // empty unless it is open
void close_spromo_dialog();

// The picture of the entry at that place in the list.
Sprite spromo_picture(const Promo& entry, std::size_t index);

}  // namespace corvantis
