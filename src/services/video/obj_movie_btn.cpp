/*
 * A press makes the player leave with the button's own end type, which goes into its exit event,
 * and then removes the curtains.
 */
#include "services/video/obj_movie_btn.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/video/obj_movie_player.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {

void obj_movie_btn::on_action() {
    for (obj_movie_player& player : each<obj_movie_player>()) player.exit(event_type_for_metrics);
    destroy_all<Curtain>();
}

void obj_movie_close_btn::on_create() { sd("close create"); }

void obj_movie_close_btn::on_draw() {
    // The disc comes first, so that the button's picture lies on top.
    draw_disc(position, 16, make_colour(128, 128, 128));
    draw_self();
}

}  // namespace corvantis
