/*
 * Checks that a PNG written by the encoder brings back its pixels, density and frame count, and
 * that broken or oversized files raise a LoadError naming the file.
 */
#include "runtime/graphics/image.h"

#include <gmock/gmock.h>

#include "runtime/base/load_error.h"

namespace corvantis {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Png, KeepsPixelsDensityAndFrames) {
    Image image = Image::filled(6, 2, {10, 20, 30, 40});
    image.at(5, 1) = {1, 2, 3, 255};
    image.density = 1.5;
    image.frames = 3;

    const Image read = decode_png(encode_png(image), "strip.png");
    EXPECT_EQ(read.pixels, image.pixels);
    EXPECT_EQ(read.density, 1.5);
    EXPECT_EQ(read.frames, 3);

    // That is about 2835 dots per metre, a print size and not a layout density, so reading falls
    // back to 1.
    image.density = 2.835;  // 72 dots per inch
    EXPECT_EQ(decode_png_header(encode_png(image), "print.png").density, 1);
}

TEST(Png, HostileFilesAreRefusedByName) {
    const std::string good = encode_png(Image::filled(8, 8));
    Image too_many_frames = Image::filled(8, 8);
    too_many_frames.frames = 9;

    // The 20 byte cut ends inside the header, after the width; the later one loses the end chunk.
    // Nine frames cannot share eight columns.
    for (const std::string& bytes :
         {std::string(), std::string("no picture at all, IEND"), good.substr(0, 20), good.substr(0, good.size() - 16),
          encode_png(Image::filled(max_image_side + 1, 1)), encode_png(too_many_frames)}) {
        EXPECT_THAT([&] { decode_png_header(bytes, "bad.png"); }, ThrowsMessage<LoadError>(HasSubstr("bad.png")));
    }
}

}  // namespace
}  // namespace corvantis
