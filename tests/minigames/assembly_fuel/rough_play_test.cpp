/*
 * Plays the two rooms roughly from eight seeds each, then lets go and plays on; a run passes when
 * the room gives way to one other than pause within 180 seconds.
 */
#include "harness/test_game.h"
#include "playtest/child.h"

namespace corvantis {
namespace {

// Five fingers, the back key and suspensions, and then a child who waits for every hint.
TEST(RoughPlay, NeverLeavesAssemblyOrFuelWithoutAHintOrAnEnd) {
    const auto stages = all_stages();
    for (int seed = 0; seed < 8; ++seed) {
        for (const Room played : {rm_puzzle, rm_gas}) {
            SCOPED_TRACE(cat("seed ", seed, ", room ", static_cast<int>(played)));
            const auto [house, stage] = stages[seed * 7 % stages.size()];
            // The lowest bit of the seed picks the tutorials and the next one the sound, so seeds
            // 0 to 3 cover all four pairings and 4 to 7 repeat them.
            const bool tutored = seed % 2 == 1;
            TestGame game{at_stage(house, stage, played), with_seed(seed), with_setting("sound", seed / 2 % 2),
                          with_setting("tutor_puzzle", tutored), with_setting("tutor_gas", tutored)};
            const auto left = [played] { return room() != played && room() != rm_pause; };

            Child child{game, Style::idle, static_cast<std::uint64_t>(seed)};
            for (int frame = 0; frame < 100 + seed * 97 % 800 && !left(); ++frame) child.fidget();
            child.let_go_and_play_on();
            EXPECT_TRUE(child.play_until(left, seconds(180)));
        }
    }
}

}  // namespace
}  // namespace corvantis
