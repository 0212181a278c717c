// Rigs are compiled, and then read and posed by the game's own code.

#include <gmock/gmock.h>

#include "content/workshop.h"
#include "runtime/skeleton/pose.h"

namespace corvantis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double end = 1000;  // a frame beyond any of these animations

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return distance(arg, Vec2{static_cast<double>(x), static_cast<double>(y)}) < 0.7;
}

class Rigs : public testing::Test {
protected:
    // Writes the same drawings for each rig and loads what was compiled into data. An ASSERT in
    // here leaves this method, not the test that called it.
    void compile(std::string_view rig) {
        shop.write("shared/things.svg", R"(<svg><defs><rect id="box" width="20" height="10" fill="#f00"/>
            <circle id="ball" r="5"/><circle id="puff" r="3"/></defs></svg>)");
        shop.write("vehicles/cart.svg", R"svg(<svg><rect x="-50" width="100" height="100"/>
            <g id="arm" transform="translate(40 0) scale(2)" pivot="5 0"><rect width="50" height="4"/></g>
            <rect y="20" width="9" height="9"/><circle id="spare" r="40" display="none"/>
            <circle id="wheel" cy="100" r="50" pivot="0 100" wheel="50"/></svg>)svg");
        shop.write("scene.rig", rig);
        ASSERT_THAT(shop.compile().errors, IsEmpty());
        // A rig that is split into named files, such as back and front, may give no scene.json;
        // its test then fills data itself.
        if (fs::exists(shop.out("content/scene.json"))) data = shop.skeleton("scene");
    }

    Pose pose(std::string_view animation, double frame) const {
        return pose_at(data, data.find_animation(animation), frame);
    }

    BoneMatrix bone(std::string_view name, std::string_view animation, double frame) const {
        return pose(animation, frame).bones.at(data.find_bone(name));
    }

    // Clockwise, from -180 to 180.
    double angle(std::string_view name, std::string_view animation, double frame) const {
        // The axis is measured from the zero point, so the bone's place plays no part. The
        // remainder folds whole turns away: 225 becomes -135, and 450 becomes 90.
        return std::remainder(-direction({}, bone(name, animation, frame).x_axis), 360);
    }

    // The attachments that can be seen, back to front.
    std::vector<std::string> seen(std::string_view animation, double frame) const {
        const Pose now = pose(animation, frame);
        std::vector<std::string> names;
        for (const auto& part : visible_parts(data, now))
            names.push_back(data.attachment_names[now.slots[part.slot].attachment]);
        return names;
    }

    void expect_same_look(const Pose& one, const Pose& other) const {
        const auto before = visible_parts(data, one);
        const auto after = visible_parts(data, other);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t index = 0; index < before.size(); ++index) {
            const Vec2 corner = before[index].corners[0];
            EXPECT_THAT(after[index].corners[0], IsAt(corner.x, corner.y)) << data.slots[before[index].slot].name;
        }
    }

    Workshop shop;
    SkeletonData data;
};

TEST_F(Rigs, ADrawingComesApartAtItsPivotsAndKeepsItsSizeAndOrder) {
    compile("density 3\nvehicle cart cart at 100 0 scale 0.5");
    // In the drawing the arm's pivot is at x 40 + 2 * 5 = 50 and y 0, and the cart's lowest point,
    // under the wheel, is at 150. Halved and stood on the ground at x 100, that makes 100 + 25 and
    // -150 / 2.
    EXPECT_THAT(bone("cart.arm", "", 0).origin, IsAt(125, -75));
    EXPECT_THAT(seen("", 0), ElementsAre("cart.sprung", "cart.arm", testing::StartsWith("cart.sprung~"), "cart.wheel"));
    EXPECT_THAT(data.box.top_left(), IsAt(75, -75));
    EXPECT_NEAR(data.box.bottom, 0, 0.7);
    EXPECT_EQ(data.atlas.regions.size(), 4U) << "what is never shown is not packed";
}

TEST_F(Rigs, ChangesStayAndMovementsPass) {
    compile(R"(part box #box at 10 20
        part ball #ball
        play first 1
            0-0.5 move box to 110 ease linear
            turn box to 450
            hide ball
        loop waiting 2
            bob box 9
        play second 1
            0.5 become box #puff
            0.5-1 move box by 0 30
        still afresh from setup)");
    // There are 30 frames in a second, so the move lasts 15 frames, and frame 6 is 0.4 of the way
    // from 10 to 110.
    EXPECT_THAT(bone("box", "first", 6).origin, IsAt(50, 20));
    EXPECT_NEAR(angle("box", "first", 15), -135, 0.5) << "the long way round";
    // Frame 15 is a quarter of the two seconds, the top of the bob, 9 above 20. The box is at 110
    // because the first animation's move stays.
    EXPECT_THAT(bone("box", "waiting", 15).origin, IsAt(110, 11));
    EXPECT_THAT(bone("box", "second", end).origin, IsAt(110, 50));
    EXPECT_NEAR(angle("box", "second", 0), 90, 0.5);
    // The ball hidden in the first animation is still hidden here, whereas the still that starts
    // from setup shows it again.
    EXPECT_THAT(seen("second", 14), ElementsAre("box"));
    EXPECT_THAT(seen("second", 15), ElementsAre("puff"));
    EXPECT_THAT(seen("afresh", 0), ElementsAre("box", "ball"));
}

TEST_F(Rigs, AnimationsJoinAndLoopsHaveNoSeam) {
    // A loop of 3.3 seconds does not hold a whole number of bends of 0.9 seconds: 3.3 / 0.9 is
    // about 3.7. Repeated at exactly that pace, the row would jump at the seam.
    compile(R"(row crop #box repeat 6 step 70 0
        vehicle cart cart
        stream smoke #puff from cart 0 -90 by 0 -80 spread 20 5 count 4 life 0.7
        always
            bend crop 20 every 0.9
            pour smoke
        play arrive 2
            0-0.6 drive cart by 300
        loop idle 3.3
            roll cart 500
            spin cart.wheel 0.4
        play leave 2.5)");
    expect_same_look(pose("arrive", end), pose("idle", 0));
    expect_same_look(pose("idle", end), pose("idle", 0));
    expect_same_look(pose("idle", end), pose("leave", 0));
}

// A still part lets the screen around it stay as it was: one waiting for its turn must not creep, however little.
TEST_F(Rigs, APartWaitingForItsTurnStandsQuiteStillUntilItSetsOff) {
    compile(R"(part first #box
        part second #box at 50 0
        loop twinkle 2
            pulse first,second 1.14 times 1 stagger 1 for 0.6)");
    // The second part's turn begins after a stagger of 1 second, at frame 30, where it must still
    // be at rest. The axes are compared exactly, since even a tiny creep counts.
    const BoneMatrix resting = bone("second", "twinkle", 0);
    for (const double frame : {5.0, 15.0, 29.0, 30.0}) {
        EXPECT_EQ(bone("second", "twinkle", frame).x_axis, resting.x_axis) << frame;
    }
    // The pulse lasts 0.6 seconds, or 18 frames, so frame 39 is its middle, where the scale comes
    // near 1.14.
    EXPECT_GT(length(bone("second", "twinkle", 39).x_axis), 1.1);
    EXPECT_EQ(bone("first", "twinkle", 25).x_axis, bone("first", "twinkle", 59).x_axis) << "and after its turn";
}

TEST_F(Rigs, WheelsTurnAsFarAsTheVehicleTravelsEitherWay) {
    compile(R"(vehicle cart cart scale 0.5
        play out 1
            drive cart by 25
        play back 1
            0 flip cart for 0
            drive cart by -25)");
    // At half scale the wheel's radius is 25, just the distance driven, so it rolls through one
    // radian, about 57.3 degrees.
    const double one_radius = degrees(1);
    EXPECT_NEAR(angle("cart.wheel", "out", end), one_radius, 0.5);
    // The first radian stays and the second adds to it, about 114.6 degrees, and the mirror turns
    // that into 180 - 114.6 = 65.4.
    EXPECT_NEAR(angle("cart.wheel", "back", end), 180 - 2 * one_radius, 0.5) << "still forwards, seen in a mirror";
}

TEST_F(Rigs, WheelsStandStillWhileTheVehicleFliesOffItsShadow) {
    shop.write("vehicles/bee.svg", R"svg(<svg><rect x="-50" width="100" height="100"/>
        <ellipse id="shadow" cy="150" rx="60" ry="5"/><circle id="wheel" cy="100" r="50" pivot="0 100" wheel="50"/></svg>)svg");
    compile(R"(vehicle bee bee scale 0.5
        play hidden_shadow 1
            0-0.2 hide bee.shadow
            0.2-1 drive bee by 25
        play landed 1
            0-0.2 show bee.shadow
            0.2-1 drive bee by 25
        play shadow_left_below 1
            0-0.2 move bee by 0 -40
            0-0.2 move bee.shadow by 0 80
            0.2-1 drive bee by 25)");
    EXPECT_NEAR(angle("bee.wheel", "hidden_shadow", end), 0, 0.5);
    EXPECT_NEAR(angle("bee.wheel", "landed", end), degrees(1), 0.5);
    // The shadow's 80 is in the units of the halved bee and makes 40 on the screen, which cancels
    // the body's rise of 40. The shadow stays on the ground, and the wheel adds nothing to the
    // radian it had.
    EXPECT_NEAR(angle("bee.wheel", "shadow_left_below", end), degrees(1), 0.5) << "as it landed";
}

TEST_F(Rigs, ARowChangesJustAsTheToolPassesEvenUnderAMovingCamera) {
    compile(R"(row crop #box at 100 0 repeat 3 step 100 0
        part tool
        play first 1
            move tool to 250 ease linear
            move camera by 500
            become crop #ball when tool
        play second 1
            move tool to 400
            become crop #puff when tool)");
    // The tool goes 250 in 30 frames and passes the first crop, at 100, at frame 12, so frames 11
    // and 13 lie on either side of it.
    EXPECT_THAT(seen("first", 11), ElementsAre("box", "box", "box"));
    EXPECT_THAT(seen("first", 13), ElementsAre("ball", "box", "box"));
    // The tool had stopped at 250, short of the crop at 300. Going on to 400 it passes that one
    // alone, and the two behind it stay as they were.
    EXPECT_THAT(seen("second", end), ElementsAre("ball", "ball", "puff"));
    EXPECT_THAT(bone("crop.0", "second", 0).origin, IsAt(-400, 0));
    EXPECT_EQ(data.atlas.regions.size(), 3U) << "copies share their picture";
}

TEST_F(Rigs, ALoadLandsOnAMovingLorryRidesOnItAndIsLeftBehind) {
    compile(R"(part lorry #box
        part load #ball at -50 -50
        play loading 1
            move lorry by 100
            0-0.5 move load onto lorry 0 -10 arc 40
            0.5 attach load to lorry
            0.5 layer load behind lorry
        play delivering 2
            0-0.5 turn lorry to 90
            1 release load
            1-2 move lorry by 300)");
    EXPECT_THAT(bone("load", "loading", end).origin, IsAt(100, -10));
    // The turn carries the load from 10 above the lorry to 10 to its right, at 110. Released at 1
    // second, it is not taken along by the drive of 300.
    EXPECT_THAT(bone("load", "delivering", end).origin, IsAt(110, 0));
    EXPECT_NEAR(angle("load", "delivering", end), 90, 0.5);
    EXPECT_THAT(seen("delivering", 0), ElementsAre("ball", "box"));
}

TEST_F(Rigs, FilesKeepStepAndSkinsRecolour) {
    compile(R"(skin blue swap #f00=#00f
        file back
        part box #box
        file front
        part ball #ball on box at 5 0
        play action 3.5
            0-1 move box by 40)");
    // 3.5 seconds at 30 frames are 105, in the front file too, although the move is written for a
    // part of the back one.
    for (const auto* name : {"back", "front"}) EXPECT_EQ(shop.skeleton(name).find_animation("action")->frames, 105);

    data = shop.skeleton("front");
    EXPECT_THAT(seen("action", end), ElementsAre("ball"));
    EXPECT_THAT(bone("ball", "action", end).origin, IsAt(45, 0));

    data = shop.skeleton("back");
    // Naming the skin makes visible_parts give the region of the recoloured picture, whose middle
    // should be opaque blue instead of #f00.
    const Vec2 pixel =
        data.atlas.regions[visible_parts(data, pose("", 0), data.find_skin("blue")).at(0).region].area.centre();
    EXPECT_EQ(shop.picture("back.png").at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), 0xFF0000FF);
}

}  // namespace
}  // namespace corvantis
