#pragma once

#include <string_view>

#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// Marks everything that belongs to one task, so that the controller can clear it away.
class TaskPart {
public:
    virtual ~TaskPart() = default;
};

// Whatever the child moves in a repair task.
class ServiceTool : public HintItem, public HintWatcher, public TaskPart {
public:
    // Hints wait while any tool is occupied.
    virtual bool occupied() const { return md || busy; }
    // A phrase waits only for some of them: one may be spoken while a piston is held, though no hand comes.
    virtual bool holds_up_phrase() const { return occupied(); }
    virtual void give_hint(HintMode mode) = 0;

    // The ride with the service's own hand.
    virtual Sprite riding_picture() const { return {}; }  // in place of the hand's own
    virtual void on_ride_start(HintMode) {}
    virtual void on_ride_over() {}

    bool refuses_hint() override { return md; }
    void put_back() override {}  // it glides home by itself
    void on_hand_gone(const obj_help_drag& hand) override;

protected:
    // A hint hand opens, or is called off. Unlike the child's drop, that is neither heard nor reported.
    virtual void let_go() { md = false; }

    void glide_to(Vec2 home) { position = lerp(position, home, 0.3); }

    // For the end step. These tools may leave the view at the top, and keep out of both banner corners.
    void keep_within_reach();
};

// The tool's box as keep_in_view() should see it when the tool may stand up to 150 px beyond the view's left edge.
Rect with_left_slack(Rect box);

// The service's banner rectangle is lower than the other games'.
Vec2 service_banner();

// Where a tool waits in its corner.
inline constexpr Vec2 left_tool_home{100, 475};
inline constexpr Vec2 right_tool_home{924, 475};

// "game_service/NAME.png", and the skeleton "game_service/game_service_anim/NAME.json".
Sprite service_picture(std::string_view name, std::string_view cache_name);
Sprite service_skeleton(std::string_view name, std::string_view cache_name);

}  // namespace corvantis
