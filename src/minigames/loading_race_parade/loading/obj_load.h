#pragma once

#include "minigames/common/mini_game.h"

namespace corvantis {

class obj_car_load;
class obj_gruz;
class obj_kran;

// The cargo loading: a vehicle backs in under the crane, the child hoists two loads onto it, and it drives off.
class obj_load : public MiniGame {
public:
    obj_load() : MiniGame(hint) {}

    // How far in front of the one before each of the vehicle, the hook and the trolley stands.
    static constexpr double layers_ahead = 2;

    obj_kran& hook() const { return *kran; }
    obj_car_load& vehicle() const { return *car; }

    void vehicle_arrived();
    void hook_pressed();
    void item_placed();

private:
    enum Alarm { hint = 0, wait_for_items = 4 };

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_alarm(int alarm) override;
    void on_key_press(Key key) override;
    void on_draw() override;
    void on_hint_timer() override;
    void show_hint() override;

    bool loaded() const;
    void depart();

    Ref<obj_kran> kran;
    Ref<obj_car_load> car;
    Sprite palet_spr;
    int gruz_ready = 0;      // items on board
    bool active = false;     // the demonstration is still to come
    bool show_help = false;  // the next hint phrase comes with a hand
    bool end_lvl = false;    // the vehicle is leaving
};

}  // namespace corvantis
