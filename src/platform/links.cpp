/*
 * Picks each page's address from the settings by platform, and passes on the link that started the
 * game.
 */
#include "platform/links.h"

#include <utility>

#include "runtime/device/device.h"
#include "runtime/world/async.h"

namespace corvantis {

namespace {

bool on(Platform platform) { return device().platform() == platform; }

}  // namespace

std::string Links::store_page() const {
    if (on(Platform::ios)) return settings.ios_store_url;

    constexpr std::string_view placeholder = "{package}";
    std::string page = settings.android_store_url;
    // Only the first placeholder is filled in, and an address without one is returned unchanged.
    if (const auto at = page.find(placeholder); at != std::string::npos) {
        page.replace(at, placeholder.size(), settings.package_name);
    }
    return page;
}

std::string Links::privacy_page() const {
    return on(Platform::android) ? settings.android_privacy_url : settings.ios_privacy_url;
}

std::string Links::age_gate_privacy_page() const {
    // A platform that is neither iOS nor Android gets Android's page here, but the iOS page from
    // privacy_page().
    return on(Platform::ios) ? settings.ios_privacy_url : settings.android_privacy_url;
}

std::string Links::terms_page() const {
    return on(Platform::android) ? settings.android_terms_url : settings.ios_terms_url;
}

void Links::deliver_deep_link() {
    if (deep_link.empty()) return;
    // Posting empties the stored link, so a second call returns early.
    post_async(AsyncEvent(std::string(deep_link_answer_id)).set("link", std::exchange(deep_link, "")));
}

}  // namespace corvantis
