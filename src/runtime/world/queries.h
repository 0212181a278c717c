#pragma once

#include <functional>
#include <iterator>

#include "runtime/world/world.h"

// Queries over the living instances of the current room, in creation order. T is a class, which includes its
// descendants, or an interface.

namespace corvantis {

// What each<T>() gives. Instances may be created and destroyed during the walk: a destroyed one is skipped, a new one
// is not visited.
template <class T>
class InstanceWalk {
public:
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::size_t count) : count(count) { settle(); }

        T& operator*() const { return *found; }
        iterator& operator++() {
            ++index;
            settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !found; }

    private:
        void settle() {
            const World::Instances& all = world().instances();
            for (const std::size_t end = std::min(count, all.size()); index < end; ++index) {
                found = World::cast<T>(*all[index]);
                if (found && all[index]->alive()) return;
            }
            found = nullptr;
        }

        std::size_t index = 0;
        std::size_t count = 0;
        T* found = nullptr;
    };

    iterator begin() const { return iterator{world().instances().size()}; }
    std::default_sentinel_t end() const { return {}; }
};

// for (auto& piece : each<obj_puzle_part>()) ...
template <class T>
InstanceWalk<T> each() {
    return {};
}

inline constexpr auto any_instance = [](const auto&) { return true; };

// `matches` is a function of a T, or one of its flags or const methods: first<obj_puzle_part>(&obj_puzle_part::md).
template <class T, class Test = decltype(any_instance)>
Ref<T> first(Test matches = any_instance) {
    for (T& instance : each<T>()) {
        if (std::invoke(matches, instance)) return World::ref(instance);
    }
    return {};
}

template <class T, class Test = decltype(any_instance)>
bool exists(Test matches = any_instance) {
    for (T& instance : each<T>()) {
        if (std::invoke(matches, instance)) return true;
    }
    return false;
}

template <class T, class Test = decltype(any_instance)>
int count(Test matches = any_instance) {
    int total = 0;
    for (T& instance : each<T>()) total += std::invoke(matches, instance) ? 1 : 0;
    return total;
}

template <class T>
Ref<T> nearest(Vec2 point) {
    Ref<T> best;
    double best_distance = 0;
    for (T& instance : each<T>()) {
        const double away = distance(point, dynamic_cast<Instance&>(instance).position);
        if (best && away >= best_distance) continue;

        best = World::ref(instance);
        best_distance = away;
    }
    return best;
}

template <class T>
void destroy_all() {
    for (T& instance : each<T>()) dynamic_cast<Instance&>(instance).destroy();
}

// Does nothing when the handle is empty.
template <class T>
void destroy(const Ref<T>& instance) {
    if (instance) instance->destroy();
}

}  // namespace corvantis
