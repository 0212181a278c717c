#pragma once

#include <optional>

#include "minigames/loading_race_parade/loading/loading_tables.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_load;

// One of the two loads. It waits on its pallet, hangs from the hook, and settles on the vehicle or is emptied into it.
class obj_gruz : public mtObj {
public:
    // It never hangs closer under the hook than this.
    static constexpr double shortest_sling = 150;

    obj_gruz(Ref<obj_load> yard, int number) : gruz_idd(number), yard(std::move(yard)) {}

    const int gruz_idd;
    const Cargo cargo = scr_gruz_selector(gruz_idd);
    const Slings koef_mass = get_gruz_koef(cargo.name);
    bool in_position = false;  // it has been set down on the vehicle

    Vec2 drop_point() const;

    void hang_on(Instance& crane_hook);
    void place();
    void leave();

private:
    void on_create() override;
    void on_animation_end() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_destroy() override;

    void load_picture();
    void land_on_vehicle();
    void follow_landing();
    void settle();

    struct Landing {
        Vec2 from;
        Vec2 target;
        double from_scale;
        double scale;
        double turn;
        int frames = 0;
    };

    Ref<obj_load> yard;
    Ref<Instance> hook;              // while it hangs
    std::optional<Landing> landing;  // while it settles on the vehicle
    bool emptied = false;
    bool leaving = false;
};

}  // namespace corvantis
