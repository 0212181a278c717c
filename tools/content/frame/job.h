#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/files.h"
#include "frame/source_error.h"

namespace corvantis {

// The content/ folder. Paths are relative to it.
class Sources {
public:
    explicit Sources(fs::path root) : folder(std::move(root)), paths(files_under(folder)) {}

    // Sorted, so that every run plans the same jobs in the same order.
    std::vector<std::string> find(std::string_view suffix, std::string_view prefix = {}) const;
    bool has(std::string_view path) const;
    std::string read(std::string_view path) const { return read_bytes(folder / path); }

    const fs::path folder;

private:
    std::vector<std::string> paths;
};

// One piece of work. Both functions run on a worker thread, beside those of other jobs.
struct Job {
    // Shown while the job runs, and matched by --only: the main output or the source.
    std::string name;
    // Everything that decides the outputs' bytes, code_version() included. The job is made again when this changes.
    std::function<std::string()> inputs;
    // Writes the outputs into an empty folder, each under the path by which the game loads it.
    std::function<void(const fs::path& out)> make;
};

struct Plan {
    void add(Job job) { jobs.push_back(std::move(job)); }

    const Sources& sources;  // outlives the jobs
    std::vector<Job> jobs;
};

// Adds the jobs for one kind of source.
using Planner = std::function<void(Plan&)>;

// A hash of the code in one folder of the compiler, so that a change there remakes only that folder's outputs.
std::string_view code_version(std::string_view folder);

// "a/b.svg" and ".png" give "a/b.png".
std::string with_extension(std::string_view path, std::string_view extension);

}  // namespace corvantis
