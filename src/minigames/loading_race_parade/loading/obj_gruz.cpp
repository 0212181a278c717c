#include "minigames/loading_race_parade/loading/obj_gruz.h"

#include "minigames/loading_race_parade/loading/glide_home.h"
#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/loading/obj_load.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr double pallet_top = 540;
constexpr double lowest_y = 490;
constexpr double slack_sling = 170;
constexpr double settling_speed = 10;
constexpr double emptied_frame = 79;
constexpr double fade_out = 0.1;

}  // namespace

void obj_gruz::on_create() {
    load_picture();
    position.y -= std::max(0.0, box().bottom - pallet_top);
    start_position = position;
}

void obj_gruz::load_picture() {
    std::string file = cat(cargo.name, ".png");
    if (cargo.name.starts_with("box_manure_")) file = "box.json";
    if (cargo.name == "bag_1") {
        file = "bag.json";
        set_scale(0.8);
    }
    set_sprite(loadSprite("game_load/load_gruz/" + file, cat("load_gruz_spr", cargo.name)));
    if (skeleton()) skeleton().play("idle");
}

Vec2 obj_gruz::drop_point() const { return yard->vehicle().point.at(gruz_idd); }

void obj_gruz::hang_on(Instance& crane_hook) {
    hook = crane_hook;
    depth = crane_hook.depth;
}

void obj_gruz::place() {
    in_position = true;
    hook = {};
    if (!cargo.animated) depth = yard->vehicle().depth - 1;
    snd(Sound::snap_in);
    move_to(drop_point(), settling_speed);
    yard->item_placed();
}

void obj_gruz::leave() {
    visible = false;
    leaving = true;
}

void obj_gruz::on_step() {
    if (leaving) {
        position.x = std::lerp(position.x, 2500, 0.3);
    } else if (in_position) {
        settle();
    } else if (hook) {
        position = {hook->position.x, std::lerp(position.y, hook->position.y + slack_sling, 0.9)};
    } else {
        glide_home(*this);
    }
}

void obj_gruz::settle() {
    // What is poured out must fall behind the vehicle's side.
    if (frame() >= 5 && frame() <= 8) depth = yard->vehicle().depth + 2;
    if (!emptied) return;

    alpha -= fade_out;
    if (reached(fade_out, alpha)) destroy();
}

void obj_gruz::on_path_end() {
    if (yard->vehicle().ts.stowage != Stowage::anim_gruz) return destroy();

    snd(Sound::cargo_unpacked);
    skeleton().play("action");
}

void obj_gruz::on_animation_end() {
    if (!skeleton().playing("action")) return;

    frame_speed = 0;
    set_frame(emptied_frame);
    emptied = true;
}

void obj_gruz::on_end_step() {
    if (hook) position.y = std::max(position.y, hook->position.y + shortest_sling);
    position.y = std::min(position.y, lowest_y);
}

void obj_gruz::on_destroy() { yard->vehicle().stow(cargo.name, gruz_idd); }

}  // namespace corvantis
