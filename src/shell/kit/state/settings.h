#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/kit/state/globals.h"

namespace corvantis {

inline constexpr std::string_view no_language = "XX";

inline Store& setting() { return global().setting; }
inline Store& metrica() { return global().metrica; }

// Loads both stores, completes them, counts this start and saves them.
void get_setting();

// What a first start stores.
void make_new_setting(Store& store);

// Saves the language and the two switches, together with whatever else was set.
void set_setting();

// The keys of the settings that say that a first-run demonstration has been given.
std::span<const std::string_view> tutorial_keys();

// The number of finished stages. It only ever rises.
int get_progress(int house);
void set_progress(int house, int stages);
bool house_complete(int house);

// The key under which a house keeps the stage card that was started last.
std::string last_card_key(int house);

// The analytics category of this run.
std::string_view fs();

}  // namespace corvantis
