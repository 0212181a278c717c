#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/base/placement.h"
#include "runtime/device/overlay.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// Toasts and message boxes, shown one after the other. They are drawn by the game itself, because the system's own
// message box would stop the frame loop.
class Notices : public Overlay {
public:
    enum class Kind { toast, message };

    void add(Kind kind, std::string text);
    std::vector<std::string> texts() const;

private:
    struct Notice {
        Kind kind;
        std::string text;
        Sprite label;
        int frames_shown = 0;
    };

    void step_overlay() override;
    void draw_overlay() override;
    bool take_press(Vec2 point) override;

    Placement label_placement() const;
    Rect panel() const;
    void dismiss();

    std::deque<Notice> waiting;
};

}  // namespace corvantis
