#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/base/current.h"

namespace corvantis {

// An answer from outside the frame loop: named texts and numbers. Its "id" says who is answering.
class AsyncEvent {
public:
    using Value = std::variant<double, std::string>;

    AsyncEvent() = default;
    explicit AsyncEvent(std::string id) { set("id", std::move(id)); }

    AsyncEvent& set(std::string name, std::string text);
    AsyncEvent& set(std::string name, double number);

    bool has(std::string_view name) const { return fields.contains(name); }
    std::string id() const { return text("id"); }
    std::string text(std::string_view name) const;  // empty when absent
    double number(std::string_view name) const;     // 0 when absent or a text

private:
    std::map<std::string, Value, std::less<>> fields;
};

// Answers wait here for the start of the next frame.
class AsyncQueue : public Current<AsyncQueue> {
public:
    void post(AsyncEvent event);
    std::vector<AsyncEvent> take();

private:
    std::mutex guard;
    std::vector<AsyncEvent> waiting;
};

// Safe on any thread.
inline void post_async(AsyncEvent event) { AsyncQueue::current().post(std::move(event)); }

}  // namespace corvantis
