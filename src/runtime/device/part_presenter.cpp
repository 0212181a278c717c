#include "runtime/device/part_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace corvantis {
namespace {

bool names_word(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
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

    copy_part = gl_function<CopyPart>("glXCopySubBufferMESA");
    display = info.info.x11.display;
    x_window = info.info.x11.window;
#endif
}

void PartPresenter::show(std::span<const Rect> parts, int height) const {
    // GLX counts rows from the bottom.
    for (const Rect& part : parts) {
        copy_part(display, x_window, static_cast<int>(part.left), static_cast<int>(height - part.bottom),
                  static_cast<int>(part.width()), static_cast<int>(part.height()));
    }
}

}  // namespace corvantis
