#pragma once

#include <string>
#include <string_view>

namespace corvantis {

// Whether the game has texts in that language.
bool speaks(std::string_view code);

// The language in which a device is served: its own if the game speaks it, else English.
std::string get_lang(std::string_view device_language);

bool language_chosen();

// The asset group that holds a language's voice. English is installed.
std::string voice_pack(std::string_view code);
bool voice_ready(std::string_view code);

// Makes it the current language, saves that, and leaves for the map.
void switch_language(std::string code);

}  // namespace corvantis
