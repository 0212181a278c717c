#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Edits the road pieces' profiles over their pictures: drag or delete a point, zoom, pan, and save with F.
class obj_race_dev_controller : public mtObj {
private:
    struct Piece {
        std::string_view name;
        Sprite picture;
        std::vector<Vec2> profile;
    };

    void on_create() override;
    void on_global_press() override;
    void on_release() override { point_change.reset(); }
    void on_wheel(int notches) override;
    void on_middle_press() override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_draw() override;

    std::vector<Vec2>& profile() { return pieces[race_selected].profile; }
    Rect name_box(std::size_t piece) const;
    std::optional<std::size_t> point_under_pointer();
    void delete_point();
    void save() const;

    std::vector<Piece> pieces;
    std::size_t race_selected = 0;
    double need_scale = 0.5;
    Vec2 pre_mpos;                            // the pointer at the last step of panning
    std::optional<std::size_t> point_change;  // the point that is being dragged
};

// A first profile for a piece that has none: a little below the top of what its picture shows.
std::vector<Vec2> trace_profile(const Sprite& picture);

}  // namespace corvantis
