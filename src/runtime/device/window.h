#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/base/geometry.h"
#include "runtime/device/key.h"
#include "runtime/graphics/image.h"

struct SDL_Window;

namespace corvantis {

class PartPresenter;

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // needs no display
};

// The window with its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    // Throws a std::runtime_error that says what the machine lacks.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 size() const;  // in pixels
    double pixels_per_point() const;
    double dpi() const;
    void set_icon(std::string_view png_path);
    // Whether show_frame() can show a part of the back buffer alone.
    bool shows_parts() const;
    // The whole back buffer, or only these parts of it (in pixels from the top-left corner of a picture drawn at
    // `drawn_at`) when shows_parts(). Says false, and shows nothing, when the parts no longer fit the window: then
    // the next picture must be drawn whole.
    bool show_frame(std::span<const Rect> parts = {}, PixelSize drawn_at = {});

private:
    [[noreturn]] void fail(std::string_view what);
    void close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<PartPresenter> part_presenter;
};

// Before any thread starts, and before the first window or picture: the environment is not safe to change later.
void choose_rasterizer_threads();

// The language that the user has chosen for this machine, such as "de".
std::string system_locale();

// A key by SDL's name or code; nothing for one that the game does not know.
std::optional<Key> key_named(const std::string& name);
std::optional<Key> key_of_code(int code);

}  // namespace corvantis
