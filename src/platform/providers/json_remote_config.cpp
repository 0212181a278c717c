/*
 * Serves numbers by key from the defaults, overlaid by the document kept on disk and then by one
 * fetched in the background. Only keys named in the defaults are taken from a document. Until
 * initialise has run, number answers 0 for every key.
 */
#include "platform/providers/json_remote_config.h"

#include <sstream>

#include "runtime/base/load_error.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/world/async.h"

namespace corvantis {

namespace {

constexpr std::string_view kept_document = "remote_config.json";
constexpr std::size_t longest_document = 64 << 10;

Json parse(std::string_view text) { return Json::parse(text).value_or(Json()); }

}  // namespace

void JsonRemoteConfig::initialise(std::string_view defaults_text) {
    std::istringstream fields{std::string(defaults_text)};
    // A name with no value after it ends the reading: "speed;1;lives" sets only speed.
    for (std::string key, value; std::getline(fields, key, ';') && std::getline(fields, value, ';');) {
        defaults[key] = parse(value).number();
    }
    values = defaults;
    if (url.empty()) return;

    take_values(files().read_data(kept_document).value_or(""));
    task.start(
        [this](Fetcher& fetcher) {
            arriving = fetcher.get(url, longest_document);
            // Checked before the write, so that a reply of another kind cannot replace the kept
            // document.
            if (!parse(arriving).is_object()) throw LoadError(url, "not a JSON object");
            files().write_data(kept_document, arriving);
        },
        [this](bool succeeded) {
            if (succeeded) take_values(arriving);
            post_async(AsyncEvent(std::string(answer_id)).set("fetch", succeeded ? 1 : 0));
        });
}

double JsonRemoteConfig::number(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? 0 : entry->second;
}

void JsonRemoteConfig::take_values(std::string_view document) {
    const Json given = parse(document);
    // A key that the document lacks goes back to its default, not to the value in force before.
    for (const auto& [key, fallback] : defaults) values[key] = given[key].number(fallback);
}

}  // namespace corvantis
