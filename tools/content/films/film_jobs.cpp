/*
 * Plans one job for each ".film" source, which becomes a video of panned drawings with a plucked
 * tune. read_film parses the source into shots and notes, play_tune synthesises the sound, and
 * shoot renders the frames and joins both through VideoWriter. The film is parsed once to compute
 * the job's inputs and again when the job has to be made.
 */
#include "films/film_jobs.h"

#include <cmath>
#include <sstream>

#include "audio/ogg_writer.h"
#include "films/video_writer.h"
#include "frame/words.h"
#include "pictures/drawing.h"
#include "pictures/render.h"

namespace corvantis {
namespace {

constexpr int frames_a_second = 15;
constexpr Vec2 frame_size{768, 432};
// Has the same proportions as frame_size: 768 / 896 and 432 / 504 are both 6/7, so one density
// serves both directions.
constexpr Vec2 view_size{896, 504};  // what the camera sees of a drawing
constexpr double pan_length = 128;   // so a shot's drawing runs from 0 0 to 1024 504

struct Shot {
    std::string markup;
    double seconds = 0;
};

struct Film {
    std::vector<Shot> shots;
    std::vector<std::string> notes;
};

// Shots and notes keep the order of their lines, and several "tune" lines join into one tune. A
// film without shots or without notes is refused, which play_tune relies on when it divides by the
// number of notes.
Film read_film(const Artwork& artwork, const std::string& path) {
    Film film;
    std::istringstream lines(artwork.sources.read(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a "//", find gives npos and substr keeps the whole line.
        const auto words = words_of(line.substr(0, line.find("//")));
        if (words.empty()) continue;
        // A shot with a length of zero or less, or with a wrong number of words, falls through to
        // the error below.
        if (words[0] == "shot" && words.size() == 3 && number_from(words[2]) > 0) {
            film.shots.push_back({Drawing(artwork, artwork.find(words[1], {})).markup(), *number_from(words[2])});
        } else if (words[0] == "tune") {
            film.notes.insert(film.notes.end(), words.begin() + 1, words.end());
        } else {
            throw SourceError(path, number, "expected \"shot PICTURE SECONDS\" or \"tune NOTE...\"");
        }
    }
    if (film.shots.empty() || film.notes.empty()) throw SourceError(path, number, "a film needs a shot and a tune");
    return film;
}

// The notes share the film's length evenly.
Samples play_tune(const Film& film) {
    double seconds = 0;
    for (const Shot& shot : film.shots) seconds += shot.seconds;
    // Shots of 4 and 6 seconds with 20 notes give "0.500000" for each note.
    const std::string length = std::to_string(seconds / static_cast<double>(film.notes.size()));
    // Keeps the default rate and channel count, the same that the empty Samples below hands to
    // apply_effects, so the notes can be appended as they are.
    Samples tune;
    for (const std::string& note : film.notes) {
        const Samples plucked = apply_effects(
            {}, {"synth", length, "pluck", note, "lowpass", "2200", "gain", "-10", "fade", "0.01", length, "0.08"});
        tune.values.insert(tune.values.end(), plucked.values.begin(), plucked.values.end());
    }
    return tune;
}

std::string shoot(const Film& film) {
    const double density = frame_size.x / view_size.x;
    VideoWriter video(static_cast<int>(frame_size.x), static_cast<int>(frame_size.y), frames_a_second);
    for (const Shot& shot : film.shots) {
        const Canvas scene = render_markup(shot.markup, Rect::at({}, view_size + Vec2{pan_length, 2}), density);
        // Rounds to whole frames: 2.5 seconds are 37.5 frames and become 38, while a shot of 0.03
        // seconds gets none.
        const auto frames = static_cast<int>(std::lround(shot.seconds * frames_a_second));
        for (int frame = 0; frame < frames; ++frame) {
            // The pan covers 128 * 6/7, about 109.7 pixels, and stops one step short of its end.
            // In a shot of 60 frames the last one starts at pixel 107, so the crop ends at 875 of
            // the scene's 877.
            const auto left = static_cast<int>(pan_length * density * frame / frames);
            video.add(scene.cropped({left, 0, static_cast<int>(frame_size.x), static_cast<int>(frame_size.y)}));
        }
    }
    return video.finish(encode_ogg(play_tune(film), 0.2F));
}

}  // namespace

void plan_films(Plan& plan) {
    // The jobs run after this function has returned, so their lambdas share ownership of the
    // artwork.
    const auto artwork = std::make_shared<Artwork>(plan.sources);
    for (const auto& path : plan.sources.find(".film")) {
        const auto inputs = [=] {
            std::string all = cat(code_version("films"), artwork->sources.read(path));
            // The markup is part of the inputs, so a changed drawing remakes the film even when
            // the ".film" source stays the same.
            for (const Shot& shot : read_film(*artwork, path).shots) all += shot.markup;
            return all;
        };
        const auto make = [=](const fs::path& out) {
            write_bytes(out / with_extension(path, ".ogv"), shoot(read_film(*artwork, path)));
        };
        plan.add({.name = path, .inputs = inputs, .make = make});
    }
}

}  // namespace corvantis
