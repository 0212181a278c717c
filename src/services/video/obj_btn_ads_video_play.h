#pragma once

#include "services/video/advideo.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Starts the video advert. No room that a child reaches holds one.
class obj_btn_ads_video_play : public obj_btn {
private:
    void on_create() override { set_sprite(loadSprite("menu/btn_small.png", "spr_inf_btn_open_dlg")); }
    void on_action() override { advideo_play(room()); }
};

}  // namespace corvantis
