#pragma once

#include <string>
#include <string_view>

#include "runtime/base/colour.h"
#include "runtime/graphics/sprite.h"
#include "runtime/text/text.h"

namespace corvantis {

inline constexpr Colour label_colour = make_colour(120, 72, 41);

enum class LabelStyle { plain = 4, ordinary = 6, link = 22 };

// The slots of the labels that the global controller keeps rendered in the current language.
enum class TextSlot {
    other_games = 3,
    rate_us = 6,
    ok = 7,
    no_internet = 8,
    leave_feedback = 10,
    like_game_rate_it = 11,
    yes = 12,  // kept rendered, though no screen shows them
    no = 13,
    exit = 14,
    retry_download = 17,
    start_en_language = 18,
    select_another_language = 19,
    no_internet_large = 20,
    privacy_pol = 29,
    terms_of_use = 30,
    play_now = 40,
    rate_us_large = 41,
    like_game = 48,
    rate_it = 49,
    new_build = 51,
    play_now_ios = 52,
};

// A shared label. Readers never free it.
Sprite& spr_text(TextSlot slot);

// The key's text in the current language. The texts that say that a caller went wrong are in English, as they stand.
std::string oru_get_loc_text(std::string_view key);
std::string oru_get_loc_text();

// A new white label with its origin at the centre, wrapped at the width. The caller frees it.
Sprite _text_to_sprite(std::string_view text, double size, LabelStyle style, double width);

// The same, made smaller until it fits the box. Without a height the box is two lines high.
Sprite oru_resize(double size, std::string_view text, LabelStyle style, double width, double height = 0);

// Puts a label's origin at its centre, where every label is drawn from.
inline void text_sprite_align(const Sprite& label) { label.centre_origin(); }

// The scale, 1 at the most, at which the text in that style fits into the box.
double text_scale_box(double width, double height, std::string_view text, const TextStyle& style);

}  // namespace corvantis
