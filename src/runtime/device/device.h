#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/current.h"
#include "runtime/base/geometry.h"

namespace corvantis {

class Notices;

// `android` and `ios` are what a child plays; `desktop` adds the developers' aids.
enum class Platform { android, ios, desktop };

enum class Network {
    offline,
    online,    // everything that the game fetches is on this machine
    detected,  // online while the machine is connected to a network
};

struct DeviceOptions {
    Platform platform = Platform::android;
    Vec2 window_size{1280, 720};
    std::string locale = "en";
    Network network = Network::online;
    double dpi = 160;
    bool opens_links = false;  // otherwise they are only logged
};

// What the game may ask of the machine that it runs on.
class Device : public Current<Device> {
public:
    explicit Device(DeviceOptions options);
    ~Device();

    Platform platform() const { return options.platform; }
    std::string language() const;  // "de" on a device set to "de_AT"
    bool online() const;
    double dpi() const { return options.dpi; }

    // In pixels: the window, and the part of it that the game and the GUI layer are drawn into.
    Vec2 window_size() const { return options.window_size; }
    Vec2 gui_size() const { return drawn_size; }

    // True in the one frame that runs after the game was sent to the background.
    bool suspended() const { return in_background; }

    void toast(std::string text);         // fades by itself
    void show_message(std::string text);  // stays until it is tapped, while the game goes on
    void open_link(const std::string& url);
    void end_game() { ended = true; }

    // The runtime's and the tests' side.
    void set_network(Network network) { options.network = network; }
    void set_sizes(Vec2 window, Vec2 drawn);
    void set_suspended(bool suspended) { in_background = suspended; }
    bool game_ended() const { return ended; }
    const std::vector<std::string>& opened_links() const { return links; }
    std::vector<std::string> shown_notices() const;

private:
    DeviceOptions options;
    Vec2 drawn_size;
    std::unique_ptr<Notices> notices;
    std::vector<std::string> links;
    bool in_background = false;
    bool ended = false;
};

inline Device& device() { return Device::current(); }
inline bool on_desktop() { return device().platform() == Platform::desktop; }

}  // namespace corvantis
