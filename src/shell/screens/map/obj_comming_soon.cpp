/*
 * Shows a chapter's next-house picture as a button. Its action creates a preview of that chapter,
 * then replaces the preview's sprite and makes it closable.
 */
#include "shell/screens/map/obj_comming_soon.h"

#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/screens/carousel/obj_next_house.h"
#include "shell/screens/carousel/obj_prewiew.h"

namespace corvantis {

void obj_comming_soon::on_create() { set_sprite(load_next_house_picture(chapter, "spr_next_house")); }

void obj_comming_soon::on_action() {
    const auto teaser = create<obj_prewiew>({}, chapter, "spr_prewiew");
    teaser->spr = loadSprite("menu/spr_coming_big_txt.png", "spr_comming_soon");
    teaser->closable = true;
}

}  // namespace corvantis
