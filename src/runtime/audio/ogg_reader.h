#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace corvantis {

// The Vorbis sound of an Ogg file. Opening reads only the headers and the last page.
class OggReader {
public:
    explicit OggReader(const std::filesystem::path& file);
    ~OggReader();

    // In seconds; 0 if the file cannot be used, and then nothing else may be asked.
    double length() const { return duration; }
    int channels() const;
    int rate() const;

    // Decodes some 16-bit samples and says how many bytes they fill: 0 at the end and at any damage.
    std::size_t read(std::span<char> buffer);
    bool rewind();

private:
    std::unique_ptr<OggVorbis_File> vorbis;
    double duration = 0;
};

}  // namespace corvantis
