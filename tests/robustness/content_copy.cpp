/*
 * Makes a private copy of the compiled content, so that tests can see which files a run opens and
 * spoil one of them without touching the build. Typically files_read runs first to find
 * candidates, and with_damage then repeats the run with one of those files spoilt. The copy lasts
 * as long as its temporary folder.
 */
#include "robustness/content_copy.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <set>

#include "runtime/base/random.h"
#include "runtime/files/files.h"
#include "support/folders.h"

namespace corvantis {

namespace fs = std::filesystem;

ContentCopy::ContentCopy(Houses houses) {
    fs::copy(compiled_dir() / "content", folder(), fs::copy_options::recursive);
    fs::create_directory_symlink(compiled_dir() / "packs", root.path() / "packs");
    // With Houses::all, the chapter and menu packs are merged into the content, so no download is
    // needed for them.
    if (houses == Houses::as_installed) return;

    for (const char* group : {"chapter", "menu"}) {
        fs::copy(compiled_dir() / "packs" / group, folder() / group, fs::copy_options::recursive);
    }
}

std::vector<std::string> ContentCopy::files_read(const std::function<void()>& run) const {
    // Non-blocking, so the read loop below ends when the queue is empty instead of waiting for
    // more.
    const int watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, fs::path> watched{{inotify_add_watch(watcher, folder().c_str(), IN_OPEN), folder()}};
    // inotify does not look into subfolders, so each folder needs its own watch before the run
    // starts.
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
        if (entry.is_directory()) watched[inotify_add_watch(watcher, entry.path().c_str(), IN_OPEN)] = entry.path();
    }
    run();

    std::set<std::string> opened;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size = 0; (size = read(watcher, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(at);
            // Opening a folder also sets IN_ISDIR, so the exact comparison leaves folders out.
            if (event.mask == IN_OPEN) opened.insert((watched[event.wd] / event.name).lexically_relative(folder()));
            at += sizeof event + event.len;
        }
    }
    close(watcher);
    return {opened.begin(), opened.end()};
}

void ContentCopy::with_damage(const std::string& file, Damage damage, const std::function<void()>& run) const {
    const fs::path path = folder() / file;
    const std::string whole = read_file(path).value();
    std::string spoilt = whole.substr(0, whole.size() / 2);
    if (damage == Damage::garbled) {
        // The first bytes stay, so that the file still passes for one of its kind.
        Random noise{whole.size()};
        spoilt = whole;
        // In a file of 800 bytes the noise starts at byte 100 and then hits one byte in every 1 to
        // 40.
        for (std::size_t at = whole.size() / 8; at < whole.size(); at += noise.integer(1, 40)) {
            spoilt[at] = static_cast<char>(noise.integer(0, 255));
        }
    }
    damage == Damage::missing ? fs::remove(path) : write_file(path, spoilt);
    run();
    write_file(path, whole);
}

}  // namespace corvantis
