#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/base/current.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// Plays one video at a time, with its sound. Its answers have no id: their field "video_player" is "ready" after
// open(), and then "end" or "error".
class VideoPlayer : public Current<VideoPlayer> {
public:
    static constexpr std::string_view answer_field = "video_player";

    virtual ~VideoPlayer() = default;

    virtual bool open(const std::filesystem::path& file) = 0;
    virtual void start(bool with_sound) = 0;
    // The current picture, as large as fits into the area, on black.
    virtual void draw(const Rect& area) = 0;
    virtual void close() = 0;
};

inline VideoPlayer& video_player() { return VideoPlayer::current(); }

}  // namespace corvantis
