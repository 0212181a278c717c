/*
 * Plays rooms and menus with one content file missing, cut short or garbled, and expects the game
 * to carry on. A Visit is a repeatable piece of play: visits_to builds the visits for a room,
 * files_read_by runs one on whole content to learn which files it opens, and try_with runs it
 * again with one of them damaged. The quick test picks one file of each extension, and the
 * disabled one goes through them all. The remaining tests pin down single cases, among them a
 * settings file that is broken beside intact content.
 */
#include <iostream>
#include <set>

#include "harness/chance.h"
#include "harness/grown_up.h"
#include "harness/stage_rooms.h"
#include "playtest/child.h"
#include "robustness/content_copy.h"
#include "runtime/files/files.h"
#include "support/folders.h"

namespace corvantis {
namespace {

// Pauses once, and dawdles enough to be given hints.
void play_through_room(const ContentCopy& content, StageId id, Room played) {
    TestGame game{with_content(content.folder()), at_stage(id.house, id.stage, played)};
    Child child{game, Style::eager, 1};
    // The back key may bring up rm_pause, which must not be mistaken for having left the room.
    const auto left = [&] { return room() != played && room() != rm_pause; };

    game.step(seconds(1));
    game.hit_key(Key::back);
    // Each spell idles for 7 seconds and then plays for up to 2 + spell seconds, from 2 in the
    // first to 61 in the last. The growing turns let a slow room finish, while the limit of 60
    // stops a stuck one from running for ever.
    for (int spell = 0; spell < 60 && !left(); ++spell) {
        game.step(seconds(7));
        child.play_until(left, seconds(2 + spell));
    }
    ASSERT_TRUE(left());
    game.step(seconds(2));
}

// From the very first start, with adverts, past both gates and through a download into a puzzle.
void tour_menus(const ContentCopy& content) {
    TestGame game{with_content(content.folder()), with_config(compiled_dir() / "content/example/corvantis.json"),
                  on_platform(Platform::ios),     first_start,
                  with_setting("corn", 13),       with_setting("wheat", 5)};
    Child child{game, Style::eager, 1};
    const auto reach = [&](Room wanted) {
        if (!child.play_until([&] { return room() == wanted; }, seconds(60))) {
            // An exception ends the whole tour from inside the lambda, where a fatal assertion
            // would only leave the lambda. try_with turns it into a test failure.
            throw std::runtime_error(cat("stuck in ", world().room_name()));
        }
        game.step(seconds(2));
    };

    reach(rm_age_input);
    for (const auto enter : {enter_parent_corner, enter_language_room}) {
        reach(rm_menu);
        enter(game);
        game.step(seconds(1));
    }
    child.house = corn;
    reach(rm_menu_stage);
    child.house = citrus;
    reach(rm_puzzle);
}

using Visit = std::function<void(const ContentCopy&)>;

std::vector<Visit> visits_to(Room wanted) {
    if (wanted == rm_menu) return {tour_menus};

    std::vector<Visit> visits;
    for (const StageId id : all_stages()) {
        if (std::ranges::count(rooms_of(id), wanted) == 0) continue;
        // Captured by value, because the visit runs after this loop and function have ended.
        visits.emplace_back([=](const ContentCopy& content) { play_through_room(content, id, wanted); });
    }
    return visits;
}

class DamagedContent : public testing::TestWithParam<Room> {
protected:
    std::vector<std::string> files_read_by(const Visit& visit) {
        return content.files_read([&] { visit(content); });
    }

    void try_with(const Visit& visit, const std::string& file, int damage) {
        // Printed, since a crash would take a trace with it.
        std::cout << file << ", damage " << damage << std::endl;
        // The expectation sits inside the callback, so an exception is caught there and
        // with_damage goes on to put the file back.
        content.with_damage(file, static_cast<Damage>(damage), [&] { EXPECT_NO_THROW(visit(content)) << file; });
    }

    // The menu tour goes through a download, so its packs must not be in the content beforehand.
    // The other rooms start directly in a stage and need the houses in place.
    ContentCopy content{GetParam() == rm_menu ? ContentCopy::Houses::as_installed : ContentCopy::Houses::all};
};

TEST_P(DamagedContent, OneFileOfEachKindStopsNoRoom) {
    Random chance = chance_for(GetParam());
    const Visit visit = one_of(chance, visits_to(GetParam()));
    std::map<std::string, std::vector<std::string>> kinds;
    for (const std::string& file : files_read_by(visit)) kinds[std::filesystem::path{file}.extension()].push_back(file);

    // Guards against a watch that saw nothing, which would leave the loop below with nothing to
    // try.
    ASSERT_TRUE(kinds.contains(".png"));
    for (const auto& [kind, of_kind] : kinds) {
        const std::string file = one_of(chance, of_kind);
        try_with(visit, file, chance.integer(0, damage_kinds - 1));
    }
}

// Takes minutes. Three seeds in a row give each file each damage.
TEST_P(DamagedContent, DISABLED_NoFileStopsAnyRoom) {
    std::set<std::string> tried;
    for (const Visit& visit : visits_to(GetParam())) {
        for (const std::string& file : files_read_by(visit)) {
            // Stages share files, so a file already tried on an earlier visit is skipped.
            if (!tried.insert(file).second) continue;
            // The first file under seed 7 gets (1 + 7) % 3 = 2, garbled; seeds 8 and 9 give it 0,
            // missing, and 1, cut short. This relies on the files coming in the same order each
            // time.
            try_with(visit, file, (static_cast<int>(tried.size()) + GTEST_FLAG_GET(random_seed)) % damage_kinds);
        }
    }
}

TEST(DamagedPuzzle, ItsSlotsStayInReachWithoutTheContour) {
    const ContentCopy content{ContentCopy::Houses::as_installed};
    content.with_damage("transport/g6_sowing_unit/spr_c_g6_sowing_unit_0.png", Damage::missing, [&] {
        play_through_room(content, {wheat, 5}, rm_puzzle);
    });
}

TEST(DamagedMap, AFinishedHouseDoesNotCoverTheOthers) {
    const ContentCopy content{ContentCopy::Houses::as_installed};
    content.with_damage("map_menu/corn_finall.png", Damage::garbled, [&] { tour_menus(content); });
}

TEST(DamagedSettings, TheFileBesideTheContentGivesWayToTheShippedDefaultsAndSaysWhy) {
    const TempDir installation;
    const auto content = installation.path() / "content";
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(compiled_dir() / "content")) {
        // Links stand in for the content, so the new folder can have its own corvantis.json beside
        // it.
        std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    }
    std::filesystem::create_directory_symlink(compiled_dir() / "packs", installation.path() / "packs");
    // The JSON breaks off after the key, so parsing must fail.
    write_file(installation.path() / "corvantis.json", R"({"packs_url": )");

    TestGame game{with_content(content), in_language("de")};
    game.run_until_room(rm_menu);
    EXPECT_THAT(game.sounds, Contains("sound/de/hello.ogg"));
    EXPECT_THAT(game.debug_output(), testing::HasSubstr("corvantis.json: is not a JSON object"));
}

INSTANTIATE_TEST_SUITE_P(, DamagedContent,
                         testing::Values(rm_menu, rm_puzzle, rm_gas, rm_load, rm_gm_racing, rm_action_lvl, rm_wash,
                                         rm_parade));

}  // namespace
}  // namespace corvantis
