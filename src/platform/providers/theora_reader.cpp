/*
 * Decodes a video held wholly in memory, using libogg to split it into pages and packets and
 * libtheora to turn packets into pictures. The constructor scans all the pages once, rewinds,
 * reads the headers and only then allocates the decoder. After that each advance decodes one
 * packet, and picture converts the latest result to RGB, so advance must have succeeded before
 * picture is called.
 */
#include "platform/providers/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "runtime/base/load_error.h"

namespace corvantis {

namespace {

constexpr std::size_t feed_size = 16 << 10;
constexpr unsigned largest_side = 1920;
constexpr int most_streams = 4;
constexpr int most_pages = 10'000;
constexpr double slowest_rate = 1;
constexpr double fastest_rate = 60;

// Studio-range Y'CbCr (Rec. 601), in 256ths.
Pixel to_rgb(int luma, int blue, int red) {
    // The factor 298/256 stretches luma 16..235 to 0..255, and 128 rounds to the nearest. With
    // neutral colour, luma 235 gives 298 * 219 + 128 = 65390, which shifted right by 8 is 255.
    const int y = 298 * (luma - 16) + 128;
    const int u = blue - 128;
    const int v = red - 128;
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    return {channel(y + 409 * v), channel(y - 100 * u - 208 * v), channel(y + 516 * u), 255};
}

}  // namespace

// Owns the state of both C libraries. It cannot be copied, because two copies would free the same
// memory.
struct TheoraReader::Decoder {
    Decoder(std::string bytes, std::string name) : bytes(std::move(bytes)), name(std::move(name)) {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    // Also runs when the constructor of TheoraReader throws, since the decoder member exists by
    // then. The context and setup may still be null, which their free functions accept.
    ~Decoder() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (stream) ogg_stream_clear(&*stream);
        ogg_sync_clear(&sync);
    }

    // Feeds the bytes in pieces until libogg has a whole page. The page points into the buffer of
    // sync, so it must be used before the next call.
    bool next_page(ogg_page& page) {
        while (true) {
            const int result = ogg_sync_pageout(&sync, &page);
            // A negative result means that libogg had to skip bytes to find a page.
            if (result < 0) throw LoadError(name, "the video is damaged");
            if (result > 0) return true;

            const auto size = static_cast<long>(std::min(feed_size, bytes.size() - fed));
            if (size == 0) return false;
            std::memcpy(ogg_sync_buffer(&sync, size), bytes.data() + fed, size);
            ogg_sync_wrote(&sync, size);
            fed += size;
        }
    }

    // Finding the sound's length means searching the file, which rubbish between the pages, or a flood of streams or
    // pages, would draw out for minutes while the game stands still.
    void check_pages() {
        int count = 0;
        for (ogg_page page; next_page(page);) {
            if (++count > most_pages) throw LoadError(name, "the video is in too many pieces");
            // Streams that play together all begin on the leading pages, so a beginning after the
            // fourth page means one video appended to another, or too many streams.
            if (count > most_streams && ogg_page_bos(&page)) throw LoadError(name, "more than one video");
        }
        // Back to the first byte, so that next_packet meets the headers again.
        ogg_sync_reset(&sync);
        fed = 0;
    }

    // Of the first Theora stream; the pages of the sound are passed over.
    bool next_packet(ogg_packet& packet) {
        for (ogg_page page;;) {
            // Packets already waiting in the stream are drained first, as one page can hold
            // several.
            const int result = stream ? ogg_stream_packetout(&*stream, &packet) : 0;
            if (result < 0) throw LoadError(name, "a part of the video is missing");
            if (result > 0) return true;
            if (!next_page(page)) return false;
            const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
            if (!stream && ogg_page_bos(&page) && body.starts_with("\x80theora")) {
                ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
            }
            // libogg turns away pages whose serial number is not the stream's, which is how the
            // sound is skipped.
            if (stream) ogg_stream_pagein(&*stream, &page);
        }
    }

    const std::string bytes;
    const std::string name;
    std::size_t fed = 0;
    ogg_sync_state sync{};
    std::optional<ogg_stream_state> stream;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

TheoraReader::TheoraReader(std::string bytes, std::string name)
    : decoder(std::make_unique<Decoder>(std::move(bytes), std::move(name))) {
    decoder->check_pages();
    constexpr int header_count = 3;
    th_info& info = decoder->info;
    for (int header = 0; header < header_count; ++header) {
        ogg_packet packet;
        // Zero from th_decode_headerin means that picture data came where a header was due, so it
        // is refused like an error.
        if (!decoder->next_packet(packet) ||
            th_decode_headerin(&info, &decoder->comment, &decoder->setup, &packet) <= 0) {
            throw LoadError(decoder->name, "not an Ogg Theora video");
        }
    }
    // A zero denominator is refused here too: the rate becomes infinite or not a number, and fails
    // a comparison. The context then stays null, so the one throw below covers this and a failed
    // allocation.
    const bool modest = std::max(info.frame_width, info.frame_height) <= largest_side && info.pic_width > 0 &&
                        info.pic_height > 0 && frame_rate() >= slowest_rate && frame_rate() <= fastest_rate;
    if (modest) decoder->context = th_decode_alloc(&info, decoder->setup);
    if (!decoder->context) throw LoadError(decoder->name, "a video of this size or rate cannot be played");
}

TheoraReader::~TheoraReader() = default;

double TheoraReader::frame_rate() const {
    return static_cast<double>(decoder->info.fps_numerator) / decoder->info.fps_denominator;
}

bool TheoraReader::advance() {
    ogg_packet packet;
    if (!decoder->next_packet(packet)) {
        // The stream exists, because the constructor got its headers from it. Its end mark tells a
        // finished video from a truncated one.
        if (!ogg_stream_eos(&*decoder->stream)) throw LoadError(decoder->name, "the video is cut short");
        return false;
    }
    // Only negative results are errors; a positive one means the previous picture is repeated,
    // which still counts as a picture.
    if (th_decode_packetin(decoder->context, &packet, nullptr) < 0) throw LoadError(decoder->name, "damaged picture");
    return true;
}

Image TheoraReader::picture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder->context, planes);
    const th_info& info = decoder->info;
    // The colour planes may be halved in width, in height, in both or in neither, depending on the
    // pixel format; the shifts map a luma position to its colour sample.
    const int shift_x = planes[1].width < planes[0].width ? 1 : 0;
    const int shift_y = planes[1].height < planes[0].height ? 1 : 0;
    const auto row = [&](int plane, int y) {
        // The offset is signed because a stride may be negative, with rows stored bottom up.
        return planes[plane].data + static_cast<std::ptrdiff_t>(y) * planes[plane].stride;
    };

    Image image = Image::filled(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    for (int y = 0; y < image.height; ++y) {
        // The visible picture is a window in the larger coded frame. Its offset is added before
        // the shift: with pic_y 1 and y 1, colour row 2 >> 1 = 1 is right, while shifting each
        // alone would give 0.
        const int frame_y = y + static_cast<int>(info.pic_y);
        const unsigned char* luma = row(0, frame_y);
        const unsigned char* blue = row(1, frame_y >> shift_y);
        const unsigned char* red = row(2, frame_y >> shift_y);
        for (int x = 0; x < image.width; ++x) {
            const int frame_x = x + static_cast<int>(info.pic_x);
            image.at(x, y) = to_rgb(luma[frame_x], blue[frame_x >> shift_x], red[frame_x >> shift_x]);
        }
    }
    return image;
}

}  // namespace corvantis
