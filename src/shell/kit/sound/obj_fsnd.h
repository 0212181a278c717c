#pragma once

#include <string>
#include <string_view>

#include "runtime/audio/audio.h"
#include "runtime/world/instance.h"

namespace corvantis {

// Speaks one phrase and raises its callback when that is over. Destroying it cuts the phrase without a callback.
class obj_fsnd : public Instance {
public:
    obj_fsnd(std::string name, Callback callback) : name(std::move(name)), callback(std::move(callback)) {}

    const std::string name;
    Callback callback;
    int pd = 0;  // frames between the end and the callback

private:
    enum Alarm { answer_late };

    void on_create() override;
    void on_step() override;
    void on_alarm(int alarm) override;
    void on_room_end() override;
    void on_destroy() override;

    std::string file() const;
    bool stalled();
    void answer();

    Voice sound;
    double pre_pos = 0;
    int kill = 0;  // steps in which the phrase has not moved on
};

// Speaks a phrase in the current language, or in English if it is missing there. With the sound off, or without the
// phrase, the callback is raised before this returns.
Ref<obj_fsnd> snd_lfplay(std::string name, Callback callback = {});

// One of `prefix`1 to `prefix``count`, at random: random_phrase("gc_inspiration_", 10).
std::string random_phrase(std::string_view prefix, int count);

bool phrase_playing();

}  // namespace corvantis
