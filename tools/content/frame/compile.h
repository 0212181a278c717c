#pragma once

#include <ostream>

#include "frame/job.h"

namespace corvantis {

struct CompileOptions {
    fs::path source_dir;
    fs::path compiled_dir;  // gets content/ and packs/
    fs::path cache_dir;
    std::vector<std::string> only;  // patterns, matched anywhere in a job's name; none means every job
    std::ostream* progress = nullptr;
};

struct CompileReport {
    std::vector<std::string> made;  // the jobs that were not in the cache
    std::vector<std::string> errors;
    std::size_t file_count = 0;
};

// Runs every job on all cores and installs the outputs. A broken source does not keep the others from compiling.
CompileReport compile_content(const std::vector<Planner>& planners, const CompileOptions& options);

}  // namespace corvantis
