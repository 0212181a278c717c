#pragma once

#include <functional>
#include <set>

#include "pictures/artwork.h"
#include "pictures/variation.h"

namespace corvantis {

// Plain SVG that stands alone, put together from the sources: every <use> is replaced by a group that holds its piece,
// repeats are laid out, variations applied, and only the gradients and clips that are used are brought along.
// Ids and our own attributes (pivot, wheel...) stay on the elements.
class Drawing {
public:
    explicit Drawing(const Artwork& all);
    Drawing(const Artwork& all, SvgNode piece, const Variation& variation = {}) : Drawing(all) {
        add(piece, variation);
    }

    // Draws a piece, or a whole file, over what is there.
    void add(SvgNode piece, const Variation& variation = {});

    // The group that holds everything.
    pugi::xml_node root() const { return content; }
    pugi::xml_node find(std::string_view id) const;

    // For render_markup(): the whole drawing, or only these elements, each in its place.
    std::string markup() const;
    std::string markup(const std::vector<pugi::xml_node>& elements) const;
    // The gradients, clips and repeated pieces that some markup refers to.
    std::string definitions_for(const std::string& markup) const;

private:
    pugi::xml_node copy(SvgNode source, pugi::xml_node parent, const Variation& outer);
    void copy_attributes(SvgNode source, pugi::xml_node target, const Variation& variation);
    void place_piece(SvgNode piece, pugi::xml_node parent, const Variation& variation, bool from_other_file);
    void expand_use(SvgNode use, pugi::xml_node group, const Variation& variation);
    void expand_repeat(SvgNode source, pugi::xml_node element);
    std::string define(SvgNode user, std::string_view reference, const Variation& variation);
    std::string adopt(pugi::xml_node element);
    SvgNode resolve(SvgNode user, std::string_view reference) const;

    const Artwork& artwork;
    pugi::xml_document document;
    pugi::xml_node content;
    std::map<std::string, std::string> definitions;  // markup by id; the id is a hash of the markup
    std::set<pugi::xml_node> open_pieces;            // to catch a piece that uses itself
};

// `outer` with the swap, haze, show and hide attributes of this element added.
Variation variation_at(SvgNode source, Variation outer = {});

std::string markup_of(pugi::xml_node element);

}  // namespace corvantis
