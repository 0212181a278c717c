#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvantis {

// What corvantis.json says. An empty URL switches its service off.
struct Settings {
    // As shipped: packs from that folder, links to the pages installed with the content, and nothing else.
    static Settings defaults(const std::filesystem::path& content_dir, const std::filesystem::path& packs_dir);

    // Takes the file's keys over; relative URLs count from the file's folder. Throws a LoadError at a bad file.
    void load(const std::filesystem::path& file);

    // False when everything that the game fetches or sends stays on this machine.
    bool uses_network() const;

    std::string packs_url;
    std::string catalogue_url;
    std::string remote_config_url;
    std::string analytics_url;
    double stall_seconds = 15;     // a transfer that is silent for so long has failed
    double longest_seconds = 600;  // and so has a download, or any other fetch, that has not ended by then

    // Links says which of these the desktop uses.
    std::string android_store_url;  // "{package}" stands for package_name
    std::string ios_store_url;
    std::string android_privacy_url;
    std::string ios_privacy_url;
    std::string android_terms_url;
    std::string ios_terms_url;
    std::string feedback_url;
    std::string promo_placeholder_url;

    std::string package_name = "org.corvantis.farm";
    std::string android_advert_key = "0c07a11d5";
    std::string ios_advert_key = "0c07a1105";
    std::vector<std::string> store_schemes{"market", "itms-apps"};  // what a service may link to, besides https
    std::vector<std::string> mercavia_packages{"org.corvantis.mercavia", "org.corvantis.mercavia.free"};
    // The sibling games whose playable adverts are started, joined by ";".
    std::string android_playable_games = "org.corvantis.mercavia;org.corvantis.harvest";
    std::string ios_playable_games = "id6450000001;id6450000002";
};

}  // namespace corvantis
