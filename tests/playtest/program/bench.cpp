#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "harness/test_rooms.h"
#include "minigames/loading_race_parade/parade/obj_parade_ts.h"
#include "playtest/program/commands.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {
namespace {

constexpr int menu_frames = seconds(10);

// Between them these stages pass through every mini-game, with the largest scenes and all four service tasks.
constexpr std::pair<int, int> timed_stages[] = {{wheat, 3},  {wheat, 4}, {wheat, 7},
                                                {wheat, 12}, {corn, 8},  {citrus, 6}};

// How long a still screen is watched, after as long again to settle.
constexpr int still_frames = seconds(10);
// Sent after the line-up: three passes of the longest parade.
constexpr int parade_vehicles = 40;

struct Figures {
    std::string room;
    double logic_ms = 0;
    double median_ms = 0;
    double p99_ms = 0;
    double enter_ms = 0;
    int draw_calls = 0;
    int frames = 0;
    int presented = 0;  // frames that had to be drawn, since the window did not show them yet
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Figures, room, logic_ms, median_ms, p99_ms, enter_ms, draw_calls, frames, presented)

// A screen on which nothing moves should cost nearly nothing to show, and one on which a button breathes no more than
// the button's pixels.
struct StillScreen {
    std::string screen;
    int frames = 0;
    int presented = 0;
    double pixels_per_frame = 0;  // drawn, of the window's
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StillScreen, screen, frames, presented, pixels_per_frame)

template <class Work>
double milliseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, std::size_t per_cent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * per_cent / 100];
}

bool draw_and_finish() {
    const bool drawn = graphics().render();
    graphics().finish();
    return drawn;
}

class TimedGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    std::vector<Figures> figures() const {
        std::vector<Figures> all;
        for (const auto& [name, times] : rooms) {
            all.push_back({name, percentile(times.logic, 50), percentile(times.whole, 50), percentile(times.whole, 99),
                           times.longest_entry, static_cast<int>(percentile(times.draw_calls, 50)),
                           static_cast<int>(times.whole.size()), times.presented});
        }
        return all;
    }

    // The jump loads the room outside any frame, so its whole time counts as the entry.
    void visit(int house, int stage, Room target) {
        fetch_pack(house);
        jumping = true;
        const double time = milliseconds_for([&] { jump_to(house, stage, target); });
        jumping = false;
        note_entry(time);
    }

    // Steps as long as the screen takes to settle, and then as long again counting the frames that were drawn.
    StillScreen watch_still(std::string screen) {
        step(still_frames);
        const int before = presented;
        const double pixels_before = drawn_pixels;
        step(still_frames);
        return {std::move(screen), still_frames, presented - before, (drawn_pixels - pixels_before) / still_frames};
    }

private:
    struct Times {
        std::vector<double> logic;
        std::vector<double> whole;
        std::vector<double> draw_calls;
        double longest_entry = 0;
        int presented = 0;
    };

    void run_frame() override {
        const Room before = room();
        const double logic = milliseconds_for([this] { HeadlessGame::run_frame(); });
        bool drawn = false;
        const double whole = logic + milliseconds_for([&drawn] { drawn = draw_and_finish(); });
        presented += drawn;
        drawn_pixels += graphics().drawn_pixels();
        if (jumping) return;
        if (room() != before) return note_entry(whole);

        times().logic.push_back(logic);
        times().whole.push_back(whole);
        times().draw_calls.push_back(graphics().draw_calls());
        times().presented += drawn;
    }

    void note_entry(double time) { times().longest_entry = std::max(times().longest_entry, time); }

    Times& times() { return rooms[world().room_name() + (get_name_game(room()) == "service" ? " (service)" : "")]; }

    std::map<std::string, Times> rooms;
    bool jumping = false;
    int presented = 0;
    double drawn_pixels = 0;
};

// The least that a frame can cost: clear the screen and draw one full-screen picture.
double floor_ms() {
    const Sprite picture = Sprite::load("map_menu/main_menu_bg.png");
    std::vector<double> times;
    for (int frame = 0; frame < menu_frames; ++frame) {
        times.push_back(milliseconds_for([&] {
            graphics().begin_frame(camera());
            draw_sprite(picture, 0, room_centre() - picture.size() / 2);
            graphics().begin_post_draw();
            graphics().begin_gui(camera());
            graphics().end_frame();
            // The same picture every time, which is drawn all the same.
            graphics().lose_shown_frame();
            draw_and_finish();
        }));
    }
    picture.free();
    return percentile(times, 50);
}

// From nothing to the map drawn, on a computer, which skips the logo; with a fresh data folder, as after installing.
struct Launch {
    double ms = 0;
    int frames = 0;  // in a window each lasts at least a thirtieth of a second
};

Launch launch(const Options& options) {
    GameSetup setup{.options = options, .language = "en"};
    setup.options.platform = Platform::desktop;
    setup.options.data_dir.clear();
    Launch figures;
    std::optional<TimedGame> game;
    figures.ms = milliseconds_for([&] {
        game.emplace(setup);
        for (; room() != rm_menu; ++figures.frames) game->step();
        game->step();
    });
    ++figures.frames;
    return figures;
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double resident_mb() {
    std::ifstream statm{"/proc/self/statm"};
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the game holds on the map after each stage, which must not grow from house to house.
double resident_on_map(TimedGame& game) {
    game.visit(wheat, 0, rm_menu);
    game.step(seconds(1));
    return resident_mb();
}

std::vector<StillScreen> watch_still_screens(TimedGame& game) {
    std::vector<StillScreen> screens;
    game.visit(wheat, 0, rm_menu);
    screens.push_back(game.watch_still("map"));
    game.hit_key(Key::back);
    screens.push_back(game.watch_still("exit dialog"));
    // The corn house is part played by now: its carousel shows the next stage's card, whose play button breathes.
    game.visit(corn, 0, rm_menu_stage);
    screens.push_back(game.watch_still("carousel"));
    // The one a child comes back to most: its last card leads to the endless parade, and the next house's badge shines.
    set_progress(wheat, get_stages_cnt(wheat));
    game.visit(wheat, 0, rm_menu_stage);
    screens.push_back(game.watch_still("finished farm's carousel"));
    game.visit(wheat, 0, rm_parental);
    screens.push_back(game.watch_still("parent corner"));
    game.visit(wheat, 3, rm_puzzle);
    game.step(seconds(1));
    game.hit_key(Key::back);
    screens.push_back(game.watch_still("pause"));
    return screens;
}

struct ParadeMemory {
    double after = 0;  // MB, once so many vehicles have been sent
    double peak = 0;   // MB, at the end of any frame on the way
};

// What the endless parade from the carousel's last card holds on its way through so many vehicles.
ParadeMemory resident_in_endless_parade(TimedGame& game) {
    game.visit(wheat, 0, rm_menu_stage);
    global().infinity_parade = true;
    game.visit(wheat, 0, rm_parade);
    std::int64_t newest = 0;
    for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) newest = std::max(newest, vehicle.id());
    ParadeMemory memory;
    for (int entered = 0; entered < parade_vehicles; game.step()) {
        memory.peak = std::max(memory.peak, resident_mb());
        for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) {
            if (vehicle.id() > newest) ++entered;
            newest = std::max(newest, vehicle.id());
        }
    }
    memory.after = resident_mb();
    memory.peak = std::max(memory.peak, memory.after);
    return memory;
}

bool play_every_room(TimedGame& game, std::vector<double>& on_map) {
    for (const Room menu : {rm_menu, rm_menu_stage, rm_langSel, rm_parental, rm_swarm}) {
        game.visit(wheat, 0, menu);
        game.step(menu_frames);
    }

    Child child{game, Style::eager, 0};
    return std::ranges::all_of(timed_stages, [&](const auto& stage) {
        game.visit(stage.first, stage.second, rm_puzzle);
        game.step(seconds(1));
        game.hit_key(Key::back);
        game.step(seconds(2));
        const bool finished = child.play_until([] { return exists<Curtain>(); });
        if (!finished || !child.play_until([] { return !exists<Curtain>(); })) return false;
        on_map.push_back(resident_on_map(game));
        return true;
    });
}

}  // namespace

int bench(const Options& options, const std::filesystem::path& report) {
    const Launch started = launch(options);
    GameSetup setup{.options = options, .language = "en"};
    setup.options.seed = options.seed.value_or(1);
    setup.finish_tutorials();
    TimedGame game{setup};
    add_test_rooms();

    const double floor = floor_ms();
    while (room() == rm_start) game.step();
    std::vector<double> on_map;
    const bool complete = play_every_room(game, on_map);
    const std::vector<StillScreen> still = watch_still_screens(game);
    const ParadeMemory parade = resident_in_endless_parade(game);

    fmt::print("{:<20}{:>10}{:>10}{:>8}{:>10}{:>10}{:>12}{:>14}\n", "room", "logic ms", "median ms", "x floor",
               "p99 ms", "enter ms", "draw calls", "drawn frames");
    for (const Figures& room : game.figures()) {
        fmt::print("{:<20}{:>10.2f}{:>10.2f}{:>8.1f}{:>10.2f}{:>10.0f}{:>12}{:>8}/{:<5}\n", room.room, room.logic_ms,
                   room.median_ms, room.median_ms / floor, room.p99_ms, room.enter_ms, room.draw_calls, room.presented,
                   room.frames);
    }
    for (const StillScreen& screen : still) {
        fmt::print("still {}: {} of {} frames drawn, {:.0f} pixels a frame\n", screen.screen, screen.presented,
                   screen.frames, screen.pixels_per_frame);
    }
    fmt::print("endless parade after {} vehicles: {:.0f} MB, at most {:.0f} MB on the way\n", parade_vehicles,
               parade.after, parade.peak);
    fmt::print("floor {:.2f} ms, peak memory {:.0f} MB, launch to the map {:.0f} ms in {} frames\n", floor,
               peak_rss_mb(), started.ms, started.frames);
    fmt::print("memory on the map after each stage: {:.0f} MB\n", fmt::join(on_map, " "));

    if (!report.empty()) {
        std::ofstream out{report};
        const nlohmann::json figures{{"floor_ms", floor},
                                     {"peak_rss_mb", peak_rss_mb()},
                                     {"launch_ms", started.ms},
                                     {"launch_frames", started.frames},
                                     {"on_map_mb", on_map},
                                     {"rooms", game.figures()},
                                     {"still_screens", still},
                                     {"parade_vehicles", parade_vehicles},
                                     {"parade_rss_mb", parade.after},
                                     {"parade_peak_rss_mb", parade.peak}};
        out << figures.dump(1) << '\n';
        if (!out.flush()) throw std::runtime_error(cat("cannot write ", report.string()));
    }
    if (!complete) throw std::runtime_error("a stage could not be played to its end");
    return 0;
}

}  // namespace corvantis
