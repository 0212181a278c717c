#pragma once

#include <vector>

#include "runtime/particles/foam.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The vehicle in the wash, under its dirt and its soap.
class obj_wash_ts : public Instance {
public:
    struct Point {
        Vec2 position;
        bool marked = false;  // the foam has reached it
    };

    ~obj_wash_ts() override;

    // Foams every point under the footprint's shape. Gives the share of the points that were foamed before.
    double prog_set(const Instance& footprint);

    void sparkle() const;
    void drive_off() { skeleton().play("action"); }

    const std::vector<Point>& points() const { return llist; }
    double left_trig() const { return llist.empty() ? -4 : llist.front().position.x; }

    double dirt_x = 1024;   // the dirt shows up to here
    double soap_xa = 1024;  // and the soap from here on
    Foam foam;

private:
    void on_create() override;
    void on_animation_end() override;
    void on_step() override { foam.step(); }
    void on_draw() override;

    void take_place();
    void burst_foam(Vec2 place);
    void draw_between(const Sprite& overlay, double left, double right, double opacity) const;

    std::vector<Point> llist;     // a fine grid inside the silhouette, column by column
    std::vector<Vec2> llist_big;  // a coarse one, for splats and stars
    Sprite dirt;
    Sprite soap;
};

// From the start of the wash until it has driven off.
obj_wash_ts& washed_vehicle();

// One bubble of foam, spray or lather.
Sprite bubble_sprite();

}  // namespace corvantis
