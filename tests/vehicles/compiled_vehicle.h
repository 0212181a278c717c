#pragma once

#include <string>
#include <vector>

#include "runtime/graphics/image.h"
#include "runtime/skeleton/pose.h"

namespace corvantis {

// A 1024 x 575 screen at two pixels to the unit, painted without a renderer.
class TestScreen {
public:
    // By its middle, as the game puts pictures down.
    void draw(const Image& picture, Vec2 centre, double scale = 1);
    // `area` is in the picture's pixels; the corners run clockwise from its top left.
    void draw(const Image& picture, const Rect& area, const std::array<Vec2, 4>& corners, double opacity);

    // In whole units, around what is more opaque than a shadow.
    Rect solid_box() const;
    bool is_solid_at(Vec2 point) const;

    // The share of the pixels solid on either screen that plainly differ in colour, or only in being solid.
    double colour_difference(const TestScreen& other) const;
    double shape_difference(const TestScreen& other) const;

private:
    template <typename Differ>
    double difference(const TestScreen& other, Differ differ) const;

    static constexpr int density = 2;
    static constexpr int width = 1024 * density;
    static constexpr int height = 575 * density;
    std::vector<Rgba> pixels{std::size_t{width} * height};  // premultiplied
};

// A vehicle's files as the game loads them.
struct CompiledVehicle {
    explicit CompiledVehicle(std::string vehicle_key);

    Image contour() const { return picture("spr_c_" + key); }
    Image slot(int number) const { return picture("spr_pc_" + key + "_" + std::to_string(number)); }
    Image part(int number) const { return picture("spr_p_" + key + "_" + std::to_string(number)); }

    Pose pose(std::string_view animation, double frame) const;
    void draw(TestScreen& screen, const Pose& pose, Vec2 root) const;

    std::string key;
    SkeletonData skeleton;

private:
    Image picture(const std::string& name) const;

    std::vector<Image> pages;
};

inline Vec2 size_in_units(const Image& picture) { return Vec2(picture.width, picture.height) / picture.density; }

}  // namespace corvantis
