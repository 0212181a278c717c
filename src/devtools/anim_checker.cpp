/*
 * Loads the listed paths one a step and keeps a record on disk, from which on_create() picks up
 * after a restart. A path that was started but not completed goes on the bad list, which is drawn
 * on the screen and can be logged with a button. The number of started paths is also the index of
 * the next one, so a path that brought the program down is not tried again.
 */
#include "devtools/anim_checker.h"

#include "devtools/developer_drawing.h"
#include "devtools/editors/table_file.h"
#include "runtime/files/files.h"
#include "runtime/files/secure_map.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr std::string_view record_file = "anim_checker.map";
constexpr Rect log_button{500, 300, 800, 400};
constexpr Vec2 status_place{500, 288};

void try_loading(const std::string& path) {
    const Sprite sprite = loadSprite(path, "test_spr");
    // The gear is not this path's own picture, so it is neither decoded nor freed here.
    if (sprite == spr_gear()) return;

    sprite.box();  // a picture is decoded only when it is needed
    sprite.free();
}

}  // namespace

void anim_checker::on_create() {
    const auto paths = files().read("paths.txt");
    file_ex = paths.has_value();
    // A usable record takes the place of the list in paths.txt; later changes to that file do not
    // count while the record exists.
    if (!load_record()) {
        list_all_anims = text_read_lines(paths.value_or(""));
        std::erase(list_all_anims, "");
    }
    // With a, b and c started but only a and b completed, c is the bad one. Without a record both
    // lists are empty and nothing is added.
    for (const std::string& path : list_started_download) {
        if (std::ranges::count(list_complated_download, path) == 0) list_bad_anims.push_back(path);
    }
    set_mask(Rect::at({}, room_size()));
    come_to_front();
}

bool anim_checker::load_record() {
    // A record that lacks one of its lists counts as none, and checking starts from the beginning.
    const auto record = SecureMap::load(record_file);
    if (!record || !record->has("all_anims") || !record->has("started") || !record->has("complated")) return false;

    list_all_anims = record->list("all_anims");
    list_started_download = record->list("started");
    list_complated_download = record->list("complated");
    return true;
}

void anim_checker::save_record() const {
    SecureMap record;
    record.set_list("all_anims", list_all_anims);
    record.set_list("started", list_started_download);
    record.set_list("complated", list_complated_download);
    record.save(record_file);
}

void anim_checker::come_to_front() {
    depth = -1000;
    for (const Instance& other : each<Instance>()) {
        // Goes one below the lowest depth found: another object at -1500 puts this one at -1501.
        if (&other != this) depth = std::min(depth, other.depth - 1);
    }
}

void anim_checker::on_step() {
    if (!file_ex || done()) return;

    const std::string& path = list_all_anims[list_started_download.size()];
    list_started_download.push_back(path);
    // Has to be on disk before the load begins, for a crash in try_loading() leaves no later
    // chance to note the path.
    save_record();
    try_loading(path);
    list_complated_download.push_back(path);
    save_record();
}

void anim_checker::on_press() {
    if (!done() || !log_button.contains(mt_mouse)) return;

    const std::string rule(46, '#');
    sd(rule);
    for (const std::string& path : list_bad_anims) sd(path);
    sd(rule);
}

void anim_checker::on_draw_end() {
    draw_rectangle(camera(), grey);
    if (!file_ex) return draw_label(status_place, "File paths.txt\nNETY (", colours::red, anchors::middle_left);

    Vec2 place{10, 10};
    for (const std::string& path : list_bad_anims) {
        draw_label(place, path, colours::red, anchors::middle_left);
        place.y += 15;
    }
    if (!done()) return draw_label(status_place, "PRECESSING!", colours::red, anchors::middle_left);

    draw_label(status_place, "COMPLATED!", colours::green, anchors::middle_left);
    draw_rectangle(log_button, colours::black);
    draw_label(log_button.centre(), "LOG", colours::white);
}

}  // namespace corvantis
