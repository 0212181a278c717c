#include "minigames/common/vehicle.h"

#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {

void hide_cargo(Skeleton& vehicle) {
    for (const char* slot : {"cargo_1", "cargo_2", "cargo_3", "circle_big", "circle_big2"}) vehicle.hide_slot(slot);
}

void hide_stock_items(Skeleton& vehicle) {
    for (int item = 0; item < 4; ++item) vehicle.hide_slot(cat("stock_item_", item));
}

void play_engine_start(std::string_view vehicle) { snd(cat("h", vehicle_digits(vehicle), "_engine_start")); }

std::string vehicle_phrase(std::string_view prefix, std::string_view vehicle) {
    return random_phrase(cat(prefix, vehicle == tractor_mower ? "0" : vehicle_digits(vehicle), "_"), 3);
}

void speak_praise() { snd_lfplay(random_phrase("gc_inspiration_", 10)); }

}  // namespace corvantis
