#pragma once

#include <string_view>

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A small card over a turning sun that suggests another house. A tap opens that house's preview.
class obj_next_house : public obj_btn {
public:
    obj_next_house(int chapter, Sprite picture) : chapter(chapter), spr(picture) {}

    const int chapter;

private:
    enum Alarm { leave_parade = 4 };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_action() override;
    void on_draw() override;
    void on_destroy() override;

    Sprite spr;
};

Sprite load_next_house_picture(int house, std::string_view cache_name);

// After a parade, opens the preview of the house that a card suggests, once.
void scr_show_prew();

}  // namespace corvantis
