/*
 * Plans one PNG job for each direct child of the road drawing's root that names a profile. When a
 * job runs, road_markup() looks up the heights, writes the outlines of the paths marked "along",
 * lifts or lowers what is marked "on-road" to the same heights, and hands back the markup to be
 * rendered. Both the inputs and the picture of a job come from that one markup.
 */
#include "roads/road_jobs.h"

#include <fmt/format.h>

#include "pictures/drawing.h"
#include "pictures/render.h"
#include "runtime/base/polyline.h"
#include "runtime/base/text_key.h"

namespace corvantis {
namespace {

const std::string road_source = "game_delivery/bg/roads.svg";

constexpr double density = 1.25;
constexpr Rect picture_box = Rect::around({}, {1440, 804});
constexpr double overshoot = 100;  // so that no end of a line shows

using Profile = std::vector<Vec2>;

Profile profile_named(std::string_view name) {
    switch (text_key(name)) {
#include "get_race_road_points/get_race_road_points.inc"
        default: return {};
    }
}

// A start piece is measured from its right edge, but drawn about its middle like any other.
Profile centred(Profile profile) {
    // A last point at or left of 0 marks a start piece; one that ends at x = 0 then ends at
    // picture_box.right. The profile must not be empty, which road_markup() checks first.
    if (profile.back().x > 0) return profile;

    for (Vec2& point : profile) point.x += picture_box.right;
    return profile;
}

std::string line_along(const Profile& profile, double from, double to, double below) {
    // Both ends take their height from height_at(), and only points strictly between them are
    // added. From 0 to 10 over points at 0, 5 and 10 gives M0, L5, L10, with no point twice.
    std::string path = fmt::format("M{} {:.2f}", from, height_at(profile, from) + below);
    for (const Vec2 point : profile) {
        if (point.x > from && point.x < to) path += fmt::format("L{} {:.2f}", point.x, point.y + below);
    }
    return path + fmt::format("L{} {:.2f}", to, height_at(profile, to) + below);
}

double number_in(pugi::xml_node element, const char* attribute, double otherwise) {
    return element.attribute(attribute).as_double(otherwise);
}

void trace(pugi::xml_node path, const Profile& profile) {
    const double from = number_in(path, "from", picture_box.left - overshoot);
    const double to = number_in(path, "to", picture_box.right + overshoot);

    std::string outline = line_along(profile, from, to, number_in(path, "along", 0));
    // Down to the given y, back to the starting x and up again: this turns the open line into a
    // closed area.
    if (path.attribute("down-to")) outline += fmt::format("V{}H{}Z", number_in(path, "down-to", 0), from);
    path.append_attribute("d") = outline.c_str();
}

// The sum of the moves with which a transform begins.
double x_of(std::string_view transform) {
    constexpr std::string_view move = "translate(";

    double x = 0;
    // "translate(100 5) translate(20) scale(2)" gives 120: stod() stops after the first number of
    // each move, and the scale ends the loop.
    while (transform.starts_with(move)) {
        x += std::stod(std::string{transform.substr(move.size())});
        transform.remove_prefix(std::min(transform.find_first_not_of(' ', transform.find(')') + 1), transform.size()));
    }
    return x;
}

void stand_on_road(pugi::xml_node group, const Profile& profile) {
    for (const pugi::xml_node child : group.children()) {
        pugi::xml_attribute transform = child.attribute("transform");
        if (transform) {
            // The shift goes in front, so the child's own scaling or turning does not act on it.
            // What lies inside the child moves along and is not visited.
            transform =
                fmt::format("translate(0 {:.2f}) {}", height_at(profile, x_of(transform.value())), transform.value())
                    .c_str();
        } else {
            stand_on_road(child, profile);
        }
    }
}

std::string road_markup(const Artwork& artwork, SvgNode piece) {
    const Profile row = profile_named(piece.node.attribute("profile").value());
    if (row.empty()) throw piece.file->error_at(piece.node, "the table of profiles has no such road");

    const Profile profile = centred(row);
    const Drawing drawing(artwork, piece);
    for (const auto& path : drawing.root().select_nodes(".//path[@along]")) trace(path.node(), profile);
    for (const auto& group : drawing.root().select_nodes(".//*[@on-road]")) stand_on_road(group.node(), profile);
    return drawing.markup();
}

}  // namespace

void plan_roads(Plan& plan) {
    if (!plan.sources.has(road_source)) return;

    const auto artwork = std::make_shared<Artwork>(plan.sources);
    const SvgFile& file = artwork->file(road_source);
    for (const auto& found : file.root().select_nodes("*[@profile]")) {
        // The jobs run after this function has returned. Holding the artwork keeps the file and
        // node that `piece` points to alive.
        const auto markup = [artwork, piece = SvgNode{&file, found.node()}] { return road_markup(*artwork, piece); };
        const std::string path = found.node().attribute("path").value();
        plan.add({.name = path,
                  .inputs = [=] { return cat(code_version("pictures"), code_version("roads"), markup()); },
                  .make =
                      [=](const fs::path& out) {
                          write_bytes(out / path, encode_png(render_markup(markup(), picture_box, density), {density}));
                      }});
    }
}

}  // namespace corvantis
