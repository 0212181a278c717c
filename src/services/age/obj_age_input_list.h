#pragma once

#include <optional>
#include "services/age/year_wheel.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Makes the age room's two small masks cover any view.
inline constexpr Vec2 age_mask_stretch{900, 500};

// The year in which somebody of that age was born, or dashes.
void draw_birth_year(std::optional<int> age, Vec2 position, Colour colour);

// The wheel on which the birth year is picked, on a veil over the age window.
class obj_age_input_list : public mtObj {
public:
    // Without an age, the wheel opens on the blank row, as it does before the first choice; with one, on that age.
    void age_list_set_start_year(std::optional<int> age = std::nullopt) { wheel = YearWheel{age}; }

    // Hands the middle row's age to the window, unless the wheel is held, moves or shows the blank row.
    void accept();

private:
    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_release() override;
    void on_draw() override;
    void on_destroy() override;

    void draw_rows() const;

    YearWheel wheel{std::nullopt};
    bool md = false;      // held
    bool scroll = false;  // the finger has moved too far for a tap
    Vec2 press_point;
    double prev_y = 0;
};

// The wheel's Cancel and OK.
class obj_age_input_btn : public mtObj {
public:
    enum class Type { cancel, ok };

    explicit obj_age_input_btn(Type type) : type(type) {}

    const Type type;

private:
    enum Alarm { wake };

    void on_create() override;
    void on_alarm(int /*alarm*/) override { mt_enable = true; }
    void on_press() override;
    void on_draw() override;
};

}  // namespace corvantis
