#pragma once

#include <optional>

#include "platform/providers/theora_reader.h"
#include "platform/video_player.h"
#include "runtime/audio/audio.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// Plays Ogg Theora with Vorbis sound, on the frame clock.
class TheoraPlayer : public VideoPlayer {
public:
    bool open(const std::filesystem::path& video_file) override;
    void start(bool with_sound) override;
    void draw(const Rect& area) override;
    void close() override;

    void poll();

private:
    void stop(std::string outcome);

    std::filesystem::path file;
    std::optional<TheoraReader> reader;
    Voice sound;
    bool playing = false;
    int frames_played = 0;
    int pictures_read = 0;
    Sprite picture;  // made when it is first drawn
};

}  // namespace corvantis
