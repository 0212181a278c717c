#include "fonts/font_jobs.h"

#include <array>

namespace corvantis {

namespace {

struct Font {
    std::string_view package;
    std::string_view file;
};

// The Debian packages link to these files in place of copying them, and depend on their packages: cmake reads this
// table, so each row stays on a line of its own.
constexpr std::array fonts{
    Font{"fonts-comfortaa", "comfortaa/Comfortaa-Bold.ttf"},
    Font{"fonts-manrope", "manrope/Manrope-SemiBold.ttf"},
    Font{"fonts-noto-core", "noto/NotoSansArabic-Regular.ttf"},
    Font{"fonts-noto-core", "noto/NotoSansDevanagari-Regular.ttf"},
    Font{"fonts-noto-core", "noto/NotoLoopedThai-Regular.ttf"},
    Font{"fonts-wqy-microhei", "wqy/wqy-microhei.ttc"},
};

void add_copy(Plan& plan, const fs::path& source, const std::string& path) {
    plan.add({.name = path,
              .inputs = [=] { return read_bytes(source); },
              .make = [=](const fs::path& out) { write_bytes(out / path, read_bytes(source)); }});
}

}  // namespace

void plan_fonts(Plan& plan) {
    std::string_view licensed;
    for (const Font& font : fonts) {
        const fs::path file = fs::path("/usr/share/fonts/truetype") / font.file;
        add_copy(plan, file, "fonts/" + file.filename().string());
        if (font.package == licensed) continue;
        licensed = font.package;
        add_copy(plan, fs::path("/usr/share/doc") / licensed / "copyright", "fonts/" + std::string(licensed) + ".txt");
    }
}

}  // namespace corvantis
