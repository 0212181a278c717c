/*
 * Turns the sizes reported during a download into a fraction and draws it as a filling strip,
 * which shows only between start() and stop().
 */
#include "localisation/download_bar.h"

#include <algorithm>
#include "runtime/graphics/draw.h"
#include "runtime/world/async.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void DownloadBar::start() {
    load = true;
    done = 0;
    spr_bar = loadSprite("lang/progress_full.png", "spr_bar");
    spr_bar_back = loadSprite("lang/progress_empty.png", "spr_back");
}

void DownloadBar::update(const AsyncEvent& answer) {
    const double dl = answer.number("downloaded_size");
    const double dl_size = answer.number("total_size");
    // 30 of 120 gives 0.25. A count above its total is held at 1, and a total of zero is not
    // divided by.
    done = dl > 0 && dl_size > 0 ? std::min(dl / dl_size, 1.0) : 0;  // also where a size is not a number
}

void DownloadBar::draw() const {
    if (!load) return;

    constexpr Vec2 centre{512, 288};
    draw_sprite(spr_bar_back, 0, centre);
    draw_sprite_part(spr_bar, 0, {0, 0, spr_bar_back.width() * done, spr_bar.height()},
                     {centre - spr_bar.size() / 2 + Vec2{0, 20}});
}

}  // namespace corvantis
