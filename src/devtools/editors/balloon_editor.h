#pragma once

#include "devtools/editors/table_file.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "runtime/device/device.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

// Saves a vehicle's balloons each time one of them is dropped in the parade's editor mode.
class BalloonEditor : public Instance, public BalloonRowWriter {
private:
    void save_balloons(std::string_view vehicle, std::span<const Vec2> offsets) override {
        const TableRow row{name_literal(vehicle), cat("balloons(", points_literal(offsets), ")")};
        if (offsets.size() == balloons_per_vehicle) {
            if (save_table_rows("get_bubble_pos", {&row, 1})) sd("save: ", row.line());
        } else {
            device().show_message("get_bubble_pos was not saved: one of this vehicle's balloons has burst");
        }
    }

    static constexpr std::size_t balloons_per_vehicle = 2;
};

}  // namespace corvantis
