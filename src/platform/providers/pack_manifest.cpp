/*
 * Turns the text of a manifest into packs of files, refusing the whole of it at the first bad
 * group or entry. A pack can then give its total size, and a version derived from the paths and
 * hashes of its files.
 */
#include "platform/providers/pack_manifest.h"

#include "runtime/base/load_error.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"

namespace corvantis {

namespace {

constexpr double largest_file = 64 << 20;
// About ten times what the game has, so that an origin gone wrong cannot make the language room list thousands.
constexpr std::size_t most_groups = 256;
constexpr std::size_t most_files = 1 << 16;

}  // namespace

std::size_t Pack::size() const {
    std::size_t total = 0;
    for (const PackFile& file : files) total += file.size;
    return total;
}

// The order counts too: the same files listed in another order give another version.
std::string Pack::version() const {
    std::string listing;
    for (const PackFile& file : files) listing += cat(file.path, ' ', file.sha256, '\n');
    return sha256(listing);
}

PackManifest parse_pack_manifest(std::string_view text, std::string_view source) {
    const Json document = Json::parse(text).value_or(Json());
    if (!document["groups"].is_object()) throw LoadError(source, "not a manifest of packs");

    const auto& groups = document["groups"].members();
    std::size_t files = 0;
    // Counted before anything is copied into packs, so that an oversized list is refused early.
    for (const auto& [group, rows] : groups) files += rows.items().size();
    if (groups.size() > most_groups || files > most_files) throw LoadError(source, "lists more than any edition has");

    PackManifest manifest;
    for (const auto& [group, rows] : groups) {
        if (!is_plain_path(group) || rows.items().empty()) throw LoadError(source, "bad group " + json_quote(group));
        for (const Json& row : rows.items()) {
            const std::string path = row["path"].text();
            // A missing size becomes -1, which the test below refuses.
            const double size = row["size"].number(-1);
            // The added slash keeps a group "en" from claiming "english/a".
            const bool inside = is_plain_path(path) && path.starts_with(group + '/');
            if (!inside || size < 0 || size > largest_file || !row["sha256"].is_text()) {
                throw LoadError(source, "bad entry " + json_quote(path));
            }
            manifest[group].files.push_back({path, static_cast<std::size_t>(size), row["sha256"].text()});
        }
    }
    return manifest;
}

bool is_plain_path(std::string_view path) {
    // The added slashes let the same searches cover both ends: "/a" becomes "//a/" and "a/"
    // becomes "/a//", both refused, as is "a/../b" for its "/.".
    const std::string framed = cat('/', path, '/');
    return framed.find("/.") == std::string::npos && framed.find("//") == std::string::npos &&
           framed.find('\0') == std::string::npos;
}

}  // namespace corvantis
