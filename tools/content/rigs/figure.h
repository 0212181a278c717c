#pragma once

#include <set>

#include "pictures/drawing.h"
#include "rigs/rig.h"

namespace corvantis::rigs {

// A drawing taken apart at its marks: the groups that can move, and what each of them paints, back to front.
struct Figure {
    struct Joint {
        std::string id;
        int parent = none;
        Vec2 pivot;
        bool hidden = false;
        double wheel_radius = 0;
        std::string motion;
        int attachment = 0;
    };
    struct Paint {
        int joint = 0;
        std::vector<Attachment> attachments;
    };

    std::vector<Joint> joints;  // the whole figure first; on a vehicle its sprung body next
    std::vector<Paint> paints;
    std::string markup;
};

struct FigureRequest {
    SvgNode piece;
    Variation variation;
    std::string pen;              // attributes for a group around every picture
    std::set<std::string> named;  // ids that become joints although they have no pivot
    bool is_vehicle = false;
};

inline constexpr int sprung_joint = 1;

Figure split_figure(const Artwork& artwork, const FigureRequest& request);

// A piece in one picture, whatever marks it has.
std::string whole_picture(const Artwork& artwork, const FigureRequest& request);

}  // namespace corvantis::rigs
