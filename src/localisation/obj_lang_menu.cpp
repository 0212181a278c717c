/*
 * Shows the current language's picture on the map and works out its place again at each step, so
 * that it follows the view's right edge.
 */
#include "localisation/obj_lang_menu.h"

#include "localisation/obj_btn_lang.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_lang_menu::on_create() {
    set_sprite(loadSprite(language_picture(global().current_mod), "spr_lang_menu"));
    mt_reach = language_reach;
    depth = -2;
}

void obj_lang_menu::on_end_step() { position.x = view().right - sprite().width() / 2 - 20; }

}  // namespace corvantis
