#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/analytics.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/key.h"
#include "shell/kit/state/room.h"

namespace corvantis {

// How a run starts. The stores are written before the game starts, as if an earlier run had left them.
struct GameSetup {
    Options options;  // without a data folder, a fresh temporary one is used
    std::map<std::string, int> settings;
    std::optional<std::string> language;

    void finish_tutorials();
};

// The real game without a window, touched with fingers at room coordinates.
class HeadlessGame {
public:
    explicit HeadlessGame(GameSetup setup);
    virtual ~HeadlessGame() = default;

    void step(int frames = 1);

    // These take effect in the next step.
    void finger_down(Vec2 point, int finger = 0);
    void finger_move(Vec2 point, int finger = 0);
    void finger_up(int finger = 0);
    void key_down(Key key);
    void key_up(Key key);

    // These step until the game has seen the whole gesture.
    void tap(Vec2 point, int finger = 0);
    void slide(Vec2 to, double units_per_frame = 40, int finger = 0);  // a finger that is down
    void drag(Vec2 from, Vec2 to, double units_per_frame = 40);
    void hit_key(Key key);
    void suspend_and_resume();

    // Sits out the logo, fetches the house's pack, and enters that room of that stage.
    void jump_to(int house, int stage, Room target);
    static void fetch_pack(int house);

    void save_screenshot(const std::filesystem::path& file);

    Game& game() { return *running; }

    // For what other fingers do in the middle of a gesture.
    std::function<void()> before_step;

    // Everything so far; whoever reads them may clear them.
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> sounds;  // asset names, and the paths of phrases
    std::vector<std::string> missing;

protected:
    virtual void run_frame();

private:
    void collect();

    std::optional<TempDir> own_data_dir;
    std::optional<Game> running;
};

}  // namespace corvantis
