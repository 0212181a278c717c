/*
 * Opens an SDL window with an OpenGL ES 3 context, shows finished pictures in it and turns SDL's
 * key codes into the game's keys. The constructor picks the drivers, starts the video subsystem,
 * sets the context's attributes, then creates window, context and part presenter in that order, as
 * each step relies on the one before. The destructor and a failed constructor both end in close(),
 * which copes with a half-built window.
 */
#include "runtime/device/window.h"

#include <SDL.h>

#include <cstdlib>

#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/device/part_presenter.h"
#include "runtime/files/files.h"
#include "runtime/graphics/image.h"

namespace corvantis {
namespace {

// Several codes may give one key. Letters and digits are absent because key_of_code() works them
// out before it searches here.
constexpr std::pair<SDL_Keycode, Key> named_keys[] = {
    {SDLK_AC_BACK, Key::back},
    {SDLK_BACKSPACE, Key::back},
    {SDLK_ESCAPE, Key::back},
    {SDLK_TAB, Key::tab},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_SPACE, Key::space},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control},
    {SDLK_LALT, Key::alt},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_PAGEUP, Key::page_up},
    {SDLK_PAGEDOWN, Key::page_down},
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_INSERT, Key::insert},
    {SDLK_DELETE, Key::del},
    {SDLK_KP_MINUS, Key::keypad_minus},
    {SDLK_KP_PLUS, Key::keypad_plus},
    {SDLK_KP_7, Key::keypad_7},
    {SDLK_KP_8, Key::keypad_8},
};

// Must run before the video subsystem starts, which is when SDL picks its driver.
void choose_drivers(bool offscreen) {
    // The override priority beats an SDL_VIDEODRIVER in the environment, to which a plain
    // SDL_SetHint() would yield.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With "0" SDL turns SIGINT and SIGTERM into an SDL_QUIT event; with "1" it leaves them to the
    // process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // The mouse and the fingers are read apart; neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window its focus also arrives as a button press instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

}  // namespace

Window::Window(const WindowOptions& options) {
    choose_drivers(options.offscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    // SDL may fall back on its offscreen driver by itself, and the game would run unseen. No SDL
    // call has failed at this point, so the error text that fail() quotes is set by hand.
    if (!options.offscreen && SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"}) {
        SDL_SetError("none was found");
        fail("cannot open a display");
    }

    // These attributes count only for a window and context created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a window the context stays null too, so this one check catches both failures.
    if (!context) fail("this game needs OpenGL ES 3, which this machine does not offer");

    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // SDL_GL_CreateContext() has made the context current, as the presenter requires.
    part_presenter = std::make_unique<PartPresenter>(window);
}

Window::~Window() { close(); }

// The message is built first, since the SDL calls in close() may replace the error text. Closing
// here is necessary because a constructor that throws never reaches the destructor.
void Window::fail(std::string_view what) {
    const std::string message = cat(what, " (", SDL_GetError(), ")");
    close();
    throw std::runtime_error(message);
}

void Window::close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
    if (shows_parts()) {
        const PixelSize size = part_presenter->size();
        return {1.0 * size.width, 1.0 * size.height};
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

// The mouse is placed in the window's points, as it has them.
double Window::pixels_per_point() const {
    int drawable_width = 0;
    int width = 0;
    SDL_GL_GetDrawableSize(window, &drawable_width, nullptr);
    SDL_GetWindowSize(window, &width, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2. A width of 0 gives 1 rather
    // than a division by zero.
    return width > 0 ? 1.0 * drawable_width / width : 1;
}

double Window::dpi() const {
    float horizontal = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &horizontal, nullptr) == 0;
    // The fallback also covers a window whose display is unknown: its negative index makes
    // SDL_GetDisplayDPI() fail.
    return known && horizontal > 0 ? horizontal : 160;
}

void Window::set_icon(std::string_view png_path) {
    try {
        Image image = decode_png(files().read(png_path).value_or(""), png_path);
        // The surface borrows the pixels of `image`, which must therefore outlive it.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                               image.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } catch (const LoadError& error) {
        write_log(error.what());
    }
}

bool Window::shows_parts() const { return part_presenter && part_presenter->available(); }

bool Window::show_frame(std::span<const Rect> parts, PixelSize drawn_at) {
    if (!parts.empty() && shows_parts()) return part_presenter->show(parts, drawn_at);
    SDL_GL_SwapWindow(window);
    return true;
}

// With no graphics card, Mesa's software rasterizer wakes a thread for each core to draw every picture, however
// little of it changed; on a still screen with a breathing button that waking costs more than the drawing. Four threads
// still draw a whole race in a fraction of a frame. A number that the player has set is kept.
void choose_rasterizer_threads() { setenv("LP_NUM_THREADS", "4", 0); }

std::string system_locale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "en";
    // The list is one block that holds its strings too, so `language` had to be copied before
    // this.
    SDL_free(locales);
    return language;
}

// SDL gives code 0 for a name it does not know, which matches nothing in key_of_code().
std::optional<Key> key_named(const std::string& name) { return key_of_code(SDL_GetKeyFromName(name.c_str())); }

std::optional<Key> key_of_code(int code) {
    // SDL's letter codes are the lower-case characters: SDLK_b is 98, and 'A' + 98 - 97 gives 'B'.
    // Digit codes are the characters themselves.
    if (code >= SDLK_a && code <= SDLK_z) return character_key(static_cast<char>('A' + code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return character_key(static_cast<char>(code));
    for (const auto& [known, key] : named_keys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

}  // namespace corvantis
