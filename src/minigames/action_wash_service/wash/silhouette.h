#pragma once

#include <vector>

#include "runtime/graphics/surface.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The shape of a vehicle as it stands in the room, without its shadow, and what the wash cuts to that shape.
class Silhouette {
public:
    explicit Silhouette(const Instance& vehicle);
    ~Silhouette() { shape.free(); }
    Silhouette(const Silhouette&) = delete;
    Silhouette& operator=(const Silhouette&) = delete;

    // The points of a square lattice that lie inside, column by column from the left.
    std::vector<Vec2> grid(double step) const;

    // Both have their origin at the vehicle's position. The caller frees them.
    Sprite paint_dirt(const std::vector<Vec2>& splats) const;
    Sprite paint_soap() const;

private:
    Sprite cut_out(Surface canvas) const;

    Sprite shape;     // with its origin at the vehicle's position
    Placement inner;  // a vehicle that stands reduced is soaped and measured in a shape reduced once more
};

}  // namespace corvantis
