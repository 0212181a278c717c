/*
 * Turns the current chapter and stage into a backdrop, skeleton files and a queue of sound names.
 * Both lookups go through current_row(), and where it finds no row, get_stage_anim() leaves the
 * backdrop alone and returns no files, while get_queue_sfx() leaves the queue empty.
 */
#include "minigames/action_wash_service/action/scene_tables.h"

#include "minigames/action_wash_service/action/scene_rows.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/obj_bg.h"

namespace corvantis {
namespace {

const SceneRow* current_row() {
    const int stage = global().cur_stage;
    // The span does not check its index, so each table needs at least as many rows as
    // get_stages_cnt() reports for its chapter.
    if (stage < 0 || stage >= get_stages_cnt(global().cur_chapter)) return nullptr;
    return &house_scenes[global().cur_chapter].stages[stage];
}

std::vector<std::string_view> filled(const std::array<std::string_view, 3>& names) {
    return {names.begin(), std::ranges::find(names, "")};
}

}  // namespace

std::vector<std::string_view> get_stage_anim() {
    const SceneRow* row = current_row();
    if (!row) return {};

    if (row->backdrop == gear_backdrop) {
        background().set_sprite(spr_gear());
    } else if (row->backdrop != unchanged_backdrop) {
        background().set_sprite(loadSprite(cat("background/", row->backdrop), "spr_bg_act"));
    }
    return filled(row->files);
}

std::string stage_anim_path(std::string_view file) {
    return cat("chapter/", get_name_chapter(global().cur_chapter), "/stage", global().cur_stage, "/", file);
}

void get_queue_sfx() {
    auto& queue = global().queue_sfx;
    queue.clear();
    const SceneRow* row = current_row();
    if (!row) return;

    // With first_sound 14, stage 2 gives "h16_action_". Two idles named "idle" then queue the
    // endings enter, idle, 1, idle, out.
    const std::string prefix =
        cat("h", house_scenes[global().cur_chapter].first_sound + global().cur_stage, "_action_");
    const auto idles = filled(row->idles);
    for (std::size_t i = 0; i < idles.size(); ++i) {
        queue.push_back(i == 0 ? prefix + "enter" : cat(prefix, i));
        queue.push_back(cat(prefix, idles[i]));
    }
    queue.push_back(prefix + "out");
}

}  // namespace corvantis
