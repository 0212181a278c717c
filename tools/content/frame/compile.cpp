/*
 * Carries a compilation from planners to installed files. The planners fill one plan, unwanted
 * jobs are dropped, worker threads fetch the rest through JobCache, and finished source files then
 * replace compiled ones before install runs. These steps go through attempt or collect, which
 * gather failures in a set, so one failing job does not stop the others.
 */
#include "frame/compile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "frame/install.h"

namespace corvantis {
namespace {

// A file of these kinds in content/ is finished work: it is taken as it is, in place of whatever would be compiled.
constexpr std::array finished_kinds{".png", ".json", ".atlas", ".ogg", ".ogv", ".ttf", ".otf", ".ttc", ".html"};

class Compilation {
public:
    // Keeps only a reference to the options, so they must outlive this object.
    explicit Compilation(const CompileOptions& given) : options(given), sources(given.source_dir) {}

    CompileReport run(const std::vector<Planner>& planners) {
        for (const auto& planner : planners) attempt("planning", [&] { planner(plan); });
        std::erase_if(plan.jobs, [this](const Job& job) { return !wanted(job.name); });
        run_jobs();
        take_finished_files();
        // A run that was filtered or had errors lacks some outputs. Calling it complete would make
        // install delete the earlier versions of those files.
        attempt("installing", [this] { install(files, options.compiled_dir, options.only.empty() && errors.empty()); });
        return {{made.begin(), made.end()}, {errors.begin(), errors.end()}, files.size()};
    }

private:
    bool wanted(const std::string& name) const {
        return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& pattern) {
                   // The pattern "card" becomes "*card*" and so matches "menu/new_card/a".
                   return matches_glob(cat("*", pattern, "*"), name);
               });
    }

    // Turns an exception into an entry in `errors`. The lock is taken only after the work has
    // ended, because collect locks the same mutex inside it and std::mutex cannot be locked twice
    // by one thread.
    void attempt(std::string_view name, const std::function<void()>& work) {
        std::string message;
        try {
            work();
            return;
        } catch (const SourceError& error) {
            // The job's name is left out, so the same source error met by several jobs gives equal
            // messages, which the set merges.
            message = error.what();
        } catch (const std::exception& error) {
            message = cat(name, ": ", error.what());
        }
        const std::lock_guard lock(results);
        errors.insert(message);
    }

    void run_jobs() {
        const JobCache cache(options.cache_dir);
        // The counter gives each index to exactly one worker, so a thread that is done with a
        // short job simply takes the next.
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency may return 0, hence at least one. The vector is declared after the
        // cache and the counter, so it is destroyed first, and its jthreads join while both still
        // exist.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (std::size_t index = next++; index < plan.jobs.size(); index = next++) {
                    const Job& job = plan.jobs[index];
                    attempt(job.name, [&] { collect(job, cache.fetch(job)); });
                }
            });
        }
    }

    void collect(const Job& job, const JobCache::Result& result) {
        const std::lock_guard lock(results);
        ++jobs_done;
        for (const auto& file : result.files) {
            const auto [maker, is_new] = makers.emplace(file.path, job.name);
            // Two jobs claiming one path is an error even if the contents agree. It also keeps the
            // install from counting as complete.
            if (!is_new) errors.insert(cat(file.path, ": made by both ", maker->second, " and ", job.name));
            files[file.path] = file;
        }
        // Cached jobs count towards jobs_done but print nothing, so the progress numbers can jump,
        // say from 3 to 9.
        if (!result.made || result.files.empty()) return;
        made.insert(job.name);
        if (options.progress)
            *options.progress << cat("[", jobs_done, "/", plan.jobs.size(), "] ", job.name) << std::endl;
    }

    void take_finished_files() {
        for (const auto* kind : finished_kinds) {
            for (const auto& path : sources.find(kind)) {
                // In a filtered run a finished file is taken if it matches a pattern itself, or if
                // a selected job has just compiled something for the same path.
                if (wanted(path) || files.contains(path)) files[path] = describe_file(sources.folder, path);
            }
        }
    }

    const CompileOptions& options;
    // Members are initialised in the order of their declaration, and the plan is built from the
    // sources, so these two must stay in this order.
    const Sources sources;
    Plan plan{sources};

    std::mutex results;  // guards everything below while the workers run
    CompiledFiles files;
    std::map<std::string, std::string> makers;
    std::set<std::string> made;
    std::set<std::string> errors;  // a broken shared piece is reported once, however many pictures use it
    std::size_t jobs_done = 0;
};

}  // namespace

CompileReport compile_content(const std::vector<Planner>& planners, const CompileOptions& options) {
    return Compilation(options).run(planners);
}

}  // namespace corvantis
