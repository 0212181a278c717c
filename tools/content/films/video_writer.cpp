/*
 * Encodes pictures as a Theora stream and merges its Ogg pages with those of a finished Vorbis
 * file. The constructor sets up the encoder and emits the header pages, add converts and submits
 * one picture at a time, and finish closes the stream and must come last. Pages collect in memory,
 * tagged with a time, until finish sorts them into one file.
 */
#include "films/video_writer.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "audio/samples.h"

namespace corvantis {
namespace {

// Ogg readers tell interleaved streams apart by serial number, so the two must differ.
constexpr int stream_serial = 2;  // the sound's is 1
constexpr int quality = 42;       // of 63

// Pages go into the file in order of time, after the streams' first pages and then their other headers.
struct Page {
    // Both constants are below 0, so headers sort ahead of pages that carry a real time.
    static constexpr double first_header = -2;
    static constexpr double header = -1;

    // Copies the bytes, because libogg reuses the memory behind an ogg_page on later calls.
    Page(const ogg_page& page, double ends_at)
        : time(ogg_page_bos(&page) ? first_header : ends_at), bytes(page.header, page.header + page.header_len) {
        bytes.append(page.body, page.body + page.body_len);
    }

    double time;
    std::string bytes;
};

// Splits the Vorbis file back into its pages without decoding it.
void add_sound_pages(std::vector<Page>& pages, const std::string& sound) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(sound)), sound.data(), sound.size());
    ogg_sync_wrote(&sync, std::ssize(sound));
    double time = Page::header;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        // A Vorbis granule position counts samples, so 66150 at 44100 a second means 1.5 seconds.
        // Header pages have 0 and keep the header time. A page on which no packet ends has -1 and
        // takes the time of the page before it.
        if (const auto samples = ogg_page_granulepos(&page); samples > 0) {
            time = static_cast<double>(samples) / Samples{}.rate;
        }
        pages.emplace_back(page, time);
    }
    ogg_sync_clear(&sync);
}

}  // namespace

struct VideoWriter::Encoder {
    // The latest picture is held back until it is known whether it is the last.
    void take_packets(bool last) {
        for (ogg_packet packet; th_encode_packetout(context, last, &packet) > 0;) {
            write(packet, th_granule_time(context, packet.granulepos));
        }
    }

    // Flushing after each packet starts a new page for the next one, so a page's time belongs to a
    // single picture. A packet too big for one page gives several with the same time.
    void write(ogg_packet& packet, double time) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) pages.emplace_back(page, time);
    }

    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
    std::vector<Page> pages;
};

VideoWriter::VideoWriter(int width, int height, int frames_a_second) : encoder(std::make_unique<Encoder>()) {
    th_info info;
    th_info_init(&info);
    info.pic_width = width;
    info.pic_height = height;
    info.frame_width = width;
    info.frame_height = height;
    info.fps_numerator = frames_a_second;
    info.fps_denominator = 1;
    // Colour is kept at full resolution, so the three planes have equal sizes, as add builds them.
    info.pixel_fmt = TH_PF_444;
    info.quality = quality;
    encoder->context = th_encode_alloc(&info);
    if (!encoder->context) throw std::runtime_error("Theora cannot encode at this size");

    ogg_stream_init(&encoder->stream, stream_serial);
    th_comment comment;
    th_comment_init(&comment);
    // Theora's header packets have to leave the encoder before the first picture goes in.
    for (ogg_packet packet; th_encode_flushheader(encoder->context, &comment, &packet) > 0;) {
        encoder->write(packet, Page::header);
    }
}

VideoWriter::~VideoWriter() {
    ogg_stream_clear(&encoder->stream);
    th_encode_free(encoder->context);
}

void VideoWriter::add(const Canvas& picture) {
    std::vector<unsigned char> luma;
    std::vector<unsigned char> blue;
    std::vector<unsigned char> red;
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is ignored.
    for (const std::uint32_t pixel : picture.pixels) {
        const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
        // The weights are 256ths, and 128 rounds to the nearest. White gives luma 16 + ((220 * 255
        // + 128) >> 8) = 235, and black gives 16. The colour weights add up to 0, so any grey
        // gives 128 in both colour planes.
        const auto mix = [&](int base, int r, int g, int b) {
            return static_cast<unsigned char>(base + ((r * channel(16) + g * channel(8) + b * channel(0) + 128) >> 8));
        };
        luma.push_back(mix(16, 66, 129, 25));
        blue.push_back(mix(128, -38, -74, 112));
        red.push_back(mix(128, 112, -94, -18));
    }
    const auto plane = [&](auto& values) {
        return th_img_plane{picture.width, picture.height, picture.width, values.data()};
    };
    th_ycbcr_buffer planes{plane(luma), plane(blue), plane(red)};
    // A new picture has arrived, so the one before it was not the last and its packets can go out
    // as such.
    encoder->take_packets(false);
    if (th_encode_ycbcr_in(encoder->context, planes) != 0) throw std::runtime_error("Theora refuses a picture");
}

std::string VideoWriter::finish(const std::string& sound) {
    encoder->take_packets(true);
    add_sound_pages(encoder->pages, sound);
    // Stability keeps a stream's pages in their own order when times are equal. On a tie the video
    // goes first, because its pages were added first.
    std::ranges::stable_sort(encoder->pages, {}, &Page::time);
    std::string file;
    for (const Page& page : encoder->pages) file += page.bytes;
    return file;
}

}  // namespace corvantis
