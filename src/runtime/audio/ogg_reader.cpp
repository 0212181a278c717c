/*
 * Wraps vorbisfile so that a file is judged once, in the constructor, and then decoded piece by
 * piece. A duration of 0 is the mark of a file that was refused.
 */
#include "runtime/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace corvantis {

namespace {

// A header that claims more than this would keep the game waiting for a phrase that never ends.
constexpr double longest_sound = 20 * 60;
constexpr int lowest_rate = 4000;
constexpr int highest_rate = 192000;

}  // namespace

OggReader::OggReader(const std::filesystem::path& file) : vorbis(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), vorbis.get()) != 0) {
        // ov_clear() is only for files that were opened, so the destructor must find nothing here.
        vorbis.reset();
        return;
    }
    // The -1 asks for the whole file. An error comes back as a negative number, which the test for
    // above 0 refuses.
    const double claimed = ov_time_total(vorbis.get(), -1);
    // Chained streams could change rate or channels midway, but callers ask for these only once.
    const bool plain = ov_streams(vorbis.get()) == 1 && channels() <= 2;
    if (plain && rate() >= lowest_rate && rate() <= highest_rate && claimed > 0 && claimed <= longest_sound) {
        duration = claimed;
    }
}

OggReader::~OggReader() {
    if (vorbis) ov_clear(vorbis.get());
}

int OggReader::channels() const { return ov_info(vorbis.get(), 0)->channels; }

int OggReader::rate() const { return static_cast<int>(ov_info(vorbis.get(), 0)->rate); }

std::size_t OggReader::read(std::span<char> buffer) {
    constexpr bool big_endian = std::endian::native == std::endian::big;
    const long filled =
        ov_read(vorbis.get(), buffer.data(), static_cast<int>(buffer.size()), big_endian, 2, 1, nullptr);
    // Negative codes for damage become 0, just like the end.
    return filled > 0 ? static_cast<std::size_t>(filled) : 0;
}

bool OggReader::rewind() { return ov_pcm_seek(vorbis.get(), 0) == 0; }

}  // namespace corvantis
