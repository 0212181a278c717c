/*
 * Collects rendered pictures and packs them onto one page with a text atlas that says where each
 * lies. add renders a picture, gives it a rim and looks for an equal canvas before storing it.
 * pack tries several page widths and writes the best layout. A region's name is its canvas's
 * index, so canvases must keep their order between the two, and pack covers only what was added
 * before it.
 */
#include "rigs/atlas_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace corvantis::rigs {
namespace {

constexpr int widest_page = 2048;
constexpr int tallest_page = 4096;
// A clear rim inside each region keeps turned edges smooth; the gap keeps neighbours from bleeding in.
constexpr int rim = 1;
constexpr int gap = 2;

struct Layout {
    std::vector<PixelBox> places;
    int width = 0;
    int height = 0;
};

// Tallest first, each at the lowest point of the skyline where it fits.
Layout lay_out(const std::vector<Canvas>& canvases, int width) {
    std::vector<std::size_t> order(canvases.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return canvases[index].height; });

    Layout layout{std::vector<PixelBox>(canvases.size()), 1, 1};
    // Holds the first free row of each column. The extra columns let a picture that touches the
    // right edge reserve its gap without leaving the vector.
    std::vector<int> skyline(width + gap);
    for (const std::size_t index : order) {
        PixelBox best{0, std::numeric_limits<int>::max(), canvases[index].width, canvases[index].height};
        const int span = best.width + gap;
        for (int x = 0; x + best.width <= width; ++x) {
            // Where the skyline is level with the column to the left, starting one column earlier
            // is never worse.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (y < best.y) best = {x, y, best.width, best.height};
        }
        // A 100 by 50 picture at 0, 0 raises columns 0 to 101 to row 52.
        std::fill_n(skyline.begin() + best.x, span, best.y + best.height + gap);
        layout.places[index] = best;
        layout.width = std::max(layout.width, best.x + best.width);
        layout.height = std::max(layout.height, best.y + best.height);
    }
    return layout;
}

Layout smallest_layout(const std::vector<Canvas>& canvases) {
    int widest = 0;
    for (const Canvas& canvas : canvases) widest = std::max(widest, canvas.width);
    Layout best = lay_out(canvases, widest_page);
    for (int width = widest_page - 256; width >= std::max(widest, 256); width -= 256) {
        Layout other = lay_out(canvases, width);
        // A narrower page must be strictly smaller in area and no taller than 2048; only the full
        // width may go on to 4096.
        if (other.height <= widest_page && other.width * other.height < best.width * best.height)
            best = std::move(other);
    }
    if (best.height > tallest_page) throw std::runtime_error("the pictures do not fit on one page; lower the density");
    return best;
}

}  // namespace

const AtlasPage::Region* AtlasPage::add(const std::string& markup, double density) {
    // A picture that paints nothing leaves an entry with an empty name, so asking again gives null
    // without another rendering. Pointers into the map stay valid as it grows.
    const auto [entry, is_new] = regions.try_emplace({markup, density});
    Region& region = entry->second;
    if (is_new) {
        const auto [canvas, box] = render_cutout(markup, density, widest_page - 2 * rim);
        if (canvas.width == 0) return nullptr;
        // The rim in the picture's units: a box 50 wide on 100 pixels has 0.5 to a pixel, so the
        // region's box becomes 51 wide.
        const Vec2 margin = Vec2{box.width() / canvas.width, box.height() / canvas.height} * rim;
        Canvas rimmed = canvas.cropped({-rim, -rim, canvas.width + 2 * rim, canvas.height + 2 * rim});
        const auto index = std::ranges::find(canvases, rimmed) - canvases.begin();
        if (index == std::ssize(canvases)) canvases.push_back(std::move(rimmed));
        region = {fmt::format("r{}", index), Rect::around(box.centre(), box.size() + margin * 2)};
    }
    return region.name.empty() ? nullptr : &region;
}

AtlasPage::Packed AtlasPage::pack(const std::string& page_name) const {
    const Layout layout = smallest_layout(canvases);
    Packed packed{fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n", page_name,
                              layout.width, layout.height),
                  Canvas(layout.width, layout.height)};
    for (std::size_t index = 0; index < canvases.size(); ++index) {
        const PixelBox& place = layout.places[index];
        packed.page.paste(canvases[index], place.x, place.y);
        packed.atlas += fmt::format(
            "r{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n  index: -1\n",
            index, place.x, place.y, place.width, place.height);
    }
    return packed;
}

}  // namespace corvantis::rigs
