/*
 * Feeds small recipes and tunes with one mistake each through the real compiler steps and checks
 * that the SourceError names the place. A last test plans the sounds of a made-up scene, makes one
 * of them and measures the result.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "audio/samples.h"
#include "runtime/base/temp_dir.h"
#include "sounds/midi.h"
#include "sounds/mixer.h"
#include "sounds/sound_jobs.h"

namespace corvantis {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SoundRecipe, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"a 1: moo", "a.sfx:2: no recipe for \"moo\""},
        {"a 1: b\nb 1: a", "made of itself"},
        {"a 1: hum gian -3", "a.sfx:2: unknown option \"gian\""},
        {"a 1: hum at soon", "a.sfx:2: \"soon\" is no number"},
        {"hum 2: synth sine 300", "a.sfx:2: hum already has a recipe"},
        {"a 1: hum at 60% to 40%", "a.sfx:2: hum ends before it starts"},
        {"a 1: hum | no_such_effect", "a.sfx:2: sox failed"},
    };
    for (const auto& mistake : mistakes) {
        const auto compile = [&] {
            RecipeBook book;
            book.read("a.sfx", cat("hum 1 loop: synth sine 200\n", mistake.first));
            // Some mistakes show when the text is read, others only when references are followed
            // or the sound is mixed, so all the steps run inside one call.
            book.full_text(*book.find("a"));
            Mixer mixer{book};
            mixer.mix(*mixer.recipes().find("a"), 1);
        };
        EXPECT_THAT(compile, ThrowsMessage<SourceError>(HasSubstr(mistake.second)));
    }
}

TEST(Tune, AMistakeIsReportedAtItsLine) {
    const auto play = [] {
        // The stray brackets stand in the seventh line, counting the five header lines and one
        // good line of notes.
        play_tune("X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nCDEF GABc|\nCD]]EF GABc|\n", "sounds/a.abc");
    };
    EXPECT_THAT(play, ThrowsMessage<SourceError>(HasSubstr("content/sounds/a.abc:7: Error in line-char 7-2")));
}

TEST(SoundRecipe, ASceneSoundAndItsCuesFollowTheLengthOfTheAction) {
    const TempDir content;
    const TempDir out;
    write_bytes(content.path() / "sounds/sound_catalogue.inc", "");
    write_bytes(content.path() / "sounds/a.sfx", "scene h1 field\nout: synth sine 300 at 50%\n");
    // The expected values follow from action_3: it lasts 6 seconds, so the sound does too, and a
    // cue at 50% starts at 3.
    write_bytes(content.path() / "field/scene.rig",
                "play action_1 3\nloop idle_1 2\nplay action_2 4\nplay action_3 6\n");
    const Sources sources{content.path()};
    Plan plan{sources};
    plan_sounds(plan);

    // Dereferenced without a check, so the plan must contain a job of exactly this name.
    const Job& job = *std::ranges::find(plan.jobs, "sounds/h1_action_out.ogg", &Job::name);
    job.make(out.path());

    const Samples sound = read_audio(out.path() / job.name, 44100);
    // The first value above 0.02 is taken as the start of the cue; dividing its index by the rate
    // gives seconds.
    const auto cue = std::ranges::find_if(sound.values, [](float value) { return value > 0.02F; });
    EXPECT_NEAR(sound.seconds(), 6, 0.001);
    EXPECT_NEAR(static_cast<double>(cue - sound.values.begin()) / sound.rate, 3, 0.02);
}

}  // namespace
}  // namespace corvantis
