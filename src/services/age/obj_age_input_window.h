#pragma once

#include <optional>
#include <string_view>
#include "runtime/text/text.h"
#include "shell/kit/touch/mtObj.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

class obj_age_input_link;

// Asks an adult for the year of their birth. Confirming one is the only way out.
class obj_age_input_window : public mtObj {
public:
    std::optional<int> age;  // chosen on the wheel

    void confirm();

    // The explanation above the year box, and how it is set.
    Vec2 explanation_centre() const { return position - Vec2{0, 180}; }
    TextStyle explanation_style() const;

private:
    void on_create() override;
    void on_press() override;
    void on_draw() override;
    void on_destroy() override;

    void open_wheel();

    double blink_c = 0;  // the phase of the highlight, which pulses until a year is chosen
    Ref<obj_age_input_link> link;
};

class obj_age_input_confirm : public obj_btn {
private:
    void on_create() override;
    void on_press() override { start_silent_pulse(); }
    void on_action() override;
    void on_draw() override;
};

// The link to the privacy page.
class obj_age_input_link : public mtObj {
public:
    // Its label, which is its picture too.
    void link_init(std::string_view text);

private:
    void on_create() override;
    void on_press() override;
    void on_destroy() override { sprite().free(); }
};

void build_age_room();

}  // namespace corvantis
