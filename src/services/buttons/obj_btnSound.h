#pragma once

#include <string_view>

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Switches all sound on or off, and the music with it.
class obj_btnSound : public obj_btn {
private:
    void on_create() override;
    void on_action() override;
    void on_draw() override;
};

// What either switch of the parent corner does once flipped: saves it, reports it, and starts or stops the music.
void sound_switched(std::string_view reported_name, bool on);

}  // namespace corvantis
