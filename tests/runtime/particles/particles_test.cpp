/*
 * Steps particle systems and foam frame by frame and checks how many drops remain and where,
 * through pausing, loss of the owner, a full store and a floor.
 */
#include "runtime/particles/particles.h"

#include <gtest/gtest.h>

#include "runtime/particles/foam.h"

namespace corvantis {
namespace {

TEST(Particles, DropsWaitThroughAPauseAndGoWithTheirOwner) {
    Particles all;
    auto spray = all.create_system(-101);
    const auto behind = all.create_system(-98);
    // The system with the higher depth comes first.
    EXPECT_EQ(all.systems().front(), behind);
    spray->burst({.shortest_life = 5, .longest_life = 15}, {0, 0}, {100, 0}, 40);
    const auto run = [&](int frames) {
        while (frames-- > 0) all.step();
    };

    const auto parked = all.park();
    run(30);
    EXPECT_TRUE(all.systems().empty());
    all.restore(parked);
    // No drop lives under 5 or over 15 frames, so all 40 remain after 5 and none after 16; the 30
    // parked frames must not count.
    run(5);
    EXPECT_EQ(spray->size(), 40U);
    run(11);
    EXPECT_EQ(spray->size(), 0U);

    spray.reset();
    run(1);
    EXPECT_EQ(all.systems().size(), 1U);
}

TEST(Foam, IsCappedWipedInsideABoxAndNeverFallsThroughTheFloor) {
    Foam foam;
    // Every other bubble lands at x 300, so wiping that side removes exactly half.
    for (int i = 0; i < 60'000; ++i) foam.add({i % 2 == 0 ? 100.0 : 300.0, -1.0 * (i % 400)}, i % 6);
    EXPECT_EQ(foam.size(), Foam::capacity);
    foam.remove_inside({200, -500, 400, 0});
    EXPECT_EQ(foam.size(), Foam::capacity / 2);

    for (int frame = 0; frame < seconds(45); ++frame) {
        foam.step();
        foam.remove_inside({0, 490, 1000, 510});
        ASSERT_TRUE(std::ranges::none_of(foam.positions(), [](Vec2 bubble) { return bubble.y > 510; }));
    }
    EXPECT_EQ(foam.size(), 0U);
}

}  // namespace
}  // namespace corvantis
