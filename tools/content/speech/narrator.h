#pragma once

#include <string>
#include <vector>

#include "frame/files.h"
#include "speech/phrases.h"

namespace corvantis {

// The synthetic voice of one language, from the row "voice" of its table.
class Narrator {
public:
    // Throws SourceError.
    explicit Narrator(const SpeechTable& language);

    const std::string& description() const { return voice_row; }

    // Writes NAME.ogg for each phrase. Throws with the phrase's name when it comes out silent or in another language.
    void record(const std::vector<Phrase>& phrases, const fs::path& folder) const;

private:
    std::string voice_row;
    bool is_festival = false;
    std::string voice;
    std::vector<std::string> options;  // for eSpeak NG
};

}  // namespace corvantis
