#pragma once

#include "shell/screens/hints/hint.h"

namespace corvantis {

// What all hands that carry something share: they rest, close, travel, open, rest again and go.
class DragHand : public Hint {
protected:
    using Hint::Hint;

    enum Alarm { start = 1, leave = 2 };
    enum Picture { open_hand, closed_hand };

    static constexpr int rest_frames = 15;
    static constexpr double hand_speed = 15;

    void on_create() override;
    void on_path_end() override;
};

}  // namespace corvantis
