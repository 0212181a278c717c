#include "devtools/menus/obj_dev_service.h"

#include "devtools/developer_drawing.h"
#include "devtools/menus/obj_btn_dev.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

struct Entry {
    const char* label;
    Vec2 position;
    std::optional<ServiceTask> task;
};

constexpr Entry entries[] = {
    {"Gaikovert", {100, 75}, ServiceTask::Gaikovert}, {"Provoda", {100, 150}, ServiceTask::Provoda},
    {"Pistole", {100, 225}, ServiceTask::Pistole},    {"Canister", {100, 300}, ServiceTask::Canister},
    {"Pazl", {100, 375}, ServiceTask::Pazl_g},        {"Back", {512, 50}},
    {"Maslo", {100, 525}, ServiceTask::Maslo},
};

}  // namespace

void obj_dev_service::on_create() { set_sprite(builtin_sprite("spr_dev_service")); }

void obj_dev_service::on_press() {
    if (std::exchange(dev_level, true)) return;

    service().never_ends = true;
    service().clear_tools();
    for (const Entry& entry : entries) {
        const auto button = add_dev_button(entry.position, entry.label, 0.7);
        button->depth = -1000;
        button->at_press = [this, &entry] { choose(entry.task); };
    }
}

void obj_dev_service::choose(std::optional<ServiceTask> task) {
    if (task) service().try_task(*task);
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
