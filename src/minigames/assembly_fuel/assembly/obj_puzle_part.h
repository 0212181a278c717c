#pragma once

#include "minigames/assembly_fuel/assembly/obj_puzle_controll.h"
#include "shell/screens/hints/obj_help_drag.h"
#include "shell/screens/pause/pause_listener.h"

namespace corvantis {

class obj_puzle_el;

// One part of the vehicle, which the child drags from the side bar onto the contour. Its start position is its place
// in the bar, and `busy` means that it is placed, for good.
class obj_puzle_part : public HintItem, public HintWatcher, public PauseListener {
public:
    struct Part {
        int ind = 0;
        Sprite picture;
        double tar_depth = 0;   // once placed
        double full_scale = 1;  // once out of the bar
    };

    obj_puzle_part(Ref<obj_puzle_controll> puzzle, const Part& part, int pos)
        : ind(part.ind), pos(pos), puzzle(std::move(puzzle)), part(part) {}

    const int ind;
    int pos;                // in the bar, from the top
    double draw_scale = 1;  // `scale` is that of its touch area

    bool loose() const { return !busy; }
    Ref<obj_puzle_el> slot() const;  // the first free one that it fits

    // A gap above it has closed.
    void move_up_to(int bar_position);

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;

    void on_taken(const obj_help_drag& hand) override;
    void on_carried() override;
    void on_hand_gone(const obj_help_drag& hand) override;
    bool refuses_hint() override;
    void on_pausing() override;
    void on_room_start() override;

    void grow();
    void shrink_near_small_wheel();
    void try_to_snap();
    void go_home();
    void head_for_bar();
    void rest_in_bar();
    void rest_in_slot();
    Rect drawn_box() const;
    std::string report_name() const;

    Ref<obj_puzle_controll> puzzle;
    Part part;
    double bar_scale = 1;
    Vec2 banner;
    bool bol = false;                // near the small wheel's slot
    bool send_event_cheker = false;  // this move out of the bar has been reported
};

}  // namespace corvantis
