/*
 * Judges which languages can be used, from the fixed code table and the assets at hand, and
 * carries out the switch to one.
 */
#include "localisation/languages.h"

#include <algorithm>
#include "localisation/text_table.h"
#include "platform/remote_assets.h"
#include "runtime/base/strings.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

bool speaks(std::string_view code) { return std::ranges::count(language_codes, code) > 0; }

std::string get_lang(std::string_view device_language) {
    return std::string(speaks(device_language) ? device_language : "en");
}

bool language_chosen() { return global().current_mod != no_language; }

std::string voice_pack(std::string_view code) { return cat("sound/", code); }

// English skips the asset check, so it is ready even offline.
bool voice_ready(std::string_view code) { return code == "en" || remote_assets_check({voice_pack(code)}); }

void switch_language(std::string code) {
    global().current_mod = std::move(code);
    // The new code has to be stored before this, or the old one would be saved.
    set_setting();
    room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
}

}  // namespace corvantis
