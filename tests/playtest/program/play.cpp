/*
 * Plays the chosen stages in order in one game and records how each went. The game updates the
 * current stage's record after every frame, while the child, or first the monkey, makes the moves.
 * When a stage ends, its record goes back into the list, from which the printed lines, the report
 * and the exit code are made. The first stage that is not completed ends the run.
 */
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "localisation/obj_download_lvl.h"
#include "playtest/monkey.h"
#include "playtest/program/commands.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

constexpr int shot_interval = seconds(2);
// The limit on the child's play in one stage, so that a stage that gets stuck ends as not
// completed.
constexpr int longest_stage = seconds(900);

struct StageRecord {
    int house = 0;
    int stage = 0;
    bool completed = false;
    int frames = 0;
    std::vector<std::string> rooms;
    std::map<std::string, int> frames_in;  // each room, menus included
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StageRecord, house, stage, completed, frames, rooms, frames_in)

// A game that keeps the record of the stage being played, and takes the pictures.
class RecordedGame : public HeadlessGame {
public:
    RecordedGame(const GameSetup& setup, Style style)
        : HeadlessGame(setup), child(*this, style, setup.options.seed.value_or(0)) {}

    Child child;
    StageRecord record;
    bool end_seen = false;    // of this stage; its saved progress may come from an earlier run
    // Gathered over the whole run, not for each stage.
    std::set<int> downloads;  // the houses whose download window was up
    std::filesystem::path shots;

private:
    void run_frame() override {
        // The frame runs first, so what is noted below is the room it ended in.
        HeadlessGame::run_frame();
        ++record.frames;
        const std::string name = world().room_name();
        ++record.frames_in[name];
        if (child.in_stage()) {
            // A room is added when it differs from the last one noted, so a long stay gives one
            // entry and a return gives another.
            if (record.rooms.empty() || record.rooms.back() != name) record.rooms.push_back(name);
            // The curtain of the stage before is still opening over the first room.
            end_seen |= room() == rm_parade || (room() != rm_puzzle && exists<obj_win_end>());
        }
        if (exists<obj_download_lvl>()) downloads.insert(global().cur_chapter);
        if (!shots.empty() && record.frames % shot_interval == 0) {
            // Pads the number to five digits so that the files sort in order: frame 60 gives
            // 1000060, and without its first two digits 00060.
            const std::string frame = cat(1000000 + record.frames).substr(2);
            save_screenshot(shots / cat(record.house, "_", record.stage, "_", name, "_", frame, ".png"));
        }
    }
};

GameSetup setup_for(const Options& options, const PlayOptions& what) {
    GameSetup setup{options};
    if (what.veteran) setup.finish_tutorials();
    if (what.sound_off) setup.settings["sound"] = 0;
    // A data folder given by the caller keeps its own progress and language.
    if (what.house && options.data_dir.empty()) {
        // As if the stages before it had been played, so that the menus lead back to it.
        setup.language = "en";
        // Stages count from 0, so for stage 7 the progress is 7: stages 0 to 6 are done. A whole
        // house starts from 0.
        setup.settings[get_name_chapter(*what.house)] = what.stage.value_or(0);
    }
    return setup;
}

std::vector<StageRecord> stages_to_play(const PlayOptions& what) {
    std::vector<StageRecord> stages;
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) {
            // An unset choice falls back to the value it is compared with and so matches
            // everything: with house 2 and no stage, all stages of house 2 are taken.
            if (what.house.value_or(house) == house && what.stage.value_or(stage) == stage)
                stages.push_back({house, stage});
        }
    }
    return stages;
}

bool play_stage(RecordedGame& game, Monkey& monkey, const PlayOptions& what) {
    Child& child = game.child;
    child.house = game.record.house;
    child.stage = game.record.stage;
    // Cleared for each stage, or the end seen in the one before would count for this one as well.
    game.end_seen = false;
    const auto over = [&] { return game.end_seen && child.stage_done(); };

    // The monkey has its frames first, and the child then plays the stage to its end. If the
    // monkey's part fails, the child does not try.
    if (what.style == Style::monkey && !monkey.play_until(over, what.monkey_frames)) return false;
    return child.play_until(over, longest_stage);
}

void write_report(const std::filesystem::path& file, const std::vector<StageRecord>& stages, const RecordedGame& game) {
    std::ofstream out{file};
    out << nlohmann::json{{"stages", stages},
                          {"downloads", game.downloads},
                          {"events", game.events},
                          {"missing", game.missing}}
               .dump(1)
        << '\n';
    // A stream fails silently, so this one test catches both a file that could not be opened and a
    // write that failed.
    if (!out.flush()) throw std::runtime_error(cat("cannot write ", file.string()));
}

void print(const StageRecord& record) {
    std::cout << cat(record.house, ":", record.stage, record.completed ? " completed" : " NOT COMPLETED", " in ",
                     record.frames, " frames:");
    for (const std::string& name : record.rooms) std::cout << ' ' << name;
    // The room the game is in now, which may be a menu that the list of rooms leaves out.
    if (!record.completed) std::cout << ", stuck in " << world().room_name();
    std::cout << std::endl;
}

}  // namespace

int play(const Options& options, const PlayOptions& what) {
    if (!what.shots.empty()) std::filesystem::create_directories(what.shots);
    RecordedGame game{setup_for(options, what), what.style};
    Monkey monkey{game.child, options.seed.value_or(0) + 1};

    std::vector<StageRecord> stages = stages_to_play(what);
    // Without a chosen house there is no jump, and the game begins at the logo.
    if (what.house) game.jump_to(stages.front().house, stages.front().stage, rm_puzzle);
    game.shots = what.shots;
    for (StageRecord& stage : stages) {
        // A fresh record, which drops the frames counted during the jump. The menus after a stage
        // count towards the next one.
        game.record = stage;
        game.record.completed = play_stage(game, monkey, what);
        // Copied back before printing, since the game fills its own copy; otherwise the report
        // would show empty records.
        print(stage = game.record);
        // The stages left over keep `completed` false, so the exit code is 1.
        if (!stage.completed) break;
    }

    for (const std::string& name : game.missing) std::cout << "missing: " << name << '\n';
    if (!what.report.empty()) write_report(what.report, stages, game);
    return std::ranges::all_of(stages, &StageRecord::completed) && game.missing.empty() ? 0 : 1;
}

}  // namespace corvantis
