#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Opens a menu in the service bay that forces any repair task. Once it has been used, the stage no longer ends.
class obj_dev_service : public mtObj {
private:
    void on_create() override;
    void on_press() override;
    void on_draw() override;

    void close();

    bool dev_level = false;  // the menu is open
};

}  // namespace corvantis
