/*
 * Holds a small skeleton and its atlas as text, with one animation for each kind of timeline, and
 * parses them on request, so tests can work out poses by hand without reading files.
 */
#pragma once

#include <memory>

#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {

// A cart whose body stands on the root, with an arm 100 to the right that carries a load at its tip. The page has two
// pixels to the unit.
inline constexpr std::string_view cart_json = R"({
"skeleton": {"spine": "3.8.99"},
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "tip", "parent": "arm", "x": 50}],
"slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "load", "bone": "tip", "attachment": "hay"}],
"skins": [
  {"name": "default", "attachments": {
    "body": {"body": {"y": 10, "width": 40, "height": 20}},
    "load": {"hay": {"width": 20, "height": 10}, "crate": {"path": "body", "width": 10, "height": 10}}}},
  {"name": "tall", "attachments": {"body": {"body": {"y": 40, "width": 40, "height": 80}}}}],
"animations": {
  "still": {},
  "lift": {
    "bones": {"arm": {"rotate": [{}, {"time": 0.3333, "angle": 90}]}},
    "slots": {"load": {"color": [{"color": "ffffffff"}, {"time": 0.3333, "color": "ff000000"}],
                       "attachment": [{"time": 0.1667, "name": "crate"}]}},
    "drawOrder": [{"time": 0.1, "offsets": [{"slot": "body", "offset": 1}]}, {"time": 0.2}]},
  "eased": {"bones": {"arm": {"translate": [{"curve": 0.42, "c3": 0.58}, {"time": 0.4, "y": 100}]}}},
  "jump": {"bones": {"arm": {"scale": [{"curve": "stepped"}, {"time": 0.2, "x": 2}, {"time": 0.4, "x": 2}]}}},
  "lean": {"bones": {"arm": {"shear": [{"x": 90}]}}},
  "dip": {"bones": {"arm": {"rotate": [{}, {"time": 0.4, "angle": 270}]}}}}
})";

// The body's 80 by 40 pixels are its 40 by 20 units at two pixels to the unit. The hay is stored
// turned, so its 40 by 20 region takes up 20 by 40 on the page, from x 80 to the right edge. These
// sizes must stay in step with the attachments above.
inline constexpr std::string_view cart_atlas = R"(
cart.png
size: 100,40
filter: Linear,Linear
body
  rotate: false
  xy: 0, 0
  size: 80, 40
hay
  rotate: true
  xy: 80, 0
  size: 40, 20
)";

// Parses anew on each call, so callers share nothing; the path serves as a name here, as the text
// is passed in.
inline std::shared_ptr<const SkeletonData> cart_data() {
    return std::make_shared<SkeletonData>(parse_skeleton("farm/cart.json", cart_json, cart_atlas));
}

}  // namespace corvantis
