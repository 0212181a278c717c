/*
 * Plays one video at a time by counting calls to poll, which decodes the pictures as they fall
 * due, while draw shows the latest one. A video must be opened and then started before poll does
 * anything, and the outcome goes out as an event.
 */
#include "platform/providers/theora_player.h"

#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/async.h"

namespace corvantis {

namespace {

void answer(std::string what) { post_async(AsyncEvent().set(std::string(VideoPlayer::answer_field), std::move(what))); }

}  // namespace

bool TheoraPlayer::open(const std::filesystem::path& video_file) {
    close();
    file = video_file;
    try {
        reader.emplace(read_file(file).value_or(""), file.filename().string());
    } catch (const LoadError& error) {
        log_line(error.what());
        return false;
    }
    answer("ready");
    return true;
}

void TheoraPlayer::start(bool with_sound) {
    if (!reader || playing) return;
    playing = true;
    if (with_sound) sound = audio().play_file(file);
}

void TheoraPlayer::draw(const Rect& area) {
    draw_rectangle(area, colours::black);
    if (pictures_read == 0) return;
    if (!picture) picture = Sprite::from_image(reader->picture());
    draw_sprite_stretched(picture, 0, fit_into(picture.size(), area));
}

void TheoraPlayer::close() {
    sound.stop();
    picture.free();
    reader.reset();
    playing = false;
    frames_played = pictures_read = 0;
}

void TheoraPlayer::poll() {
    if (!playing) return;
    // With 30 pictures a second and a frame_rate of 60, the first three polls give 0, 0.5 and 1,
    // so the first and third read a picture.
    const double due = frames_played++ * reader->frame_rate() / frame_rate;
    try {
        for (; pictures_read <= due; ++pictures_read) {
            if (!reader->advance()) return stop("end");
            // Only the outdated sprite goes; draw makes the next, so pictures passed over while
            // catching up are never converted.
            picture.free();
        }
    } catch (const LoadError& error) {
        log_line(error.what());
        stop("error");
    }
}

void TheoraPlayer::stop(std::string outcome) {
    // The reader and the last picture stay, so draw goes on showing it until close.
    playing = false;
    sound.stop();
    answer(std::move(outcome));
}

}  // namespace corvantis
