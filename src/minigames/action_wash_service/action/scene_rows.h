/*
 * Holds the constant data of the field scenes: a table of rows for each house, and house_scenes,
 * which joins the tables. A lookup goes from the chapter to its HouseScenes, then from the stage
 * to its SceneRow, both counted from 0. A row gives the backdrop, the skeleton files and the idle
 * sounds, while the names of the action sounds are built from first_sound and the stage. The
 * position of a row is therefore its key, and moving one changes both the scene and the sound
 * number of a stage.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

// One row for each stage's field scene. scene_tables.h answers questions from them.
namespace corvantis {

// The arrays are filled from the front, and reading stops at the first empty entry, so a gap would
// hide the names behind it. The two are counted apart: files says how many skeletons there are,
// idles how many waits. With n idles the queue gets 2n + 1 sounds, because an action stands before
// and after each idle.
struct SceneRow {
    std::string_view backdrop;              // under "background/"
    std::array<std::string_view, 3> files;  // the first leads the scene
    std::array<std::string_view, 3> idles;  // the sounds between its actions
};

// In place of a backdrop, where the first skeleton brings its own.
inline constexpr std::string_view unchanged_backdrop;
// A marker and not a file name: get_stage_anim() compares the backdrop with it and takes
// spr_gear() instead of loading a picture.
inline constexpr std::string_view gear_backdrop = "spr_gear";

namespace scene_rows {

// The fifth and sixth rows have three idles and so queue seven sounds, four for actions and three
// for idles. Where a name is repeated, as in "idle", "idle", the same sound is queued once for
// each wait.
inline constexpr SceneRow wheat[] = {
    {"stage_1_bg_0.png", {"traktor_stage_1_.json", "g1_monitoring_machine_stage1_.json"}, {"idle_2", "idle_1"}},
    {"stage_1_bg_0.png", {"stage_2.json", "g2_subsoil_stage2.json"}, {"idle", "idle"}},
    {"stage_1_bg_0.png", {"stage_3.json", "g3_reversible_plows_stage_3.json"}, {"idle", "idle"}},
    {"stage_4_bg.png", {"stage_4.json", "g4_seedbed_stage4.json"}, {"idle", "idle"}},
    {"stage5_bg.png", {"g5_stage5.json"}, {"idle", "idle", "idle"}},
    {"stage6_bg.png", {"g6_stage6_v1.json"}, {"idle", "idle", "idle"}},
    {"stage7_bg.png", {"stage_7_.json", "g7_rotary_spreaders_stage7.json"}, {"idle", "idle"}},
    {"stage8_bg.png", {"stage_8_.json"}, {"idle", "idle"}},
    {"stage9_bg.png", {"stage_9_.json"}, {"idle", "idle"}},
    {"stage10_bg.png", {"stage_10.json"}, {"idle", "idle"}},
    {"stage10_bg.png", {"g11_stage_11.json", "g12_st11.json"}, {"idle_1", "idle_1"}},
    {"stage12_bg.png", {"g12_st12.json", "g13_stage12.json"}, {"idle", "idle"}},
    {unchanged_backdrop, {"stage_13.json", "g13_stage12.json", "g14_stage13.json"}, {"idle_1", "idle_2"}},
};

// The first row has three skeletons but only two idles, and the idles alone set the length of the
// sound queue.
inline constexpr SceneRow strawberry[] = {
    {"straw_bg.png",
     {"stage_1.json", "g7_rotary_spreaders_stage7.json", "g15_tractor_stage1_.json"},
     {"idle_1", "idle_2"}},
    {"straw_bg.png", {"g5_stage2.json"}, {"idle", "idle"}},
    {"straw_bg.png", {"stage_3.json"}, {"idle", "idle"}},
    {"straw_bg.png", {"stage_4.json"}, {"idle", "idle"}},
    {"straw_bg.png", {"stage_5.json"}, {"idle", "idle"}},
    {"straw_bg.png", {"stage_6.json"}, {"idle", "idle"}},
    {"straw_bg.png", {"stage_7_lifting_fild.json"}, {"idle", "idle"}},
};

// Idle names need not follow the number of the wait: the eleventh row, whose sound number is 21 +
// 10 = 31, queues h31_action_idle_1 once and h31_action_idle_2 twice.
inline constexpr SceneRow corn[] = {
    {"bg_corn.png", {"stage_1_0.json"}, {"idle_1", "idle_2"}},
    {"bg_corn.png", {"stage_2.json"}, {"idle_1", "idle_2"}},
    {"s3_bg.png", {"stage_3_0.json"}, {"idle", "idle"}},
    {"bg_corn.png", {"stage_4.json"}, {"idle_1", "idle_2"}},
    {"bg_corn.png", {"stage_5.json"}, {"idle_1", "idle_2"}},
    {"bg_corn.png", {"stage_6.json"}, {"idle", "idle"}},
    {"bg_corn.png", {"stage_7.json"}, {"idle", "idle"}},
    {"bg_corn.png", {"stage_8.json"}, {"idle", "idle"}},
    {"bg_corn.png", {"stage_9.json"}, {"idle_1", "idle_1"}},
    {"s10_bg.png", {"stage_10.json"}, {"idle", "idle"}},
    {"s11_bg.png", {"stage_11.json"}, {"idle_1", "idle_2", "idle_2"}},
    {"s12_bg.png", {"stage_12.json"}, {"idle_1", "idle_2", "idle_2"}},
    {"s13_bg.png", {"stage_13.json"}, {"idle", "idle"}},
};

inline constexpr SceneRow sunflower[] = {
    {"bg_s1_sunflower.png", {"stage_1.json"}, {"idle_1", "idle_1"}},
    {"bg_s2_sunflower.png", {"stage_2.json"}, {"idle_1", "idle_2"}},
    {"bg_s3_sunflower.png", {"stage_3.json"}, {"idle_1", "idle_2"}},
    {"bg_s4_sunflower.png", {"stage_4.json"}, {"idle_1", "idle_1"}},
    {"bg_s5_sunflower.png", {"stage_5.json"}, {"idle_1", "idle_2"}},
    {gear_backdrop, {"stage_6.json"}, {"idle_1", "idle_2"}},
    {"bg_s7_sunflower.png", {"stage_7_1.json"}, {"idle_1", "idle_2"}},
};

// Equal file names in two tables do not clash, since stage_anim_path() puts the chapter's name and
// the stage's number before them.
inline constexpr SceneRow citrus[] = {
    {"bg_s1_citrus.png", {"stage_1.json"}, {"idle_1", "idle_2"}},
    {"bg_s2_citrus.png", {"stage_2.json"}, {"idle_1", "idle_2"}},
    {"bg_s3_citrus.png", {"stage_3.json"}, {"idle_1", "idle_2"}},
    {"bg_s4_7citrus.png", {"stage_4.json"}, {"idle_1", "idle_2"}},
    {"bg_s4_7citrus.png", {"stage_5.json"}, {"idle_1", "idle_1"}},
    {"bg_s4_7citrus.png", {"stage_6.json"}, {"idle_1", "idle_2"}},
    {"bg_s4_7citrus.png", {"stage_7.json"}, {"idle_1", "idle_1"}},
    {"bg_s4_7citrus.png", {"stage_8_1.json"}, {"idle_1", "idle_1"}},
    {"bg_s4_7citrus.png", {"stage_9.json"}, {"idle_1", "idle_1"}},
    {"bg_s10_citrus.png", {"stage_10.json"}, {"idle_1", "idle_2"}},
    {"bg_s10_citrus.png", {"stage_11.json"}, {"idle_1", "idle_2"}},
    {"bg_s12_citrus.png", {"stage_12.json"}, {"idle_1", "idle_1"}},
};

}  // namespace scene_rows

struct HouseScenes {
    int first_sound = 0;  // the number in the sound names of stage 0
    std::span<const SceneRow> stages;
};

// Indexed by cur_chapter, so the order must follow the chapter numbers. Each first_sound is
// written out because it can't be had by adding up rows: sunflower's seven stages use 34 to 40,
// yet citrus starts at 45.
inline constexpr HouseScenes house_scenes[] = {
    {1, scene_rows::wheat},      {14, scene_rows::strawberry}, {21, scene_rows::corn},
    {34, scene_rows::sunflower}, {45, scene_rows::citrus},
};

}  // namespace corvantis
