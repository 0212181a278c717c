#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/common/mini_game.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// Runs the service: builds the engine bay, starts the stage's repair tasks one after the other, gives their hints
// (service_hints.cpp), praises the child and ends the stage.
class obj_service_front_controll : public MiniGame, public WashRoomGame, public HintWatcher {
public:
    explicit obj_service_front_controll(std::vector<std::string> tasks)
        : MiniGame(hint), instrument_type(std::move(tasks)) {}

    std::string_view game_name() const override { return "service"; }

    ServiceTask task() const { return running; }
    bool chek_tutor() const;  // the task has never been finished
    bool demonstration_due() const { return active; }

    // The task's tool is there: time to say what to do with it.
    void introduce_task();

    // The child has had a go, so no demonstration is needed.
    void child_tried() { active = false; }
    // The child has let go of something: the next hint waits, and a phrase that is being spoken brings no hand.
    void put_off_hint();

    void save_tutorial() const;
    // Starts the next task, or leads on to the praise.
    void task_done();

    // For the developers' menu.
    void clear_tools();
    // `list` as a button wrote it, and the task that the button's start finds in it; without one, only the praise
    // comes.
    void try_task(std::vector<std::string> list, std::optional<ServiceTask> found);
    bool never_ends = false;

    std::optional<ServiceTask> var_ev_pazl;  // the pieces of the gears or pistons task, by which it is reported

    ToolCorner corner = ToolCorner::none;
    bool shows_tray() const;  // some tool of the task still waits on it

    void on_user_event(int event) override;

private:
    enum Alarm { hint = 0, praise = 1, praise_overdue = 2, banner = 8 };
    enum UserEvent { praise_spoken = 4, greeting_spoken = 15 };

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int alarm) override;
    void on_step() override { release_all_if_suspended(); }
    void on_draw() override;
    void on_draw_end() override;

    void build_engine_bay() const;
    void start_task(ServiceTask next);
    void speak_praise();
    void end_service();

    void on_hint_timer() override;
    void show_hint() override;
    void on_hint_gone(obj_help_drag&) override { restart_hint_timer(); }
    void greet();
    void announce_task();
    std::string hint_phrase() const;

    std::vector<std::string> instrument_type;  // the names of the current task and of those after it
    ServiceTask running{};                     // the task whose tools are out
    bool praised = false;
    bool stop_snd = false;  // the service has ended

    bool active = false;         // the task's demonstration is still to come
    bool say_smth = true;        // the next hint begins with a phrase
    bool call_helper = true;     // the task has been announced
    bool bol = false;            // the hint timer has expired since the child's last drop
    bool start_snd_act = false;  // the greeting has been spoken
};

// Only while the room holds the service.
obj_service_front_controll& service();

// Sets the backdrop and starts the game. False, and nothing is built, if the vehicle has no task.
bool build_service_bay();

// A task's end, and how many hints it took.
void report_task_end(std::string_view what, int hints);

}  // namespace corvantis
