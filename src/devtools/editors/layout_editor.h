#pragma once

#include <map>

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class LayoutElement;

// Tab lets the elements of a dialog or of the parent corner be dragged; Home saves where they stand.
class LayoutEditor : public Instance {
private:
    void on_create() override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_draw_end() override;

    void save(const LayoutElement& element) const;

    Ref<mtObj> held;
    Vec2 grab_offset;

    // A screen may stand off its table's positions as a whole, so what is saved is how far an element was dragged.
    std::map<std::int64_t, Vec2> positions_before;  // by instance id
};

}  // namespace corvantis
