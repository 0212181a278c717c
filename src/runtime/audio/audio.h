#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/base/current.h"

namespace corvantis {

class Speaker;

// The number of a sound asset. The game's enum of sounds converts to it.
struct SoundId {
    constexpr SoundId(int number) : number(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr SoundId(Enum sound) : number(static_cast<int>(sound)) {}

    friend constexpr auto operator<=>(SoundId, SoundId) = default;  // NOLINT(modernize-use-nullptr)

    int number;
};

// One playing of a sound or stream. Once that has ended, or if the handle is empty, every call does nothing.
class Voice {
public:
    Voice() = default;

    // Whether a sound was ever started for this handle.
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Voice, Voice) = default;

    bool is_playing() const;  // also while it is paused
    bool is_paused() const;
    double position() const;  // in seconds; 0 once it has ended
    double gain() const;

    void stop() const;
    void pause() const;
    void resume() const;
    void set_gain(double gain, double fade_ms = 0) const;

private:
    friend class Audio;
    explicit Voice(int id) : id(id) {}

    int id = 0;
};

// What is playing, kept on the frame clock from the lengths of the files, so that a run is the same with and without
// a sound device. The device, if there is one, follows.
class Audio : public Current<Audio> {
public:
    enum class Output { silent, device };
    static constexpr int normal_priority = 10;
    static constexpr std::size_t most_voices = 48;  // beyond this the lowest priority gives way

    explicit Audio(Output output);
    ~Audio();

    void add_asset(SoundId sound, std::string_view name, std::string_view path);
    std::string name_of(SoundId sound) const;

    // A file that is missing or is no Ogg Vorbis is reported, and the handle is empty.
    Voice play(SoundId sound, bool loop = false, int priority = normal_priority);
    Voice play_stream(std::string_view content_path, int priority = normal_priority);
    Voice play_file(const std::filesystem::path& file, int priority = normal_priority);

    // These act on every playing of the asset.
    bool is_playing(SoundId sound) const;  // also while it is paused
    bool is_paused(SoundId sound) const;
    void stop(SoundId sound);
    void pause(SoundId sound);
    void resume(SoundId sound);

    // The asset's gain multiplies that of its voices, those to come included.
    double gain(SoundId sound) const;
    void set_gain(SoundId sound, double gain, double fade_ms = 0);

    // Sounds started after pause_all() play as usual.
    void stop_all();
    void pause_all();
    void resume_all();

    // Once a frame.
    void step();

    // Silences the device while the frame loop sleeps; the game sees no change.
    void set_suspended(bool suspended);

    // The names of the assets and the paths of the streams started since the last call (the latest thousand).
    std::vector<std::string> take_started();

private:
    friend class Voice;

    struct Gain {
        void fade_to(double gain, double fade_ms);
        void step();

        double now = 1;
        double target = 1;
        int frames_left = 0;
    };
    struct Asset {
        std::string name;
        std::string path;
        std::filesystem::path file;  // found at the first playing
        double length = 0;
        Gain gain;
    };
    struct Playing {
        std::optional<SoundId> asset;
        double length = 0;
        bool loop = false;
        int priority = normal_priority;
        int frames = 0;
        bool paused = false;
        Gain gain;
    };

    Voice stream(const std::filesystem::path& file, std::string_view name, int priority);
    Voice start(const std::filesystem::path& file, std::string_view name, const Playing& playing);
    bool make_room(int priority);
    std::vector<Voice> voices_of(std::optional<SoundId> sound) const;
    double loudness(const Playing& playing) const;
    static Playing* find(Voice voice);

    std::map<SoundId, Asset> assets;
    std::map<int, Playing> voices;  // by handle, so oldest first
    int last_id = 0;
    std::vector<std::string> started;
    std::unique_ptr<Speaker> speaker;  // empty without a device
};

inline Audio& audio() { return Audio::current(); }

}  // namespace corvantis
