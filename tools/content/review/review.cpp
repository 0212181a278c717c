/*
 * Draws compiled pictures, posed skeletons and single source pieces side by side on one sheet.
 * write_review_sheet() hands each item to a Reviewer, which turns it into cells; a cell has a
 * label, a box in drawing units and a function that paints it. Those functions run only when
 * sheet() draws the cells, so they own or share what they need. jobs_under_review() works from the
 * same items and gives the patterns of the jobs behind them.
 */
#include "review/review.h"

#include <fmt/format.h>

#include <set>

#include "frame/install.h"
#include "pictures/drawing.h"
#include "pictures/render.h"
#include "review/sheet.h"
#include "rigs/read_rig.h"
#include "runtime/skeleton/pose.h"

namespace corvantis {
namespace {

// The visible area in units, centred on the origin, for scenes that have a backdrop.
const std::map<std::string, Vec2> screen_shapes{
    {"16:9", {1024, 576}}, {"4:3", {1024, 768}}, {"wide", {1440, 575}}, {"all", {1440, 800}}};

// Drops the 8 characters of "content/", so that an item may be given with or without its folder.
std::string content_path(const std::string& item) { return item.starts_with("content/") ? item.substr(8) : item; }

// Works on its own copy, as a region may be drawn many times in different colours. Alpha keeps its
// share of 1 because the part's opacity goes to draw_canvas() separately. A channel of 0x80 with a
// share of 0.5 becomes 0x40.
Canvas tinted(Canvas canvas, const Rgba& colour) {
    for (std::uint32_t& pixel : canvas.pixels) {
        const auto channel = [&](int shift, float share) {
            return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xFF) * share) << shift;
        };
        pixel = channel(24, 1) | channel(16, colour[0]) | channel(8, colour[1]) | channel(0, colour[2]);
    }
    return canvas;
}

// A compiled skeleton, posed by the game's own code.
class Puppet {
public:
    Puppet(const fs::path& file, const std::string& skin_name)
        : data(parse_skeleton(file.string(), read_bytes(file), read_bytes(atlas_path_of(file.string())))),
          skin(data.find_skin(skin_name)) {
        std::vector<Canvas> pages;
        for (const auto& page : data.atlas.pages)
            pages.push_back(decode_png(read_bytes(file.parent_path() / page.file)));
        // Kept in the atlas's order, since a part's region number is used for both lists. The
        // whole pages are dropped after the cutting.
        for (const auto& [name, page, area, rotated, kept] : data.atlas.regions) {
            regions.push_back(pages[page].cropped({static_cast<int>(area.left), static_cast<int>(area.top),
                                                   static_cast<int>(area.width()), static_cast<int>(area.height())}));
        }
    }

    std::vector<PosedPart> parts_at(const std::string& animation, double frame) const {
        return visible_parts(data, pose_at(data, data.find_animation(animation), frame), skin);
    }

    void draw(cairo_t* cairo, const std::string& animation, double frame) const {
        for (const PosedPart& part : parts_at(animation, frame)) {
            const auto& corners = part.corners;
            // A rotated region lies turned in the atlas, so its picture starts one corner further
            // on: corners 1, 2 and 0 in place of 0, 1 and 3.
            const int turn = data.atlas.regions[part.region].rotated ? 1 : 0;
            draw_canvas(cairo, tinted(regions[part.region], part.colour), corners[turn], corners[1 + turn],
                        corners[(3 + turn) % 4], part.colour[3]);
        }
    }

    // Must stay ahead of skin: members are initialised in the order they are declared, and the
    // skin is looked up in this data.
    const SkeletonData data;

private:
    int skin;
    std::vector<Canvas> regions;
};

class Reviewer {
public:
    // Keeps a reference to the review options, which must outlive the reviewer; the two folders
    // are copied.
    Reviewer(const ReviewOptions& given, const CompileOptions& given_folders)
        : review(given), compiled_dir(given_folders.compiled_dir), sources(given_folders.source_dir) {}

    // Rigs and source pieces are told by their form; anything else is a pattern for compiled
    // files.
    void add(const std::string& item) {
        if (item.ends_with(".rig")) return add_rig(item);
        if (item.ends_with(".svg") || item.find('#') != std::string::npos) return add_piece(item);
        const std::size_t before = cells.size();
        for (const auto* folder : {"content", "packs"}) {
            for (const auto& path : files_under(compiled_dir / folder)) {
                if (!matches_glob(item, path)) continue;
                // An atlas beside a .json marks it as a skeleton, and beside a .png as an atlas
                // page. Pages would only clutter the matches of a pattern, so they are shown only
                // when named exactly.
                const bool has_atlas = fs::exists(compiled_dir / folder / with_extension(path, ".atlas"));
                if (path.ends_with(".json") && has_atlas) add_skeletons({path}, {}, {});
                if (path.ends_with(".png") && (!has_atlas || path == item)) cells.push_back(picture_cell(path));
            }
        }
        // Also reached when skeletons match but the choice of animations leaves no frame to show.
        if (cells.size() == before) throw std::runtime_error(cat("nothing compiled matches ", item));
    }

    Canvas sheet() const {
        const int count = static_cast<int>(cells.size());
        // Without strips the sheet is about as many cells wide as high: 10 cells give 4 columns.
        // An empty sheet still gets one column.
        const int usual = has_strips ? std::min(count, 4) : static_cast<int>(std::ceil(std::sqrt(count)));
        return draw_sheet(cells, review.columns > 0 ? review.columns : std::max(1, usual), review.width);
    }

private:
    Cell picture_cell(const std::string& path) const {
        PngInfo info;
        const auto canvas = std::make_shared<Canvas>(decode_png(read_bytes(installed_path(compiled_dir, path)), &info));
        // In units, not pixels, and centred on the origin as a backdrop needs: 800 pixels at
        // density 2 are 400 units. The label gives the width of one frame, so with 4 frames it
        // says 100.
        const Rect box = Rect::around({}, {canvas->width / info.density, canvas->height / info.density});
        return {cat(path, "  ", box.width() / info.frames, " x ", box.height()), box,
                [=](cairo_t* cairo) { draw_canvas(cairo, *canvas, box); }};
    }

    void add_piece(const std::string& reference) {
        // Drawn from the sources at 2 pixels per unit, with no compiled file involved. The box
        // keeps the piece's own coordinates, and the label shows them.
        const auto cutout =
            std::make_shared<Cutout>(render_cutout(Drawing(artwork, artwork.find(reference)).markup(), 2));
        const Rect box = cutout->box;
        cells.push_back(
            {fmt::format("{}  x {:.0f}..{:.0f}  y {:.0f}..{:.0f}", reference, box.left, box.right, box.top, box.bottom),
             box, [=](cairo_t* cairo) { draw_canvas(cairo, cutout->canvas, box); }});
    }

    void add_rig(const std::string& path) {
        // The source gives the order of the animations, the files of the scene and the backdrop;
        // the poses come from the compiled files.
        const rigs::Rig rig = rigs::read_rig(artwork, path, sources.read(path));
        std::vector<std::string> animations;
        for (const auto& animation : rig.animations) animations.push_back(animation.name);
        add_skeletons(rig.files, animations, rig.backdrop);
    }

    // The files of one scene are drawn together, first at the back.
    void add_skeletons(const std::vector<std::string>& paths, std::vector<std::string> animations,
                       const std::string& backdrop) {
        // Shared, because every cell's draw function below poses the same puppets after this
        // method has returned.
        const auto puppets = std::make_shared<std::vector<Puppet>>();
        for (const auto& path : paths) puppets->emplace_back(installed_path(compiled_dir, path), review.skin);
        // The first file leads: its animations set the names and lengths, and the others are posed
        // at the same name and frame. There must be at least one path.
        const SkeletonData& lead = puppets->front().data;
        if (animations.empty()) animations = lead.animation_names();
        // A skeleton without animations still goes through the loop once, under an empty name.
        if (animations.empty()) animations = {""};
        const bool has_picture = backdrop.ends_with(".png");
        const auto scenery = has_picture ? picture_cell(backdrop).draw : [](cairo_t*) {};

        const std::size_t first = cells.size();
        Rect reach;
        for (const auto& name : animations) {
            for (const double frame : frames_to_show(name, lead.find_animation(name))) {
                for (const Puppet& puppet : *puppets) {
                    // Gathered over all frames and puppets, so that every cell gets the same box
                    // and a movement can be compared from cell to cell.
                    const Rect box = box_around(puppet.parts_at(name, frame));
                    reach = reach.including(box.top_left()).including({box.right, box.bottom});
                }
                // Copies the name and frame, as the loop variables are gone when the sheet is
                // drawn.
                const auto draw = [=](cairo_t* cairo) {
                    scenery(cairo);
                    for (const Puppet& puppet : *puppets) puppet.draw(cairo, name, frame);
                };
                cells.push_back(
                    {fmt::format("{} {:.1f}s  {}", name, frame / frame_rate, cells.size() == first ? paths[0] : ""),
                     {},
                     draw});
            }
        }
        // The common box is known only after the last frame, so the cells were added without one.
        // Only the cells of this call are touched. With a backdrop they show the screen's area,
        // whatever the puppets reach.
        for (Cell& cell : std::span(cells).subspan(first)) {
            cell.box = backdrop.empty() ? reach : Rect::around({}, screen_shapes.at(review.shape));
        }
        has_strips = true;
    }

    // No frames means that the animation was not asked for; a still pose gives the single frame 0.
    std::vector<double> frames_to_show(const std::string& name, const Animation* animation) const {
        const auto is_named = [&](const std::string& pattern) { return matches_glob(pattern, name); };
        if (!review.animations.empty() && std::ranges::none_of(review.animations, is_named)) return {};
        if (!animation || animation->frames == 0) return {0};
        std::vector<double> frames;
        for (const double moment : review.moments)
            frames.push_back(std::min<double>(seconds(moment), animation->frames));
        // Used only when no moments are given. It counts from 1, so the last frame is included and
        // the first is not: 40 frames shown as 4 give 10, 20, 30 and 40.
        for (int index = 1; review.moments.empty() && index <= review.frames; ++index) {
            frames.push_back(std::round(animation->frames * index / review.frames));
        }
        return frames;
    }

    const ReviewOptions& review;
    const fs::path compiled_dir;
    // Declared before the artwork, which is built from it.
    const Sources sources;
    const Artwork artwork{sources};
    std::vector<Cell> cells;
    bool has_strips = false;
};

}  // namespace

// Source pieces add no pattern, as they are drawn without a compiled file. The set drops patterns
// that several items share.
std::vector<std::string> jobs_under_review(const ReviewOptions& review, const CompileOptions& folders) {
    const Sources sources(folders.source_dir);
    std::set<std::string> patterns;
    for (const auto& item : review.items) {
        const std::string path = content_path(item);
        if (path.ends_with(".png") || path.ends_with(".json")) patterns.insert(with_extension(path, ""));
        if (!path.ends_with(".rig")) continue;
        patterns.insert(path);
        for (const Line& line : read_script(sources, path, sources.read(path))) {
            if (line.words[0] != "backdrop") continue;
            // One source may give several backdrops, so it cannot be told by its name.
            patterns.insert({"background/*.svg", (fs::path(path).parent_path().parent_path() / "*.svg").string()});
        }
    }
    return {patterns.begin(), patterns.end()};
}

void write_review_sheet(const ReviewOptions& review, const CompileOptions& folders) {
    // Checked before anything is read, so that the later lookup of the shape cannot fail.
    if (!screen_shapes.contains(review.shape)) throw std::runtime_error("the shape is one of 16:9, 4:3, wide and all");
    Reviewer reviewer(review, folders);
    for (const auto& item : review.items) reviewer.add(content_path(item));
    write_bytes(review.output, encode_png(reviewer.sheet(), {}));
}

}  // namespace corvantis
