/*
 * Brings the installed folders in line with a set of compiled files and keeps a JSON record of
 * what is there. install compares the files with the old record, replaces those that differ, and
 * derives the path list, the pack names and the manifest from the new record. pack_of decides by
 * path alone whether a file goes to packs/ or content/. The record is removed first and written
 * last, so it exists only after a run that got to its end.
 */
#include "frame/install.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>

namespace corvantis {
namespace {

using nlohmann::json;

constexpr std::array downloaded_houses{"sunflower", "citrus"};
constexpr std::array house_folders{"chapter/", "menu/", "menu/new_card/"};
constexpr std::string_view voice_folder = "sound/";
constexpr std::size_t language_code_length = 2;

// Replaced in one step, so that a game that is running never reads half a file.
void replace_file(const fs::path& file, std::string_view bytes) {
    // The temporary file lies beside its target, because a rename is a single step only within one
    // file system.
    const fs::path fresh = file.string() + ".new";
    write_bytes(fresh, bytes);
    fs::rename(fresh, file);
}

// Leaves a file with equal contents untouched, so its modification time stays too.
void update_file(const fs::path& file, std::string_view bytes) {
    if (!fs::exists(file) || read_bytes(file) != bytes) replace_file(file, bytes);
}

// The record maps every installed path to its size and sum.
json read_record(const fs::path& file) {
    // With exceptions turned off, damaged JSON parses to a discarded value. That is not an object,
    // so it ends up as an empty record, just like a missing file.
    const json record = fs::exists(file) ? json::parse(read_bytes(file), nullptr, false) : json{};
    return record.is_object() ? record : json::object();
}

std::string pack_manifest(const json& record) {
    json groups = json::object();
    for (const auto& [path, row] : record.items()) {
        if (const auto pack = pack_of(path)) {
            // A group starts as null, and its first push_back turns it into an array.
            groups[*pack].push_back({{"path", path}, {"size", row.at("size")}, {"sha256", row.at("sha256")}});
        }
    }
    return json{{"groups", groups}}.dump(1) + "\n";
}

// What the game offers until it has seen a manifest.
std::string pack_names(const json& record) {
    std::set<std::string> packs;
    for (const auto& [path, row] : record.items()) {
        if (const auto pack = pack_of(path)) packs.insert(*pack);
    }
    std::string lines;
    for (const std::string& pack : packs) lines += pack + "\n";
    return lines;
}

// What the load checker tries: every installed picture and skeleton, but not a skeleton's own page.
std::string loadable_paths(const json& record) {
    std::string lines;
    for (const auto& [path, row] : record.items()) {
        // With "a/cat.atlas" in the record, "a/cat.json" is listed and "a/cat.png" is not. A
        // picture without an atlas is listed itself.
        const bool has_atlas = record.contains(with_extension(path, ".atlas"));
        if (!pack_of(path) && path.ends_with(has_atlas ? ".json" : ".png")) lines += path + "\n";
    }
    return lines;
}

void remove_all_but(const std::set<fs::path>& wanted, const fs::path& folder) {
    for (const auto& path : files_under(folder)) {
        if (wanted.contains(folder / path)) continue;
        fs::path stale = folder / path;
        // After the file, its parent folders go too for as long as they are empty. The climb stops
        // at `folder`, which stays even with nothing in it.
        do {
            fs::remove(stale);
            stale = stale.parent_path();
        } while (stale != folder && fs::is_empty(stale));
    }
}

}  // namespace

std::optional<std::string> pack_of(std::string_view path) {
    for (const auto* house : downloaded_houses) {
        for (const auto* folder : house_folders) {
            // The closing slash makes the whole folder name match, so "menu/citrus/a.png" is in
            // "menu/citrus" while "menu/citrus2/a.png" is in no pack.
            if (path.starts_with(cat(folder, house, "/"))) return cat(folder, house);
        }
    }
    // This is 6 + 2 = 8. In "sound/de/a.ogg" the next slash is at 8, which gives the pack
    // "sound/de"; in "sound/music/a.ogg" it is at 11, which gives none. English stays with the
    // game.
    const std::size_t voice_end = voice_folder.size() + language_code_length;
    if (path.starts_with(voice_folder) && path.find('/', voice_folder.size()) == voice_end &&
        !path.starts_with("sound/en/")) {
        return std::string(path.substr(0, voice_end));
    }
    return std::nullopt;
}

fs::path installed_path(const fs::path& compiled_dir, std::string_view path) {
    return compiled_dir / (pack_of(path) ? "packs" : "content") / path;
}

void install(const CompiledFiles& files, const fs::path& compiled_dir, bool complete) {
    const fs::path record_file = compiled_dir / "installed-content.json";
    const fs::path paths_file = compiled_dir / "content" / "paths.txt";
    const fs::path pack_names_file = compiled_dir / "content" / "packs.txt";
    const fs::path manifest_file = compiled_dir / "packs" / "manifest.json";

    // An interrupted run must not leave a record that vouches for files it has since replaced.
    const json before = read_record(record_file);
    fs::remove(record_file);

    // A partial run starts from the old record, so files it does not touch stay listed. A complete
    // run starts empty and thereby forgets files that are no longer made.
    json record = complete ? json::object() : before;
    // The generated lists are not among `files`, so they are named here to survive the removal
    // below.
    std::set<fs::path> wanted{paths_file, pack_names_file, manifest_file};
    for (const auto& [path, file] : files) {
        const fs::path target = installed_path(compiled_dir, path);
        record[path] = {{"size", file.size}, {"sha256", file.sha256}};
        // Goes by the old record and does not hash the installed file again; the check for
        // existence catches a target that was deleted since.
        const bool unchanged = before.contains(path) && before[path] == record[path] && fs::exists(target);
        if (!unchanged) replace_file(target, read_bytes(file.stored));
        wanted.insert(target);
    }

    // The lists follow the files, so they name nothing that is not yet in place.
    update_file(paths_file, loadable_paths(record));
    update_file(pack_names_file, pack_names(record));
    update_file(manifest_file, pack_manifest(record));
    if (complete) {
        remove_all_but(wanted, compiled_dir / "content");
        remove_all_but(wanted, compiled_dir / "packs");
    }
    replace_file(record_file, record.dump());
}

}  // namespace corvantis
