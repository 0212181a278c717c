#pragma once

#include "services/gate/gated_button.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {

// Leads from the map to the parent corner.
class obj_btnParental : public GatedButton {
public:
    obj_btnParental() : GatedButton("btn_parental", rm_parental) {}

private:
    void on_create() override { set_sprite(builtin_sprite("spr_btnParental")); }
    void on_end_step() override { fix_pos(*this); }
};

}  // namespace corvantis
