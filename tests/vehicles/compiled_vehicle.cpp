/*
 * Paints pictures in software onto a premultiplied canvas and measures how far two canvases
 * differ, so that tests can compare vehicles without a graphics device. A vehicle loads its
 * skeleton and atlas pages once; a pose taken from it is split into visible parts, and these are
 * painted one over the other through the four-cornered draw(). Both difference measures share one
 * loop, which looks only at pixels that are solid on at least one of the two canvases.
 */
#include "vehicles/compiled_vehicle.h"

#include <stdexcept>

#include "frame/files.h"
#include "support/folders.h"

namespace corvantis {
namespace {

// The gap between the two limits is a margin: a pixel with opacity 0.4 on one screen and 0.7 on
// the other is no difference in shape.
constexpr float faint = 60 / 255.0F;
constexpr float solid = 0.6F;

std::string read_content(const std::string& path) { return read_bytes(compiled_dir() / "content" / path); }

Image read_picture(const std::string& path) { return decode_png(read_content(path), path); }

// Premultiplied, and blended from the four nearest pixels of the area.
Rgba sample(const Image& picture, const Rect& area, Vec2 point) {
    // Pixel centres lie at halves. For x = 3.2 the neighbours are 2.5 and 3.5, with weights 0.3
    // and 0.7.
    const Vec2 first{std::floor(point.x - 0.5), std::floor(point.y - 0.5)};
    Rgba sum{};
    for (const Vec2 step : {Vec2{0.5, 0.5}, Vec2{1.5, 0.5}, Vec2{0.5, 1.5}, Vec2{1.5, 1.5}}) {
        const Vec2 at = first + step;
        // Neighbours outside the area add nothing, so adjoining atlas regions do not bleed in and
        // the edges fade out.
        if (!area.contains(at)) continue;
        const Pixel pixel = picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
        const auto weight =
            static_cast<float>((1 - std::abs(at.x - point.x)) * (1 - std::abs(at.y - point.y)) * pixel.alpha / 255);
        sum = {sum[0] + weight * pixel.red / 255, sum[1] + weight * pixel.green / 255,
               sum[2] + weight * pixel.blue / 255, sum[3] + weight};
    }
    return sum;
}

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void TestScreen::draw(const Image& picture, Vec2 centre, double scale) {
    const auto [left, top, right, bottom] = Rect::around(centre, size_in_units(picture) * scale);
    draw(picture, Rect::at({}, Vec2(picture.width, picture.height)),
         {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, 1);
}

void TestScreen::draw(const Image& picture, const Rect& area, const std::array<Vec2, 4>& corners, double opacity) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    // Corners on one line enclose nothing, and the division below would be by zero.
    if (cross(across, down) == 0) return;
    Rect reach = Rect::at(corners[0] * density, {});
    for (const Vec2 corner : corners) reach = reach.including(corner * density);
    // Clipping to the screen keeps the pixel index below in range.
    reach = intersection(reach, {0, 0, width, height});

    for (int y = static_cast<int>(reach.top); y < reach.bottom; ++y) {
        for (int x = static_cast<int>(reach.left); x < reach.right; ++x) {
            const Vec2 offset = Vec2{x + 0.5, y + 0.5} / density - corners[0];
            // Solves offset = share.x * across + share.y * down. With across (10, 0), down (0, 20)
            // and offset (5, 5) the share is (0.5, 0.25). The third corner takes no part in this,
            // so the corners must form a parallelogram.
            const Vec2 share = Vec2{cross(offset, down), cross(across, offset)} / cross(across, down);
            const Rgba paint = sample(picture, area, area.top_left() + scaled(share, area.size()));
            Rgba& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            for (int channel = 0; channel < 4; ++channel) {
                // The paint is premultiplied already, so only the pixel beneath is scaled by what
                // the paint lets through. Outside the corners the sample is empty and the pixel
                // stays as it was.
                pixel[channel] =
                    static_cast<float>(paint[channel] * opacity + pixel[channel] * (1 - paint[3] * opacity));
            }
        }
    }
}

Rect TestScreen::solid_box() const {
    // Starts inside out, so that the first opaque unit sets all four sides. An empty screen
    // returns it like this.
    Rect box{width, height, 0, 0};
    for (int y = 0; y < height / density; ++y) {
        for (int x = 0; x < width / density; ++x) {
            // The first of the unit's 2 x 2 pixels: unit (5, 3) begins at column 10 of row 6.
            const Rgba* first = &pixels[(static_cast<std::size_t>(y) * width + x) * density];
            const float opacity = (first[0][3] + first[1][3] + first[width][3] + first[width + 1][3]) / 4;
            if (opacity > faint) box = box.including(Vec2(x, y)).including(Vec2(x + 1, y + 1));
        }
    }
    return box;
}

bool TestScreen::is_solid_at(Vec2 point) const {
    return pixels.at(std::lround(point.y * density) * width + std::lround(point.x * density))[3] > solid;
}

template <typename Differ>
double TestScreen::difference(const TestScreen& other, Differ differ) const {
    double covered = 0;
    double different = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (std::max(pixels[at][3], other.pixels[at][3]) < solid) continue;
        ++covered;
        if (differ(pixels[at], other.pixels[at])) ++different;
    }
    // When neither screen has a solid pixel this is 0 / 0, a NaN, which is below no limit.
    return different / covered;
}

double TestScreen::colour_difference(const TestScreen& other) const {
    constexpr float plain = 0.3F;
    return difference(other, [](const Rgba& a, const Rgba& b) {
        // Opacity is compared as a fourth channel, and one channel that is 0.3 off is enough.
        return !std::ranges::equal(a, b, [](float first, float second) { return std::abs(first - second) < plain; });
    });
}

double TestScreen::shape_difference(const TestScreen& other) const {
    return difference(other, [](const Rgba& a, const Rgba& b) { return std::min(a[3], b[3]) < faint; });
}

CompiledVehicle::CompiledVehicle(std::string vehicle_key) : key(std::move(vehicle_key)) {
    const std::string path = "garage/" + key + "_garage.json";
    skeleton = parse_skeleton(path, read_content(path), read_content(atlas_path_of(path)));
    // Pages keep the order of the atlas, because draw() looks them up by the region's page number.
    for (const auto& page : skeleton.atlas.pages) pages.push_back(read_picture("garage/" + page.file));
}

Pose CompiledVehicle::pose(std::string_view animation, double frame) const {
    const Animation* found = skeleton.find_animation(animation);
    if (!found) throw std::runtime_error(key + " has no animation " + std::string(animation));
    return pose_at(skeleton, found, frame);
}

void CompiledVehicle::draw(TestScreen& screen, const Pose& pose, Vec2 root) const {
    for (auto part : visible_parts(skeleton, pose)) {
        const AtlasRegion& region = skeleton.atlas.regions[part.region];
        for (Vec2& corner : part.corners) corner += root;
        // A rotated region is stored with its top right corner at the area's top left, so the
        // corners move up by one: the second becomes the first.
        if (region.rotated) std::ranges::rotate(part.corners, part.corners.begin() + 1);
        // Of the part's colour only the opacity is used; a tint would not show.
        screen.draw(pages[region.page], region.area, part.corners, part.colour[3]);
    }
}

Image CompiledVehicle::picture(const std::string& name) const {
    return read_picture("transport/" + key + "/" + name + "_0.png");
}

}  // namespace corvantis
