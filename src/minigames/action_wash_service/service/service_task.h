#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

enum class ServiceTask {
    Canister,   // pour antifreeze
    Pazl_g,     // fit two gears
    Pazl_p,     // fit two pistons
    Provoda,    // connect three wires
    Pistole,    // blow the dirt off the engine
    Maslo,      // wipe the oil spots
    Gaikovert,  // tighten two bolts
};

// The dark quarter disc in which a task's tool waits.
enum class ToolCorner { none, left, right };

struct TaskRow {
    std::string_view name;      // in the stage tables
    std::string_view tutorial;  // its flag in the settings
    std::string_view topic;     // the word in the names of its phrases
    ToolCorner corner;
    void (*set_up)();                  // creates its tools and parts
    bool greets = false;               // once it is known, it opens with a greeting
    int first_delay = 10;              // frames before its demonstration is announced
    bool starts_after_another = true;  // as the second of a list; the rag and the nut runner do not
};

const TaskRow& task_row(ServiceTask task);
std::optional<ServiceTask> task_named(std::string_view name);

// The names of the current stage's tasks, in order; none if its vehicle is not serviced.
std::vector<std::string> stage_tasks();

// One phrase of the task's set, at random.
std::string demonstration_phrase(ServiceTask task);
std::string help_phrase(ServiceTask task);
std::string first_run_help_phrase(ServiceTask task);

}  // namespace corvantis
