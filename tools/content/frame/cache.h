#pragma once

#include <cstdint>

#include "frame/job.h"

namespace corvantis {

// A file that the game will load.
struct CompiledFile {
    std::string path;
    fs::path stored;
    std::uintmax_t size = 0;
    std::string sha256;
};

CompiledFile describe_file(const fs::path& folder, const std::string& path);

// The outputs of jobs, filed under the hash of their inputs. Several builds may share one folder at the same time.
class JobCache {
public:
    explicit JobCache(fs::path root);

    struct Result {
        std::vector<CompiledFile> files;
        bool made = false;
    };

    // Makes the job unless it is there already. While another build is making it, this waits.
    Result fetch(const Job& job) const;

private:
    fs::path folder;
};

}  // namespace corvantis
