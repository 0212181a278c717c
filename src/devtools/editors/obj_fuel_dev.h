#pragma once

#include <vector>

#include "runtime/graphics/surface.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Edits which of the two pistol combinations each stage has. Folded up, it is a small panel that also chooses the
// station's developer tap count.
class obj_fuel_dev : public mtObj {
private:
    enum class Chooser { none, tap_count, house };  // open while the press that opened it is held

    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_release() override;
    void on_draw_end() override;
    void on_room_end() override;

    void press_panel();
    void press_editor();
    void set_expanded(bool expanded);
    void save() const;

    std::vector<Rect> choices() const;
    Colour tank_colour(int stage) const;
    bool running(int stage) const;

    void draw_panel() const;
    void draw_editor() const;
    void draw_cell(int stage) const;
    void draw_choices() const;

    bool wind = false;  // expanded
    Chooser chooser = Chooser::none;
    int drop_selected = 0;
    int isl_selected = 0;                     // the house that is shown
    std::vector<std::vector<int>> arr_combs;  // by house and stage
    Surface magic;                            // the label of the way in
};

}  // namespace corvantis
