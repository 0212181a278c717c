/*
 * Copies only the changed parts of the back buffer to an X11 window through a GLX extension. The
 * constructor looks up the functions and sets copy_part only after the checks for X11, a GLX
 * context and the extension have passed. size() and show() call the looked-up pointers untested,
 * so they need a constructor that got to its end.
 */
#include "runtime/device/part_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace corvantis {
namespace {

bool names_word(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // Only a whole word counts, because one extension's name can be the beginning of a longer
        // one. After a partial match the search goes on one character further.
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

template <class Function>
Function gl_function(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

PartPresenter::PartPresenter([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;

    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto current_context = gl_function<CurrentContext>("glXGetCurrentContext");
    const auto extensions = gl_function<Extensions>("glXQueryExtensionsString");
    // Through EGL the context is not GLX's, and GLX cannot copy from its back buffer.
    if (!current_context || !extensions || !current_context() || current_context() != SDL_GL_GetCurrentContext()) {
        return;
    }
    const char* names = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!names || !names_word(names, "GLX_MESA_copy_sub_buffer")) return;

    query_drawable = gl_function<QueryDrawable>("glXQueryDrawable");
    if (!query_drawable) return;
    copy_part = gl_function<CopyPart>("glXCopySubBufferMESA");
    display = info.info.x11.display;
    x_window = info.info.x11.window;
#endif
}

PixelSize PartPresenter::size() const {
    constexpr int glx_width = 0x801D;
    constexpr int glx_height = 0x801E;
    // Zero unless the query writes a value.
    unsigned int width = 0;
    unsigned int height = 0;
    query_drawable(display, x_window, glx_width, &width);
    query_drawable(display, x_window, glx_height, &height);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// False means that nothing was copied and the picture has yet to be shown another way.
bool PartPresenter::show(std::span<const Rect> parts, PixelSize drawn_at) const {
    // The back buffer takes the window's size as the picture is drawn; a part beyond it is refused by the display,
    // which ends the game.
    if (size() != drawn_at) return false;
    const Rect window{0, 0, 1.0 * drawn_at.width, 1.0 * drawn_at.height};
    for (const Rect& drawn : parts) {
        // Clipped to the window, so that no copy reaches beyond it. In a window 100 high, a part
        // from 10 to 30 is copied from row 70 with height 20.
        const Rect part = intersection(drawn, window);
        if (part.empty()) continue;
        // GLX counts rows from the bottom.
        copy_part(display, x_window, static_cast<int>(part.left), static_cast<int>(window.bottom - part.bottom),
                  static_cast<int>(part.width()), static_cast<int>(part.height()));
    }
    return true;
}

}  // namespace corvantis
