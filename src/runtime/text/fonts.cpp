/*
 * Renders a text as a white image whose alpha holds the shapes of the glyphs. The constructor
 * prepares a Pango context that knows only the fonts of one folder. render() lays the text out in
 * it, shrinks the size until the style's box is kept or the size gets too small, and has cairo
 * paint the result. Styles are in layout units, while layouts and images are in pixels, density
 * times as many.
 */
#include "runtime/text/fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

#include "runtime/base/log.h"

namespace corvantis {

namespace {

// Each character comes from the first of these that has it.
constexpr const char* families = "Comfortaa,Noto Sans Arabic,Noto Sans Devanagari,Noto Looped Thai,WenQuanYi Micro Hei";
// The rounded face writes its Cyrillic half by hand, "т" as "m" and "и" as "u"; a Russian reader wants print.
constexpr const char* cyrillic_families = "Manrope,Comfortaa";

constexpr double density = 2;  // stays sharp on a large screen
constexpr double smallest_size = 6;
constexpr double shrink_step = 0.94;
constexpr double line_height = 1.25;  // in sizes; the same in every script, though their fonts differ widely
constexpr double plumpness = 0.03;    // bold glyphs get an outline of this much of their size
// In pixels; what lies beyond is cut off.
constexpr int largest_side = 4096;

// The library's own release function is part of the type, so assigning a new layout in render()
// frees the old one.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Layout = Owned<PangoLayout, g_object_unref>;

// Pango counts 1024 units to a pixel: 10 layout units are 20 pixels, or 20480.
int pango_units(double layout_units) { return pango_units_from_double(layout_units * density); }

PangoAlignment alignment(TextAlign align) {
    if (align == TextAlign::centre) return PANGO_ALIGN_CENTER;
    return align == TextAlign::left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

// Spaces, digits and punctuation belong to no single script, so they end a Cyrillic run.
bool cyrillic(const char* character) {
    return g_unichar_get_script(g_utf8_get_char(character)) == G_UNICODE_SCRIPT_CYRILLIC;
}

// Only the Cyrillic words change face, so that Latin letters and figures among them stay rounded.
void set_cyrillic_face(PangoAttrList* attributes, const char* text) {
    // Steps by whole characters and so needs valid UTF-8, which lay_out() provides.
    for (const char* at = text; *at;) {
        if (!cyrillic(at)) {
            at = g_utf8_next_char(at);
            continue;
        }
        const char* end = at;
        while (*end && cyrillic(end)) end = g_utf8_next_char(end);
        PangoAttribute* face = pango_attr_family_new(cyrillic_families);
        // Pango counts in bytes, with the end left out: "Да ok" gives 0 to 4.
        face->start_index = static_cast<unsigned>(at - text);
        face->end_index = static_cast<unsigned>(end - text);
        // The list takes the attribute over, so it is not released here.
        pango_attr_list_insert(attributes, face);
        at = end;
    }
}

Layout lay_out(PangoContext* context, std::string_view text, const TextStyle& style) {
    Layout layout(pango_layout_new(context));
    // Replaces broken bytes and adds the closing null that a string_view may lack. An empty view
    // may have a null pointer, hence the "".
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_alignment(layout.get(), alignment(style.align));
    // Without a width, lines break only where the text itself breaks them.
    if (style.width > 0) pango_layout_set_width(layout.get(), pango_units(style.width));

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (PangoAttribute* attribute : {
             pango_attr_family_new(families),
             pango_attr_size_new_absolute(pango_units(style.size)),
             pango_attr_weight_new(PANGO_WEIGHT_BOLD),
             pango_attr_line_height_new_absolute(pango_units(style.size * line_height)),
             pango_attr_underline_new(style.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE),
         }) {
        pango_attr_list_insert(attributes.get(), attribute);
    }
    // Has to come after the general family: where both start at the same byte, the one inserted
    // later wins.
    set_cyrillic_face(attributes.get(), valid.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    return layout;
}

// In pixels: the lines, grown evenly to take in marks and tails that stick out, so that their centre stays the centre.
Rect extent(const Layout& layout) {
    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
    // The larger overhang is added on both sides: ink that sticks out 3 on the left and 1 on the
    // right widens the area by 6.
    const int out_x = std::max({0, lines.x - ink.x, ink.x + ink.width - lines.x - lines.width});
    const int out_y = std::max({0, lines.y - ink.y, ink.y + ink.height - lines.y - lines.height});
    return Rect::at({static_cast<double>(lines.x - out_x), static_cast<double>(lines.y - out_y)},
                    {lines.width + 2.0 * out_x, lines.height + 2.0 * out_y});
}

// Lines wrap between words, so the width is exceeded only by a piece that cannot be broken. A
// limit of 0 or less is none.
bool fits(const Layout& layout, const TextStyle& style) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    return (style.width <= 0 || width <= pango_units(style.width)) &&
           (style.height <= 0 || height <= pango_units(style.height));
}

Image paint(const Layout& layout, double outline) {
    const Rect area = extent(layout);
    // Half of the outline falls outside the glyph, and one more pixel takes the soft edge: an
    // outline of 3 needs 2 + 1.
    const double margin = std::ceil(outline / 2) + 1;
    const auto side = [&](double length) { return std::min(static_cast<int>(length + 2 * margin), largest_side); };
    Image image = Image::filled(side(area.width()), side(area.height()), {255, 255, 255, 0});
    image.density = density;

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_translate(pen.get(), margin - area.left, margin - area.top);
    pango_cairo_layout_path(pen.get(), layout.get());
    // Keeps the path for the stroke below; a plain fill would clear it. An outline of 0 strokes
    // nothing.
    cairo_fill_preserve(pen.get());
    cairo_set_line_width(pen.get(), outline);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pen.get());
    cairo_surface_flush(surface.get());

    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // The data is null if cairo could not make the surface, and the image then stays clear. Rows
    // are a stride apart, which may be more than the width.
    for (int y = 0; row && y < image.height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < image.width; ++x) image.at(x, y).alpha = row[x];
    }
    return image;
}

}  // namespace

struct Fonts::Pango {
    // The FreeType kind is asked for by name because the constructor casts the map to a
    // PangoFcFontMap.
    Owned<PangoFontMap, g_object_unref> font_map{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    Owned<PangoContext, g_object_unref> context;
};

Fonts::Fonts(const std::filesystem::path& folder) : pango(std::make_unique<Pango>()) {
    // A new configuration starts empty, so the system's fonts cannot slip in.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() == ".txt") continue;  // a licence
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.path().c_str()));
    }
    if (error) report_missing("fonts/");

    // The map takes its own reference, so config may be released at the end of the constructor.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(pango->font_map.get()), config.get());
    pango->context.reset(pango_font_map_create_context(pango->font_map.get()));
    // Otherwise the language would come from the process's locale and could sway the choice of
    // font.
    pango_context_set_language(pango->context.get(), pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(pango->context.get(), false);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Without hinting, widths follow the size evenly as render() shrinks a text.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango->context.get(), options.get());
}

Fonts::~Fonts() = default;

Image Fonts::render(std::string_view text, const TextStyle& style) const {
    TextStyle fitted = style;
    Layout layout = lay_out(pango->context.get(), text, fitted);
    // The size is tested before each step, so the last one may end a little below the smallest:
    // 6.1 becomes 5.73.
    while (!fits(layout, fitted) && fitted.size > smallest_size) {
        fitted.size *= shrink_step;
        layout = lay_out(pango->context.get(), text, fitted);
    }
    // The outline follows the fitted size: at 20 it is 20 * 2 * 0.03 = 1.2 pixels.
    return paint(layout, style.bold ? fitted.size * density * plumpness : 0);
}

}  // namespace corvantis
