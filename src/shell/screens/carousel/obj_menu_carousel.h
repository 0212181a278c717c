#pragma once

#include <optional>
#include <vector>

#include "runtime/world/instance.h"

namespace corvantis {

// The current house's stages as cards on an arc, with the endless parade as the last. The cards report the finger.
class obj_menu_carousel : public Instance {
public:
    double pos = 0;  // the card of this index stands in the middle

    void grab();
    void drag(double finger_travel);
    void let_go() { md = false; }
    void glide_to(int card) { move_to = card; }

private:
    void on_create() override;
    void on_end_step() override;

    void build_slots();
    void suggest_next_house() const;
    void move();
    void glide();
    void flick();
    void shift(double cards);
    void place_cards();

    int size = 0;             // cards
    std::vector<Vec2> slots;  // the arc, with as many parking places on each side as there can be cards
    std::optional<double> move_to;
    double d_pos = 0;     // this frame's change of `pos`
    double pre_dpos = 0;  // the last frame's, which is the speed of a flick
    bool md = false;      // a card is held
    std::optional<int> old_pos_for_snap;
};

}  // namespace corvantis
