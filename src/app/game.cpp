/*
 * Builds one run of the game from its command line: it settles the folders and settings, describes
 * the device, then starts the runtime, the outside services and the world. Each step uses what the
 * steps before it set up, so their order matters. Everything started is held in one Parts object
 * that the Game owns. The audience decides between a visible window with the machine's own locale
 * and an unseen run with fixed values.
 */
#include "app/game.h"

#include "app/installation.h"
#include "app/room_table.h"
#include "platform/outside_services.h"
#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/device/window.h"
#include "runtime/runtime.h"
#include "runtime/world/world.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

std::filesystem::path content_dir(const Options& options) {
    const auto folder = options.content_dir.empty() ? installation_dir() / "content" : options.content_dir;
    // Links are resolved here, so read_settings() looks for the packs and corvantis.json beside
    // the real folder, not beside a link to it.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder) / "");
}

std::filesystem::path data_dir(const Options& options) {
    return options.data_dir.empty() ? user_data_dir() : options.data_dir;
}

Settings read_settings(const Options& options) {
    const auto content = content_dir(options);
    const auto beside_content = (content / "..").lexically_normal();
    Settings settings = Settings::defaults(content, beside_content / "packs");

    if (!options.config.empty()) {
        settings.load(options.config);
        return settings;
    }
    // The file that came with the game must not keep a child from playing; a file given by hand is refused instead.
    const auto shipped = beside_content / "corvantis.json";
    std::error_code absent;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(shipped, absent)) return settings;
    // Loading into a copy keeps a file that fails halfway from leaving some of its values in the
    // defaults.
    Settings from_file = settings;
    try {
        from_file.load(shipped);
    } catch (const LoadError& error) {
        log_line(error.what(), "; the game goes on with the settings it shipped with");
        return settings;
    }
    return from_file;
}

Network network_for(const Options& options, const Settings& settings) {
    if (options.offline) return Network::offline;
    return settings.uses_network() ? Network::detected : Network::online;
}

}  // namespace

// In the order in which they need each other.
struct Game::Parts {
    // Members are destroyed from the last to the first, so the world goes before the runtime and
    // the window goes after both.
    WindowOptions window_options;
    std::optional<Window> window;
    std::optional<Runtime> runtime;
    std::optional<OutsideServices> services;
    Globals globals;
    std::optional<World> world;
};

Game::Game(const Options& options, Audience audience) : parts(std::make_unique<Parts>()) {
    choose_rasterizer_threads();
    const bool watched = audience == Audience::child;
    Settings settings = read_settings(options);
    // Must be filled in before the first call of window(), which opens the window from it.
    parts->window_options = {"Corvantis", options.size, options.fullscreen, !watched};

    DeviceOptions device{options.platform, options.size, "en", network_for(options, settings)};
    if (watched) {
        device.window_size = window().size();
        device.locale = system_locale();
        device.dpi = window().dpi();
        device.opens_links = true;
    }
    // Comes after the system's locale, so that the option wins for either audience.
    if (!options.locale.empty()) device.locale = options.locale;

    parts->runtime.emplace(
        RuntimeOptions{device, data_dir(options), content_dir(options), options.seed, watched, [this] { window(); }});
    if (watched) window().set_icon("sprites/icon.png");

    const auto pace = watched ? OutsideServices::Pace::free : OutsideServices::Pace::lockstep;
    parts->services.emplace(std::move(settings), pace, options.deep_link);
    runtime().before_frame = [] { outside_services().poll(); };

    parts->world.emplace(room_table(), setup_view);
    room_goto(rm_start);
    world().change_room();
}

// Stands here because the unique_ptr can only delete Parts where that type is complete.
Game::~Game() = default;

Window& Game::window() {
    if (!parts->window) parts->window.emplace(parts->window_options);
    return *parts->window;
}

}  // namespace corvantis
