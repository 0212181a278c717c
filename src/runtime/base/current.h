#pragma once

#include <cassert>

namespace corvantis {

// Base of the things of which a running game has exactly one (the files, the audio, the world). Whoever owns the
// object decides how long it lives; meanwhile free functions such as files() reach it through current().
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return live != nullptr; }
    static T& current() {
        assert(live);
        return static_cast<T&>(*live);
    }

protected:
    Current() {
        assert(!live);
        live = this;
    }
    ~Current() { live = nullptr; }

private:
    static inline Current* live = nullptr;
};

}  // namespace corvantis
