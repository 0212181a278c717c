#pragma once

#include <string>
#include <string_view>

#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/windows/house_preview.h"
#include "shell/kit/windows/modal_window.h"

namespace corvantis {

// A house's big picture in a modal window. Once the house is offered, a tap on it starts that house's next stage.
class obj_prewiew : public ModalWindow, public HousePreview {
public:
    enum class Start { on_tap, after_its_name };

    obj_prewiew(int house, std::string cache_name) : name(house), cache_name(std::move(cache_name)) {}

    const int name;         // the house
    Sprite spr;             // drawn over the picture's centre
    bool closable = false;  // the preview that ends a house's parade is not: it leads on

    // Speaks the house's name. A name that cannot be spoken starts nothing by itself.
    void offer(Start start);
    void report(std::string_view action) const;

    void close() override;
    void on_user_event(int event) override;
    void arm_tap(bool armed) override { click = chek = armed; }

private:
    enum UserEvent { name_spoken = 1 };

    void on_create() override;
    void on_press() override;
    void on_draw() override;
    void on_destroy() override;

    std::string cache_name;
    Ref<obj_fsnd> sound;
    bool click = false;  // a tap starts the house
    bool chek = false;   // armed with it from outside; nothing asks
};

}  // namespace corvantis
