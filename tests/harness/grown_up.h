#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include "harness/test_game.h"
#include "support/web_server.h"

namespace corvantis {

// A web server on loopback, and the settings file that leads a game to it.
class Site : public WebServer {
public:
    static constexpr int patient = 120;  // so that a busy machine is never taken for a stalled server

    // Each key's value is a path on the server. Without a longest time, the game's own holds.
    Site(const std::filesystem::path& folder, const std::map<std::string, std::string>& urls,
         int stall_seconds = patient, std::optional<double> longest_seconds = {});

    static Site of_packs(int stall_seconds = patient, std::optional<double> longest_seconds = {});
    static Site of_example_catalogue();

    TestOption config() const { return with_config(own_folder.path() / "corvantis.json"); }

private:
    TempDir own_folder;
};

TestOption with_locale(std::string code);

// What a parent does: reads the gate's sum, and taps the right answer or a wrong one.
void answer_gate(TestGame& game, bool rightly = true);

// From the logo or the map, through the gate.
void enter_parent_corner(TestGame& game);
void enter_language_room(TestGame& game);

// Waits for the dialog of that name and its contents.
void await_dialog(TestGame& game, std::string_view name);

}  // namespace corvantis
