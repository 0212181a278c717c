/*
 * Checks skeletal animation on a small cart, from loading its two texts to playing, posing and
 * placing it. cart_at puts a fresh cart at an exact frame, so a case compares geometry without
 * depending on earlier playback. The later tests step animations on with advance and check when
 * their end is reported. The loading tests damage the cart's texts one edit at a time and expect a
 * LoadError, never a crash.
 */
#include "runtime/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "cart.h"
#include "runtime/base/load_error.h"
#include "runtime/base/log.h"

namespace corvantis {
namespace {

using namespace testing;

std::string with(std::string_view text, std::string_view from, std::string_view to) {
    // Replaces the first match only. If the text lacks the wanted piece, find gives npos and
    // replace throws std::out_of_range, so an edit that no longer fits the cart's texts cannot
    // pass unnoticed.
    return std::string(text).replace(text.find(from), from.size(), to);
}

Skeleton cart_at(std::string_view animation, double frame) {
    Skeleton cart(cart_data());
    cart.play(animation);
    cart.set_frame(frame);
    return cart;
}

TEST(Skeleton, TimelinesCarryTheTipOfTheArm) {
    const struct {
        const char* animation;
        double frame;
        Vec2 tip;
    } cases[] = {
        {"still", 0, {150, 0}},      {"lift", 5, {135.36, -35.36}}, {"lift", 10, {100, -50}},
        {"eased", 3, {150, -12.92}}, {"eased", 6, {150, -50}},      {"jump", 5.9, {150, 0}},
        {"jump", 6, {200, 0}},       {"lean", 0, {100, -50}},       {"dip", 6, {135.36, 35.36}},
    };
    for (const auto& [animation, frame, tip] : cases) {
        // The expected tips are rounded to two decimals, hence the tolerance. Lift turns an arm of
        // length 50 about (100, 0): at frame 5 it stands at 45 degrees, so the tip is at 100 +
        // 35.36 and -35.36, as y grows downwards.
        EXPECT_LT(distance(cart_at(animation, frame).bone("tip", {})->position, tip), 0.02) << animation << frame;
    }
}

TEST(Skeleton, BonesBoundsAndTouchesFollowThePlacement) {
    const Skeleton cart = cart_at("still", 0);
    EXPECT_EQ(cart.data()->box, (Rect{-20, -20, 160, 5}));

    const Placement mirrored{{500, 300}, {-2, 2}};
    // The negative x scale swaps left and right: 500 - 2 * 160 = 180 and 500 + 2 * 20 = 540, while
    // y runs from 300 - 40 to 300 + 10.
    EXPECT_EQ(cart.bounds(mirrored), (Rect{180, 260, 540, 310}));
    EXPECT_TRUE(cart.contains({200, 305}, mirrored));
    // Taken back into the cart's own units this point is (75, -2.5), inside the overall box but on
    // neither part. A test against the bounds alone would wrongly accept it.
    EXPECT_FALSE(cart.contains({350, 295}, mirrored)) << "between the body and the load";

    const auto tip = cart.bone("tip", {{500, 300}, {1, 1}, 90});
    EXPECT_LT(distance(tip->position, {500, 150}), 0.001);
    EXPECT_NEAR(tip->angle, 90, 0.001);
    EXPECT_FALSE(cart.bone("wheel-1", {}));
}

TEST(Skeleton, SkinsFallBackOnTheDefaultAndCutMarginsKeepTheirPlace) {
    Skeleton cart = cart_at("still", 0);
    cart.set_skin("tall");
    EXPECT_EQ(cart.bounds({}), (Rect{-20, -80, 160, 5}));

    // Trimming removes 20 pixels at the left and, with the offset counted from the bottom, 40 - 10
    // - 10 = 20 at the top. The picture is drawn at half size, so both edges move in by 10 units,
    // from -20 to -10.
    const auto cut = with(cart_atlas, "size: 80, 40", "size: 40, 10\n  orig: 80, 40\n  offset: 20, 10");
    EXPECT_EQ(parse_skeleton("cart.json", cart_json, cut).box, (Rect{-10, -10, 160, 5}));
}

TEST(Skeleton, AnimationsFadeSwapAndReorderSlots) {
    const auto data = cart_data();
    const auto slots_at = [&](double frame) {
        std::vector<int> slots;
        // The parts come in drawing order, so the list of slots shows both which are visible and
        // which lies on top.
        for (const auto& part : visible_parts(*data, pose_at(*data, data->find_animation("lift"), frame))) {
            slots.push_back(part.slot);
        }
        return slots;
    };
    EXPECT_THAT(slots_at(2), ElementsAre(0, 1));
    EXPECT_THAT(slots_at(3), ElementsAre(1, 0));
    EXPECT_THAT(slots_at(6), ElementsAre(0, 1));
    EXPECT_THAT(slots_at(10), ElementsAre(0)) << "the load has faded";
    EXPECT_EQ(cart_at("lift", 4).attachment("load"), "hay");
    EXPECT_EQ(cart_at("lift", 5).attachment("load"), "crate");
    EXPECT_EQ(cart_at("lift", 5).slot_colour("load"), make_colour(255, 128, 128));
}

TEST(Skeleton, WhatTheGameSetsOutlastsAnimations) {
    // The overrides are made before play, which must not reset them, and frame 8 lies past the
    // point where lift changes the load's attachment and colour.
    Skeleton cart = cart_at("still", 0);
    cart.set_slot_colour("load", colours::green);
    cart.set_attachment("load", "hay");
    cart.set_attachment("body", "");
    cart.hide_slot("cargo_1");
    cart.play("lift");
    cart.advance(8);
    EXPECT_EQ(cart.slot_colour("load"), colours::green);
    EXPECT_EQ(cart.slot_alpha("load"), 1);
    EXPECT_EQ(cart.attachment("load"), "hay");
    EXPECT_FALSE(cart.contains({0, -10}, {}));
}

TEST(Skeleton, ATurnedSlotTurnsAboutItsOwnMiddle) {
    Skeleton cart = cart_at("still", 0);
    cart.set_attachment("body", "");
    const Rect flat = cart.bounds({});
    const struct {
        double turn;
        double angle;
        Vec2 size;
    } cases[] = {
        {90, 0, {flat.height(), flat.width()}}, {-30, 30, flat.size()},  // the second stays upright as the cart tilts
    };
    for (const auto& [turn, angle, size] : cases) {
        cart.set_slot_turn("load", turn);
        const Placement tilted{{}, {1, 1}, angle};
        const Rect turned = cart.bounds(tilted);
        // A turn about the slot's own middle leaves that middle where the placement alone would
        // put it. A turn about any other point would shift it.
        const auto middle = [](const Rect& box) { return box.top_left() + box.size() / 2; };
        EXPECT_LT(distance(turned.size(), size), 0.001) << turn;
        EXPECT_LT(distance(middle(turned), tilted.to_room(middle(flat))), 0.001) << turn;
    }
}

TEST(Skeleton, WrapsInBothDirections) {
    Skeleton cart = cart_at("lift", 0);
    // Lift is 10 frames long, so only steps 100 and 200 report an end. A hundred additions of 0.1
    // fall just short of 10, so the wrap has to allow for rounding.
    for (int frame = 1; frame <= 200; ++frame) ASSERT_EQ(cart.advance(0.1), frame % 100 == 0) << frame;
    EXPECT_FALSE(cart.advance(0));
    EXPECT_TRUE(cart.advance(-1));
    EXPECT_NEAR(cart.frame(), 9, tolerance);
    // Going from 9 back to exactly 0 is not yet a wrap. The 25 that follow pass the end twice, yet
    // give a single true and leave frame 5.
    EXPECT_FALSE(cart.advance(-9));
    EXPECT_TRUE(cart.advance(25));
    EXPECT_NEAR(cart.frame(), 5, tolerance);

    cart.play("still");
    EXPECT_TRUE(cart.advance(1));
    EXPECT_EQ(cart.frame(), 0);
}

TEST(Skeleton, AnAnimationThatIsNotThereEndsAtOnce) {
    // Discards what earlier tests reported, so that the list at the end holds this test's entries
    // alone.
    take_missing();
    for (Skeleton skeleton : {Skeleton(cart_data()), Skeleton()}) {
        EXPECT_FALSE(skeleton.advance(1));
        skeleton.play("fly");
        EXPECT_TRUE(skeleton.advance(1));
        EXPECT_TRUE(skeleton.playing("fly"));
    }
    // Both skeletons were asked for the animation, but the one without data reports nothing.
    EXPECT_THAT(take_missing(), ElementsAre(HasSubstr("farm/cart.json: animation fly")));
}

TEST(SkeletonFile, IsRefusedWithItsNameAndTheReason) {
    const auto json = [](auto from, auto to) { return std::pair(with(cart_json, from, to), std::string(cart_atlas)); };
    const auto atlas = [](auto from, auto to) { return std::pair(std::string(cart_json), with(cart_atlas, from, to)); };
    // Each case pairs one damaged text with the intact other one. The value of 100,000 nested
    // brackets must be refused like any other wrong type, without exhausting the stack.
    const std::pair<std::pair<std::string, std::string>, const char*> cases[] = {
        {json(R"("y": 10)", R"("type": "mesh")"), "mesh attachments"},
        {json(R"("skins")", R"("ik": [{}], "skins")"), "ik constraints"},
        {json(R"("drawOrder")", R"("deform")"), "deform timelines"},
        {json("3.8.99", "4.1.0"), "version 4.1.0"},
        {json(R"("parent": "root")", R"("parent": "arm")"), "unknown bone \"arm\""},
        {json(R"("offset": 1)", R"("offset": 2)"), "draw order"},
        {json(R"("offset": 1})", R"("offset": 1}, {"slot": "body"})"), "draw order"},
        {json(R"("time": 0.2})", R"("time": 0.05})"), "out of order"},
        {json(R"("x": 100)", R"("x": 1e300)"), "out of range"},
        {json(R"("x": 100)", R"("x": )" + std::string(100'000, '[') + std::string(100'000, ']')), "number"},
        {json("ff000000", "red"), "bad colour"},
        {atlas("hay", "straw"), "unknown atlas region \"hay\""},
        {atlas("80, 40", "80, -4"), "bad number"},
    };
    for (const auto& [texts, reason] : cases) {
        const auto parse = [&texts = texts] { parse_skeleton("cart.json", texts.first, texts.second); };
        // The prefix stops at the dot because the message may name either the skeleton or its
        // atlas.
        EXPECT_THAT(parse, ThrowsMessage<LoadError>(AllOf(StartsWith("cart."), HasSubstr(reason))));
    }
}

TEST(SkeletonFile, CutShortAnywhereIsRefusedOrStillUsable) {
    for (std::size_t size = 0; size < cart_json.size(); ++size) {
        // A shortened JSON text lacks its closing brace, so it has to fail at every length.
        EXPECT_THROW(parse_skeleton("cart.json", cart_json.substr(0, size), cart_atlas), LoadError);
    }
    for (std::size_t size = 0; size < cart_atlas.size(); ++size) {
        // An atlas cut between entries may still be complete enough to load. Then the box must not
        // be empty, and an exception other than LoadError fails the test.
        try {
            EXPECT_FALSE(parse_skeleton("cart.json", cart_json, cart_atlas.substr(0, size)).box.empty());
        } catch (const LoadError&) {
        }
    }
}

}  // namespace
}  // namespace corvantis
