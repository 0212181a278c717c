#pragma once

#include <memory>
#include <string>

#include "pictures/canvas.h"

namespace corvantis {

// Encodes opaque pictures of one size, whose sides are multiples of 16, as Ogg Theora.
class VideoWriter {
public:
    VideoWriter(int width, int height, int frames_a_second);
    ~VideoWriter();

    void add(const Canvas& picture);

    // The whole file, with the pages of that Ogg Vorbis file woven in.
    std::string finish(const std::string& sound);

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace corvantis
