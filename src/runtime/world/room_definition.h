#pragma once

#include <functional>
#include <string>

#include "runtime/base/geometry.h"

namespace corvantis {

struct RoomDefinition {
    int number = 0;
    std::string name;
    std::function<void()> build;  // the room's creation code, then its placed instances
    Vec2 size{1024, 575};
};

}  // namespace corvantis
