#pragma once

#include <string_view>
#include <vector>

#include "minigames/action_wash_service/service/cleaning/cleaning_tool.h"
#include "runtime/graphics/surface.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A patch of dirt or oil. The moving tool paints the engine back over it, and a grid of points measures how much
// of it is left; a spot that is nearly gone fades away.
class obj_maslo : public Instance, public TaskPart {
public:
    enum class Kind { dirt, oil };

    obj_maslo(Kind kind, int number, Ref<CleaningTool> tool, const Sprite& picture, double size);
    ~obj_maslo() override;

    Surface patch() const { return surf; }

    // The tool has been put down: one more snapshot, and no others until it rubs again.
    void last_snapshot_in(int frames);

private:
    enum Alarm { snapshot = 4 };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_destroy() override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void erase();
    void paint_stroke();
    void take_snapshot();
    void rebuild_patch();
    void report(std::string_view step) const;
    void draw_developer_overlay() const;

    Kind mode;
    int my_id;
    Ref<CleaningTool> id_obj;
    std::vector<Vec2> llist;       // the grid points that are still dirty
    double clean_enough = 0;       // with this many points left
    Surface surf;                  // the patch of engine painted over it
    Sprite draw_save_surf;         // a recent snapshot of the patch, in case the surface is lost
    bool stop_alarm = false;       // the next snapshot is the last
    bool send_event_chek = false;  // the first stroke has been reported
    bool fading = false;
    bool dev_draw = false;
};

}  // namespace corvantis
