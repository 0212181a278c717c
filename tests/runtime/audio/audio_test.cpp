/*
 * Tests voices, priorities, pausing and error reports on a silent output advanced by step(), and
 * the real mix through SDL's disk driver. The fixture writes a short hum to a temporary folder,
 * and each test then calls open() with the output it needs before playing anything.
 */
#include "runtime/audio/audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "audio/ogg_writer.h"
#include "runtime/base/log.h"
#include "runtime/base/numbers.h"
#include "runtime/base/temp_dir.h"
#include "runtime/files/files.h"

namespace corvantis {
namespace {

using testing::ElementsAre;

constexpr SoundId hum = 1;
constexpr int hum_frames = 6;
constexpr float hum_level = 0.5;

std::string hum_file() {
    Samples samples{.rate = 22050};
    // With 30 frames a second this gives 22050 * 6 / 30 = 4410 samples, or 0.2 seconds.
    // Multiplying first keeps the integer division from losing samples.
    for (int index = 0; index < samples.rate * hum_frames / frame_rate; ++index) {
        samples.values.push_back(hum_level * std::sin(static_cast<float>(index) / 8));
    }
    return encode_ogg(samples, 0.5);
}

struct AudioTest : testing::Test {
    AudioTest() { write_file(root.path() / "hum.ogg", hum_file()); }

    void open(Audio::Output output) {
        sound.emplace(output);
        sound->add_asset(hum, "hum", "hum.ogg");
    }
    void step(int frames) {
        while (frames-- > 0) sound->step();
    }

    // Members are destroyed in reverse order, so the sound closes before its folders disappear.
    TempDir root;
    Files folders{root.path() / "data", root.path()};
    std::optional<Audio> sound;
};

TEST_F(AudioTest, SoundsRunOnTheFrameClock) {
    open(Audio::Output::silent);
    const Voice phrase = sound->play_stream("hum.ogg");
    const Voice loop = sound->play(hum, true);
    // The fade to 0 takes 200 ms, so three frames, or 100 ms, leave the gain at 0.5.
    loop.set_gain(0, 200);
    step(3);
    EXPECT_DOUBLE_EQ(phrase.position(), 0.1);
    EXPECT_DOUBLE_EQ(loop.gain(), 0.5);

    sound->pause_all();
    // A sound started after pause_all still runs to its end, while the earlier phrase stays at
    // 0.1.
    const Voice click = sound->play(hum);
    step(hum_frames);
    EXPECT_FALSE(click.is_playing());
    EXPECT_DOUBLE_EQ(phrase.position(), 0.1);
    EXPECT_TRUE(sound->is_paused(hum));

    sound->resume_all();
    // Three frames before the pause and two now make five of the hum's six, so the phrase ends on
    // the next step.
    step(2);
    EXPECT_TRUE(phrase.is_playing());
    step(1);
    EXPECT_FALSE(phrase.is_playing());
    EXPECT_EQ(phrase.position(), 0);
    EXPECT_TRUE(loop.is_playing());
    EXPECT_THAT(sound->take_started(), ElementsAre("hum.ogg", "hum", "hum"));
}

TEST_F(AudioTest, TheLowestPriorityGivesWayWhenAllVoicesAreBusy) {
    open(Audio::Output::silent);
    const Voice engine = sound->play(hum, true, 5);
    const Voice weak = sound->play(hum, false, 5);
    // Counting starts at 2 because engine and weak already hold two voices. Both have priority 5,
    // yet the one-shot gives way and the loop stays.
    for (std::size_t count = 2; count < Audio::most_voices; ++count) sound->play(hum);

    EXPECT_FALSE(sound->play(hum, false, 1));
    EXPECT_TRUE(sound->play(hum));
    EXPECT_FALSE(weak.is_playing());
    EXPECT_TRUE(engine.is_playing());
}

TEST_F(AudioTest, MissingAndDamagedFilesAreReportedAndPlayNothing) {
    open(Audio::Output::silent);
    write_file(root.path() / "cut.ogg", hum_file().substr(0, 300));
    write_file(root.path() / "junk.ogg", "OggS" + std::string(5000, '\xFF'));
    // Clears earlier reports, so the check below sees just these three paths.
    take_missing();
    for (const char* path : {"absent.ogg", "cut.ogg", "junk.ogg"}) EXPECT_FALSE(sound->play_stream(path));
    EXPECT_THAT(take_missing(), ElementsAre("absent.ogg", "cut.ogg", "junk.ogg"));
}

TEST_F(AudioTest, TheDeviceHearsALoopAtItsGainBeyondItsEnd) {
    const auto recording = root.path() / "heard.raw";
    // SDL reads these variables when the device is opened, so they must be set before open().
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    open(Audio::Output::device);
    unsetenv("SDL_AUDIODRIVER");
    sound->set_gain(hum, 0.5);
    sound->play(hum, true);
    step(1);

    constexpr std::size_t second = 44100 * 2 * sizeof(std::int16_t);
    // Two more seconds must be recorded, and the last of them is examined. The hum lasts 0.2
    // seconds, so sound there proves that it loops.
    const auto enough = std::filesystem::file_size(recording) + 2 * second;
    while (std::filesystem::file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    sound.reset();

    std::vector<std::int16_t> heard(second / sizeof(std::int16_t));
    std::memcpy(heard.data(), read_file(recording)->data() + enough - second, second);
    // The expected peak is 0.5 * 0.5 = 0.25, and the tolerance leaves room for lossy encoding.
    EXPECT_NEAR(std::ranges::max(heard) / 32768.0, hum_level / 2, 0.06);
}

}  // namespace
}  // namespace corvantis
