#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace corvantis {

// Takes the last element off; nothing when there is none.
template <class T>
std::optional<T> ds_list_pop(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;

    std::optional<T> last{std::move(list.back())};
    list.pop_back();
    return last;
}

}  // namespace corvantis
