#pragma once

#include <string>
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// One language in the grid. A tap switches to it, fetching its voice first if need be.
class obj_btn_lang : public obj_btn {
public:
    explicit obj_btn_lang(std::string code) : locale(std::move(code)) {}

    const std::string locale;
    bool online = false;   // at the room's last poll
    bool download = true;  // its voice is not here
    bool blink = false;    // suggested on a first start

private:
    void on_create() override;
    void on_action() override;
    void on_draw() override;

    void choose_at_once() const;
    bool start_download() const;
    void draw_halo();

    bool sel = false;     // the current language
    double hl_alpha = 0;  // the halo's phase, 0 to 2
};

// The flag and the name of a language.
std::string language_picture(std::string_view code);

// The picture is drawn short, so that the language room's bottom row stays clear of the screen's edge; a finger
// still finds it as tall as this, which leaves the rows, 90 apart, a gap.
inline constexpr Vec2 language_reach{0, 84};

}  // namespace corvantis
