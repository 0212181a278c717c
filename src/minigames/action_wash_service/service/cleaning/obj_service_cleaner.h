/*
 * Declares the rag for the oil spots, which read its stroke and held state, while its overrides
 * supply the hints, route and pictures of a demonstration.
 */
#pragma once

#include <vector>

#include "minigames/action_wash_service/service/cleaning/cleaning_tool.h"
#include "minigames/action_wash_service/service/pointing_hand.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// The rag. It leaves as soon as the last oil spot is gone.
class obj_service_cleaner : public CleaningTool {
public:
    // The stroke falls under the rag itself, with no offset to where it works.
    Placement stroke() const override { return {position}; }
    void give_hint(HintMode mode) override;
    void on_taken(const obj_help_drag& hand) override;
    std::vector<Vec2> route_to(Vec2 spot, HintMode mode) const override;
    Sprite riding_picture() const override;
    void on_ride_over() override { show(true); }

private:
    enum Alarm { stop_pointing = 3 };

    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;

    void show(bool wiping);

    PointingHand pointer;
    // Only means something while the stop_pointing alarm runs.
    Vec2 pointed_at;
    int jopa = 0;  // hints given so far
    // Cleared by whichever comes first, the child's press or the helping hand.
    bool first_tap = true;
};

void set_up_oil_spots();

}  // namespace corvantis
