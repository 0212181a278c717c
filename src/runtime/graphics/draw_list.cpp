/*
 * Builds lists of recorded drawing and answers questions about them without rendering. All patches
 * lie in one array, and a command names its run there by first index and count, so neighbours with
 * equal state and texture share a command. A curve travels inside its own command and adds no
 * patch.
 */
#include "runtime/graphics/draw_list.h"

#include <algorithm>

#include "runtime/graphics/texture_data.h"

namespace corvantis {

Pixel paint_of(Colour colour, double alpha) {
    // An alpha that is not a number fails the comparison and counts as 0. At 0.5, a channel of 255
    // becomes 128.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto faded = [opacity](unsigned channel) { return static_cast<std::uint8_t>(channel * opacity + 0.5); };
    return {faded(red_of(colour)), faded(green_of(colour)), faded(blue_of(colour)), faded(255)};
}

Corners corners_of(const Rect& area) {
    return {{{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
}

Patch plain_patch(const Corners& corners, Pixel paint, const Rect& part) {
    return {corners, {paint, paint, paint, paint}, part};
}

void DrawList::clear(Pixel paint) {
    background = paint;
    commands.clear();
    patches.clear();
}

void DrawList::add(const DrawState& state, const std::shared_ptr<Texture>& texture, const Patch& patch) {
    const bool continues = !commands.empty() && commands.back().texture == texture && !commands.back().curve &&
                           commands.back().state == state;
    // `first` is the index that the patch pushed below will get, so the command must be made
    // before it.
    if (!continues) commands.push_back({.state = state, .texture = texture, .first = patches.size()});
    ++commands.back().count;
    patches.push_back(patch);
}

void DrawList::add(const DrawState& state, const std::shared_ptr<Texture>& texture, const CurveStrip& curve) {
    commands.push_back({.state = state, .texture = texture, .curve = curve});
}

void DrawList::add_copy(const std::shared_ptr<Texture>& texture, const Rect& part) {
    clear({});
    // The view equals the part, so the part fills the target exactly.
    add({.view = part}, texture, plain_patch(corners_of(part), paint_of(colours::white, 1), part));
}

bool DrawList::solid() const {
    // One such command is enough for a no, even if its paint is opaque.
    return background && background->alpha == 255 && std::ranges::none_of(commands, [](const Command& command) {
               return command.state.blend == Blend::none || command.state.blend == Blend::mask;
           });
}

std::size_t DrawList::burden() const {
    std::size_t sum = commands.size();
    for (const Command& command : commands) {
        // A texture used by two commands counts twice.
        if (command.texture) sum += command.texture->burden();
    }
    return sum;
}

}  // namespace corvantis
