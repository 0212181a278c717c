/*
 * Keeps the list of playing voices by counting frames and lets the speaker, if there is one,
 * follow it. Each way of playing ends in start(), which makes room, files the voice under a new id
 * and has the speaker prepare it. step() then advances counts and fades, passes loudness and pause
 * state on, and drops voices whose length is used up. A Voice is only an id that find() looks up
 * again at each call, so a handle whose voice has gone does nothing.
 */
#include "runtime/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/audio/ogg_reader.h"
#include "runtime/audio/speaker.h"
#include "runtime/base/log.h"
#include "runtime/base/numbers.h"
#include "runtime/files/files.h"

namespace corvantis {

namespace {

constexpr std::size_t longest_history = 1000;

// In seconds; 0 for a file that cannot be played.
double measure(const std::filesystem::path& file, std::string_view name) {
    const double length = OggReader(file).length();
    if (length <= 0) report_missing(name, "not a usable Ogg Vorbis file");
    return length;
}

}  // namespace

bool Voice::is_playing() const { return Audio::find(*this) != nullptr; }

bool Voice::is_paused() const {
    const auto* playing = Audio::find(*this);
    return playing && playing->paused;
}

// The frame count runs on through the rounds of a loop: 10 seconds into a loop of 4 seconds this
// gives 2. The length is never 0 here, since start() turns such files away.
double Voice::position() const {
    const auto* playing = Audio::find(*this);
    return playing ? std::fmod(static_cast<double>(playing->frames) / frame_rate, playing->length) : 0;
}

double Voice::gain() const {
    const auto* playing = Audio::find(*this);
    return playing ? playing->gain.now : 0;
}

void Voice::stop() const {
    if (!is_playing()) return;
    audio().voices.erase(id);
    if (audio().speaker) audio().speaker->stop(id);
}

void Voice::pause() const {
    if (auto* playing = Audio::find(*this)) playing->paused = true;
}

void Voice::resume() const {
    if (auto* playing = Audio::find(*this)) playing->paused = false;
}

void Voice::set_gain(double gain, double fade_ms) const {
    if (auto* playing = Audio::find(*this)) playing->gain.fade_to(gain, fade_ms);
}

// A new fade sets out from the gain reached so far, even in the middle of another. Negative gains
// become 0, and a fade without frames takes effect at once instead of at the next step().
void Audio::Gain::fade_to(double gain, double fade_ms) {
    target = std::max(gain, 0.0);
    frames_left = seconds(fade_ms / 1000);
    if (frames_left <= 0) now = target;
}

// Going from 1 to 0 in 4 frames gives 0.75, 0.5, 0.25 and 0. The last frame takes the target
// itself, so no rounding error remains.
void Audio::Gain::step() {
    if (frames_left <= 0) return;
    now = frames_left == 1 ? target : now + (target - now) / frames_left;
    --frames_left;
}

Audio::Audio(Output output) : speaker(output == Output::device ? Speaker::open() : nullptr) {}

// Defined here because the header only declares Speaker, and the unique_ptr needs the whole type
// to delete it.
Audio::~Audio() = default;

void Audio::add_asset(SoundId sound, std::string_view name, std::string_view path) {
    assets[sound] = {.name = std::string(name), .path = std::string(path)};
}

std::string Audio::name_of(SoundId sound) const {
    const auto entry = assets.find(sound);
    return entry == assets.end() ? cat("sound ", sound.number) : entry->second.name;
}

Voice Audio::play(SoundId sound, bool loop, int priority) {
    const auto entry = assets.find(sound);
    if (entry == assets.end()) {
        report_missing(name_of(sound));
        return {};
    }
    Asset& asset = entry->second;
    // The file is looked up and measured once. A missing one is looked for and reported again at
    // each call, whereas an unusable one keeps its length of 0 and is from then on turned away by
    // start() without another report.
    if (asset.file.empty()) {
        const auto file = files().find(asset.path);
        if (!file) {
            report_missing(asset.path);
            return {};
        }
        asset.file = *file;
        asset.length = measure(*file, asset.path);
    }
    return start(asset.file, asset.name, {.asset = sound, .length = asset.length, .loop = loop, .priority = priority});
}

Voice Audio::play_stream(std::string_view content_path, int priority) {
    if (const auto file = files().find(content_path)) return stream(*file, content_path, priority);
    report_missing(content_path);
    return {};
}

Voice Audio::play_file(const std::filesystem::path& file, int priority) {
    return stream(file, file.filename().string(), priority);
}

bool Audio::is_playing(SoundId sound) const { return !voices_of(sound).empty(); }

bool Audio::is_paused(SoundId sound) const { return std::ranges::any_of(voices_of(sound), &Voice::is_paused); }

void Audio::stop(SoundId sound) { std::ranges::for_each(voices_of(sound), &Voice::stop); }

void Audio::pause(SoundId sound) { std::ranges::for_each(voices_of(sound), &Voice::pause); }

void Audio::resume(SoundId sound) { std::ranges::for_each(voices_of(sound), &Voice::resume); }

double Audio::gain(SoundId sound) const {
    const auto entry = assets.find(sound);
    return entry == assets.end() ? 0 : entry->second.gain.now;
}

void Audio::set_gain(SoundId sound, double gain, double fade_ms) {
    if (const auto entry = assets.find(sound); entry != assets.end()) entry->second.gain.fade_to(gain, fade_ms);
}

void Audio::stop_all() { std::ranges::for_each(voices_of(std::nullopt), &Voice::stop); }

void Audio::pause_all() { std::ranges::for_each(voices_of(std::nullopt), &Voice::pause); }

void Audio::resume_all() { std::ranges::for_each(voices_of(std::nullopt), &Voice::resume); }

void Audio::step() {
    // Asset gains move first, so that loudness() below sees this frame's value. They move even
    // while no voice of the asset is playing.
    for (auto& [sound, asset] : assets) asset.gain.step();
    for (auto& [id, playing] : voices) {
        // A paused voice stops counting and so cannot end, but its fade goes on.
        if (!playing.paused) ++playing.frames;
        playing.gain.step();
        if (speaker) speaker->adjust(id, loudness(playing), playing.paused);
    }
    // The device lags a little behind, so it is left to finish these by itself.
    std::erase_if(voices, [](const auto& entry) {
        const Playing& playing = entry.second;
        return !playing.loop && reached(playing.frames, playing.length * frame_rate);
    });
    if (speaker) speaker->free_finished();
}

void Audio::set_suspended(bool suspended) {
    if (speaker) speaker->set_suspended(suspended);
}

std::vector<std::string> Audio::take_started() { return std::exchange(started, {}); }

Voice Audio::stream(const std::filesystem::path& file, std::string_view name, int priority) {
    return start(file, name, {.length = measure(file, name), .priority = priority});
}

// Ids count up from 1 and are not used again, so 0 can mean an empty handle and an old handle
// never reaches a newer voice.
Voice Audio::start(const std::filesystem::path& file, std::string_view name, const Playing& playing) {
    // The length is checked first, so that an unusable file does not push out a voice that is
    // playing.
    if (playing.length <= 0 || !make_room(playing.priority)) return {};

    voices[++last_id] = playing;
    if (speaker) speaker->prepare(last_id, file, playing.loop);
    if (started.size() == longest_history) started.erase(started.begin());
    started.emplace_back(name);
    return Voice(last_id);
}

// With all 48 places taken and 10 as the lowest priority, a sound of priority 10 replaces a voice
// and one of priority 5 is refused. The map runs by id and min_element() takes the first of
// equals, so the oldest gives way.
bool Audio::make_room(int priority) {
    if (voices.size() < most_voices) return true;
    // Among equals a passing effect gives way before a loop, whose owner would not start it again.
    const auto weakest = std::ranges::min_element(
        voices, {}, [](const auto& entry) { return std::pair(entry.second.priority, entry.second.loop); });
    if (weakest->second.priority > priority) return false;
    Voice(weakest->first).stop();
    return true;
}

// Returns handles rather than a view of the map, because stop() erases from the map while the
// caller is still going through them.
std::vector<Voice> Audio::voices_of(std::optional<SoundId> sound) const {
    std::vector<Voice> found;
    for (const auto& [id, playing] : voices) {
        if (!sound || playing.asset == sound) found.push_back(Voice(id));
    }
    return found;
}

// A voice at 0.5 of an asset at 0.5 sounds at 0.25. Streams belong to no asset and have only their
// own gain.
double Audio::loudness(const Playing& playing) const {
    return playing.gain.now * (playing.asset ? gain(*playing.asset) : 1);
}

// Handles may outlive the Audio, hence the question whether there is one. The pointer holds until
// that voice is erased.
Audio::Playing* Audio::find(Voice voice) {
    if (!exists()) return nullptr;
    const auto entry = current().voices.find(voice.id);
    return entry == current().voices.end() ? nullptr : &entry->second;
}

}  // namespace corvantis
