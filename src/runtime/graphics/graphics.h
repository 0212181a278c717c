#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/colour.h"
#include "runtime/base/current.h"
#include "runtime/base/geometry.h"
#include "runtime/graphics/image.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// Owns the sprites and surfaces, records each frame and renders it on request. Until something is rendered or read
// back, OpenGL is not touched and no picture is decoded for drawing.
class Graphics : public Current<Graphics> {
public:
    // The function makes an OpenGL ES 3 context current, or throws. It is called once, on first need, and the
    // context must outlive this object.
    explicit Graphics(std::function<void()> open_context);
    ~Graphics();

    void set_window_size(PixelSize size);
    PixelSize window_size() const;

    // The drawing surface is what the room is drawn on. It has the window's size until it is given one.
    void set_surface_size(PixelSize size);
    PixelSize surface_size() const;

    // Where the drawing surface is shown, in window pixels: as large as fits, centred between black bars.
    Rect presented_area() const;
    // Pixels of the drawing surface per layout unit, in the last frame.
    double density() const;

    // While it is off, the room shows only where a post-draw event calls draw_drawing_surface().
    void set_automatic_presentation(bool on);

    // The phases of recording, in this order.
    void begin_frame(const Rect& camera, Colour background = colours::black);
    void begin_post_draw();            // in window pixels
    void begin_gui(const Rect& area);  // `area` is laid over presented_area()
    void end_frame();

    // Half a second later, the memory of the pictures that are no longer shown goes back to the system, so that a
    // room that was left holds none of it.
    void give_back_freed_memory();

    // In a post-draw event: this frame's room.
    void draw_drawing_surface(const Rect& area, double alpha = 1);

    // The drawing surface of the last whole frame, one unit to a pixel, with its origin at the centre. Empty before
    // the first frame.
    Sprite last_frame_sprite();

    // The last whole frame, in the window or as a picture of the window's size. A frame that would look exactly like
    // the one that the window shows is not drawn again, and render() says false: the caller keeps showing what it
    // shows. Otherwise the caller swaps the buffers.
    bool render();
    // Whether the window can be handed only the parts of its picture that changed. Then, when only small parts change,
    // only they are drawn into the window's back buffer, and drawn_parts() names them: the rest of the back buffer is
    // left as it was, and the window must show those parts alone.
    void set_window_shows_parts(bool can);
    // Of the last render(): the parts that it drew into the back buffer, each to be shown on its own, in pixels from
    // the window's top-left corner. None when it drew all of it.
    const std::vector<Rect>& drawn_parts() const;
    // For measuring: how many of the window's pixels the last render() drew; none when it drew nothing.
    double drawn_pixels() const;
    Image screenshot();
    // The window no longer shows its last frame, as when it was covered: the next render() draws it whole.
    void lose_shown_frame();

    // For measuring: waits until everything is drawn; counts the draw calls of the last picture drawn.
    void finish();
    int draw_calls() const;

    struct Parts;  // private to runtime/graphics
    Parts& parts() { return *inner; }

private:
    std::unique_ptr<Parts> inner;
};

inline Graphics& graphics() { return Graphics::current(); }

}  // namespace corvantis
