#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_parade;
class obj_parade_ts;

// Whoever keeps what a developer has changed in the balloon editor.
class BalloonRowWriter {
public:
    virtual void save_balloons(std::string_view vehicle, std::span<const Vec2> offsets) = 0;

protected:
    ~BalloonRowWriter() = default;
};

// A balloon tied to a parade vehicle. A tap bursts it; in the editor it is dragged instead.
class obj_parade_bubble : public mtObj {
public:
    obj_parade_bubble(Ref<obj_parade> parade, Ref<obj_parade_ts> vehicle, Vec2 offset)
        : idd(std::move(vehicle)), parade(std::move(parade)), offset(offset) {}

    // So that the first burst does not wait for a file.
    static void load_art();

    const Ref<obj_parade_ts> idd;
    bool tap = true;  // not burst yet

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_animation_end() override;
    void on_step() override;
    void on_draw() override;

    void show(const Sprite& art, std::string_view animation);
    void burst();

    Ref<obj_parade> parade;
    Vec2 offset;  // to the left of and above the vehicle
    std::string skin;
    bool md = false;  // dragged in the editor
};

}  // namespace corvantis
