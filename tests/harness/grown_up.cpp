/*
 * Serves compiled content to a test game from a local web server and takes the game through its
 * parental gate. A Site writes the settings file into a temporary folder of its own, and config()
 * hands that file to the game as an option. The gate helpers work on a running game: they read the
 * sum it shows and push an answer.
 */
#include "harness/grown_up.h"

#include <sstream>
#include "localisation/obj_lang_menu.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "services/gate/obj_btnParental.h"
#include "services/gate/obj_captcha.h"
#include "shell/kit/windows/obj_dlg.h"
#include "support/folders.h"

namespace corvantis {

namespace {

template <class Button>
void pass_gate(TestGame& game, Room destination) {
    game.run_until_room(rm_menu);
    game.step();
    game.tap(game.find<Button>());
    answer_gate(game);
    game.run_until_room(destination);
}

}  // namespace

Site::Site(const std::filesystem::path& folder, const std::map<std::string, std::string>& urls, int stall_seconds,
           std::optional<double> longest_seconds)
    : WebServer(folder) {
    Json::Object settings{{"stall_seconds", stall_seconds}};
    if (longest_seconds) settings.emplace_back("longest_seconds", *longest_seconds);
    for (const auto& [key, path] : urls) settings.emplace_back(key, url(path));
    // The web server is a base class and own_folder a member, so both exist by the time this body
    // asks for url() and path().
    write_file(own_folder.path() / "corvantis.json", Json(settings).dump());
}

Site Site::of_packs(int stall_seconds, std::optional<double> longest_seconds) {
    return {compiled_dir() / "packs", {{"packs_url", ""}}, stall_seconds, longest_seconds};
}

Site Site::of_example_catalogue() {
    return {compiled_dir() / "content/example",
            {{"catalogue_url", "catalogue.json"}, {"remote_config_url", "remote_config.json"}}};
}

TestOption with_locale(std::string code) {
    return [=](TestSetup& setup) { setup.options.locale = code; };
}

void answer_gate(TestGame& game, bool rightly) {
    int first_number = 0;
    int second_number = 0;
    char plus = 0;
    // The text "3+4" gives 3, '+' and 4; blanks around the sign would be skipped.
    std::istringstream(game.wait_for<obj_captcha>()->task_string) >> first_number >> plus >> second_number;
    // With rightly false the test is turned round: for 3+4 it takes the first button whose number
    // is not 7.
    game.push(game.find<obj_capBtn>(
        [&](const obj_capBtn& button) { return (button.num == first_number + second_number) == rightly; }));
}

void enter_parent_corner(TestGame& game) { pass_gate<obj_btnParental>(game, rm_parental); }

void enter_language_room(TestGame& game) { pass_gate<obj_lang_menu>(game, rm_langSel); }

void await_dialog(TestGame& game, std::string_view name) {
    game.run_until([&] { return exists<obj_dlg>([&](const obj_dlg& dialog) { return dialog.name == name; }); });
    game.step(3);
}

}  // namespace corvantis
