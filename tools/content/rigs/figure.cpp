/*
 * Takes a drawing apart into joints and the pictures painted on them. A first pass over the tree
 * finds the joints and the groups that must be opened to reach them; a second walks the opened
 * groups in document order, carrying the transform and the current joint along, and gathers
 * neighbouring elements into pictures. The second pass depends on the sets that the first one
 * fills. Each picture is shifted so that its joint's pivot lies at the origin.
 */
#include "rigs/figure.h"

#include <fmt/format.h>

#include "frame/words.h"

namespace corvantis::rigs {
namespace {

constexpr Vec2 vehicle_ground{0, 150};
constexpr Vec2 vehicle_springs{0, 90};

std::string about(Vec2 pivot, const std::string& pen, const std::string& markup) {
    return fmt::format(R"svg(<g transform="translate({:.2f} {:.2f})" {}>{}</g>)svg", -pivot.x, -pivot.y, pen, markup);
}

Matrix transform_of(pugi::xml_node node) { return parse_transform(node.attribute("transform").value()); }

bool is_hidden(pugi::xml_node node) { return node.attribute("display").value() == std::string_view("none"); }

Vec2 pivot_of(pugi::xml_node node) {
    auto words = words_of(node.attribute("pivot").value());
    // Guarantees two words to read, so a missing pivot or a lone x is no special case.
    words.resize(2);
    return {number_from(words[0]).value_or(0), number_from(words[1]).value_or(0)};
}

class Splitter {
public:
    Splitter(const Artwork& artwork, const FigureRequest& given)
        : request(given), drawing(artwork, given.piece, given.variation), unclaimed(given.named) {}

    // Good for one call, because it moves the figure out. The markup is taken first, before the
    // walk strips display attributes, and the sprung body must be added straight after the root to
    // get the index sprung_joint.
    Figure split() {
        figure.markup = drawing.markup();
        const pugi::xml_node piece = drawing.root().first_child();
        const Matrix placed = transform_of(piece);
        figure.joints.push_back(joint_of(piece, placed, none));
        if (!piece.attribute("pivot")) figure.joints[0].pivot = request.is_vehicle ? vehicle_ground : Vec2{};
        if (request.is_vehicle) figure.joints.push_back({.id = "sprung", .parent = 0, .pivot = vehicle_springs});

        if (request.is_vehicle) unclaimed.insert("shadow");
        find_joints(piece);
        walk_inside(piece, placed, request.is_vehicle ? sprung_joint : 0);
        finish_run();
        return std::move(figure);
    }

private:
    // Notes which elements are joints, and which have to be opened to reach one.
    void find_joints(pugi::xml_node parent) {
        for (const auto node : parent.children()) {
            const std::string id = node.attribute("id").value();
            const bool marked = node.attribute("pivot") || node.attribute("cargo") || is_hidden(node);
            // Erasing the id means that a name claims just the first element that bears it. A mark
            // without an id makes no joint.
            if (!id.empty() && (unclaimed.erase(id) > 0 || marked)) {
                joints.insert(node);
                for (auto above = parent; above; above = above.parent()) holders.insert(above);
            }
            if (!node.attribute("cargo")) find_joints(node);
        }
    }

    Figure::Joint joint_of(pugi::xml_node node, const Matrix& placed, int parent) const {
        return {.id = node.attribute("id").value(),
                .parent = parent,
                .pivot = placed.apply(pivot_of(node)),
                .hidden = is_hidden(node),
                .wheel_radius = node.attribute("wheel").as_double() * placed.magnification(),
                .motion = node.attribute("motion").value()};
    }

    void walk(pugi::xml_node node, const Matrix& outer, int joint) {
        const Matrix placed = outer * transform_of(node);
        if (joints.contains(node)) {
            Figure::Joint added = joint_of(node, placed, joint);
            const bool on_the_ground = added.wheel_radius > 0 || added.id == "shadow";
            // Wheels and the shadow hang on the root instead of the sprung body, so they stay on
            // the ground while the body rocks.
            if (request.is_vehicle && joint == sprung_joint && on_the_ground) added.parent = 0;
            // Must follow joint_of, which reads this attribute. The joint remembers that it is
            // hidden, and its picture has to be paintable for when it is shown.
            node.remove_attribute("display");
            joint = static_cast<int>(figure.joints.size());
            figure.joints.push_back(std::move(added));
        }
        walk_inside(node, placed, joint);
    }

    void walk_inside(pugi::xml_node node, const Matrix& placed, int joint) {
        if (node.attribute("cargo")) return add_cargo(node, joint);
        if (holders.contains(node)) {
            for (const auto child : node.children()) walk(child, placed, joint);
        } else if (node.first_child() || node.name() != std::string_view("g")) {
            // A change of joint ends the picture, which keeps the painting order: elements on
            // joints 1, 1, 2, 1 become three pictures, not two.
            if (joint != run_joint) finish_run();
            run_joint = joint;
            run.push_back(node);
        }
    }

    void add_cargo(pugi::xml_node slot, int joint) {
        // What was gathered so far lies behind the cargo, so it has to be stored first.
        finish_run();
        Figure::Paint& paint = figure.paints.emplace_back(Figure::Paint{joint});
        // The slot starts empty unless one of its loads bears the name in the cargo attribute.
        figure.joints[joint].attachment = none;
        for (auto load : slot.children()) {
            const std::string name = load.attribute("attachment").value();
            if (name.empty()) continue;
            if (name == slot.attribute("cargo").value()) {
                figure.joints[joint].attachment = static_cast<int>(paint.attachments.size());
            }
            load.remove_attribute("display");
            paint.attachments.push_back({name, picture_of({load}, joint)});
        }
    }

    // Elements that follow each other on one joint make one picture.
    void finish_run() {
        if (!run.empty()) figure.paints.push_back({run_joint, {{"", picture_of(run, run_joint)}}});
        run.clear();
    }

    std::string picture_of(const std::vector<pugi::xml_node>& elements, int joint) const {
        return about(figure.joints[joint].pivot, request.pen, drawing.markup(elements));
    }

    const FigureRequest& request;
    Drawing drawing;
    Figure figure;
    std::set<std::string> unclaimed;
    std::set<pugi::xml_node> joints;
    std::set<pugi::xml_node> holders;
    std::vector<pugi::xml_node> run;
    int run_joint = none;
};

}  // namespace

Figure split_figure(const Artwork& artwork, const FigureRequest& request) { return Splitter(artwork, request).split(); }

std::string whole_picture(const Artwork& artwork, const FigureRequest& request) {
    const Drawing drawing(artwork, request.piece, request.variation);
    const pugi::xml_node piece = drawing.root().first_child();
    // Without a pivot the picture is set about the origin, for vehicles too, unlike in split.
    // Hidden groups keep their display attribute here.
    const Vec2 pivot = piece.attribute("pivot") ? transform_of(piece).apply(pivot_of(piece)) : Vec2{};
    return about(pivot, request.pen, drawing.markup());
}

}  // namespace corvantis::rigs
