#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

enum class HintMode {
    hint,           // the hand only shows the way
    demonstration,  // on a first run it really does the thing
};

// The base of every hint hand.
class Hint : public Instance {
public:
    const HintMode mode;

    bool demonstrates() const { return mode == HintMode::demonstration; }

protected:
    explicit Hint(HintMode mode) : mode(mode) {}
};

}  // namespace corvantis
