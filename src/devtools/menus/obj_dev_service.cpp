#include "devtools/menus/obj_dev_service.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/developer_drawing.h"
#include "devtools/menus/obj_btn_dev.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

// Each task button writes a list of three with its own name in one place and "test", which starts nothing, in the
// other two, and starts what the service's start for that place finds in it: the canister or the nut runner in the
// second place, the blow-gun or the rag in the first. The start for the third place looks for gears or pistons
// alone, so "Pazl" and "Provoda" start nothing but the praise. A canister in the second place is also the next task,
// so it is poured twice.
struct Entry {
    const char* label;
    Vec2 position;
    int place = 0;  // of the label in the list
    std::optional<ServiceTask> found;
    bool task_button = true;
};

constexpr Entry entries[] = {
    {"Gaikovert", {100, 75}, 1, ServiceTask::Gaikovert},
    {"Provoda", {100, 150}, 2},
    {"Pistole", {100, 225}, 0, ServiceTask::Pistole},
    {"Canister", {100, 300}, 1, ServiceTask::Canister},
    {"Pazl", {100, 375}, 2},
    {"Maslo", {100, 450}, 0, ServiceTask::Maslo},
    {"Back", {512, 50}, 0, std::nullopt, false},
};

void start(const Entry& entry) {
    std::vector<std::string> list(3, "test");
    list[entry.place] = entry.label;
    service().try_task(std::move(list), entry.found);
}

}  // namespace

void obj_dev_service::on_create() { set_sprite(builtin_sprite("spr_dev_service")); }

void obj_dev_service::on_press() {
    if (std::exchange(dev_level, true)) return;

    service().never_ends = true;
    service().clear_tools();
    for (const Entry& entry : entries) {
        const auto button = add_dev_button(entry.position, entry.label, 0.7);
        button->depth = -1000;
        button->at_press = [this, &entry] {
            if (entry.task_button) start(entry);
            close();
        };
    }
}

void obj_dev_service::close() {
    dev_level = false;
    destroy_all<obj_btn_dev>();
}

void obj_dev_service::on_draw() {
    draw_self();
    if (!dev_level) return;

    draw_rectangle(camera(), grey);
    draw_label({room_centre().x, room_size().y - 200}, "Ahtung, igra mozhet upast.", colours::black);
}

}  // namespace corvantis
