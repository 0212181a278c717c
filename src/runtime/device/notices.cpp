/*
 * Queues notices and shows only the front one, until its time is up or it is tapped. Later ones
 * neither age nor appear meanwhile, so a message holds back the toasts behind it. The panel is
 * computed from the label's placement, so that drawing and press testing use the same box.
 */
#include "runtime/device/notices.h"

#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"

namespace corvantis {
namespace {

constexpr int toast_frames = seconds(2);
constexpr TextStyle style{.size = 22, .width = 760, .height = 400};
constexpr Vec2 margin{24, 14};

// Notices are laid out as if the screen were this wide.
constexpr double layout_width = 1024;

}  // namespace

void Notices::add(Kind kind, std::string text) {
    // A text that is already waiting is dropped, even if it is of the other kind.
    if (std::ranges::find(waiting, text, &Notice::text) != waiting.end()) return;

    // Made before the text is moved into the queue.
    const Sprite label = text_sprite(text, style);
    waiting.push_back({kind, std::move(text), label});
}

std::vector<std::string> Notices::texts() const {
    std::vector<std::string> all;
    for (const Notice& notice : waiting) all.push_back(notice.text);
    return all;
}

void Notices::step_overlay() {
    if (waiting.empty() || waiting.front().kind != Kind::toast) return;

    // Shown for 60 counted steps; the 61st dismisses it.
    if (++waiting.front().frames_shown > toast_frames) dismiss();
}

void Notices::draw_overlay() {
    if (waiting.empty()) return;

    draw_rectangle(panel(), colours::black, 0.75);
    draw_sprite(waiting.front().label, 0, label_placement());
}

bool Notices::take_press(Vec2 point) {
    // Presses on a toast or beside the panel are left for others.
    if (waiting.empty() || waiting.front().kind != Kind::message || !panel().contains(point)) return false;

    dismiss();
    return true;
}

Placement Notices::label_placement() const {
    const Vec2 screen = device().gui_size();
    const double zoom = screen.x / layout_width;
    const double height = waiting.front().kind == Kind::toast ? 0.93 : 0.5;
    return {.position = scaled(screen, {0.5, height}), .scale = {zoom, zoom}};
}

Rect Notices::panel() const {
    // The margin is added on both sides before zooming: a 200 by 30 label gives 248 by 58, and
    // twice that on a screen 2048 wide.
    return label_placement().bounds_of(Rect::around({}, waiting.front().label.size() + margin * 2));
}

void Notices::dismiss() {
    waiting.front().label.free();
    waiting.pop_front();
}

}  // namespace corvantis
