#pragma once

#include "services/gate/gated_button.h"

namespace corvantis {

// Shows the current language on the map, and leads to the language room.
class obj_lang_menu : public GatedButton {
public:
    obj_lang_menu() : GatedButton("btn_lang_menu", rm_langSel) {}

private:
    void on_create() override;
    void on_end_step() override;
};

}  // namespace corvantis
