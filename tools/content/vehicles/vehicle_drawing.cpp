/*
 * Reads a vehicle's SVG into numbered pieces, their markup and boxes, and the points and bounds
 * that the layout needs. The children marked as pieces are listed twice: from the source, for
 * attributes and error positions, and from the assembled drawing, for markup. A child's place in
 * these lists is its layer, counted from the back, while its "piece" number decides where it is
 * stored.
 */
#include "vehicles/vehicle_drawing.h"

#include "pictures/render.h"

namespace corvantis {
namespace {

constexpr std::string_view vehicle_folder = "vehicles/";

Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// None if the attribute holds no numbers, so that callers can choose their own default; otherwise
// there must be exactly two.
std::optional<Vec2> point_at(SvgNode source, const char* attribute) {
    const auto numbers = source.file->numbers(source.node, attribute);
    if (numbers.empty()) return {};
    if (numbers.size() != 2) throw source.file->error_at(source.node, cat(attribute, " wants an x and a y"));
    return rounded({numbers[0], numbers[1]});
}

// The game puts a picture down by its middle, so the box reaches equally far either way.
Rect box_about(Vec2 centre, const Rect& paint) {
    // With the centre at 10 and paint from 4 to 13, the reach is 6 and the box runs from 4 to 16.
    // Rounding up keeps fractional paint inside.
    const Vec2 reach{std::ceil(std::max(centre.x - paint.left, paint.right - centre.x)),
                     std::ceil(std::max(centre.y - paint.top, paint.bottom - centre.y))};
    return Rect::around(centre, reach * 2);
}

VehiclePiece read_piece(SvgNode source, const Drawing& drawing, const std::vector<pugi::xml_node>& back_to_front,
                        int layer) {
    if (!source.node.attribute("index")) throw source.file->error_at(source.node, "a piece needs an index");
    const std::string markup = drawing.markup({back_to_front[layer]});
    const Rect paint = render_cutout(markup, 2).box;
    if (paint.empty()) throw source.file->error_at(source.node, "this piece draws nothing");

    const Vec2 centre = point_at(source, "centre").value_or(rounded(paint.centre()));
    // Without a depth of its own a piece takes its negated layer: 0 for the backmost, -2 for the
    // third from the back.
    return {.index = source.node.attribute("index").as_int(),
            .depth = source.node.attribute("depth").as_int(-layer),
            .centre = centre,
            .box = box_about(centre, paint),
            .markup = markup,
            .markup_in_front = drawing.markup({back_to_front.begin() + layer + 1, back_to_front.end()})};
}

std::vector<pugi::xml_node> pieces_in(pugi::xml_node root) {
    std::vector<pugi::xml_node> pieces;
    for (const auto child : root.children()) {
        if (child.attribute("piece")) pieces.push_back(child);
    }
    return pieces;
}

}  // namespace

VehicleDrawing::VehicleDrawing(const Artwork& artwork, const std::string& vehicle_key) : key(vehicle_key) {
    const SvgNode whole = artwork.find(vehicle_source(key));
    const Drawing drawing(artwork, whole);
    const auto written = pieces_in(whole.node);
    const auto drawn = pieces_in(drawing.root().first_child());
    if (written.empty()) throw whole.file->error_at(whole.node, "a vehicle needs children marked as its pieces");

    // One slot for each child, and empty markup means that a slot is still free. As numbers out of
    // range and repeated ones are refused, the loop leaves no slot unfilled.
    pieces.resize(written.size());
    for (int layer = 0; layer < std::ssize(written); ++layer) {
        const int number = written[layer].attribute("piece").as_int();
        if (number < 0 || number >= std::ssize(pieces) || !pieces[number].markup.empty()) {
            throw whole.file->error_at(written[layer], cat("number the pieces from 0 to ", pieces.size() - 1));
        }
        // The same layer indexes both lists, so the assembled drawing must keep the marked
        // children in their source order.
        pieces[number] = read_piece({whole.file, written[layer]}, drawing, drawn, layer);
    }
    markup = drawing.markup(drawn);
    loaded_box = solid_box(loaded_markup(artwork, key));
    anchor = point_at(whole, "anchor");
    tank_cap = point_at(whole, "tank-cap");
}

// Pixels with an alpha of 60 or less, such as soft shadows, do not count towards the box; 61 does.
// Rendering at 1 pixel per unit lets pixel positions be added to the box without scaling.
Rect solid_box(const std::string& markup) {
    constexpr unsigned faint = 60;
    Cutout cutout = render_cutout(markup, 1);
    for (auto& pixel : cutout.canvas.pixels) {
        if (pixel >> 24 <= faint) pixel = 0;
    }
    const PixelBox solid = cutout.canvas.painted_box();
    return Rect::at(cutout.box.top_left() + Vec2{1.0 * solid.x, 1.0 * solid.y},
                    Vec2{1.0 * solid.width, 1.0 * solid.height});
}

std::string vehicle_source(std::string_view key) { return cat(vehicle_folder, key, ".svg"); }

std::vector<std::string> vehicle_keys(const Sources& sources) {
    std::vector<std::string> keys;
    for (const auto& path : sources.find(".svg", vehicle_folder)) keys.push_back(fs::path(path).stem());
    return keys;
}

// Shows the load that each "cargo" attribute names, by taking "display" off the child whose
// "attachment" equals it; other children keep theirs. It assembles a Drawing of its own, apart
// from the one that the constructor takes the pieces from.
std::string loaded_markup(const Artwork& artwork, const std::string& key) {
    const Drawing drawing(artwork, artwork.find(vehicle_source(key)));
    for (const auto& slot : drawing.root().select_nodes(".//*[@cargo]")) {
        const char* first_load = slot.node().attribute("cargo").value();
        slot.node().find_child_by_attribute("attachment", first_load).remove_attribute("display");
    }
    return drawing.markup();
}

}  // namespace corvantis
