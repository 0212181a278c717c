#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The touch dispatcher: at the start of every step it turns the five fingers and the back key into events.
class obj_mtPool : public Instance {
private:
    struct Press {
        Ref<mtObj> target;
        int finger = 0;
    };

    void on_create() override { persistent = true; }
    void on_begin_step() override;

    static void route_back_key();
    static void tell_global_listener(mtObj& target);
    static void follow_own_finger(mtObj& target);
    static void compete_for_press(mtObj& target, Press& best);
    static void deliver(const Press& press);
};

}  // namespace corvantis
