/*
 * Plays an animation on shared skeleton data and answers for what can then be seen. The setters
 * store state and drop cached_pose where the pose depends on it; pose() builds it again when next
 * asked and lays the slot changes over the animation. Drawing, boxes and hit tests all go through
 * parts(), which picks the visible pictures, turns slots and moves the result into the room, so
 * they agree on where each picture lies.
 */
#include "runtime/skeleton/skeleton.h"

#include <algorithm>

#include "runtime/base/log.h"
#include "runtime/graphics/draw.h"
#include "runtime/skeleton/atlas_pictures.h"

namespace corvantis {

// Held through a shared_ptr so that the corners stay put when the list of changes grows or the
// skeleton is copied: a cached pose points straight at them.
struct Skeleton::OwnPicture {
    std::string name;
    Sprite sprite;
    Corners corners;  // on the bone
};

namespace {

// Of the colour alone, multiplied by the tint.
Colour tinted(const Rgba& colour, Colour tint) {
    const auto channel = [](float share, unsigned full) {
        // Adding 0.5 before the cut rounds to the nearest: half of 255 is 127.5 and becomes 128.
        return static_cast<unsigned>(share * static_cast<float>(full) + 0.5F);
    };
    return make_colour(channel(colour[0], red_of(tint)), channel(colour[1], green_of(tint)),
                       channel(colour[2], blue_of(tint)));
}

// Acts like one more bone above the root. The parts are y down already, so the y axis here is (0,
// scale.y) without a change of sign.
void move_to_room(std::vector<PosedPart>& parts, const Placement& placement) {
    const BoneMatrix to_room{rotated({placement.scale.x, 0}, placement.angle),
                             rotated({0, placement.scale.y}, placement.angle), placement.position};
    for (PosedPart& part : parts) part.corners = to_room.apply(part.corners);
}

// Bones only ever make parallelograms of their pictures.
// How far across and down its picture the point lies; none when it is outside.
std::optional<Vec2> share_of(const PosedPart& part, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 across = part.corners[1] - part.corners[0];
    const Vec2 down = part.corners[3] - part.corners[0];
    const Vec2 offset = point - part.corners[0];
    const double area = cross(across, down);
    // A picture squeezed to a line holds no point, and its area cannot be divided by.
    if (area == 0) return {};

    // Solves offset = across * x + down * y. With across (10, 0), down (0, 20) and offset (5, 5)
    // the area is 200 and the share (0.5, 0.25). A mirrored picture has a negative area, and the
    // signs cancel.
    const Vec2 share = Vec2{cross(offset, down), cross(across, offset)} / area;
    return Rect{0, 0, 1, 1}.contains(share) ? std::optional{share} : std::nullopt;
}

double alpha_at(const SkeletonData& data, const PosedPart& part, Vec2 point) {
    auto share = share_of(part, point);
    // The game's own picture has no_index for its region, which must not reach the look-ups below.
    if (!share || part.region == no_index) return 0;

    // A rotated region lies on its page a quarter turn counter-clockwise: the picture's top right
    // (1, 0) is found at the region's top left (0, 0), its top left (0, 0) at the bottom left (0,
    // 1).
    if (data.atlas.regions[part.region].rotated) share = Vec2{share->y, 1 - share->x};
    const auto& [page, pixels] = data.pictures->regions[part.region];
    return page ? alpha_of(*page, pixels.top_left() + scaled(*share, pixels.size())) * part.colour.back() : 0;
}

// The mean over the square of one unit that has this top-left corner.
double unit_alpha(const SkeletonData& data, const std::vector<PosedPart>& parts, Vec2 corner) {
    double sum = 0;
    for (const Vec2 offset : {Vec2{0.25, 0.25}, Vec2{0.75, 0.25}, Vec2{0.25, 0.75}, Vec2{0.75, 0.75}}) {
        double most = 0;
        for (const PosedPart& part : parts) most = std::max(most, alpha_at(data, part, corner + offset));
        sum += most;
    }
    return sum / 4;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : shared(std::move(data)) {}

std::vector<std::string> Skeleton::animation_names() const {
    return shared ? shared->animation_names() : std::vector<std::string>{};
}

bool Skeleton::has_animation(std::string_view name) const { return shared && shared->find_animation(name); }

void Skeleton::play(std::string_view name) {
    // Points into the shared data, which this instance keeps alive.
    current = shared ? shared->find_animation(name) : nullptr;
    if (shared && !current) report_missing(cat(shared->path, ": animation ", name));
    // Kept even when nothing was found: advance() tells a missing animation from none played by
    // this name.
    current_name = name;
    current_frame = 0;
    cached_pose.reset();
}

double Skeleton::frame_count() const { return current ? current->frames : 0; }

void Skeleton::set_frame(double frame) {
    // The very last frame can be held: it is where a one-way animation comes to rest.
    const double length = frame_count();
    // Must come before the division below, which a length of 0 would spoil. Without an animation
    // every frame therefore becomes 0.
    if (length == 0 || !std::isfinite(frame)) frame = 0;
    // With a length of 20, frame 45 becomes 5 and -3 becomes 17, while 20 itself stays.
    if (frame < 0 || frame > length) frame -= std::floor(frame / length) * length;
    if (frame != current_frame) cached_pose.reset();
    current_frame = frame;
}

bool Skeleton::advance(double frames) {
    if (!current) return !current_name.empty();
    if (frames == 0) return false;

    const double next = current_frame + frames;
    if (frames > 0 && reached(next, current->frames)) {
        // With a length of 20, 19 + 3 comes to 2. The max lifts a sum that falls just short of the
        // end up to it, so that fmod gives 0; passing the length itself to set_frame() would hold
        // the last frame instead. A length of 0 also ends at frame 0, through the check there.
        set_frame(std::fmod(std::max(next, current->frames), current->frames));
        return true;
    }
    // Going backwards, landing on 0 is not yet a wrap, and a rounding error below 0 is lifted to
    // it. From frame 1 of 20, a step of -3 wraps to 18.
    const bool wrapped = next < -tolerance;
    set_frame(wrapped ? next : std::max(next, 0.0));
    return wrapped;
}

void Skeleton::set_skin(std::string_view name) {
    if (!shared) return;
    // The cached pose can stay, as it holds attachment names only; the skin comes in when parts()
    // looks them up. An unknown name falls back to the default skin.
    skin = name.empty() ? no_index : shared->find_skin(name);
    if (skin == no_index && !name.empty()) report_missing(cat(shared->path, ": skin ", name));
}

// Finds or adds the one entry for a slot, and drops the cached pose before the caller writes to
// it. Null without data or for an unknown slot. The pointer holds only until another entry is
// added, since the vector may then move.
Skeleton::SlotChange* Skeleton::change_slot(std::string_view slot) {
    const int index = shared ? shared->find_slot(slot) : no_index;
    if (index == no_index) return nullptr;
    cached_pose.reset();
    const auto found = std::ranges::find(changes, index, &SlotChange::slot);
    return found != changes.end() ? &*found : &changes.emplace_back(SlotChange{index});
}

void Skeleton::set_slot_colour(std::string_view slot, Colour colour, double alpha) {
    const auto share = [](unsigned channel) { return static_cast<float>(channel) / 255; };
    if (SlotChange* change = change_slot(slot)) {
        // Colour and alpha are overruled together, so show_slot() and hide_slot() also replace an
        // earlier colour with white.
        change->colour = {share(red_of(colour)), share(green_of(colour)), share(blue_of(colour)),
                          static_cast<float>(std::clamp(alpha, 0.0, 1.0))};
    }
}

void Skeleton::set_attachment(std::string_view slot, std::string_view name) {
    SlotChange* change = change_slot(slot);
    if (!change) return;
    // A picture set earlier would otherwise go on showing beside the new attachment.
    change->picture.reset();
    // no_index is stored as a value here and means that nothing shows; an optional left empty
    // leaves the choice to the animation.
    change->attachment = shared->find_attachment_name(name);
    if (!name.empty() && !shared->find_attachment(skin, change->slot, *change->attachment)) {
        report_missing(cat(shared->path, ": attachment ", name, " of slot ", slot));
    }
}

void Skeleton::set_attachment(std::string_view slot, std::string_view name, const Sprite& picture, double scale) {
    SlotChange* change = change_slot(slot);
    if (!change) return;
    // Half the size, as the corners lie about the bone with y up: 40 by 20 at scale 0.5 gives x =
    // 10 and y = 5.
    const auto [x, y] = picture.size() * scale / 2;
    // Keeps the animation's attachment from being drawn along with the picture.
    change->attachment = no_index;
    change->picture = std::make_shared<OwnPicture>(
        OwnPicture{std::string(name), picture, {Vec2{-x, y}, Vec2{x, y}, Vec2{x, -y}, Vec2{-x, -y}}});
}

void Skeleton::set_slot_turn(std::string_view slot, double degrees) {
    if (SlotChange* change = change_slot(slot)) change->turn = degrees;
}

bool Skeleton::has_slot(std::string_view slot) const { return shared && shared->find_slot(slot) != no_index; }

std::vector<std::string> Skeleton::slot_names() const {
    std::vector<std::string> names;
    if (!shared) return names;
    for (const SlotData& slot : shared->slots) names.push_back(slot.name);
    return names;
}

std::string Skeleton::slot_bone(std::string_view slot) const {
    return has_slot(slot) ? shared->bones[shared->slots[shared->find_slot(slot)].bone].name : "";
}

// The result points into the cached pose, so it holds only until something drops that pose.
const SlotPose* Skeleton::posed_slot(std::string_view slot) const {
    return has_slot(slot) ? &pose().slots[shared->find_slot(slot)] : nullptr;
}

Colour Skeleton::slot_colour(std::string_view slot) const {
    const SlotPose* posed = posed_slot(slot);
    return posed ? tinted(posed->colour, colours::white) : colours::white;
}

double Skeleton::slot_alpha(std::string_view slot) const {
    const SlotPose* posed = posed_slot(slot);
    return posed ? posed->colour.back() : 0;
}

std::string Skeleton::attachment(std::string_view slot) const {
    const SlotPose* posed = posed_slot(slot);
    if (!posed) return {};
    // Asked first, because a slot with its own picture has no_index as its posed attachment.
    if (const OwnPicture* picture = own_picture(shared->find_slot(slot))) return picture->name;
    return posed->attachment == no_index ? "" : shared->attachment_names[posed->attachment];
}

std::optional<BoneState> Skeleton::bone(std::string_view name, const Placement& placement) const {
    const int index = shared ? shared->find_bone(name) : no_index;
    if (index == no_index) return {};
    const BoneMatrix& matrix = pose().bones[index];
    const Vec2 position = placement.to_room(matrix.origin);
    // The angle is measured in the room, from the bone's origin to the point one unit along it, so
    // a placement that turns or mirrors is taken in.
    return BoneState{position, direction(position, placement.to_room(matrix.apply(Vec2{1, 0})))};
}

const Skeleton::OwnPicture* Skeleton::own_picture(int slot) const {
    const auto found = std::ranges::find(changes, slot, &SlotChange::slot);
    return found == changes.end() ? nullptr : found->picture.get();
}

// Needs data: callers check for it first.
const Pose& Skeleton::pose() const {
    if (cached_pose) return *cached_pose;
    cached_pose = pose_at(*shared, current, current_frame);
    for (const SlotChange& change : changes) {
        SlotPose& slot = cached_pose->slots[change.slot];
        // A change that was never set leaves the animation's value.
        slot.colour = change.colour.value_or(slot.colour);
        slot.attachment = change.attachment.value_or(slot.attachment);
        if (change.picture) slot.own_corners = &change.picture->corners;
    }
    return *cached_pose;
}

std::vector<PosedPart> Skeleton::parts(const Placement& placement) const {
    if (!shared) return {};
    auto visible = visible_parts(*shared, pose(), skin);
    // Turns come before the placement, so a mirrored placement mirrors them as well.
    turn_slots(visible);
    move_to_room(visible, placement);
    return visible;
}

void Skeleton::turn_slots(std::vector<PosedPart>& visible) const {
    for (const SlotChange& change : changes) {
        if (change.turn == 0) continue;
        for (PosedPart& part : visible) {
            if (part.slot != change.slot) continue;
            // Opposite corners of a parallelogram have its centre halfway between them, however
            // the bone shears it.
            const Vec2 middle = (part.corners[0] + part.corners[2]) / 2;
            for (Vec2& corner : part.corners) corner = middle + rotated(corner - middle, change.turn);
        }
    }
}

Rect Skeleton::bounds(const Placement& placement) const {
    const auto visible = parts(placement);
    // With nothing visible the box sits at the placement, where box_around() would put it at the
    // origin.
    return visible.empty() ? Rect::at(placement.position, {}) : box_around(visible);
}

// Rounds the box outwards, then shaves one-unit lines off each side in turn until a line holds a
// solid unit. If no unit is solid, the left edge meets the right and the other loops stop at once.
Rect Skeleton::solid_bounds(const Placement& placement, int threshold) const {
    if (!shared || !shared->pictures) return Rect::at(placement.position, {});

    const auto visible = parts(placement);
    const auto solid = [&](const Rect& line) {
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) {
                if (unit_alpha(*shared, visible, Vec2{line.left + x, line.top + y}) > threshold) return true;
            }
        }
        return false;
    };
    const Rect whole = box_around(visible);
    Rect box{std::floor(whole.left), std::floor(whole.top), std::ceil(whole.right), std::ceil(whole.bottom)};
    while (!box.empty() && !solid({box.left, box.top, box.left + 1, box.bottom})) ++box.left;
    while (!box.empty() && !solid({box.left, box.top, box.right, box.top + 1})) ++box.top;
    while (!box.empty() && !solid({box.right - 1, box.top, box.right, box.bottom})) --box.right;
    while (!box.empty() && !solid({box.left, box.bottom - 1, box.right, box.bottom})) --box.bottom;
    return box;
}

// Tests the pictures' outlines, not their pixels: a point on a clear corner of a visible picture
// counts.
bool Skeleton::contains(Vec2 point, const Placement& placement) const {
    return std::ranges::any_of(parts(placement),
                               [point](const PosedPart& part) { return share_of(part, point).has_value(); });
}

void Skeleton::draw(const Placement& placement) const {
    if (!shared || !shared->pictures || placement.alpha <= 0) return;
    for (const PosedPart& part : parts(placement)) {
        Quad quad{{}, part.corners, tinted(part.colour, placement.tint), part.colour.back() * placement.alpha};
        if (part.region != no_index) {
            const auto& [page, pixels] = shared->pictures->regions[part.region];
            quad.part = pixels;
            // The quad's corners start at the region's top left on the page. In a rotated region
            // the picture's top right lies there, so the list moves on by one, matching the turn
            // in alpha_at().
            if (shared->atlas.regions[part.region].rotated)
                std::rotate(quad.corners.begin(), quad.corners.begin() + 1, quad.corners.end());
            draw_quad(page, quad);
        } else if (const Sprite sprite = own_picture(part.slot)->sprite; const auto texture = sprite.texture()) {
            // The part is in the texture's pixels: a sprite 40 wide with a density of 2 takes 80.
            quad.part = Rect::at({}, sprite.size() * density_of(*texture));
            draw_quad(texture, quad);
        }
    }
}

void draw_skeleton(const std::shared_ptr<const SkeletonData>& data, std::string_view animation, double frame,
                   const Placement& placement, std::string_view skin) {
    Skeleton skeleton(data);
    skeleton.play(animation);
    // Has to follow play(), which goes back to frame 0 and sets the length that the frame wraps
    // at.
    skeleton.set_frame(frame);
    skeleton.set_skin(skin);
    skeleton.draw(placement);
}

}  // namespace corvantis
