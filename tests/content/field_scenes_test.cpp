// The compiled files of all the field scenes, against the table by which the game loads them.

#include <gmock/gmock.h>

#include "frame/install.h"
#include "minigames/action_wash_service/action/scene_rows.h"
#include "pictures/canvas.h"
#include "runtime/skeleton/skeleton_data.h"
#include "shell/kit/stages/houses.h"
#include "support/folders.h"

namespace corvantis {
namespace {

std::string compiled(const std::string& path) { return read_bytes(installed_path(compiled_dir(), path)); }

// The length of each animation, in seconds.
using Timing = std::map<std::string, double>;

// Gives the length of each animation by name, so that two files can be compared as a whole: equal
// maps mean the same names and the same lengths.
Timing timing_of(const std::string& path) {
    Timing timing;
    for (const Animation& animation : parse_skeleton(path, compiled(path), compiled(atlas_path_of(path))).animations) {
        timing[animation.name] = animation.frames / frame_rate;
    }
    return timing;
}

// Two idles call for five animations: action_1 to action_3 and idle_1 and idle_2. The count comes
// first, so an animation too many is noticed as well. The map is a copy because looking up a
// missing name adds it with 0, which then fails the bounds.
void expect_actions_and_idles(Timing timing, std::ptrdiff_t idles) {
    EXPECT_EQ(std::ssize(timing), 2 * idles + 1);
    for (int number = 1; number <= idles + 1; ++number) {
        EXPECT_THAT(timing[cat("action_", number)], testing::AllOf(testing::Ge(3), testing::Le(7)))
            << "action " << number;
    }
    for (int number = 1; number <= idles; ++number) EXPECT_GT(timing[cat("idle_", number)], 0) << "idle " << number;
}

void expect_covers_every_screen(const std::string& backdrop) {
    PngInfo info;
    const Canvas picture = decode_png(compiled(backdrop), &info);
    // Measured in units, not pixels: at a density of 2 the picture must be at least 2880 by 1600
    // pixels.
    EXPECT_GE(picture.width / info.density, 1440) << backdrop;
    EXPECT_GE(picture.height / info.density, 800) << backdrop;
}

// The parameter is the house's index in house_scenes.
class FieldSceneFiles : public testing::TestWithParam<int> {};

TEST_P(FieldSceneFiles, HoldExactlyTheirActionsAndIdlesInStep) {
    // The stage number is the row's position, counted from 0, and names the folder.
    for (int stage = 0; const SceneRow& row : house_scenes[GetParam()].stages) {
        const std::string folder = cat("chapter/", get_name_chapter(GetParam()), "/stage", stage++, "/");
        SCOPED_TRACE(folder);
        // The first file sets the timing that the scene's other files are held to.
        const Timing leading = timing_of(cat(folder, row.files[0]));
        expect_actions_and_idles(leading, std::ranges::count_if(row.idles, [](auto idle) { return !idle.empty(); }));
        for (const std::string_view file : std::span(row.files).subspan(1)) {
            // Unused places in the row are empty.
            if (file.empty()) continue;
            EXPECT_EQ(timing_of(cat(folder, file)), leading) << file;
        }
        if (row.backdrop.ends_with(".png")) expect_covers_every_screen(cat("background/", row.backdrop));
    }
}

// Takes in a new house as soon as house_scenes has it, and names its test after the chapter.
INSTANTIATE_TEST_SUITE_P(Houses, FieldSceneFiles, testing::Range(0, static_cast<int>(std::size(house_scenes))),
                         [](const auto& house) { return get_name_chapter(house.param); });

}  // namespace
}  // namespace corvantis
