/*
 * Each task runs its work on a thread of its own, and poll or wait joins that thread and then
 * calls the task's done on the caller's thread. The worker writes succeeded before the atomic
 * ended, so once poll sees ended, nothing more is written and the join is short.
 */
#include "platform/providers/background.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "runtime/base/log.h"
#include "runtime/device/device.h"

namespace corvantis {

void Background::poll() {
    for (Task* task : tasks) {
        if (task->busy() && task->ended) task->finish();
    }
}

void Background::wait() {
    while (std::ranges::any_of(tasks, &Task::busy)) (*std::ranges::find_if(tasks, &Task::busy))->finish();
}

Task::Task(Background& background) : background(background) { background.tasks.push_back(this); }

Task::~Task() {
    cancel();
    std::erase(background.tasks, this);
}

void Task::start(Work work, Done done) {
    cancel();
    when_done = std::move(done);
    succeeded = false;
    ended = false;
    Fetcher::Rules rules = background.rules;
    rules.online = device().online();
    thread = std::jthread([this, rules, work = std::move(work)](const std::stop_token& stop) {
        try {
            Fetcher fetcher(rules, stop);
            work(fetcher);
            succeeded = true;
        } catch (const std::exception& error) {
            if (!stop.stop_requested()) log_line(error.what());
        }
        ended = true;
    });
}

void Task::cancel() { thread = {}; }

// The join makes busy() false and the exchange empties when_done before the call, so a done may
// start the same task again.
void Task::finish() {
    thread.join();
    std::exchange(when_done, nullptr)(succeeded);
}

}  // namespace corvantis
