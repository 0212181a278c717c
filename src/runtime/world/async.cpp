/*
 * Carries answers into the frame loop: post() appends under the lock, and World::step() takes the
 * whole batch in the order of posting.
 */
#include "runtime/world/async.h"

#include <utility>

#include "runtime/base/strings.h"

namespace corvantis {

AsyncEvent& AsyncEvent::set(std::string name, std::string text) {
    fields.insert_or_assign(std::move(name), std::move(text));
    return *this;
}

AsyncEvent& AsyncEvent::set(std::string name, double number) {
    fields.insert_or_assign(std::move(name), number);
    return *this;
}

std::string AsyncEvent::text(std::string_view name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? "" : std::visit([](const auto& value) { return cat(value); }, field->second);
}

double AsyncEvent::number(std::string_view name) const {
    const auto field = fields.find(name);
    // A text is not parsed: a field set to "5" gives 0 here, while text() does turn a number into
    // text.
    const double* number = field == fields.end() ? nullptr : std::get_if<double>(&field->second);
    return number ? *number : 0;
}

void AsyncQueue::post(AsyncEvent event) {
    const std::scoped_lock lock{guard};
    waiting.push_back(std::move(event));
}

std::vector<AsyncEvent> AsyncQueue::take() {
    const std::scoped_lock lock{guard};
    // The lock covers only the swap, so a handler may post while the batch is worked through; its
    // answer waits for the next take().
    return std::exchange(waiting, {});
}

}  // namespace corvantis
