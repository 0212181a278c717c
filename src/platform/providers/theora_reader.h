#pragma once

#include <memory>
#include <string>

#include "runtime/graphics/image.h"

namespace corvantis {

// The pictures of an Ogg Theora file, one after another. What cannot be decoded throws a LoadError.
class TheoraReader {
public:
    TheoraReader(std::string bytes, std::string name);
    ~TheoraReader();

    double frame_rate() const;

    // False after the last picture.
    bool advance();
    Image picture() const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace corvantis
