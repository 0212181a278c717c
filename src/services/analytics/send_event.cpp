/*
 * Passes a name and its values to the platform's analytics, and supplies the names under which
 * rooms and stages are reported. On a desktop each event is also written to the log.
 */
#include "services/analytics/send_event.h"

#include "platform/analytics.h"
#include "runtime/base/log.h"
#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr std::size_t most_values = 5;
constexpr std::string_view unknown_game = "room doesn't detect";

}  // namespace

void send_event(const std::vector<std::string>& name_and_values) {
    if (on_desktop()) {
        std::string line = "$$";
        for (const std::string& text : name_and_values) line += ": " + text;
        write_log(line);
    }
    // An empty list or one of more than six texts is dropped without an error, though a desktop
    // has already logged it. Level::report uses up the name and two values, which leaves three for
    // the action and its values.
    if (!name_and_values.empty() && name_and_values.size() <= 1 + most_values) analytics().report(name_and_values);
}

std::string_view get_name_game(Room room) {
    switch (room) {
        case rm_puzzle: return "assembly";
        case rm_gas_earlier:
        case rm_gas: return "fuel_station";
        case rm_action_lvl: return "target_action";
        // Without a controller in the room there is no name to ask for, hence the fallback.
        case rm_wash: return exists<WashRoomGame>() ? first<WashRoomGame>()->game_name() : unknown_game;
        case rm_parade: return "parad";
        case rm_parental: return "parental";
        case rm_menu: return "main_menu";
        case rm_menu_stage: return "stage_menu";
        case rm_langSel: return "lng_menu";
        case rm_gm_racing: return "delivery";
        case rm_pause: return "pause";
        case rm_load: return "stock";
        case rm_start: return "start logo";
        default: return unknown_game;
    }
}

// Stage index 4 in chapter 2 gives "2_level[5]".
Level Level::current() { return {cat(global().cur_chapter, "_level[", global().cur_stage + 1, "]"), get_name_ts()}; }

}  // namespace corvantis
