#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "runtime/graphics/image.h"
#include "runtime/text/text.h"

namespace corvantis {

// The fonts of one folder, and none of the machine's, so that a text looks the same everywhere.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    Image render(std::string_view text, const TextStyle& style) const;

private:
    struct Pango;
    std::unique_ptr<Pango> pango;
};

}  // namespace corvantis
