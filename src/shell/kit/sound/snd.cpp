/*
 * Plays sounds as the sound and music switches allow, and collects their voices in a session so
 * that they can be stopped together. snd() adds each voice it starts, unless told not to, and
 * ss_add() ignores it while no session is open.
 */
#include "shell/kit/sound/snd.h"

#include "runtime/base/log.h"
#include "runtime/device/device.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void register_sounds() {
    for (const SoundAsset& asset : sound_assets()) audio().add_asset(asset.sound, asset.name, asset.file);
}

Voice snd(Sound sound, Play play, int priority, bool use_session) {
    if (!global().sound || (!global().music && sound_asset(sound).kind == SoundKind::music)) return {};

    if (on_desktop()) global().sound_list.push_back(sound);
    const Voice voice = audio().play(sound, play == Play::looped, priority);
    if (use_session && voice) ss_add(voice);
    return voice;
}

Voice snd(std::string_view name, Play play) {
    if (const auto sound = sound_named(name)) return snd(*sound, play);

    report_missing(name, "no such sound");
    return {};
}

void keep_playing(Sound sound, int priority) {
    // With the sound off nothing starts, so repeated calls begin the loop once it is switched on.
    if (!audio().is_playing(sound)) snd(sound, Play::looped, priority);
}

// An earlier list is replaced, but its voices are not stopped.
void ss_start() { global().sound_session.emplace(); }

void ss_add(Voice voice) {
    auto& session = global().sound_session;
    if (!session) return;

    // Voices that have ended are dropped at each addition, which keeps a long session's list
    // short.
    std::erase_if(*session, [](Voice earlier) { return !earlier.is_playing(); });
    session->push_back(voice);
}

void ss_stop() {
    auto& session = global().sound_session;
    if (!session) return;

    for (const Voice voice : *session) {
        // The spared voice leaves the list too, so a later ss_stop() no longer knows it.
        if (voice != global().action_snd) voice.stop();
    }
    session->clear();
}

}  // namespace corvantis
