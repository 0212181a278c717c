/*
 * Runs the playtest program as a separate process through the whole game, then compares its JSON
 * report with the expected stages, rooms and downloads. The exit status shows whether the run
 * succeeded, and the report shows what was played.
 */
#include "harness/stage_rooms.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "support/folders.h"

namespace corvantis {
namespace {

const std::map<std::string, Room> rooms_by_name{
    {"rm_puzzle", rm_puzzle},         {"rm_gas", rm_gas},   {"rm_load", rm_load},    {"rm_gm_racing", rm_gm_racing},
    {"rm_action_lvl", rm_action_lvl}, {"rm_wash", rm_wash}, {"rm_parade", rm_parade}};

TEST(Playthrough, FromTheLogoToTheLastParade) {
    const TempDir folder;
    const auto report_file = folder.path() / "report.json";
    // Single quotes keep a path with spaces in one piece when the shell splits the command.
    const std::string command = cat("'", (compiled_dir() / "corvantis-playtest").string(),
                                    "' play --all --seed 1 --report '", report_file.string(), "' 2>/dev/null");
    EXPECT_EQ(std::system(command.c_str()), 0);

    const Json report = Json::parse(read_file(report_file).value()).value();
    EXPECT_EQ(report["missing"].dump(), "[]");
    EXPECT_EQ(report["downloads"].dump(), Json(Json::Array{sunflower, citrus}).dump());
    ASSERT_EQ(report["stages"].items().size(), 52);
    // Reported stages are matched to all_stages() by position, so the report must list them in
    // that order.
    for (auto played = report["stages"].items().begin(); const StageId id : all_stages()) {
        const Json& stage = *played++;
        std::vector<Room> rooms;
        for (const Json& name : stage["rooms"].items()) rooms.push_back(rooms_by_name.at(name.text()));
        EXPECT_TRUE(stage["completed"].flag()) << stage.dump();
        EXPECT_EQ(rooms, rooms_of(id)) << stage.dump();
    }
}

}  // namespace
}  // namespace corvantis
