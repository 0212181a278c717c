#pragma once

#include <string>
#include <vector>

#include "speech/speech_table.h"

namespace corvantis {

struct Phrase {
    std::string name;
    std::string spoken;  // as the synthesiser is to read it
};

// Every phrase of the list in one language. Throws SourceError at a missing row or an unknown placeholder.
std::vector<Phrase> phrases_in(const SpeechTable& language, const SpeechTable& list);

}  // namespace corvantis
