/*
 * Plays one skeleton scene from arriving through waiting to leaving, and opens the entry's link
 * when pressed. The alarm set for the entry's life starts the leaving animation, whose end
 * destroys the instance. Destruction frees the picture and tells the controls when to offer the
 * next icon, which keeps the cycle going.
 */
#include "services/promotion/obj_ipromo.h"

#include <algorithm>
#include <array>
#include "platform/links.h"
#include "platform/outside_services.h"
#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "services/promotion/obj_ipromo_control.h"
#include "shell/kit/display/assign_icon.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {

namespace {

struct Scene {
    std::string_view file;
    std::string_view cache_name;
    double drop = 0;
};

constexpr std::array<Scene, 3> scenes{{
    {"promo/bush.json", "promo_anim_1"},
    {"promo/podyemnik.json", "promo_anim_2", 10},
    {"promo/yashik.json", "promo_anim_3"},
}};

constexpr std::string_view arriving = "0_action_0";
constexpr std::string_view waiting = "0_action_0_";
constexpr std::string_view leaving = "0_action_1";

constexpr double depth_of_houses = -10;

// The shop game's playable advert needs more than this icon can show.
bool is_playable_shop_advert(const Promo& entry) {
    return entry.playable &&
           std::ranges::count(outside_services().settings().mercavia_packages, package_of(entry.link)) > 0;
}

}  // namespace

void obj_ipromo::on_create() {
    // The scene comes first, because set_icon() hangs the picture on the skeleton that it loads.
    set_scene();
    entry.link = links().promo_placeholder();
    if (!on_desktop()) {
        const auto offered = promotion().next_icon();
        if (offered) entry = *offered;
        // The offer is copied into entry before this test, so a refused advert's own pause still
        // counts when on_destroy() schedules the next try.
        if (!offered || is_playable_shop_advert(entry)) return destroy();
        spr_asset = set_icon(*this, entry.picture);
    }
    set_alarm(leave, seconds(entry.life));
}

void obj_ipromo::set_scene() {
    // The turn may grow without limit: turn 4 gives 4 % 3 = 1, the scene with a drop of 10.
    const Scene& scene = scenes.at(turn % scenes.size());
    depth = depth_of_houses;
    set_scale(0.75);
    position.y += scene.drop;
    set_sprite(loadSprite(scene.file, scene.cache_name));
    skeleton().play(arriving);
}

void obj_ipromo::on_alarm(int /*alarm*/) { skeleton().play(leaving); }

void obj_ipromo::on_animation_end() {
    if (skeleton().playing(leaving)) return destroy();
    // Reached after arriving and after each round of waiting, so the waiting animation repeats
    // until the alarm.
    skeleton().play(waiting);
}

void obj_ipromo::on_press() { device().open_link(entry.link); }

void obj_ipromo::on_end_step() { fix_pos(*this); }

void obj_ipromo::on_destroy() {
    spr_asset.free();
    for (obj_ipromo_control& control : each<obj_ipromo_control>()) control.offer_after(seconds(entry.pause));
}

}  // namespace corvantis
