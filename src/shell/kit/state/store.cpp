/*
 * Keeps a store's values in memory and moves them to or from its file as a whole.
 */
#include "shell/kit/state/store.h"

namespace corvantis {

bool Store::load() {
    auto loaded = SecureMap::load(file);
    values = loaded.value_or(SecureMap{});
    return loaded.has_value();
}

int Store::count(std::string_view key, int fallback) const {
    constexpr double largest = 1e9;
    const double number = values.number(key, fallback);
    // NaN fails both comparisons and gives the fallback; the upper limit keeps the cast within
    // int.
    return number >= 0 && number <= largest ? static_cast<int>(number) : fallback;
}

void Store::set_and_save(std::string_view key, int count) {
    set(key, count);
    save();
}

bool Store::first_time(std::string_view key, Absent absent) {
    if (count(key, absent == Absent::long_past ? 1 : 0) != 0) return false;

    set_and_save(key, 1);
    return true;
}

}  // namespace corvantis
