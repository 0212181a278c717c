#pragma once

#include <string_view>
#include "runtime/world/instance.h"

namespace corvantis {

inline constexpr std::string_view android_corner = "rm7_3_2_parent_corner_paid_parts";  // the desktop's too
inline constexpr std::string_view ios_corner = "rm7_3_2_parent_corner_paid_ios";

// The name of this platform's layout.
std::string_view room_config();

// Lives for the whole run: notes that the map has been seen, and lays the parent corner out at each visit.
class ParentCorner : public Instance {
private:
    void on_create() override { persistent = true; }
    void on_room_start() override;

    void get_room_cfg() const;
};

// Reports the visit and places the two switches.
void build_parent_corner_room();

}  // namespace corvantis
