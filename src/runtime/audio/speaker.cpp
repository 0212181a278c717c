/*
 * Plays each voice on an SDL_mixer channel that loops a silent chunk, while an effect replaces the
 * silence with decoded sound. prepare() only puts a Track into a free slot, whose index is also
 * the channel number, and the first adjust() without pause starts it. From then on the mixer's
 * thread calls Track::fill(), which opens, decodes and converts the file as needed. The flag
 * finished leads back: free_finished() sees it on the caller's thread and clears the slot.
 */
#include "runtime/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

#include "runtime/audio/audio.h"
#include "runtime/audio/ogg_reader.h"
#include "runtime/base/log.h"

namespace corvantis {

namespace {

constexpr int device_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr int channel_count = Audio::most_voices + 16;  // some for sounds that are ringing out
constexpr int no_channel = -1;

}  // namespace

// Once started, the reader, converter and drained belong to the device's thread, and the caller's
// thread keeps to voice, started and paused. Only finished is written by one and read by the
// other, so it is atomic.
class Speaker::Track {
public:
    Track(int voice, std::filesystem::path file, bool loop) : voice(voice), file(std::move(file)), loop(loop) {}

    static void fill(int /*channel*/, void* buffer, int size, void* self) {
        static_cast<Track*>(self)->fill(buffer, size);
    }

    const int voice;
    bool started = false;
    bool paused = false;
    std::atomic<bool> finished = false;

private:
    void fill(void* buffer, int size) {
        if (!reader) open();
        while (!drained && SDL_AudioStreamAvailable(converter.get()) < size) decode();
        // Too few bytes means that the sound has run out or could not be opened. What they do not
        // cover stays silent.
        if (!converter || SDL_AudioStreamGet(converter.get(), buffer, size) < size) finished = true;
    }

    void open() {
        reader.emplace(file);
        if (reader->length() > 0) {
            converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(reader->channels()), reader->rate(),
                                               AUDIO_S16SYS, stereo, device_rate));
        }
        // Without a converter there is nothing to decode, and drained keeps fill() from trying.
        drained = !converter;
    }

    void decode() {
        std::array<char, 4096> samples{};
        std::size_t size = reader->read(samples);
        // A loop goes on within the same buffer, so there is no gap. If nothing comes even after
        // rewinding, the track counts as drained, or fill() would never leave its loop.
        if (size == 0 && loop && reader->rewind()) size = reader->read(samples);
        drained = size == 0 || SDL_AudioStreamPut(converter.get(), samples.data(), static_cast<int>(size)) != 0;
        // The converter holds back some samples for resampling, and the flush releases them.
        if (drained) SDL_AudioStreamFlush(converter.get());
    }

    std::filesystem::path file;
    bool loop;
    bool drained = false;
    std::optional<OggReader> reader;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{nullptr, SDL_FreeAudioStream};
};

std::unique_ptr<Speaker> Speaker::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The last 0 forbids SDL to open another format, so fill() can rely on 16-bit stereo at
        // device_rate.
        if (Mix_OpenAudioDevice(device_rate, AUDIO_S16SYS, stereo, buffer_samples, nullptr, 0) == 0) {
            return std::make_unique<Speaker>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log_line("playing without sound: ", SDL_GetError());
    return nullptr;
}

// The chunk points into silence without copying it, so silence must be declared before carrier and
// keep its size. It is 2 * 2 * 1024 = 4096 bytes.
Speaker::Speaker()
    : silence(sizeof(Sint16) * stereo * buffer_samples),
      carrier(Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()))),
      channels(static_cast<std::size_t>(Mix_AllocateChannels(channel_count))) {}

// The device is closed before the members go, so no fill() can still be using a track.
Speaker::~Speaker() {
    Mix_FreeChunk(carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::prepare(int voice, const std::filesystem::path& file, bool loop) {
    const auto idle = std::ranges::find_if(channels, [](const auto& track) { return !track; });
    // If no slot is free the sound stays unheard, and later calls for that voice find no channel.
    if (idle != channels.end()) *idle = std::make_unique<Track>(voice, file, loop);
}

void Speaker::adjust(int voice, double gain, bool paused) {
    const int channel = channel_of(voice);
    if (channel == no_channel) return;

    Track& track = *channels[channel];
    // A gain of 0.5 gives 64 of 128, and anything above 1 plays at full volume. It is set before
    // the start so that the first buffer already has it.
    Mix_Volume(channel, static_cast<int>(std::min(gain, 1.0) * MIX_MAX_VOLUME));
    if (!track.started && !paused) {
        Mix_PlayChannel(channel, carrier, -1);
        Mix_RegisterEffect(channel, Track::fill, nullptr, &track);
        track.started = true;
    }
    if (paused != track.paused) (paused ? Mix_Pause : Mix_Resume)(channel);
    track.paused = paused;
}

void Speaker::stop(int voice) {
    if (const int channel = channel_of(voice); channel != no_channel) free_channel(channel);
}

// A track cannot be destroyed from within its own fill(), so it is only flagged there and removed
// here.
void Speaker::free_finished() {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (channels[channel] && channels[channel]->finished) free_channel(channel);
    }
}

void Speaker::set_suspended(bool suspended) {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        // Tracks that the game has paused are passed over, or the end of the suspension would set
        // them going.
        if (channels[channel] && !channels[channel]->paused) (suspended ? Mix_Pause : Mix_Resume)(channel);
    }
}

int Speaker::channel_of(int voice) const {
    const auto found =
        std::ranges::find_if(channels, [&](const auto& track) { return track && track->voice == voice; });
    return found == channels.end() ? no_channel : static_cast<int>(found - channels.begin());
}

void Speaker::free_channel(int channel) {
    Mix_HaltChannel(channel);  // waits for the device's thread and takes the track off the channel
    channels[channel].reset();
}

}  // namespace corvantis
