/*
 * Turns corvantis.json into Settings through tables that map each key to a member. load() reads
 * and parses the file and hands its members one by one to take_key(), which picks the table that
 * holds the key, checks the value and writes it. Settings that the file does not mention keep what
 * they had, so defaults() has to come before load() if its URLs are to count as fallbacks.
 * uses_network() goes through the same table of services that take_key() reads.
 */
#include "platform/settings.h"

#include <algorithm>
#include <map>

#include "platform/providers/url.h"
#include "runtime/base/load_error.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"

namespace corvantis {

namespace {

// Pointers to members let one branch of take_key() serve a whole table, so a new setting of a
// known kind needs only its field and a table entry.
template <class Value>
using Keys = std::map<std::string_view, Value Settings::*>;

// An entry here is held to the schemes that can be fetched, and it counts in uses_network(). The
// links below are subject to neither.
const Keys<std::string> service_keys{
    {"packs_url", &Settings::packs_url},
    {"catalogue_url", &Settings::catalogue_url},
    {"remote_config_url", &Settings::remote_config_url},
    {"analytics_url", &Settings::analytics_url},
};
const Keys<std::string> link_keys{
    {"android_store_url", &Settings::android_store_url},
    {"ios_store_url", &Settings::ios_store_url},
    {"android_privacy_url", &Settings::android_privacy_url},
    {"ios_privacy_url", &Settings::ios_privacy_url},
    {"android_terms_url", &Settings::android_terms_url},
    {"ios_terms_url", &Settings::ios_terms_url},
    {"feedback_url", &Settings::feedback_url},
    {"promo_placeholder_url", &Settings::promo_placeholder_url},
};
const Keys<std::string> text_keys{
    {"package_name", &Settings::package_name},
    {"android_advert_key", &Settings::android_advert_key},
    {"ios_advert_key", &Settings::ios_advert_key},
    {"android_playable_games", &Settings::android_playable_games},
    {"ios_playable_games", &Settings::ios_playable_games},
};
const Keys<std::vector<std::string>> list_keys{
    {"store_schemes", &Settings::store_schemes},
    {"mercavia_packages", &Settings::mercavia_packages},
};

// The file is passed along for the error messages and as the starting point of relative URLs.
void take_key(Settings& settings, const std::string& key, const Json& value, const std::filesystem::path& file) {
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) throw LoadError(file.string(), cat(json_quote(key), " must be ", what));
    };
    // With the file /opt/game/corvantis.json, "packs" becomes the file URL of /opt/game/packs,
    // while a text with a scheme is kept as it is. An empty text must stay empty: joined to the
    // folder it would name that folder and switch the service on.
    const auto url = [&] {
        require(value.is_text(), "a text");
        const bool relative = !value.text().empty() && scheme_of(value.text()).empty();
        return relative ? file_url(file.parent_path() / value.text()) : value.text();
    };

    if (service_keys.contains(key)) {
        require(url().empty() || can_fetch(url()), "a path or an http, https or file URL");
        settings.*service_keys.at(key) = url();
    } else if (link_keys.contains(key)) {
        settings.*link_keys.at(key) = url();
    } else if (text_keys.contains(key)) {
        require(value.is_text(), "a text");
        settings.*text_keys.at(key) = value.text();
    } else if (list_keys.contains(key)) {
        // Checked in full before the list is cleared, because the file's list replaces the default
        // one instead of adding to it.
        require(value.is_array() && std::ranges::all_of(value.items(), &Json::is_text), "a list of texts");
        auto& list = settings.*list_keys.at(key);
        list.clear();
        for (const Json& item : value.items()) list.push_back(item.text());
    } else if (key == "stall_seconds" || key == "longest_seconds") {
        require(value.number() > 0, "a number above 0");
        (key == "stall_seconds" ? settings.stall_seconds : settings.longest_seconds) = value.number();
    } else {
        throw LoadError(file.string(), cat("there is no setting ", json_quote(key)));
    }
}

}  // namespace

Settings Settings::defaults(const std::filesystem::path& content_dir, const std::filesystem::path& packs_dir) {
    const auto page = [&](std::string_view name) { return file_url(content_dir / "pages" / name); };
    Settings settings;
    settings.packs_url = file_url(packs_dir);
    settings.android_store_url = settings.ios_store_url = settings.promo_placeholder_url = page("about.html");
    settings.android_privacy_url = settings.ios_privacy_url = page("privacy.html");
    settings.android_terms_url = settings.ios_terms_url = page("terms.html");
    settings.feedback_url = page("feedback.html");
    return settings;
}

// Members are applied as they come, so those before a bad one have already been taken over when
// the LoadError leaves.
void Settings::load(const std::filesystem::path& file) {
    const auto bytes = read_file(file);
    if (!bytes) throw LoadError(file.string(), "cannot be read");
    const auto document = Json::parse(*bytes);
    if (!document || !document->is_object()) throw LoadError(file.string(), "is not a JSON object");
    for (const auto& [key, value] : document->members()) take_key(*this, key, value, file);
}

bool Settings::uses_network() const {
    return std::ranges::any_of(service_keys, [this](const auto& key) { return needs_network(this->*key.second); });
}

}  // namespace corvantis
