/*
 * Decides when the child hears a phrase and when the hint hand comes. Runs of the hint timer take
 * turns through `say_smth`: true lets a run speak, false makes it show the hand. `call_helper`
 * records that the task's opening phrase has had its turn, and `bol` that a hint is due. While
 * `active` is set, the hand that comes is a demonstration; it clears the flag, and later hands are
 * plain hints.
 */
#include <string>
#include <utility>
#include <vector>

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "shell/kit/sound/obj_fsnd.h"

namespace corvantis {
namespace {

bool child_is_busy() { return exists<ServiceTool>(&ServiceTool::occupied); }
bool phrase_would_disturb() { return exists<ServiceTool>(&ServiceTool::holds_up_phrase); }

// None while a lid is still opening or already closing.
std::vector<Ref<ServiceTool>> waiting_tools() {
    std::vector<Ref<ServiceTool>> tools;
    for (ServiceTool& tool : each<ServiceTool>()) {
        if (tool.needs_hint()) tools.emplace_back(tool);
    }
    return tools;
}

std::string encouragement() {
    // Any number but 0 names its own phrase, so 3 gives "ph_continue_3".
    const int number = random_int(0, 4);
    return number == 0 ? "ph_light_tutor_almost_there" : cat("ph_continue_", number);
}

}  // namespace

void obj_service_front_controll::introduce_task() {
    if (!active) return task_row(task()).greets ? greet() : announce_task();

    say_smth = true;
    set_hint_timer(task_row(task()).first_delay);
}

void obj_service_front_controll::greet() {
    // The greeting is spoken once; later calls just start the timer again.
    if (std::exchange(start_snd_act, true)) return restart_hint_timer();

    snd_lfplay(random_phrase("ph_repair_start_", 3), {*this, greeting_spoken});
}

void obj_service_front_controll::announce_task() {
    // With these two flags the timer's next run, 3 frames on, speaks the help phrase and brings no
    // hand.
    call_helper = false;
    say_smth = true;
    set_hint_timer(3);
}

void obj_service_front_controll::put_off_hint() {
    restart_hint_timer();
    bol = false;
}

void obj_service_front_controll::on_hint_timer() {
    bol = true;
    if (!std::exchange(say_smth, true)) return show_hint();

    restart_hint_timer();
    const bool something_to_do = !waiting_tools().empty();
    if (!std::exchange(call_helper, true)) {
        // Cleared even when no tool is waiting, so the next run turns to the hand and not to
        // another phrase.
        say_smth = false;
        if (something_to_do) snd_lfplay(help_phrase(task()));
    } else if (something_to_do && !phrase_would_disturb()) {
        say_smth = false;
        snd_lfplay(hint_phrase(), then_show_hint());
    }
}

std::string obj_service_front_controll::hint_phrase() const {
    if (!chek_tutor()) return help_phrase(task());
    if (active) return demonstration_phrase(task());
    return random_int(0, 1) == 0 ? first_run_help_phrase(task()) : encouragement();
}

void obj_service_front_controll::show_hint() {
    // A drop during the phrase clears `bol` through put_off_hint(), so the hand does not come when
    // the phrase ends.
    if (!bol) return;
    if (!call_helper || child_is_busy()) return restart_hint_timer();

    // The hand starts the timer again when it goes.
    stop_hint_timer();
    const auto tools = waiting_tools();
    // `active` is used up only when there is a tool to show; an empty list leaves the
    // demonstration for later.
    if (!tools.empty()) pick(tools)->give_hint(std::exchange(active, false) ? HintMode::demonstration : HintMode::hint);
}

}  // namespace corvantis
