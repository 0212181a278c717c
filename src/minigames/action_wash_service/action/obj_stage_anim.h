#pragma once

#include "runtime/audio/audio.h"
#include "runtime/base/clock.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_action_controll;

// One skeleton of the field scene. It plays "action_1", waits in "idle_1" for a tap anywhere, plays "action_2", and so
// on to its last action. The leading one also plays the sounds and ends the scene.
class obj_stage_anim : public mtObj {
public:
    obj_stage_anim(Ref<obj_action_controll> scene, Sprite file, bool leads)
        : scene(std::move(scene)), file(file), snd_control(leads) {}

    void start();
    void resume_at(int action);  // after the race

    bool waiting() const;

    // A tap that no finger made.
    void demonstrate_tap();

private:
    enum Alarm { closing_words = 2 };

    void on_create() override;
    void on_global_press() override;
    void on_release() override { md = false; }
    void on_animation_end() override;
    void on_alarm(int) override;

    void go_on();
    void leave_for_race();
    void finish();
    void report_totals(std::string_view label) const;

    Ref<obj_action_controll> scene;
    Sprite file;
    bool snd_control;   // it leads
    int cnn = 1;        // the current action
    int anim_kill = 0;  // the last one
    bool ended = false;
    Voice snd_idle;
    bool md = false;  // a press is held, and has been counted
    int total_tap = 0;
    Stopwatch total_time;
};

}  // namespace corvantis
