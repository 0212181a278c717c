/*
 * Leads from the logo to the first room through a chain of alarms. On a device two things must
 * have happened, in either order: the logo has ended and the assets are ready; whichever comes
 * second calls create_run_long_objects(). That sets the alarm for create_mediation(), which sets
 * the one for enter_first_room(). The desktop skips the logo and does it all in on_create().
 */
#include "shell/screens/start/obj_start.h"

#include "localisation/languages.h"
#include "platform/outside_services.h"
#include "platform/promotion.h"
#include "platform/remote_assets.h"
#include "runtime/base/random.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/adverts/mediation.h"
#include "services/age/obj_age_input_controller.h"
#include "services/analytics/send_event.h"
#include "services/parent_corner/parent_corner.h"
#include "services/promotion/obj_SPromo.h"
#include "services/promotion/obj_ipromo_control.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/maths.h"
#include "shell/kit/touch/obj_mtPool.h"
#include "shell/screens/obj_bg.h"
#include "shell/screens/start/Billing.h"

namespace corvantis {
namespace {

constexpr int short_wait = 10;
constexpr int first_start_wait = seconds(3);
constexpr std::string_view first_start_marker = "first_start.txt";

void startupset() {
    randomize();
    register_sounds();
    const Settings& settings = outside_services().settings();
    playADS_init(device().platform() == Platform::ios ? settings.ios_playable_games : settings.android_playable_games,
                 1, 2, 10);
    get_setting();
}

}  // namespace

void obj_start::on_create() {
    startupset();
    create_at_depth<obj_age_input_controller>({}, 0);
    send_event("before_menu", "logo_start");
    // Only Android has to wait for the answer that its assets are copied; elsewhere on_async()
    // returns at once.
    assets_init = device().platform() != Platform::android;

    if (on_desktop()) {
        create_run_long_objects();
        create_mediation();
        // Replaces the longer wait that create_mediation() has just set.
        set_alarm(leave, 1);
    } else {
        audio().play(Sound::snd_start_logo);
        set_sprite(Sprite::load("sprites/spr_logo.json"));
        // Only on_animation_end() sets logo_over, so something has to end even without the
        // picture, or the start would never go on.
        if (!sprite()) skeleton().play("logo");  // which ends at once
    }
}

void obj_start::on_async(const AsyncEvent& answer) {
    if (answer.id() != RemoteAssets::copied_answer_id || assets_init) return;

    assets_init = true;
    // The marker file tells the first start from later ones. It must be looked up before
    // create_run_long_objects(), which picks its wait by start_optimize.
    if (!files().data_exists(first_start_marker)) {
        start_optimize = true;
        files().write_data(first_start_marker, "kek");
    }
    if (logo_over) create_run_long_objects();
}

void obj_start::on_animation_end() {
    // A second end of the animation must not make the objects twice.
    if (std::exchange(logo_over, true)) return;

    stop_on_last_frame();
    if (assets_init) create_run_long_objects();
}

void obj_start::create_run_long_objects() {
    create<Billing>({1, 1});
    create<obj_mtPool>({1, 1});
    create<obj_bg>({1, 1});
    create<obj_SPromo>({1, 1});
    create<obj_ipromo_control>({1, 1});
    create<ParentCorner>({1, 1});
    set_alarm(start_adverts, start_optimize ? first_start_wait : short_wait);
}

void obj_start::create_mediation() {
    // The long wait holds only on a first start whose remote settings have not come yet; on_draw()
    // cuts it short when they do.
    set_alarm(leave, start_optimize && !global().remote_init ? first_start_wait : short_wait);
    create<mediation>({1, 1});
    send_event("before_menu", "logo_finish");
}

void obj_start::on_alarm(int alarm) { alarm == leave ? enter_first_room() : create_mediation(); }

void obj_start::on_draw() {
    draw_clear(colours::white);
    draw_self();
    // The bound keeps this from setting the alarm anew at each draw: with 10 left it drops to 1,
    // and then the test fails and the alarm can run out.
    if (global().remote_init && logo_over && alarm_left(leave) > 2) set_alarm(leave, 1);
}

void obj_start::enter_first_room() {
    sprite().free();
    // A chosen language whose voice is not ready sends the player to the language room again, just
    // as no choice does.
    global().update_lang = language_chosen() && !voice_ready(global().current_mod);
    const bool needs_language = global().update_lang || !language_chosen();
    room_goto_ext(needs_language ? rm_langSel : rm_menu, Transition::fade, Sprites::clear);
}

}  // namespace corvantis
