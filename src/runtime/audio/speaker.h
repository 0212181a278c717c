#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace corvantis {

// The sound device. Every sound is decoded bit by bit on the device's own thread, so that starting even a long tune
// costs the frame loop neither time nor memory.
class Speaker {
public:
    // Empty, after a log line, when there is no device.
    static std::unique_ptr<Speaker> open();
    Speaker();
    ~Speaker();

    // The sound is heard from its first adjust(), so one that is stopped or turned down in its first frame never pops.
    void prepare(int voice, const std::filesystem::path& file, bool loop);
    void adjust(int voice, double gain, bool paused);
    void stop(int voice);
    void free_finished();
    void set_suspended(bool suspended);

private:
    class Track;
    int channel_of(int voice) const;
    void free_channel(int channel);

    std::vector<std::uint8_t> silence;
    Mix_Chunk* carrier = nullptr;  // loops on every busy channel, and its track writes over it
    std::vector<std::unique_ptr<Track>> channels;
};

}  // namespace corvantis
