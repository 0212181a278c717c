#pragma once

#include <functional>
#include <optional>

#include "platform/promotion.h"
#include "runtime/device/overlay.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// An advert's picture over the game.
class AdvertOverlay : public Overlay {
public:
    explicit AdvertOverlay(const Promo& advert) : picture(Sprite::load(advert.picture)) {}
    ~AdvertOverlay() override { picture.free(); }

    bool usable() const { return picture.exists(); }

protected:
    Sprite picture;
};

class Banner : public AdvertOverlay {
public:
    Banner(const Promo& advert, Vec2 size, std::function<void()> on_tap);

    void draw_overlay() override;
    bool take_press(Vec2 point) override;

    bool visible = false;

private:
    Rect area;
    std::function<void()> on_tap;
};

// Fills the screen and holds the game until it is closed. Its picture takes no taps: a child tapping wildly at the end
// of a stage should not land in a store.
class Interstitial : public AdvertOverlay {
public:
    using AdvertOverlay::AdvertOverlay;

    void step_overlay() override { ++frames; }
    void draw_overlay() override;
    bool take_press(Vec2 point) override;
    bool take_back_key() override;
    bool holds_game() const override { return !is_closed; }

    std::optional<Rect> cross() const;
    bool closed() const { return is_closed; }

private:
    int frames = 0;
    bool is_closed = false;
};

// How many pixels of the GUI layer stand for one layout unit.
double gui_scale();

}  // namespace corvantis
