/*
 * Checks which target gets a touch and what it hears. Targets write the name of each event into a
 * string, so a comparison covers the events, their number and their order together. The fixture
 * places two overlapping targets in an empty room, and the last test does without them and presses
 * real buttons.
 */
#include "harness/test_game.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {
namespace {

class Target : public mtObj, public BackKeyListener {
public:
    std::string heard;

private:
    void on_create() override { set_mask(Rect::around({}, {100, 100})); }
    void on_press() override { heard += "press "; }
    void on_click() override { heard += "click "; }
    void on_release() override { heard += "release "; }
    void on_global_press() override { heard += "anywhere "; }
    void on_back_key() override { heard += "back "; }
};

class Touch : public testing::Test {
protected:
    TestGame game{at_stage(0, 0, rm_pause)};  // an empty room
    // Masks are 100 wide, so this one covers x from 50 to 150 and the next from 110 to 210: 130
    // lies on both, 60 on this one alone and 200 on the other alone. The smaller depth is in
    // front.
    Ref<Target> behind = create_at_depth<Target>({100, 100}, -5);
    Ref<Target> in_front = create_at_depth<Target>({160, 100}, -6);
};

TEST_F(Touch, TheFrontMostTargetWinsAndFollowsItsFinger) {
    game.tap(Vec2{130, 100});
    // The finger lifts far outside the mask, so the target that was pressed still hears the
    // release but no click.
    game.drag(Vec2{130, 100}, Vec2{600, 300});
    game.hit_key(Key::back);

    EXPECT_EQ(in_front->heard, "press click release press release back ");
    EXPECT_EQ(in_front->mt_mouse, (Vec2{600, 300}));
    EXPECT_EQ(behind->heard, "");
}

TEST_F(Touch, OnlyOnePressIsDeliveredInAFrame) {
    // Both presses fall into the same frame and the later one wins. The first is dropped and not
    // kept for the next frame, as the empty string below shows.
    game.finger_down({60, 100}, 0);
    game.tap(Vec2{200, 100}, 1);
    game.finger_up(0);
    game.step();

    EXPECT_EQ(in_front->heard, "press click release ");
    EXPECT_EQ(behind->heard, "");
}

TEST_F(Touch, ASecondFingerTakesATargetOver) {
    for (const int finger : {0, 1}) {
        game.finger_down({200, 100}, finger);
        game.step();
    }
    // The target now belongs to finger 1, so lifting finger 0 brings no release.
    game.finger_up(0);
    game.step();
    EXPECT_EQ(in_front->heard, "press press ");
}

TEST_F(Touch, ADisabledTargetHearsNothingAndAGlobalOneEverything) {
    in_front->mt_enable = false;
    behind->mt_global = true;
    game.tap(Vec2{200, 100}, 3);

    EXPECT_EQ(in_front->heard, "");
    // The tap lies outside this target's mask, so it hears neither press nor click.
    EXPECT_EQ(behind->heard, "anywhere release ");
}

TEST_F(Touch, AButtonPulsesForNineStepsWithTheOthersLocked) {
    struct Button : obj_btn {
        void on_create() override { set_mask(Rect::around({}, {100, 100})); }
        void on_action() override { ++actions; }
        int actions = 0;
    };
    const auto pressed = create<Button>({400, 400});
    const auto other = create<Button>({600, 400});

    game.tap(pressed);
    game.tap(other);
    EXPECT_NEAR(pressed->scale.x, 0.95, 0.001);
    game.tap(pressed);
    // The three taps have used up six of the nine steps, and the action comes at the end of the
    // pulse.
    EXPECT_EQ(game.run_until([&] { return pressed->actions > 0; }), 3);

    // Long enough to show that the taps made during the lock were dropped and not put off.
    game.step(20);
    EXPECT_EQ(pressed->actions, 1);
    EXPECT_EQ(other->actions, 0);
    game.push(other);
    EXPECT_EQ(other->actions, 1);
}

}  // namespace
}  // namespace corvantis
