/*
 * Plans one job for each SVG source, which turns the file into PNG pictures. read_pictures() works
 * out the pictures of a file, with the markup of each frame already drawn, and both halves of a
 * job start from it: inputs_of() writes the pictures out as text, and png_of() renders them. Since
 * that text holds finished markup, a change in a piece that a picture uses shows up in it even if
 * the piece lives in another file.
 */
#include "pictures/picture_jobs.h"

#include <fmt/format.h>

#include "pictures/drawing.h"
#include "pictures/render.h"

namespace corvantis {
namespace {

// Pixels per unit where neither the output nor its file gives a density.
constexpr double default_density = 2;

struct Picture {
    std::string path;
    Rect box;
    double density = default_density;
    std::vector<std::string> frames;  // markup
};

// The numbers that an output gives, or else those of its file.
std::vector<double> setting(SvgNode output, const char* attribute) {
    return output.file->numbers(output.node.attribute(attribute) ? output.node : output.file->root(), attribute);
}

// An output that holds only frames, or nothing, is a view of the whole file; anything else inside
// it is a drawing of its own.
bool draws_for_itself(pugi::xml_node output) {
    return output.find_child([](pugi::xml_node child) { return child.name() != std::string_view("frame"); });
}

std::string frame_markup(const Artwork& artwork, SvgNode output, pugi::xml_node frame) {
    const SvgNode whole{output.file, output.file->root()};
    const Variation of_frame = variation_at({output.file, frame});
    Drawing drawing(artwork);
    if (output.node == whole.node || draws_for_itself(output.node)) {
        drawing.add(output, of_frame);
    } else {
        // The output's changes are added after the frame's and so lie nearer to the piece: paint()
        // applies the output's swap first, and the frame's swap sees the result.
        drawing.add(whole, variation_at(output, of_frame));
    }
    // The frame's own content goes over the drawing. Without frames the node is null and this step
    // is skipped.
    if (frame) drawing.add({output.file, frame}, variation_at(output));
    return drawing.markup();
}

Picture read_picture(const Artwork& artwork, SvgNode output) {
    const bool is_whole_file = output.node == output.file->root();
    Picture picture{is_whole_file ? with_extension(output.file->path, ".png") : output.node.attribute("path").value()};
    // The path is joined to the job's output folder. An absolute path would replace that folder,
    // and "../" would climb out of it. A missing path attribute reads as empty and fails here too.
    if (!picture.path.ends_with(".png") || picture.path.starts_with('/') ||
        picture.path.find("../") != std::string::npos) {
        throw output.file->error_at(output.node, "an output needs a path like \"folder/name.png\"");
    }

    const auto box = setting(output, "viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        throw output.file->error_at(output.node, "viewBox wants a left, a top, a width and a height");
    }
    // The viewBox gives a size, not a far corner: "-50 -20 100 40" reaches from -50 to 50 and from
    // -20 to 20.
    picture.box = Rect::at({box[0], box[1]}, {box[2], box[3]});
    if (const auto density = setting(output, "density"); !density.empty()) picture.density = density[0];
    if (picture.density <= 0) throw output.file->error_at(output.node, "density must be above 0");

    // An empty output takes the frames of its file. One with any content uses only its own frames,
    // and is a single picture if it has none.
    const pugi::xml_node strip = output.node.first_child() ? output.node : output.file->root();
    for (const auto frame : strip.children("frame")) picture.frames.push_back(frame_markup(artwork, output, frame));
    if (picture.frames.empty()) picture.frames.push_back(frame_markup(artwork, output, {}));
    return picture;
}

std::vector<Picture> read_pictures(const Artwork& artwork, const std::string& path) {
    const SvgFile& file = artwork.file(path);
    std::vector<Picture> pictures;
    for (const auto output : file.root().children("output")) pictures.push_back(read_picture(artwork, {&file, output}));

    // These files get no picture of their own unless they ask for one with an output element.
    const bool holds_pieces_only = path.starts_with("shared/") || path.starts_with("vehicles/") ||
                                   artwork.sources.has(with_extension(path, ".rig")) ||
                                   !file.root().attribute("viewBox");
    if (pictures.empty() && !holds_pieces_only) pictures.push_back(read_picture(artwork, {&file, file.root()}));
    return pictures;
}

std::string inputs_of(const std::vector<Picture>& pictures) {
    std::string inputs(code_version("pictures"));
    for (const auto& [path, box, density, frames] : pictures) {
        inputs += fmt::format("\n{} {} {} {} {} {}\n{}", path, box.left, box.top, box.right, box.bottom, density,
                              fmt::join(frames, "\n"));
    }
    return inputs;
}

std::string png_of(const Picture& picture) {
    const int count = static_cast<int>(picture.frames.size());
    Canvas strip;
    for (int index = 0; index < count; ++index) {
        const Canvas frame = render_markup(picture.frames[index], picture.box, picture.density);
        // The strip can only be made once the first frame's size is known. All frames share box
        // and density, so they are equally wide: four frames of 200 pixels make a strip of 800,
        // with the third at 400.
        if (index == 0) strip = Canvas(frame.width * count, frame.height);
        strip.paste(frame, index * frame.width, 0);
    }
    return encode_png(strip, {picture.density, count});
}

}  // namespace

void plan_pictures(Plan& plan) {
    // Both functions of every job hold this pointer, so the artwork outlives the planning and is
    // shared between the jobs.
    const auto artwork = std::make_shared<Artwork>(plan.sources);
    for (const auto& path : plan.sources.find(".svg")) {
        plan.add({.name = path,
                  .inputs = [=] { return inputs_of(read_pictures(*artwork, path)); },
                  .make =
                      [=](const fs::path& out) {
                          for (const auto& picture : read_pictures(*artwork, path)) {
                              write_bytes(out / picture.path, png_of(picture));
                          }
                      }});
    }
}

}  // namespace corvantis
