#pragma once

#include "shell/kit/touch/mtObj.h"
#include "shell/kit/windows/obj_btn_close.h"
#include "shell/kit/windows/obj_screen_locker.h"

namespace corvantis {

// A window over a dimmed screen. Its cross, a tap beside it and the back key all ask it to close; a tap on the window
// itself does not. The dimmer and the cross go with it.
class ModalWindow : public mtObj, public BackKeyListener {
public:
    static constexpr int close_event = 0;

    Ref<obj_screen_locker> scr;
    Ref<obj_btn_close> ist;

    // A request, which a window may refuse.
    virtual void close() { destroy(); }

    void on_user_event(int event) override;

protected:
    // Call it once the window has its depth.
    void open(Vec2 close_button_position);

    // Takes the shared frame as its picture.
    void use_dialog_frame();

    // Comes in front of everything it finds in front of itself, at most three further.
    void min_depth();

    void on_back_key() override { close(); }
    void on_destroy() override;
};

}  // namespace corvantis
