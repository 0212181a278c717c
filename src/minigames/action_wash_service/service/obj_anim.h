#pragma once

#include <string_view>

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A moving part that belongs to another instance: a lid, something for the blow-gun to blow away, or its jet.
// It runs "action_1", "idle_1", "action_2", "idle_2", and tells its owner when an action has ended.
class obj_anim : public Instance, public TaskPart {
public:
    enum UserEvent { action_1_ended = 1, action_2_ended = 2 };

    obj_anim(Ref<Instance> owner, const Sprite& picture, std::string_view animation);

    void close();

    std::string_view mode = " ";  // its role, for the developers' overlay

private:
    void on_animation_end() override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_draw() override;
    void keep_drawing_order();

    Ref<Instance> perent;
    bool dev_draw = false;
};

}  // namespace corvantis
