#include "graphics_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace corvantis {

namespace {

bool belongs_to_graphics(std::string_view path) {
    constexpr std::array parts{"_dri.so", "libEGL", "libGLES", "libglapi", "libgallium", "libgbm"};
    for (const std::string_view part : parts) {
        if (path.find(part) != std::string_view::npos) return true;
    }
    return false;
}

int pin(dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
    if (info->dlpi_name && belongs_to_graphics(info->dlpi_name)) {
        // A handle taken with RTLD_NODELETE is never closed; it only marks the library as staying.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

void keep_graphics_libraries_loaded() { dl_iterate_phdr(pin, nullptr); }

}  // namespace corvantis
