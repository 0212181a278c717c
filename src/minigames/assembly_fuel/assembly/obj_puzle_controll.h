#pragma once

#include <string>
#include <vector>

#include "minigames/common/mini_game.h"

namespace corvantis {

class obj_puzle_ts;

// The bar at the left edge in which the loose pieces wait, three of them in sight on the reference screen.
namespace side_bar {

inline constexpr double width = 170;
inline constexpr double pitch = 160;
inline constexpr Vec2 picture_box{162, 132};
inline constexpr int rows_in_sight = 3;

Vec2 place(int pos);

}  // namespace side_bar

// The assembly puzzle, with which every stage begins: the child drags the vehicle's parts onto its contour.
class obj_puzle_controll : public MiniGame {
public:
    obj_puzle_controll() : MiniGame(hint) {}

    // A piece has come to rest in its slot.
    void piece_arrived();

    // The child's very first puzzle, which is not over yet.
    static bool first_run();

private:
    enum Alarm { hint = 1, end_delay = 2 };

    void on_create() override;
    void on_step() override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_hint_timer() override;
    void show_hint() override;

    std::vector<int> deal_parts() const;
    void create_slots() const;
    void create_piece(int part_number, int pos);
    Sprite load_picture(std::string_view kind, std::string_view number, std::string_view cache_name) const;
    Sprite part_picture(int part_number) const;
    std::string hint_phrase() const;
    void finish();
    void draw_side_bar() const;

    std::string transport;
    Ref<obj_puzle_ts> vehicle;
    bool active = false;   // the first-run demonstration is still to come
    bool say_smth = true;  // the next hint begins with a phrase
    bool bar_hide = false;
    double bar_width = side_bar::width;
    bool draw_banner_bar = false;  // the banner was hidden, because it would cover the vehicle
};

}  // namespace corvantis
