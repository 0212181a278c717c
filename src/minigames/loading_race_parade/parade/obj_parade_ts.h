#pragma once

#include <string_view>

#include "runtime/world/instance.h"

namespace corvantis {

class obj_parade;

// A vehicle of the parade. It drives across the screen with two balloons, and goes when it is out of sight. It loads
// its skeleton only a little before it comes into sight, so that the line waiting off the screen holds no pictures.
class obj_parade_ts : public Instance {
public:
    static constexpr double usual_depth = -20;
    static constexpr double speed = 6.5;  // a frame

    obj_parade_ts(Ref<obj_parade> parade, std::string_view key) : name(key), parade(std::move(parade)) {}

    const std::string_view name;

    // Whether it is driving or stands.
    void set_back(double distance);

private:
    enum Alarm { tie_balloons = 1 };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    void drive();
    void dress_when_near();

    Ref<obj_parade> parade;
};

}  // namespace corvantis
