#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/promotion.h"
#include "platform/providers/background.h"
#include "platform/settings.h"

namespace corvantis {

// Everything that is advertised: one JSON document and the pictures it names, fetched once a run. Every link in it has
// been checked and every picture decoded; its files lie in the cache folder under names of our own making.
class Catalogue {
public:
    struct Video {
        std::string url;
        std::optional<std::string> end_picture;
    };
    struct Entries {
        bool ask_age = false;
        std::vector<Promo> banners;
        std::vector<Promo> interstitials;
        std::vector<std::optional<Promo>> strip;
        std::vector<std::optional<Promo>> icons;
        std::map<std::string, Video> videos;  // by A/B group
    };

    Catalogue(Background& background, const Settings& settings) : settings(settings), task(background) {}

    // Fetches it, unless it is here, on its way or switched off.
    void request();
    bool on_its_way() const { return task.busy(); }
    bool loaded() const { return is_loaded; }
    const Entries& entries() const { return current; }

    // Stores a fetched file in the cache folder and gives its content path. Throws a LoadError if it cannot.
    static std::string store(const std::string& url, std::string_view extension, std::string_view bytes);

private:
    const Settings& settings;
    bool is_loaded = false;
    Entries current;
    Entries arriving;
    Task task;
};

}  // namespace corvantis
