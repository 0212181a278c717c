#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A teaser for a house that cannot be played yet. All five can, so no room holds one.
class obj_comming_soon : public obj_btn {
public:
    explicit obj_comming_soon(int chapter) : chapter(chapter) {}

private:
    void on_create() override;
    void on_action() override;

    int chapter;
};

}  // namespace corvantis
