/*
 * Turns SVG markup into pixels with librsvg and cairo. open_svg() wraps the markup in an svg
 * element whose viewBox is the wanted box, and render_markup() draws that straight into the memory
 * of a canvas. render_cutout() first asks librsvg where the paint lies, renders a box around it
 * and then crops to the pixels that were really painted.
 */
#include "pictures/render.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace corvantis {
namespace {

// In pixels. It is checked before the canvas is allocated.
constexpr int largest_side = 8192;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: the message is copied before the error that owns it is freed.
void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

SvgHandle open_svg(std::string_view markup, const Rect& box) {
    // Pixel counts are rounded, so the canvas may not quite have the box's proportions: 10.3 units
    // at density 2 become 21 pixels, not 20.6. Without preserveAspectRatio="none" the drawing
    // would be fitted inside and leave a sliver at an edge.
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                    R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                    box.left, box.top, box.width(), box.height(), markup);
    GError* error = nullptr;
    SvgHandle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    check(error);
    return svg;
}

// A box that holds all the paint, though perhaps not tightly.
Rect ink_bounds(std::string_view markup) {
    constexpr double reach = 8000;
    // As large as the viewBox, so one unit is one pixel and only the origin moves: paint at x = 10
    // is reported at 8010, and reach is taken off again below.
    const RsvgRectangle viewport{0, 0, 2 * reach, 2 * reach};
    const SvgHandle svg = open_svg(fmt::format(R"(<g id="_all">{}</g>)", markup), {-reach, -reach, reach, reach});
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(svg.get(), "#_all", &viewport, &ink, nullptr, &error);
    check(error);
    return Rect::at({ink.x - reach, ink.y - reach}, {ink.width, ink.height});
}

}  // namespace

Canvas render_markup(std::string_view markup, const Rect& box, double density) {
    const Vec2 size = box.size() * density;
    if (size.x > largest_side || size.y > largest_side) {
        throw std::runtime_error(fmt::format("a picture of {:.0f} x {:.0f} pixels is too large", size.x, size.y));
    }
    Canvas canvas(std::max(1, static_cast<int>(std::lround(size.x))),
                  std::max(1, static_cast<int>(std::lround(size.y))));
    const SvgHandle svg = open_svg(markup, box);

    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            canvas.width, canvas.height, canvas.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    // Released before check(), which may throw and would leak them. The surface only borrows the
    // canvas's pixels.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    check(error);
    return canvas;
}

Cutout render_cutout(std::string_view markup, double density, int most_pixels) {
    const Rect ink = ink_bounds(markup);
    if (ink.empty()) return {};

    // On whole pixels about the origin, so that one piece gives the same pixels wherever it is used.
    constexpr double margin = 2;
    // Rounding outwards adds up to a pixel on each side, and the margin two more, so 6 pixels are
    // set aside. Ink 1000 units wide with a limit of 4096 gets a density of 4.09 at most.
    density = std::min(density, (most_pixels - 2 * (margin + 1)) / std::max(ink.width(), ink.height()));
    const Rect box{
        (std::floor(ink.left * density) - margin) / density, (std::floor(ink.top * density) - margin) / density,
        (std::ceil(ink.right * density) + margin) / density, (std::ceil(ink.bottom * density) + margin) / density};
    const Canvas canvas = render_markup(markup, box, density);
    const PixelBox painted = canvas.painted_box();
    const auto in_units = [density](int x, int y) { return Vec2{x / density, y / density}; };
    return {canvas.cropped(painted),
            Rect::at(box.top_left() + in_units(painted.x, painted.y), in_units(painted.width, painted.height))};
}

}  // namespace corvantis
