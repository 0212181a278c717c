/*
 * Drives the engine service from building the bay to ending the stage. A list holds the current
 * task's name and what follows it; starting a task runs the set-up from its table row, and the
 * tools report back through service() when they are finished. That either starts the next task or
 * sets the alarm for the praise. The praise ends by its spoken phrase or by an overdue alarm, and
 * both lead to an ending that takes effect once.
 */
#include "minigames/action_wash_service/service/obj_service_front_controll.h"

#include <algorithm>
#include <utility>

#include "minigames/action_wash_service/service/antifreeze/obj_cap.h"
#include "minigames/action_wash_service/service/antifreeze/obj_stolbik.h"
#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "minigames/action_wash_service/service/obj_service_ts.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/vehicle.h"
#include "minigames/common/wash_room.h"
#include "runtime/base/strings.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/obj_empty.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/obj_bg.h"

namespace corvantis {
namespace {

constexpr double corner_radius = 270;

void draw_developer_texts() {
    const auto write = [](const std::string& text, Vec2 place) {
        draw_text(text, {.size = 16}, {.position = place, .tint = colours::red}, anchors::top_left);
    };
    write("h - go to main dev menu", {690, 50});
    write(cat("mause_x: ", mouse_position().x, " mouse_y:", mouse_position().y), {300, 50});
    draw_rectangle({0, 0, view_x() + 320, 40}, colours::red);
}

}  // namespace

void obj_service_front_controll::on_create() {
    MiniGame::on_create();
    report_level("enter");
    build_engine_bay();
    // The first name has to be one that task_named() knows, since the result is used without a
    // test.
    start_task(*task_named(instrument_type.front()));
    set_alarm(banner, wash_room_banner_delay);
}

void obj_service_front_controll::build_engine_bay() const {
    create<obj_service_ts>(room_centre() + Vec2{45, 15});
    create_obj_sprite("spr_empty", "game_service/empty.png", {860, 360}, 0)->set_scale(0.5);
    for (const Vec2 place : get_screw_pos()) create_at_depth<obj_nut_hole>(place, 0);
    create<obj_nut_hole>({258, 175});
    for (obj_nut_hole& hole : each<obj_nut_hole>()) hole.tighten();
    create_at_depth<obj_cap>({485, 307}, 0);
    // Only the first task decides this, so a "Canister" that comes second starts with the part
    // created as "full".
    create_at_depth<obj_stolbik>({487, 305}, 0, instrument_type.front() == "Canister" ? "empty" : "full");
}

bool obj_service_front_controll::chek_tutor() const { return !setting().flag(task_row(task()).tutorial); }

void obj_service_front_controll::save_tutorial() const {
    // Tested first, so settings are written once for each tutorial and not after every finished
    // task.
    if (chek_tutor()) setting().set_and_save(task_row(task()).tutorial, 1);
}

// The order matters: chek_tutor() looks up the running task, so that is set first. The set-up
// comes last because its code already asks for the running task and the tutorial flag.
void obj_service_front_controll::start_task(ServiceTask next) {
    running = next;
    if (next == ServiceTask::Pazl_g || next == ServiceTask::Pazl_p) var_ev_pazl = next;
    active = chek_tutor();
    praised = false;
    corner = task_row(next).corner;
    task_row(next).set_up();
}

void obj_service_front_controll::task_done() {
    // The last task keeps its name in the list and its parts in the room while the praise is on
    // its way.
    if (instrument_type.size() == 1) return set_alarm(praise, seconds(1));

    // Keeps just the second name: {"A", "B"} becomes {"B"}, which then counts as the last task.
    instrument_type = {instrument_type[1]};
    // The old parts have to go before the next set-up, or the new task's own parts would be
    // destroyed with them.
    destroy_all<TaskPart>();
    const auto next = task_named(instrument_type.front());
    if (next && task_row(*next).starts_after_another) start_task(*next);
}

void obj_service_front_controll::clear_tools() {
    corner = ToolCorner::none;
    // A phrase about the tools that go would otherwise bring a hand for the next task's tool, beside its own.
    for (obj_fsnd& phrase : each<obj_fsnd>()) phrase.callback = {};
    destroy_all<Hint>();
    destroy_all<TaskPart>();
    // Praise still pending from the task that was cleared would otherwise break into the next one
    // and end the service.
    cancel_alarm(praise);
}

void obj_service_front_controll::try_task(std::vector<std::string> list, std::optional<ServiceTask> found) {
    clear_tools();
    instrument_type = std::move(list);
    if (found) return start_task(*found);

    set_alarm(praise, seconds(1));
}

void obj_service_front_controll::on_alarm(int alarm) {
    switch (alarm) {
        case praise: return speak_praise();
        case praise_overdue: return end_service();
        case banner: return set_banner();
        // The hint alarm ends up here: its number was handed to MiniGame in the constructor.
        default: return MiniGame::on_alarm(alarm);
    }
}

void obj_service_front_controll::on_user_event(int event) {
    switch (event) {
        case praise_spoken: return end_service();
        case greeting_spoken: return announce_task();
        default: return MiniGame::on_user_event(event);
    }
}

void obj_service_front_controll::speak_praise() {
    // Praise is given once for each started task, and not after the service has ended.
    if (stop_snd || std::exchange(praised, true)) return;

    // Set before the phrase is played, so the service ends after five seconds even if the phrase
    // never reports back.
    set_alarm(praise_overdue, seconds(5));
    snd_lfplay(random_phrase("gc_inspiration_", 6), {*this, praise_spoken});
}

void obj_service_front_controll::end_service() {
    // The phrase's callback and the overdue alarm can both arrive; the second finds the flag set
    // and returns. The flag is also set when never_ends holds the room open, so no praise follows
    // after that.
    if (std::exchange(stop_snd, true) || never_ends) return;

    play_engine_start(get_name_ts());
    report_level("exit");
    complete_wash_room_stage();
}

void obj_service_front_controll::on_room_start() {
    MiniGame::on_room_start();
    // The flag holds for one room start only, as reading it clears it.
    if (!std::exchange(global().banner_chek, false)) release_all();
}

void obj_service_front_controll::on_draw() {
    if (on_desktop()) draw_developer_texts();
    if (corner == ToolCorner::none) return;

    const bool left = corner == ToolCorner::left;
    const Vec2 centre{left ? 0 : room_size().x, room_size().y};
    draw_disc(centre, corner_radius, colours::black, 0.7);

    // What stands in the bay under the shade is shown again in front of it.
    const double inward = left ? 1 : -1;
    const Sprite shaded =
        left ? service_picture("shaded_left", "shaded_left") : service_picture("shaded_right", "shaded_right");
    // Shifted 120 inward and 120 up from the corner. In a room of 1024 by 768 that is {120, 648}
    // on the left and {904, 648} on the right.
    draw_sprite(shaded, 0, centre + Vec2{inward, -1} * 120);
    if (shows_tray())
        draw_sprite(service_picture("tool_tray", "tool_tray"), 0, left ? left_tool_home : right_tool_home);
}

bool obj_service_front_controll::shows_tray() const {
    // A tray that has given out its last tool goes, though the shade stays until the task is over.
    return std::ranges::any_of(each<ServiceTool>(), [](const ServiceTool& tool) { return !tool.busy; });
}

void obj_service_front_controll::on_draw_end() { draw_banner_placeholder(); }

obj_service_front_controll& service() { return *first<obj_service_front_controll>(); }

bool build_service_bay() {
    std::vector<std::string> tasks = stage_tasks();
    // Tested before the backdrop is changed, so a vehicle without tasks leaves the room as it was.
    if (tasks.empty()) return false;

    background().position.y = room_centre().y;
    background().set_sprite(loadSprite("background/bg_service_engine.png", "spr_servise_bg"));
    create<obj_service_front_controll>({}, std::move(tasks));
    return true;
}

// Sends the same event twice, first plain and then with the count: "clean_spot" after two hints
// gives "end_clean_spot", then "end_clean_spot" with "hint_num_clean_spot" at 2.
void report_task_end(std::string_view what, int hints) {
    report_level(cat("end_", what));
    report_level(cat("end_", what), cat("hint_num_", what), hints);
}

}  // namespace corvantis
