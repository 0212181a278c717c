/*
 * Stores the outputs of jobs in folders named by a hash of the job's name and inputs, and makes
 * them only when they are absent. fetch computes the key, takes a lock if the entry has no list
 * yet, has make_entry fill it, and reads the result back through read_entry. A list.json marks an
 * entry as complete, so finished entries are read without a lock.
 */
#include "frame/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "runtime/files/sha256.h"

namespace corvantis {
namespace {

// The system lets go of it when a build is killed, so no lock is ever left behind.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (descriptor < 0) throw std::runtime_error("cannot lock " + file.string());
        // Waits for the current holder. Each FileLock opens the file anew, so this also keeps
        // threads of one process apart.
        flock(descriptor, LOCK_EX);
    }
    ~FileLock() { close(descriptor); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor;
};

// The list of files appears last and in one step: an entry without it is unfinished.
void make_entry(const Job& job, const fs::path& entry) {
    // Clears what an interrupted attempt left, which would otherwise be listed as output of this
    // job.
    fs::remove_all(entry / "files");
    fs::create_directories(entry / "files");
    job.make(entry / "files");

    auto list = nlohmann::json::array();
    for (const auto& path : files_under(entry / "files")) {
        const CompiledFile file = describe_file(entry / "files", path);
        list.push_back({{"path", file.path}, {"size", file.size}, {"sha256", file.sha256}});
    }
    write_bytes(entry / "list.new", list.dump());
    // The new list is written in the same folder, so the rename stays within one file system and
    // other builds see either no list or a full one.
    fs::rename(entry / "list.new", entry / "list.json");
}

std::vector<CompiledFile> read_entry(const fs::path& entry) {
    std::vector<CompiledFile> files;
    for (const auto& row : nlohmann::json::parse(read_bytes(entry / "list.json"))) {
        const std::string path = row.at("path");
        files.push_back({path, entry / "files" / path, row.at("size"), row.at("sha256")});
    }
    return files;
}

}  // namespace

CompiledFile describe_file(const fs::path& folder, const std::string& path) {
    const std::string bytes = read_bytes(folder / path);
    return {path, folder / path, bytes.size(), sha256(bytes)};
}

// An absolute root keeps the stored paths valid if the working directory changes later.
JobCache::JobCache(fs::path root) : folder(fs::absolute(std::move(root))) {}

JobCache::Result JobCache::fetch(const Job& job) const {
    // With the name in the key, two jobs with equal inputs still get separate entries.
    const std::string key = sha256(cat(job.name, "\n", job.inputs()));
    const fs::path entry = folder / key.substr(0, 2) / key.substr(2);
    bool made = false;
    if (!fs::exists(entry / "list.json")) {
        fs::create_directories(entry);
        const FileLock lock(entry / "lock");
        // Looks again under the lock, since another build may have finished the entry during the
        // wait.
        made = !fs::exists(entry / "list.json");
        if (made) make_entry(job, entry);
    }
    return {read_entry(entry), made};
}

}  // namespace corvantis
