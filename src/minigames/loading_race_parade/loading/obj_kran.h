#pragma once

#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

class caretka;
class obj_gruz;
class obj_load;

// The crane's hook. Dragged near a load it catches it; let go with a load, it delivers that by itself.
// It is `busy` while it carries one.
class obj_kran : public HintItem, public HintWatcher {
public:
    static constexpr double rest_y = 215;

    explicit obj_kran(Ref<obj_load> yard) : yard(std::move(yard)) {}

    Ref<caretka> trolley;
    bool init = false;           // the vehicle stands ready
    bool auto_set_gruz = false;  // the crane is delivering by itself

    Ref<obj_gruz> load() const { return busy ? gruz_id : Ref<obj_gruz>{}; }

    // The hook glides home by itself.
    void put_back() override {}
    void on_hint_arrived(obj_help_drag&) override { release(); }
    void on_hand_gone(const obj_help_drag& hand) override;

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_animation_end() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;

    void drag_on();
    void catch_nearest();
    void deliver();
    void set_down();
    void report_start();
    void draw_cable(double side) const;
    void draw_rope(Vec2 sling, double side) const;

    Ref<obj_load> yard;
    Ref<obj_gruz> gruz_id;
    Sprite cable;
    Sprite pulley;
    double whels_rot_tros = 0;  // the pulley's angle

    // For the reports on the item that is being loaded.
    int cnt = 1;
    int player_actions = 0;
    bool send_start_load = false;  // its start was reported
};

}  // namespace corvantis
