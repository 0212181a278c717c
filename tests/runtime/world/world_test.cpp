/*
 * Drives a real Runtime frame by frame through three small rooms and checks what instances
 * experience. Each Probe writes its events into a shared journal and can react to them, so a test
 * sets up instances, steps some frames and compares the journal. The fixture enters the first room
 * and clears the journal before a test begins. Input, overlays, suspension and room changes all go
 * through the same frame loop, and a last test checks the random numbers on their own.
 */
#include <gmock/gmock.h>

#include "runtime/base/random.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/input.h"
#include "runtime/device/overlay.h"
#include "runtime/graphics/image.h"
#include "runtime/runtime.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "runtime/world/room_definition.h"

namespace corvantis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the fixtures and is shared by all tests, so the constructor of Worlds has to empty it.
std::vector<std::string> journal;

// A second base that is not an Instance. Queries by this type must find the probes and adjust the
// pointer to this part of the object.
class Noisy {
public:
    virtual ~Noisy() = default;
    int noise = 7;
};

// Writes its events into the journal, and runs the test's reaction to each.
class Probe : public Instance, public Noisy {
public:
    using Reaction = std::function<void(Probe&, std::string_view event)>;

    explicit Probe(std::string name, Reaction reaction = {}) : name(std::move(name)), reaction(std::move(reaction)) {}

    const std::string name;

private:
    void note(std::string_view event) {
        // The entry comes before the reaction, so a reaction can already count the event it is
        // handling.
        journal.push_back(cat(name, " ", event));
        if (reaction) reaction(*this, event);
    }

    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_room_start() override { note("room start"); }
    void on_room_end() override { note("room end"); }
    void on_animation_end() override { note("animation end"); }
    void on_async(const AsyncEvent&) override { note("async"); }
    void on_begin_step() override { note("begin step"); }
    void on_alarm(int) override { note("alarm"); }
    void on_key_press(Key) override { note("key"); }
    void on_step() override { note("step"); }
    void on_path_end() override { note("path end"); }
    void on_end_step() override { note("end step"); }
    void on_draw() override { note("draw"); }
    void on_draw_gui() override { note("gui"); }

    // Runs as a member of the probe it may destroy, so the probe has to stay in memory until the
    // call returns.
    Reaction reaction;
};

enum TestRoom { field, barn, yard };

class Worlds : public testing::Test {
protected:
    Worlds() {
        go(field);
        journal.clear();
    }

    void step(int frames = 1) {
        while (frames-- > 0) runtime.run_frame();
    }

    void go(TestRoom room) {
        // The change takes place during a frame, so without the step the old room would still be
        // current.
        room_goto(room);
        step();
    }

    static std::vector<std::string> only(std::string_view event) {
        std::vector<std::string> lines = journal;
        // Compares all that follows the first space, which keeps two-word events such as "room
        // end" whole. It works only for probes whose names contain no space.
        std::erase_if(lines, [&](const std::string& line) { return line.substr(line.find(' ') + 1) != event; });
        return lines;
    }

    // Declared before the runtime, which is given its path and must be gone before the folder is
    // removed.
    TempDir folder;
    Runtime runtime{{.data_dir = folder.path(), .content_dir = folder.path(), .seed = 1}};
    // The yard's function places a probe on entry. The shared function sets a camera 1000 wide,
    // which is why a finger at 0.25 of the screen reads as 250.
    World rooms{{{field, "field"}, {barn, "barn"}, {yard, "yard", [] { create<Probe>({}, "placed"); }}}, [] {
                    camera() = {0, 0, 1000, 500};
                }};
};

TEST_F(Worlds, AFrameRunsItsPhasesInOrder) {
    const auto probe = create<Probe>({}, "a");
    probe->set_sprite(Sprite::from_image(Image::filled(4, 4)));
    probe->set_alarm(0, 1);
    // The target is 5 away, as 3, 4 and 5 form a right triangle, so the path ends within the
    // single frame.
    probe->move_to({3, 4}, 5);
    post_async(AsyncEvent{"answer"});
    runtime.press_key(Key::back);
    runtime.press_key(character_key('J'));  // a phone has no such key
    step();

    EXPECT_THAT(journal, ElementsAre("a create", "a animation end", "a async", "a begin step", "a alarm", "a key",
                                     "a step", "a path end", "a end step", "a draw", "a gui"));
}

TEST_F(Worlds, DrawsByFallingDepthWithTiesInCreationOrder) {
    for (const auto& [name, depth] : {std::pair{"front", -0.5}, {"first", 2}, {"second", 2}, {"back", 9}}) {
        create_at_depth<Probe>({}, depth, name);
    }
    create<Probe>({}, "hidden")->visible = false;
    step();

    EXPECT_THAT(only("draw"), ElementsAre("back draw", "first draw", "second draw", "front draw"));
}

TEST_F(Worlds, AnAlarmFiresThatManyFramesLaterWhereverItWasSet) {
    create<Probe>({}, "a", [](Probe& self, std::string_view event) {
        // Begin step comes before the alarms of the same frame. If that frame counted, the alarm
        // would fire in the second frame instead of the third.
        if (event == "begin step" && only("begin step").size() == 1) self.set_alarm(3, 2);
    });
    step(2);
    EXPECT_THAT(only("alarm"), IsEmpty());
    step(5);
    EXPECT_THAT(only("alarm"), ElementsAre("a alarm"));
}

TEST_F(Worlds, AHandlerRunsOnAfterDestroyingItsOwnInstance) {
    for (const std::string_view fatal : {"create", "step", "draw"}) {
        journal.clear();
        // The name is too long for a string's inline buffer, so reading it also reaches memory
        // that a destroyed probe would have released.
        std::string name_afterwards;
        const auto probe =
            create<Probe>({}, "a name too long to be kept inline", [&](Probe& self, std::string_view event) {
                // Reacting to "destroy" as well calls destroy again while the first call is still
                // running, which must do no harm.
                if (event != fatal && event != "destroy") return;
                self.destroy();
                EXPECT_FALSE(exists<Probe>());
                name_afterwards = self.name;
            });
        step(2);

        EXPECT_EQ(name_afterwards, "a name too long to be kept inline");
        // Nothing may follow the destroy event, although a second frame has run.
        EXPECT_TRUE(journal.back().ends_with("destroy")) << fatal;
        EXPECT_FALSE(probe);
        EXPECT_THROW(probe->destroy(), std::logic_error);
    }
}

TEST_F(Worlds, AWalkSkipsTheDestroyedAndTheNew) {
    create<Probe>({0, 0}, "a");
    const auto b = create<Probe>({10, 0}, "b");
    const auto c = create<Probe>({20, 0}, "c");

    std::string visited;
    for (Probe& probe : each<Probe>()) {
        visited += probe.name;
        destroy(b);
        // A hundred additions are likely to make a growing list reallocate during the walk. The
        // walk must survive that and still visit none of the new probes.
        for (int more = 0; more < 100; ++more) create<Probe>({500, 500}, "new");
    }
    EXPECT_EQ(visited, "ac");
    // With b gone, c is 8 away and a is 12. Had b still counted, it would win at 2.
    EXPECT_EQ(nearest<Noisy>({12, 0}), c);
    EXPECT_EQ(first<Noisy>()->noise, 7);
}

TEST_F(Worlds, ARoomsInstancesVanishWithoutTheirDestroyEvent) {
    const auto local = create<Probe>({}, "local");
    create<Probe>({}, "lasting")->persistent = true;
    // The next request replaces this one before a frame has run, so the barn is never entered and
    // each probe sees one room end.
    room_goto(barn);
    go(yard);

    EXPECT_FALSE(local);
    EXPECT_THAT(only("destroy"), IsEmpty());
    EXPECT_THAT(only("room end"), ElementsAre("local room end", "lasting room end"));
    EXPECT_THAT(only("room start"), ElementsAre("lasting room start", "placed room start"));
}

TEST_F(Worlds, AParkedRoomStandsStillAndComesBackWhole) {
    go(yard);
    const auto placed = first<Probe>();
    create<Probe>({}, "lasting")->persistent = true;
    // The frame that leaves the yard still counts this down to 2. The frames spent in the barn
    // must not touch it.
    placed->set_alarm(0, 3);
    camera() = camera().moved({4000, 0});
    world().room_persistent = true;
    go(barn);

    journal.clear();
    step(10);
    // The handle reads as empty while its room is parked and finds the same instance again on
    // return.
    EXPECT_FALSE(placed);
    EXPECT_EQ(count<Probe>(), 1);
    EXPECT_EQ(camera().left, 0);

    go(yard);
    EXPECT_THAT(only("create"), IsEmpty());
    EXPECT_THAT(only("room start"), ElementsAre("placed room start", "lasting room start"));
    EXPECT_EQ(placed->alarm_left(0), 2);
    EXPECT_EQ(camera().left, 4000);
}

TEST_F(Worlds, APathsSpeedFollowsItsPointsFactors) {
    const auto probe = create<Probe>({}, "a");
    // The repeated first point makes a segment of no length. The other numbers are percentages of
    // the speed, blended by distance: at x = 10 the factor is 14, which leads to 24, and there
    // 19.6 leads to 43.6.
    probe->follow_path({{{0, 0}, 10}, {{0, 0}, 10}, {{100, 0}, 50}, {{100, 100}, 50}}, 100);

    std::vector<double> xs;
    while (probe->position.y == 0) {
        step();
        xs.push_back(std::round(probe->position.x));
    }
    EXPECT_THAT(xs, ElementsAre(10, 24, 44, 71, 100));
    step(5);
    EXPECT_EQ(probe->position, (Vec2{100, 100}));
    EXPECT_EQ(only("path end").size(), 1U);
}

TEST_F(Worlds, AShapeFollowsScaleAndAngleAndGoesWithItsSprite) {
    Image corner = Image::filled(20, 20);
    // Only two pixels are opaque, so the box covers 10 by 20 pixels. Scaled by 2 and turned by 90
    // degrees it reaches 40 to the right and 20 up from (100, 100).
    corner.at(0, 0) = corner.at(9, 19) = {0, 0, 0, 255};
    const auto probe = create<Probe>({100, 100}, "a");
    probe->set_sprite(Sprite::from_image(corner));
    probe->set_scale(2);
    probe->angle = 90;

    EXPECT_NEAR(probe->box().right, 140, 0.01);
    EXPECT_NEAR(probe->box().top, 80, 0.01);
    // This point falls on pixel (9, 19). The next one falls on (5, 10), which is inside the box
    // but transparent.
    EXPECT_TRUE(probe->shape_contains({139, 81}));
    EXPECT_FALSE(probe->shape_contains({120, 90}));

    probe->sprite().free();
    step();
    EXPECT_TRUE(probe->box().empty());
}

TEST_F(Worlds, TapsShorterThanAFrameAllCount) {
    for (const double x : {0.25, 0.5}) {
        runtime.press(2, {x, 0.5});
        input().release(2);
    }
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        // Four changes were queued before this loop, and each frame hands out one. Merging them
        // would lose both taps.
        step();
        const auto& finger = input().finger(2);
        seen.push_back(cat(finger.pressed ? "down " : "", finger.released ? "up " : "", finger_position(2).x));
    }
    EXPECT_THAT(seen, ElementsAre("down 250", "up 250", "down 500", "up 500", "500"));
}

TEST_F(Worlds, OneFrameReportsTheSuspensionAndThenTheGameSleeps) {
    int reported = 0;
    create<Probe>({}, "a",
                  [&](Probe&, std::string_view event) { reported += event == "step" && device().suspended(); });
    runtime.press(0, {});
    step();

    runtime.suspend();
    step(10);
    // Of the ten frames only the first ran a step, the one in which the probe could see the
    // suspension. It also let go of the finger.
    EXPECT_EQ(only("step").size(), 2U);
    EXPECT_FALSE(input().finger(0).held);

    runtime.resume();
    step();
    EXPECT_EQ(only("step").size(), 3U);
    EXPECT_EQ(reported, 1);
}

TEST_F(Worlds, TheGameStandsStillUnderAFullScreenOverlay) {
    struct Advert : Overlay {
        void draw_overlay() override {}
        bool holds_game() const override { return true; }
    };
    create<Probe>({}, "a");
    {
        // The overlay takes effect by existing, so the end of this block is what lets the game run
        // again.
        const Advert advert;
        runtime.press(0, {});
        step(5);
    }
    EXPECT_THAT(journal, ElementsAre("a create"));
    step();
    EXPECT_FALSE(input().finger(0).held);
}

TEST(Randomness, ASeedMeansTheSameEverywhereEvenAcrossReseeding) {
    // A fixed expected value shows any change in the generator, which comparing two runs with each
    // other would miss.
    EXPECT_EQ(Random{1}.next(), 0x910A2DEC89025CC1U);

    const auto run = [] {
        const GameRandom random{5};
        const int before = random_int(0, 1000000);
        // The new seed must itself follow from the old one. Otherwise the two runs would differ in
        // their second number.
        randomize();
        return std::pair{before, random_int(0, 1000000)};
    };
    const auto first_run = run();
    EXPECT_EQ(first_run, run());
    EXPECT_NE(first_run.first, first_run.second);
}

}  // namespace
}  // namespace corvantis
