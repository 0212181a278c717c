/*
 * Runs the blow-gun that clears dirt from the engine and sends the loose litter flying. Pressing
 * it starts the jet and the hiss, and the dirt spots strike out their points wherever its mask,
 * which takes in the jet, passes over them. The litter does not count as dirt and flies when the
 * gun crosses fixed lines. When the dirt is gone and the far litter has been blown, an alarm sends
 * the gun off, and the end of its path finishes the task.
 */
#include "minigames/action_wash_service/service/cleaning/obj_service_pistole.h"

#include <utility>

#include "minigames/action_wash_service/service/cleaning/obj_maslo.h"
#include "minigames/action_wash_service/service/cleaning/spot_places.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_help.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/held_tools.h"
#include "platform/adverts.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr int dirt_spots = 4;
constexpr Vec2 hose_end{1024, 1024};
constexpr double gun_scale = 0.3;

// The litter flies when the gun has come this far left.
constexpr double near_litter_x = 870;
constexpr double far_litter_x = 400;

// It reaches to where the jet lands, so that the dirt that counts as gone is the dirt that is seen to go.
constexpr Rect gun_and_jet{-240 / gun_scale, -60 / gun_scale, 90 / gun_scale, 70 / gun_scale};

Sprite air_skeleton() { return service_skeleton("air", "anim_air"); }

}  // namespace

void obj_service_pistole::on_create() {
    depth = -1005;
    set_sprite(builtin_sprite("spr_pistole"));
    set_scale(gun_scale);
    // The mask is given in unscaled units: -240 / 0.3 is -800, which the gun's scale brings back
    // to 240 on the screen.
    set_mask(gun_and_jet);
    hose = create<obj_hose_wash>(position, *this, hose_end);
    my_anim_id = create_at_depth<obj_anim>(position, depth, *this, air_skeleton(), "air");
    my_anim_id->mode = "air";
    my_anim_id->set_scale(1.8);
    my_anim_id->visible = false;
    service().introduce_task();
}

// The puffs lie at -3, just in front of the dirt at -2. Each waits in an idle animation, and the
// gun as their owner is told when their action ends.
void obj_service_pistole::strew_litter() {
    near_litter.puff = create_at_depth<obj_anim>({520, 280}, -3, *this, air_skeleton(), "idle_2");
    near_litter.puff->mode = "static_2";
    far_litter.puff = create_at_depth<obj_anim>({485, 200}, -3, *this, air_skeleton(), "idle_1");
    far_litter.puff->mode = "static_1";
}

void obj_service_pistole::Litter::blow(std::string_view animation) {
    // The flag stays set after the puff has been destroyed, so a later pass of the gun does not
    // touch it again.
    if (!std::exchange(blown, true)) puff->skeleton().play(animation);
}

// The jet has the same owner but plays "air", which is no action and raises no event, so whatever
// is not the far litter's event is the near one's.
void obj_service_pistole::on_user_event(int event) {
    (event == obj_anim::action_1_ended ? far_litter : near_litter).puff->destroy();
}

// Once the dirt is gone there is nothing left to show, though the gun may not yet have blown the litter away.
bool obj_service_pistole::occupied() const { return md || busy || alarm_running(leave) || !exists<obj_maslo>(); }

void obj_service_pistole::give_hint(HintMode mode) { create<service_help>(position, *this, Vec2{-400, -150}, mode); }

void obj_service_pistole::on_ride_start(HintMode mode) {
    if (mode == HintMode::demonstration) start_blowing();
}

void obj_service_pistole::start_blowing() {
    my_anim_id->visible = true;
    // Without the test a second loop would replace the first one's handle, and stop_blowing()
    // could no longer silence it.
    if (!soap_s.is_playing()) soap_s = snd(Sound::service_air, Play::looped);
}

void obj_service_pistole::stop_blowing() {
    my_anim_id->visible = false;
    soap_s.stop();
}

void obj_service_pistole::on_press() {
    if (busy || on_path()) return;

    destroy_all<service_help>();
    grab();
    start_blowing();
}

void obj_service_pistole::on_release() {
    if (!md || exists<service_help>()) return;

    md = false;
    snd(Sound::put_down);
    stop_blowing();
    for (obj_maslo& spot : each<obj_maslo>()) spot.last_snapshot_in(1);
    service().child_tried();
    service().put_off_hint();
}

void obj_service_pistole::on_step() {
    if (busy) return;
    // The alarm is set only when none is running, or every step would push the departure back by
    // another 1.5 seconds.
    if (!exists<obj_maslo>() && far_litter.blown && !alarm_running(leave)) set_alarm(leave, seconds(1.5));
    if (!md) return glide_to(start_position);

    follow_finger();
    // Both lines are tested on each step, so a quick drag that lands at 390 sets off both puffs at
    // once.
    if (position.x <= far_litter_x) far_litter.blow("action_1");
    if (position.x <= near_litter_x) near_litter.blow("action_2");
}

void obj_service_pistole::on_end_step() {
    if (md) {
        // The picture's bounds are used rather than box(), whose mask includes the jet and would
        // hold the gun back from the left edge.
        keep_in_view(*this, with_left_slack(bounds_of(sprite().bounds())));
        if (adverts().banner_on_display()) keep_off_banner(*this, banner_by_service());
        keep_off_pause_button(*this);
    }
    // Placed after the gun has been kept in view, so the jet does not lag behind it. A picture 400
    // wide puts the jet 400 * 0.3 / 2 + 20 = 80 to the left.
    my_anim_id->position = position - Vec2{sprite().width() * gun_scale / 2 + 20, 10};
}

void obj_service_pistole::on_alarm(int) {
    busy = true;
    md = false;
    stop_blowing();
    move_to(position + Vec2{2000, 0}, 50);
}

void obj_service_pistole::on_path_end() {
    if (!busy) return;

    destroy();
    // Saved while the dirt is still the running task, as task_done() may move on to another.
    service().save_tutorial();
    report_task_end("clean_engine", help_cnt);
    service().task_done();
}

void obj_service_pistole::on_draw() {
    // The hose goes first and the arm last, so the gun covers the hose's end and the arm covers
    // the gun.
    hose->draw_hose();
    draw_self();
    draw_sprite(service_picture("blowgun_arm", "blowgun_arm"), 0, {position + Vec2{-35, 10}, scale});
}

void set_up_engine_dirt() {
    const auto gun = create<obj_service_pistole>(right_tool_home);
    for (int i = 0; i < dirt_spots; ++i) {
        // Pictures are numbered from 1 and places from 0, so place 0 gets "dirt_1".
        const Sprite picture = service_picture(cat("dirt_", i + 1), cat("dirt_spr_", i + 1));
        create<obj_maslo>(get_dirt_poz(i), obj_maslo::Kind::dirt, i, gun, picture, 1);
    }
    gun->strew_litter();
}

}  // namespace corvantis
