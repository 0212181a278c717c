#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "playtest/program/commands.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr int shot_interval = seconds(2);
constexpr int longest_stage = seconds(900);

struct StageRecord {
    int house = 0;
    int stage = 0;
    bool completed = false;
    int frames = 0;
    std::vector<std::string> rooms;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StageRecord, house, stage, completed, frames, rooms)

bool in_mini_game() {
    return any_equals(room(), rm_puzzle, rm_gas, rm_load, rm_gm_racing, rm_action_lvl, rm_wash, rm_parade);
}

// A game that keeps the record of the stage being played, and takes the pictures.
class RecordedGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    bool in_stage() const {
        return in_mini_game() && global().cur_chapter == record.house && global().cur_stage == record.stage;
    }

    StageRecord record;
    std::filesystem::path shots;

private:
    void run_frame() override {
        HeadlessGame::run_frame();
        ++record.frames;
        const std::string name = world().room_name();
        if (in_stage() && (record.rooms.empty() || record.rooms.back() != name)) record.rooms.push_back(name);
        if (!shots.empty() && record.frames % shot_interval == 0) {
            const std::string frame = cat(1000000 + record.frames).substr(2);
            save_screenshot(shots / cat(record.house, "_", record.stage, "_", name, "_", frame, ".png"));
        }
    }
};

GameSetup setup_for(const Options& options, const PlayOptions& what) {
    GameSetup setup{options};
    if (what.veteran) setup.finish_tutorials();
    if (what.house && options.data_dir.empty()) {
        // As if the stages before it had been played, so that the menus lead back to it.
        setup.language = "en";
        setup.settings[get_name_chapter(*what.house)] = what.stage.value_or(0);
    }
    return setup;
}

std::vector<StageRecord> stages_to_play(const PlayOptions& what) {
    std::vector<StageRecord> stages;
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) {
            if (what.house.value_or(house) == house && what.stage.value_or(stage) == stage)
                stages.push_back({house, stage});
        }
    }
    return stages;
}

void play_stage(RecordedGame& game, Child& child, const PlayOptions& what) {
    const StageRecord& record = game.record;
    child.house = record.house;
    child.stage = record.stage;
    const auto over = [&] {
        const bool moved_on = !game.in_stage() && room() != rm_pause;
        return !record.rooms.empty() && moved_on && get_progress(record.house) > record.stage;
    };

    if (what.style == Style::monkey) {
        child.play_until([&] { return game.in_stage(); }, longest_stage);
        // In the menus it would soon wander off for good, so there it is led back by the hand.
        while (record.frames < what.monkey_frames && !over()) {
            game.in_stage() || room() == rm_pause ? child.fidget() : child.let_go_and_play_on();
        }
        child.let_go_and_play_on();
    }
    game.record.completed = child.play_until(over, longest_stage);
}

void write_report(const std::filesystem::path& file, const std::vector<StageRecord>& stages, const HeadlessGame& game) {
    std::ofstream out{file};
    out << nlohmann::json{{"stages", stages}, {"events", game.events}, {"missing", game.missing}}.dump(1) << '\n';
    if (!out.flush()) throw std::runtime_error(cat("cannot write ", file.string()));
}

void print(const StageRecord& record) {
    std::cout << cat(record.house, ":", record.stage, record.completed ? " completed" : " NOT COMPLETED", " in ",
                     record.frames, " frames:");
    for (const std::string& name : record.rooms) std::cout << ' ' << name;
    std::cout << std::endl;
}

}  // namespace

int play(const Options& options, const PlayOptions& what) {
    if (!what.shots.empty()) std::filesystem::create_directories(what.shots);
    RecordedGame game{setup_for(options, what)};
    Child child{game, what.style, options.seed.value_or(0)};

    std::vector<StageRecord> stages = stages_to_play(what);
    if (what.house) game.jump_to(stages.front().house, stages.front().stage, rm_puzzle);
    game.shots = what.shots;
    for (StageRecord& stage : stages) {
        game.record = stage;
        play_stage(game, child, what);
        print(stage = game.record);
        if (!stage.completed) break;
    }

    for (const std::string& name : game.missing) std::cout << "missing: " << name << '\n';
    if (!what.report.empty()) write_report(what.report, stages, game);
    return std::ranges::all_of(stages, &StageRecord::completed) && game.missing.empty() ? 0 : 1;
}

}  // namespace corvantis
