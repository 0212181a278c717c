#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/providers/fetcher.h"

namespace corvantis {

class Task;

// Brings the ends of all slow work back to the frame loop, always in the same order.
class Background {
public:
    Background(double stall_seconds, double longest_seconds)
        : rules{.stall_seconds = stall_seconds, .longest_seconds = longest_seconds} {}

    void poll();
    void wait();

private:
    friend class Task;

    Fetcher::Rules rules;
    std::vector<Task*> tasks;
};

// One piece of slow work at a time, on a thread of its own. Declare it after everything that the work touches.
class Task {
public:
    using Work = std::function<void(Fetcher&)>;  // fails by throwing, which is logged
    using Done = std::function<void(bool succeeded)>;

    explicit Task(Background& background);
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // `done` runs on the frame loop. Earlier work is cancelled.
    void start(Work work, Done done);
    // Stops the work; its `done` never runs.
    void cancel();
    bool busy() const { return thread.joinable(); }

private:
    friend class Background;
    void finish();

    Background& background;
    Done when_done;
    bool succeeded = false;
    std::atomic<bool> ended = false;
    std::jthread thread;
};

}  // namespace corvantis
