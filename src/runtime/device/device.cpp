/*
 * Answers the game's questions about the machine from the options, which the setters can change
 * while it runs; only detected networking asks the system. Toasts and messages are handed to
 * Notices, an overlay that registers itself with Overlays, so Overlays must exist before a Device
 * and outlive it.
 */
#include "runtime/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "runtime/base/log.h"
#include "runtime/device/notices.h"

namespace corvantis {
namespace {

bool connected_to_a_network() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;

    bool connected = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        // An interface can come without an address, so the pointer is tested before its family is
        // read.
        const int family = interface->ifa_addr ? interface->ifa_addr->sa_family : AF_UNSPEC;
        connected |= (family == AF_INET || family == AF_INET6) &&
                     (interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return connected;
}

}  // namespace

Device::Device(DeviceOptions options)
    : options(std::move(options)), drawn_size(window_size()), notices(std::make_unique<Notices>()) {}

// Defined here because the header only declares Notices, and the unique_ptr needs the whole type
// to delete it.
Device::~Device() = default;

// Without a separator the search gives npos, and "en" stays whole.
std::string Device::language() const { return options.locale.substr(0, options.locale.find_first_of("_-.@")); }

bool Device::online() const {
    return options.network == Network::detected ? connected_to_a_network() : options.network == Network::online;
}

void Device::toast(std::string text) { notices->add(Notices::Kind::toast, std::move(text)); }

void Device::show_message(std::string text) { notices->add(Notices::Kind::message, std::move(text)); }

std::vector<std::string> Device::shown_notices() const { return notices->texts(); }

void Device::open_link(const std::string& url) {
    log_line("open link: ", url);
    // Recorded before the attempt, so opened_links() also has links that were only logged or
    // failed to open.
    links.push_back(url);
    if (options.opens_links && SDL_OpenURL(url.c_str()) != 0) log_line("cannot open ", url, ": ", SDL_GetError());
}

void Device::set_sizes(Vec2 window, Vec2 drawn) {
    options.window_size = window;
    drawn_size = drawn;
}

}  // namespace corvantis
