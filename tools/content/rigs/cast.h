#pragma once

#include "rigs/figure.h"

namespace corvantis::rigs {

// Reads the lines that say what is in a rig, and afterwards answers to the names they gave.
class Cast {
public:
    // `skin` recolours every picture.
    Cast(Rig& into, const Artwork& all, const std::string& path, const std::vector<Line>& script, Variation skin);

    // False for a line that declares nothing.
    bool declare(const Line& line);

    // The parts that "a,b,c*" stands for; a row stands for its copies.
    std::vector<int> parts_named(const Line& line, const std::string& names) const;
    int part_named(const Line& line, const std::string& name) const;
    std::vector<int> streams_named(const Line& line, const std::string& names) const;
    Place place(const Line& line, const Words& words) const;

    // The index of an attachment of the part's slot, which is added if it names a new picture.
    int attachment_for(const Line& line, int part, const std::string& picture);

    // Motions that the drawings ask for by their marks, written as lines of a rig.
    const std::vector<Line>& own_life() const { return life; }

private:
    struct Casting;

    void add_own_drawing(const std::string& path);
    void add_single(const Line& line);
    void add_vehicle(const Line& line);
    void add_row(const Line& line);
    void add_stream(const Line& line);
    void add_link(const Line& line);
    void add_exhaust(const Casting& vehicle, int part);
    void start_file(const Line& line);

    Casting casting_from(const Options& options);
    int add_part(const Casting& casting, Part part);
    void add_slot(const Casting& casting, int part, std::vector<Attachment> attachments);
    int add_figure(const Casting& casting, const std::string& picture);
    const Figure& figure_of(const Casting& casting, const std::string& picture);
    void add_joints(const Casting& casting, const Figure& figure, int first);
    int add_flat(const Casting& casting, const Words& pictures);
    void bring_to_life(const Casting& casting, const Figure& figure, int first_part);
    void settle_order(const Options& options, std::size_t first_new_slot);
    int layer_for(double parallax);
    SvgNode find_picture(const Line& line, const std::string& picture) const;
    Attachment flat_attachment(const Line& line, const std::string& picture, const Part& part);

    Rig& rig;
    const Artwork& artwork;
    Variation skin_colours;
    Words art_files;
    std::set<std::string> mentioned;  // every word of the script
    std::map<std::string, std::vector<int>> names;
    std::map<std::string, int> stream_names;
    std::map<std::string, Figure> figures;
    std::vector<Line> life;
    int file = 0;
    bool files_are_named = false;
};

Tint tint_from(const Line& line, const std::string& word);
Easing easing_from(const Options& options);

}  // namespace corvantis::rigs
