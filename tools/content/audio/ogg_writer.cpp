/*
 * Encodes interleaved samples as an Ogg Vorbis file in memory. Samples go through the encoder in
 * chunks: the analysis cuts them into blocks, the blocks become packets, and the stream gathers
 * the packets into pages. The headers must come first and finish() last, once.
 */
#include "audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace corvantis {
namespace {

constexpr int stream_serial = 1;  // usually random; fixed, so that a pack's hash changes only with its sound
constexpr size_t frames_at_once = 4096;

class Encoder {
public:
    // Each library object is set up from the one before, so the order matters; the destructor goes
    // backwards.
    Encoder(const Samples& format, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, format.channels, format.rate, quality) != 0) {
            throw std::runtime_error("Vorbis cannot encode at this rate and quality");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, stream_serial);
        write_headers();
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }
    // A copy would share the libraries' memory and free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Turns interleaved values into one row per channel, as the library wants them. `frames` must
    // not be 0, which would end the stream.
    void add(const float* values, size_t frames) {
        float** channels = vorbis_analysis_buffer(&state, static_cast<int>(frames));
        for (size_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < info.channels; ++channel) channels[channel][frame] = *values++;
        }
        encode(frames);
    }

    std::string finish() {
        // Zero frames tell the encoder that the sound is over, so it releases what it held back
        // and marks the last packet.
        encode(0);
        flush_pages();
        return std::move(bytes);
    }

private:
    void write_headers() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (auto& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis in Ogg requires the sound to begin on a fresh page after the headers.
        flush_pages();
    }

    void encode(size_t frames) {
        vorbis_analysis_wrote(&state, static_cast<int>(frames));
        // One chunk may complete several blocks or none; what is left over waits for the next
        // chunk.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet) == 1) ogg_stream_packetin(&stream, &packet);
        }
    }

    void flush_pages() {
        ogg_page page;
        // Flushing also emits a page that is not full. Sound packets wait in the stream until
        // finish() calls this.
        while (ogg_stream_flush(&stream, &page) != 0) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string encode_ogg(const Samples& samples, float quality) {
    Encoder encoder{samples, quality};
    // 10000 frames go in as 4096, 4096 and 1808. With no frames, only the headers and the end are
    // written.
    for (size_t frame = 0; frame < samples.frames(); frame += frames_at_once) {
        encoder.add(&samples.values[frame * static_cast<size_t>(samples.channels)],
                    std::min(frames_at_once, samples.frames() - frame));
    }
    return encoder.finish();
}

}  // namespace corvantis
