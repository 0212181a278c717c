#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace corvantis {

class World;

enum class Life {
    active,
    parked,     // in a persistent room that was left
    destroyed,  // its memory lasts to the end of the frame
    freed,
};

// A weak, checked handle to an instance, seen as its class or as one of its interfaces. It is empty for "none", and
// while the instance is destroyed or parked.
template <class T>
class Ref {
public:
    Ref() = default;

    template <std::derived_from<T> U>
    Ref(U* instance) : object(instance), life(instance ? instance->life() : nullptr) {}

    template <std::derived_from<T> U>
    Ref(U& instance) : Ref(&instance) {}

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : object(other.in_memory() ? other.object : nullptr), life(other.life) {}

    explicit operator bool() const { return life && *life == Life::active; }
    T* get() const { return *this ? object : nullptr; }

    // An instance that was destroyed in this frame can still be reached, so that a handler can run on.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!in_memory()) throw std::logic_error("an empty instance handle was used");
        return *object;
    }

    // The same instance as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        U* other = dynamic_cast<U*>(get());
        return other ? Ref<U>{other, life} : Ref<U>{};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.life;
    }

private:
    template <class>
    friend class Ref;
    friend class World;

    Ref(T* object, std::shared_ptr<const Life> life) : object(object), life(std::move(life)) {}

    bool in_memory() const { return life && *life != Life::freed; }

    T* object = nullptr;
    std::shared_ptr<const Life> life;
};

}  // namespace corvantis
