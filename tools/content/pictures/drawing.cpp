/*
 * Gathers elements from several sources into one drawing. add() places a piece through copy(),
 * which applies the variation, puts the referenced piece inside a use element and spreads out
 * repeats; pieces within pieces take the same path again. What is linked to, such as a gradient or
 * a repeated shape, goes through adopt() into the definitions, under an id made from its own
 * markup. markup() then writes the drawn elements, preceded by just the definitions that they
 * reach.
 */
#include "pictures/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "pictures/path_data.h"
#include "pictures/repeat.h"
#include "runtime/files/sha256.h"

namespace corvantis {
namespace {

using Names = std::initializer_list<std::string_view>;

const Names variation_attributes{"swap", "haze", "show", "hide"};
const Names repeat_attributes{"repeat", "step", "row-step", "row-scale", "turn", "scatter", "jitter", "seed", "pick"};
const Names colour_attributes{"fill", "stroke", "stop-color", "flood-color", "color"};
// SVG hands these down from parent to child, so a piece taken away from its parents would lose
// them; place_piece() brings them along.
const Names inherited_attributes{"fill",           "stroke",    "stroke-width", "stroke-linejoin",
                                 "stroke-linecap", "fill-rule", "color"};
const Names file_attributes{"xmlns", "xmlns:xlink", "viewBox", "width", "height", "density", "path", "version"};
const Names group_elements{"svg", "symbol", "output", "frame"};
// Brought in by reference only, or not part of the drawing at all.
const Names unplaced_elements{"defs",   "linearGradient", "radialGradient", "clipPath", "mask",  "pattern", "filter",
                              "marker", "symbol",         "output",         "frame",    "title", "desc",    "metadata"};

// The marks that rigs and puzzles read, with how many numbers each holds: a short one would move a pivot or a piece.
struct CountedMark {
    std::string_view name;
    std::size_t numbers;
};
constexpr CountedMark counted_marks[] = {{"pivot", 2}, {"centre", 2}, {"anchor", 2}, {"tank-cap", 2},
                                         {"wheel", 1}, {"piece", 1},  {"index", 1},  {"depth", 1}};

// An underscore and 12 digits of the hash. definitions_for() cuts ids out of markup by this
// length, so every id from adopt() must have it.
constexpr std::size_t definition_id_length = 13;
constexpr double most_copies = 20000;

bool among(Names names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

void set(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

// The value is copied first, because removing the attribute frees its text. A missing attribute
// gives an empty string.
std::string take(pugi::xml_node element, const char* name) {
    std::string value = element.attribute(name).value();
    element.remove_attribute(name);
    return value;
}

void check_outline(SvgNode source) {
    if (std::string_view(source.node.name()) != "path") return;
    if (const auto fault = path_data_fault(source.node.attribute("d").value())) {
        throw source.file->error_at(source.node, cat("d: ", *fault));
    }
}

void check_count(SvgNode source, std::string_view name) {
    const auto* mark = std::ranges::find(counted_marks, name, &CountedMark::name);
    if (mark == std::end(counted_marks)) return;
    if (source.file->numbers(source.node, mark->name.data()).size() == mark->numbers) return;
    throw source.file->error_at(source.node,
                                cat(name, mark->numbers == 2 ? " wants an x and a y" : " wants one number"));
}

// A <use> is moved by its x and y after its transform.
std::string use_offset(SvgNode source) {
    const auto x = source.file->numbers(source.node, "x");
    const auto y = source.file->numbers(source.node, "y");
    if (x.empty() && y.empty()) return {};
    return fmt::format(" translate({} {})", x.empty() ? 0 : x[0], y.empty() ? 0 : y[0]);
}

Repeat repeat_at(SvgNode source) {
    // Fills in what is missing from the defaults and drops numbers past the fourth, so repeat="5"
    // means 5 columns and 1 row.
    const auto numbers = [&](const char* attribute, std::array<double, 4> values = {}) {
        const auto given = source.file->numbers(source.node, attribute);
        std::copy_n(given.begin(), std::min(given.size(), values.size()), values.begin());
        return values;
    };
    const auto pair = [&](const char* attribute) { return Vec2{numbers(attribute)[0], numbers(attribute)[1]}; };
    const auto counts = numbers("repeat", {1, 1});
    // Checked before the casts, so that the counts fit an int. 200 by 100 copies pass, 200 by 101
    // do not; a fraction is cut off afterwards.
    if (counts[0] < 1 || counts[1] < 1 || counts[0] * counts[1] > most_copies) {
        throw source.file->error_at(source.node, cat("repeat wants 1 to ", most_copies, " copies"));
    }
    return {.columns = static_cast<int>(counts[0]),
            .rows = static_cast<int>(counts[1]),
            .step = pair("step"),
            .row_step = pair("row-step"),
            .row_scale = numbers("row-scale", {1})[0],
            .turn = numbers("turn")[0],
            .scatter = pair("scatter"),
            .jitter = pair("jitter"),
            .jitter_turn = numbers("jitter")[2],
            .jitter_scale = numbers("jitter")[3],
            .seed = static_cast<std::uint64_t>(std::abs(numbers("seed")[0]))};
}

// A chosen element is copied whole. The groups above it are rebuilt with their attributes, so that
// their transforms and colours still apply, but with only the branches that lead to a chosen
// element.
void copy_chosen(pugi::xml_node from, pugi::xml_node to, const std::set<pugi::xml_node>& chosen,
                 const std::set<pugi::xml_node>& on_the_way) {
    if (chosen.contains(from)) {
        to.append_copy(from);
    } else if (on_the_way.contains(from)) {
        pugi::xml_node group = to.append_child(from.name());
        for (const auto attribute : from.attributes()) group.append_copy(attribute);
        for (const auto child : from.children()) copy_chosen(child, group, chosen, on_the_way);
    }
}

}  // namespace

Variation variation_at(SvgNode source, Variation outer) {
    for (const auto kind : variation_attributes) {
        try {
            // outer is a copy, so what is added here holds for this element and those inside it,
            // not for its neighbours.
            if (const auto attribute = source.node.attribute(kind.data())) outer.add(kind, attribute.value());
        } catch (const std::invalid_argument& error) {
            throw source.file->error_at(source.node, error.what());
        }
    }
    return outer;
}

std::string markup_of(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Drawing::Drawing(const Artwork& all) : artwork(all), content(document.append_child("g")) {}

void Drawing::add(SvgNode piece, const Variation& variation) { place_piece(piece, content, variation, true); }

pugi::xml_node Drawing::find(std::string_view id) const {
    return content.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

std::string Drawing::markup() const {
    const std::string drawn = markup_of(content);
    return definitions_for(drawn) + drawn;
}

std::string Drawing::markup(const std::vector<pugi::xml_node>& elements) const {
    std::set<pugi::xml_node> on_the_way;
    for (auto node : elements) {
        while ((node = node.parent())) on_the_way.insert(node);
    }
    pugi::xml_document chosen;
    copy_chosen(content, chosen, {elements.begin(), elements.end()}, on_the_way);
    const std::string drawn = markup_of(chosen);
    return definitions_for(drawn) + drawn;
}

std::string Drawing::definitions_for(const std::string& markup) const {
    std::string used;
    std::set<std::string> seen;
    // Definitions may refer to further ones, so each one that is added is read in its turn. A
    // shape filled with a gradient brings in the gradient as well, and seen keeps either from
    // being added twice.
    for (std::vector<const std::string*> unread{&markup}; !unread.empty();) {
        const std::string& text = *unread.back();
        unread.pop_back();
        for (auto at = text.find("#_"); at != std::string::npos; at = text.find("#_", at + 1)) {
            const auto found = definitions.find(text.substr(at + 1, definition_id_length));
            if (found == definitions.end() || !seen.insert(found->first).second) continue;
            used += found->second;
            unread.push_back(&found->second);
        }
    }
    return cat("<defs>", used, "</defs>");
}

pugi::xml_node Drawing::copy(SvgNode source, pugi::xml_node parent, const Variation& outer) {
    const std::string_view name = source.node.name();
    if (source.node.type() != pugi::node_element) return parent.append_copy(source.node);
    if (name == "style") throw source.file->error_at(source.node, "style sheets are not read; use attributes");

    // A clip may hold no groups, so there a <use> stays one.
    const bool is_placed_piece = name == "use" && std::string_view(parent.name()) != "clipPath";
    const Variation variation = variation_at(source, outer);
    pugi::xml_node element = parent.append_child(is_placed_piece || among(group_elements, name) ? "g" : name.data());
    copy_attributes(source, element, variation);
    if (is_placed_piece) expand_use(source, element, variation);
    for (const auto child : source.node.children()) {
        if (!among(unplaced_elements, child.name())) copy({source.file, child}, element, variation);
    }
    // Comes after the children, because it moves the finished element, contents included, into the
    // definitions.
    if (source.node.attribute("repeat")) expand_repeat(source, element);

    // What the variation says about this id outranks the source's own display; if it says nothing,
    // that stays.
    if (const auto shown = variation.shows(source.node.attribute("id").value())) {
        element.remove_attribute("display");
        if (!*shown) set(element, "display", "none");
    }
    return element;
}

void Drawing::copy_attributes(SvgNode source, pugi::xml_node target, const Variation& variation) {
    check_outline(source);
    const bool became_group = std::string_view(source.node.name()) != target.name();
    for (const auto attribute : source.node.attributes()) {
        const std::string_view name = attribute.name();
        check_count(source, name);
        const bool is_link = name == "href" || name == "xlink:href";
        if (among(variation_attributes, name) || among(repeat_attributes, name)) continue;
        if (became_group && (is_link || name == "x" || name == "y" || among(file_attributes, name))) continue;

        // Painted before the tests below, so that a url() returned by paint() is defined too. From
        // url(#glow) the substr takes #glow.
        const std::string value =
            among(colour_attributes, name) ? variation.paint(attribute.value()) : attribute.value();
        if (is_link) {
            set(target, "href", cat("#", define(source, value, variation)));
        } else if (value.starts_with("url(") && value.ends_with(")")) {
            set(target, name.data(), cat("url(#", define(source, value.substr(4, value.size() - 5), variation), ")"));
        } else {
            set(target, name.data(), value);
        }
    }
}

// A piece from another file keeps the pen that it has at home.
void Drawing::place_piece(SvgNode piece, pugi::xml_node parent, const Variation& variation, bool from_other_file) {
    // Holds the pieces that are being copied right now. One that leads back to itself would
    // otherwise recurse without end; using it twice side by side is fine, as it is taken out again
    // below.
    if (!open_pieces.insert(piece.node).second) throw piece.file->error_at(piece.node, "this piece uses itself");
    const pugi::xml_node placed = copy(piece, parent, variation);
    open_pieces.erase(piece.node);

    // A piece may be hidden at home and still be drawn where it is used, unless the variation
    // hides its id.
    if (variation.shows(piece.node.attribute("id").value()).value_or(true)) take(placed, "display");
    // Goes from the nearest parent outwards and keeps what is already set, so the nearest value
    // wins, as it does at home. Values that are a url() are left behind.
    for (auto home = piece.node.parent(); from_other_file && home; home = home.parent()) {
        for (const auto name : inherited_attributes) {
            const std::string_view value = home.attribute(name.data()).value();
            if (value.empty() || value.starts_with("url(") || placed.attribute(name.data())) continue;
            set(placed, name.data(), variation.paint(value));
        }
    }
}

void Drawing::expand_use(SvgNode use, pugi::xml_node group, const Variation& variation) {
    const auto link = use.node.attribute(use.node.attribute("href") ? "href" : "xlink:href");
    if (!link) throw use.file->error_at(use.node, "<use> has no href");
    const SvgNode piece = resolve(use, link.value());
    place_piece(piece, group, variation, piece.file != use.file);
    // Appended, so that it is subject to the transform: scale(2) with x="5" becomes scale(2)
    // translate(5 0), a move by 10.
    if (const std::string offset = use_offset(use); !offset.empty()) {
        set(group, "transform", group.attribute("transform").value() + offset);
    }
}

// The element becomes a group of copies of what it was.
void Drawing::expand_repeat(SvgNode source, pugi::xml_node element) {
    // Read from the source, because expand_use() may have added the offset to the element's
    // transform already. Each copy gets both in its own transform, so they must not remain on the
    // element.
    const std::string placement = source.node.attribute("transform").value();
    const std::string offset = std::string_view(source.node.name()) == "use" ? use_offset(source) : "";
    element.remove_attribute("transform");

    std::vector<std::string> choices;
    // With pick, each child becomes a choice of its own. adopt() removes it from the element, so
    // first_child() moves on and the loop ends.
    if (source.node.attribute("pick")) {
        while (const auto child = element.first_child()) choices.push_back(adopt(child));
        if (choices.empty()) throw source.file->error_at(source.node, "there is nothing to pick from");
    } else {
        // A copy goes into the definitions while the element itself, which the caller still holds,
        // becomes the group around the uses.
        pugi::xml_node original = element.parent().append_copy(element);
        element.set_name("g");
        element.remove_children();
        element.remove_attributes();
        // These describe the group as a whole. Left on the original, they would go into the
        // definition that the copies share.
        for (const auto* name : {"id", "pivot", "wheel", "display"}) {
            if (original.attribute(name)) set(element, name, take(original, name));
        }
        choices.push_back(adopt(original));
    }

    const bool in_turn = source.node.attribute("pick").value() == std::string_view("turn");
    std::size_t index = 0;
    for (const auto& copy : repeat_at(source).copies(choices.size())) {
        // SVG applies a transform list from its right end: the copy is scaled and turned about its
        // own origin, moved by the use offset, turned with the ring, put through the source's
        // transform and last moved to its place.
        pugi::xml_node use = element.append_child("use");
        set(use, "href", cat("#", choices[in_turn ? index++ % choices.size() : copy.choice]));
        set(use, "transform",
            fmt::format("translate({:.2f} {:.2f}) {} rotate({:.2f}){} rotate({:.1f}) scale({:.3f})", copy.offset.x,
                        copy.offset.y, placement, copy.ring_turn, offset, copy.turn, copy.scale));
    }
}

std::string Drawing::define(SvgNode user, std::string_view reference, const Variation& variation) {
    const SvgNode piece = resolve(user, reference);
    // Built at the end of the document, outside content. References inside it are defined and
    // removed on the way, so the last child is this piece again.
    place_piece(piece, document, variation, false);
    return adopt(document.last_child());
}

// Moves an element into the definitions and gives its new id.
std::string Drawing::adopt(pugi::xml_node element) {
    // Without the old id, equal elements from different places get the same hash and share one
    // definition. The new id has to be set before the markup is stored, because links look for it
    // there.
    element.remove_attribute("id");
    std::string id = cat("_", sha256(markup_of(element))).substr(0, definition_id_length);
    set(element, "id", id);
    definitions.emplace(id, markup_of(element));
    element.parent().remove_child(element);
    return id;
}

SvgNode Drawing::resolve(SvgNode user, std::string_view reference) const {
    try {
        return artwork.find(reference, {user.file->path});
    } catch (const UnknownArt& error) {
        throw user.file->error_at(user.node, error.what());
    }
}

}  // namespace corvantis
