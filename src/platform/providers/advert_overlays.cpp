/*
 * Draws the banner and the interstitial and decides which presses they take. A banner takes only
 * those that hit it, while an interstitial takes them all and closes only once its cross is there.
 */
#include "platform/providers/advert_overlays.h"

#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"

namespace corvantis {

namespace {

constexpr Vec2 design_size{1024, 575};
constexpr int frames_before_cross = seconds(2);
constexpr double cross_target = 110;  // across, in layout units
constexpr Colour cross_colour = rgb_to_bgr(0x44505C);

Rect cross_area() {
    const double side = cross_target * gui_scale();
    return Rect::at({device().gui_size().x - side, 0}, {side, side});
}

void draw_rounded_line(Vec2 from, Vec2 to, double width) {
    draw_line(from, to, cross_colour, 1, width);
    // The discs round off both ends of the line.
    for (const Vec2 end : {from, to}) draw_disc(end, width / 2, cross_colour);
}

}  // namespace

// The smaller ratio wins, so the layout fits both ways: a GUI of 2048 by 575 gives 1, not 2.
double gui_scale() { return std::min(device().gui_size().x / design_size.x, device().gui_size().y / design_size.y); }

Banner::Banner(const Promo& advert, Vec2 size, std::function<void()> on_tap)
    : AdvertOverlay(advert), area(Rect::at({}, size)), on_tap(std::move(on_tap)) {}

void Banner::draw_overlay() {
    if (visible) draw_sprite_stretched(picture, 0, area);
}

bool Banner::take_press(Vec2 point) {
    // A hidden banner lets the press through.
    if (!visible || !area.contains(point)) return false;
    on_tap();
    return true;
}

void Interstitial::draw_overlay() {
    if (is_closed) return;
    const Rect screen = Rect::at({}, device().gui_size());
    draw_rectangle(screen, colours::black);
    draw_sprite_stretched(picture, 0, fit_into(picture.size(), screen));

    // While the cross is awaited, its disc fills up.
    const Vec2 centre = cross_area().centre();
    // The dark disc spans about 63% of the touch square (2 × 0.28 × 1.12), so presses just beside
    // it still count.
    const double radius = cross_area().width() * 0.28;
    draw_disc(centre, radius * 1.12, cross_colour, 0.6);
    draw_disc(centre, radius * std::min(1.0, static_cast<double>(frames) / frames_before_cross), colours::white);
    if (!cross()) return;
    for (const double angle : {45, 135}) {
        draw_rounded_line(centre - polar(radius / 2, angle), centre + polar(radius / 2, angle), radius / 4);
    }
}

bool Interstitial::take_press(Vec2 point) {
    if (cross() && cross()->contains(point)) is_closed = true;
    // Taken even when it misses the cross or comes too early.
    return true;
}

bool Interstitial::take_back_key() {
    if (cross()) is_closed = true;
    return true;
}

// Drawing, presses and the back key all ask here, so the cross shows exactly when it works.
std::optional<Rect> Interstitial::cross() const {
    return frames >= frames_before_cross && !is_closed ? std::optional(cross_area()) : std::nullopt;
}

}  // namespace corvantis
