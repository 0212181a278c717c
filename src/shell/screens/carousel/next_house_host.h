#pragma once

namespace corvantis {

class obj_next_house;

// The parade, as the next-house card and the preview know it.
class NextHouseHost {
public:
    virtual void on_card_shown(obj_next_house& card) = 0;  // the time to sort out the depths
    virtual void on_card_gone() = 0;                       // after its ten seconds
    virtual void on_preview_pressed() = 0;

protected:
    ~NextHouseHost() = default;
};

}  // namespace corvantis
