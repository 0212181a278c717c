#pragma once

#include <cstddef>
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// The promotion strip: a row of our other games that slides past a window one picture wide.
class obj_spromo_menu : public Instance {
private:
    enum Alarm { slide, wrap, revalidate };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_destroy() override;

    void build();
    void slide_items();
    void check_entries();
    double pitch() const;

    Sprite spr_border;
    std::size_t entries_at_build = 0;  // empty ones included
};

class obj_spromo_menu_item : public obj_btn {
public:
    obj_spromo_menu_item(Vec2 strip_position, Sprite icon) : strip_position(strip_position), spr_icon(icon) {}

private:
    void on_press() override;
    void on_action() override;
    void on_draw() override;
    void on_destroy() override;

    Vec2 strip_position;
    Sprite spr_icon;  // its own
};

}  // namespace corvantis
