/*
 * Splits the input into an atlas and a skeleton, poses each animation at its start, its end and
 * two points between, and aborts if a visible part has an unknown region, a colour outside 0 to 1
 * or a corner that is not finite.
 */
#include "fuzz.h"
#include "runtime/skeleton/pose.h"

namespace corvantis {

// The input is an atlas and then its skeleton, which begins at the first brace.
void try_input(std::string_view input) {
    // Without a brace, find gives npos, which min cuts to the size: the whole input is then the
    // atlas, and the skeleton is empty.
    const std::size_t brace = std::min(input.find('{'), input.size());
    const SkeletonData data = parse_skeleton("fuzz.json", input.substr(brace), input.substr(0, brace));

    for (const Animation& animation : data.animations) {
        for (const double share : {0.0, 0.37, 0.8, 1.0}) {
            const Pose pose = pose_at(data, &animation, animation.frames * share);
            // The last skin is used, or -1 when there are none.
            for (const PosedPart& part : visible_parts(data, pose, static_cast<int>(data.skins.size()) - 1)) {
                require(part.region >= 0 && part.region < std::ssize(data.atlas.regions));
                for (const float channel : part.colour) require(channel >= 0 && channel <= 1);
                for (const Vec2 corner : part.corners) require(std::isfinite(corner.x) && std::isfinite(corner.y));
            }
        }
    }
}

}  // namespace corvantis
