/*
 * Keeps the table that ties each repair task to its stage name, tool corner, phrases and set-up
 * function, and answers lookups from it. A task's enum value is the index of its row, which makes
 * the lookup work both ways. The phrase functions build sound names from the row's topic word,
 * except for the pistons, whose phrases are named differently and are chosen apart.
 */
#include "minigames/action_wash_service/service/service_task.h"

#include <algorithm>

#include "minigames/action_wash_service/service/antifreeze/obj_maslenka_front.h"
#include "minigames/action_wash_service/service/bolts/obj_gaikovert_down.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_cleaner.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_pistole.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_p.h"
#include "minigames/action_wash_service/service/puzzle/obj_porshen.h"
#include "minigames/action_wash_service/service/wires/wire_box.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

using enum ToolCorner;

// In the order of ServiceTask.
constexpr TaskRow task_rows[] = {
    {"Canister", "tutor_service_antifrize", "pour", left, set_up_antifreeze, true},
    {"Pazl_g", "tutor_service_pazl_g", "gears", right, set_up_gears, false, 15},
    {"Pazl_p", "tutor_service_pazl_p", "piston", right, set_up_pistons, false, 15},
    {"Provoda", "tutor_service_provoda", "connect", none, set_up_wires},
    {"Pistole", "tutor_service_air", "clean_dirt", right, set_up_engine_dirt},
    {"Maslo", "tutor_service_cleaner", "clean_oil", left, set_up_oil_spots, true, 10, false},
    {"Gaikovert", "tutor_service_bolts", "bolts", left, set_up_bolts, false, 10, false},
};

}  // namespace

// The index is not checked, so each enumerator needs its row at the same place in the table.
const TaskRow& task_row(ServiceTask task) { return task_rows[static_cast<int>(task)]; }

std::optional<ServiceTask> task_named(std::string_view name) {
    const auto row = std::ranges::find(task_rows, name, &TaskRow::name);
    if (row == std::end(task_rows)) return std::nullopt;
    // The distance from the first row is the enum value: "Pazl_p" is found at 2, which is
    // ServiceTask::Pazl_p.
    return static_cast<ServiceTask>(row - task_rows);
}

std::vector<std::string> stage_tasks() {
    std::vector<std::string> tasks;
    for (const std::string_view name : get_work_stage(short_key(get_name_ts()), global().cur_chapter)) {
        // Names without a row here are dropped; the others keep the order of the stage table.
        if (task_named(name)) tasks.emplace_back(name);
    }
    return tasks;
}

std::string demonstration_phrase(ServiceTask task) {
    if (task == ServiceTask::Pazl_p) return choose({"ph_repair_light_tutor_piston", "ph_repair_piston"});
    // For the dirt this gives "ph_light_tutor_auto_clean_dirt" or "ph_clean_dirt".
    return cat(choose({"ph_light_tutor_auto_", "ph_"}), task_row(task).topic);
}

std::string help_phrase(ServiceTask task) {
    if (task == ServiceTask::Pazl_p) {
        return choose({demonstration_phrase(task), random_phrase("ph_repair_piston_help_", 2)});
    }
    const std::string_view topic = task_row(task).topic;
    const int number = random_int(0, 2);
    // For the bolts, 0 gives "ph_bolts" and 2 gives "ph_light_tutor_bolts_help_2".
    return number == 0 ? cat("ph_", topic) : cat("ph_light_tutor_", topic, "_help_", number);
}

std::string first_run_help_phrase(ServiceTask task) {
    // On a first run the pistons keep to their demonstration phrases, while the other tasks
    // already use their help set.
    return task == ServiceTask::Pazl_p ? demonstration_phrase(task) : help_phrase(task);
}

}  // namespace corvantis
