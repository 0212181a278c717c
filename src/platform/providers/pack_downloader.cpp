#include "platform/providers/pack_downloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <future>
#include <set>
#include <sstream>

#include "platform/providers/url.h"
#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/files/sha256.h"
#include "runtime/world/async.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view manifest_name = "manifest.json";
constexpr std::string_view kept_manifest = "pack_manifest.json";
constexpr std::string_view installed_pack_list = "packs.txt";
constexpr std::string_view staging_folder = "downloading";
constexpr std::string_view version_file = ".version";  // in a downloaded group's folder
constexpr std::string_view moving_note = ".moving";    // in the staging folder: the group being put in place
constexpr std::size_t longest_manifest = 8 << 20;
constexpr std::size_t files_finished_at_once = 16;  // a voice has hundreds, and the disk confirms many as fast as one

AsyncEvent answer(std::string status) {
    return AsyncEvent(std::string(RemoteAssets::answer_id)).set("status", std::move(status));
}

bool is_installed(const std::string& group) {
    std::error_code ignored;
    return fs::is_directory(files().installed_dir() / group, ignored);
}

std::optional<std::string> downloaded_version(const std::string& group) {
    return read_file(files().downloaded_dir() / group / version_file);
}

// A group arrives whole or not at all, so one that has its version note is whole, whatever the origin lists now.
bool is_present(const std::string& group) { return is_installed(group) || downloaded_version(group).has_value(); }

// Where a group of the data folder, or its edition on the way in, may lie: nothing when a link leads there.
std::optional<fs::path> group_place(std::string_view folder, const std::string& group) {
    const auto note = files().data_place(cat(folder, '/', group, '/', version_file));
    if (note) return note->parent_path();
    return std::nullopt;
}

bool is_real_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

fs::path old_edition(const fs::path& staged) { return fs::path(staged) += ".old"; }

// After a crash or a failure between the two steps of a swap: the new edition, whole by then, goes in place, or else
// the old one goes back. False while neither can, so that the note and both editions stay for the next try.
bool finish_moving() {
    const auto note = files().data_place(cat(staging_folder, '/', moving_note));
    const auto group = note ? read_file(*note) : std::nullopt;
    if (!group || !is_plain_path(*group) || downloaded_version(*group)) return true;

    const auto staged = group_place(staging_folder, *group);
    const auto target = group_place(Files::downloaded_folder, *group);
    if (!staged || !target) return false;
    // Whatever stands there without its version note is no group, only what a failed step left.
    std::error_code ignored;
    fs::remove_all(*target, ignored);
    fs::create_directories(target->parent_path(), ignored);
    for (const fs::path& edition : {*staged, old_edition(*staged)}) {
        if (is_real_folder(edition) && std::rename(edition.c_str(), target->c_str()) == 0) {
            return sync_folder(target->parent_path());
        }
    }
    return false;
}

// Some file systems cannot exchange, and take two steps. The note lets the next start mend a crash in between. A second
// step that fails puts the old edition back, or if even that fails, leaves the note for finish_moving.
void swap_in_two_steps(const fs::path& staged, const fs::path& target, const std::string& group) {
    const auto note = files().data_place(cat(staging_folder, '/', moving_note));
    if (!note || !write_file(*note, group)) throw LoadError(group, "cannot be stored");
    if (std::rename(target.c_str(), old_edition(staged).c_str()) != 0) {
        ::unlink(note->c_str());  // nothing has moved
        throw LoadError(group, "cannot be stored");
    }
    if (std::rename(staged.c_str(), target.c_str()) == 0) return;
    if (std::rename(old_edition(staged).c_str(), target.c_str()) == 0) ::unlink(note->c_str());
    throw LoadError(group, "cannot be stored");
}

// The new folder takes the old one's place in one step; the old one is left where the new one was.
void put_in_place(const fs::path& staged, const std::string& group) {
    const auto target = group_place(Files::downloaded_folder, group);
    std::error_code error;
    if (target) fs::create_directories(*target, error);
    if (!target || error) throw LoadError(group, "cannot be stored");

    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target->c_str(), RENAME_EXCHANGE) != 0) {
        swap_in_two_steps(staged, *target, group);
    }
    if (!sync_folder(target->parent_path())) throw LoadError(group, "cannot be stored");
}

void clear_staging_folder() {
    std::error_code ignored;
    fs::remove_all(files().data_path(staging_folder), ignored);
}

// A group on its way in. Whatever is left of it afterwards is rubbish, unless a swap is still to be finished.
class StagedGroup {
public:
    explicit StagedGroup(std::string group) : group(std::move(group)) {
        if (!finish_moving()) throw LoadError(this->group, "cannot be stored");
        clear_staging_folder();
    }
    ~StagedGroup() {
        if (finish_moving()) clear_staging_folder();
    }
    StagedGroup(const StagedGroup&) = delete;
    StagedGroup& operator=(const StagedGroup&) = delete;

    void add(const fs::path& path, std::string_view bytes) {
        if (!begin_writing(written.emplace_back(folder / path), bytes)) throw LoadError(group, "cannot be stored");
    }

    // Only once every file is on the disk, so that a power cut cannot leave a group of empty files.
    void install(const Fetcher& fetcher) const {
        std::atomic<std::size_t> next = 0;
        const auto finish_files = [&] {
            for (std::size_t index = next++; index < written.size(); index = next++) {
                fetcher.throw_if_stopped(group);
                if (!finish_writing(written[index])) throw LoadError(group, "cannot be stored");
            }
        };
        std::array<std::future<void>, files_finished_at_once> finishers;
        for (auto& finisher : finishers) finisher = std::async(std::launch::async, finish_files);
        for (auto& finisher : finishers) finisher.get();
        sync_folders();
        put_in_place(folder / group, group);
    }

private:
    // The names of the files, too, must be on the disk before the group takes its place.
    void sync_folders() const {
        std::set<fs::path> folders;
        for (const fs::path& file : written) folders.insert(file.parent_path());
        for (const fs::path& each : folders) {
            if (!sync_folder(each)) throw LoadError(group, "cannot be stored");
        }
    }

    const std::string group;
    const fs::path folder = files().data_path(staging_folder);
    std::vector<fs::path> written;
};

}  // namespace

PackDownloader::PackDownloader(Background& background, std::string origin_url)
    : origin(std::move(origin_url)), refresh(background), running(background) {
    if (finish_moving()) clear_staging_folder();  // of a run that was killed
    std::error_code ignored;
    const bool downloaded_any = fs::exists(files().downloaded_dir(), ignored);
    if (origin.empty() || (is_file_url(origin) && !downloaded_any)) return;
    refresh.start([this](Fetcher& fetcher) { update(fetcher, fetch_manifest(fetcher)); },
                  [this](bool) { manifest.reset(); });
}

bool PackDownloader::ready(const AssetGroups& groups) {
    return std::ranges::all_of(groups,
                               [](const std::string& group) { return is_plain_path(group) && is_present(group); });
}

bool PackDownloader::download(const AssetGroups& groups) {
    if (origin.empty() || !std::ranges::all_of(groups, is_plain_path)) return false;

    refresh.cancel();
    cancel();
    total_size = downloaded_size = reported_size = 0;
    running.start([this, groups](Fetcher& fetcher) { fetch_groups(fetcher, groups); },
                  [this](bool succeeded) {
                      manifest.reset();
                      report_progress();
                      post_async(answer(succeeded ? "complete" : "error"));
                  });
    return true;
}

void PackDownloader::cancel() {
    if (!running.busy()) return;
    running.cancel();
    manifest.reset();
}

std::vector<std::string> PackDownloader::list(std::string_view folder) {
    std::set<std::string> names;
    const auto offer = [&](const fs::path& group) {
        if (group.parent_path() == folder) names.insert(group.filename());
    };
    for (const auto& [group, pack] : known_manifest()) offer(group);

    // A first start without the network, or ahead of a slow origin, still knows which languages there are.
    if (known_manifest().empty() && !origin.empty()) {
        std::istringstream lines(files().read(installed_pack_list).value_or(""));
        for (std::string group; std::getline(lines, group);) offer(group);
    }
    return {names.begin(), names.end()};
}

void PackDownloader::poll() {
    if (running.busy()) report_progress();
}

// A local origin's own manifest, or else the last one fetched.
const PackManifest& PackDownloader::known_manifest() {
    if (manifest) return *manifest;
    manifest.emplace();
    auto text = is_file_url(origin) ? read_file(path_of_file_url(origin) / manifest_name) : std::nullopt;
    if (!text) text = files().read_data(kept_manifest);
    try {
        if (text) manifest = parse_pack_manifest(*text, manifest_name);
    } catch (const LoadError& error) {
        log_line(error.what());
    }
    return *manifest;
}

void PackDownloader::report_progress() {
    if (downloaded_size == reported_size) return;
    reported_size = downloaded_size;
    post_async(answer("download")
                   .set("total_size", static_cast<double>(total_size))
                   .set("downloaded_size", static_cast<double>(reported_size)));
}

PackManifest PackDownloader::fetch_manifest(Fetcher& fetcher) const {
    const std::string url = url_below(origin, manifest_name);
    const std::string text = fetcher.get(url, longest_manifest);
    PackManifest fetched = parse_pack_manifest(text, url);
    if (files().read_data(kept_manifest) != text) files().write_data(kept_manifest, text);
    return fetched;
}

// A newer edition of a downloaded group takes the old one's place once it has arrived whole and verified. Until then,
// and if it never does, the old one serves.
void PackDownloader::update(Fetcher& fetcher, const PackManifest& offered) {
    for (const auto& [group, pack] : offered) {
        const auto version = downloaded_version(group);
        if (!version || *version == pack.version() || is_installed(group)) continue;
        try {
            fetch_pack(fetcher, group, pack);
        } catch (const LoadError& error) {
            fetcher.throw_if_stopped(group);
            log_line(error.what(), "; the edition in use stays");
        }
    }
}

void PackDownloader::fetch_groups(Fetcher& fetcher, const AssetGroups& groups) {
    if (std::ranges::all_of(groups, is_present)) return;
    const PackManifest offered = fetch_manifest(fetcher);
    std::set<std::string> wanted;
    std::string unknown;
    for (const std::string& group : groups) {
        if (is_present(group)) continue;
        if (!offered.contains(group)) {
            unknown = group;
        } else if (wanted.insert(group).second) {
            total_size += offered.at(group).size();
        }
    }
    for (const std::string& group : wanted) fetch_pack(fetcher, group, offered.at(group));
    if (!unknown.empty()) throw LoadError(origin, "offers no " + unknown);
}

void PackDownloader::fetch_pack(Fetcher& fetcher, const std::string& group, const Pack& pack) {
    StagedGroup staged(group);
    for (const PackFile& file : pack.files) {
        const std::string url = url_below(origin, file.path);
        const std::size_t before = downloaded_size;
        const std::string bytes =
            fetcher.get(url, file.size, [&](std::size_t size) { downloaded_size = before + size; });
        if (bytes.size() != file.size || sha256(bytes) != file.sha256) throw LoadError(url, "arrived damaged");
        staged.add(file.path, bytes);
    }
    staged.add(fs::path(group) / version_file, pack.version());
    staged.install(fetcher);
}

}  // namespace corvantis
