#include "shell/kit/windows/curtain.h"

#include "runtime/world/queries.h"

namespace corvantis {

void Curtain::on_create() {
    persistent = true;
    // Not from the sprite cache, which is cleared behind the curtain.
    set_sprite(Sprite::load(animation()));
}

void Curtain::on_draw() {
    position = camera().centre();
    draw_self();
}

void Curtain::on_destroy() { sprite().free(); }

bool curtain_holds_dialogs() { return exists<Curtain>(&Curtain::holds_dialogs); }

}  // namespace corvantis
