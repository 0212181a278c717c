/*
 * Collects the changes made to a piece and answers what a colour becomes and whether a layer
 * shows. add() parses each change and appends it, so the outermost comes first in the lists.
 * paint() walks them from the back, from the piece outwards, while shows() walks from the front
 * and lets the outermost word win.
 */
#include "pictures/variation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "frame/words.h"
#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// Blends each channel by itself: black to white by 0.25 gives 63.75, rounded to 0x40.
std::uint32_t mixed(std::uint32_t from, std::uint32_t to, double amount) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16}) {
        result |= static_cast<std::uint32_t>(std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, amount)))
                  << shift;
    }
    return result;
}

}  // namespace

std::optional<std::uint32_t> parse_rgb(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    std::uint32_t value = 0;
    // The digits must reach the end of the text, or "#12x456" would pass as 0x12.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Spreads three digits over three bytes, then doubles each: "#fa3" becomes 0x0F0A03, and times
    // 0x11 that is 0xFFAA33.
    return text.size() == 7 ? value : ((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11;
}

void Variation::add(std::string_view kind, std::string_view value) {
    description += cat(kind, "(", value, ")");
    const auto words = words_of(value);
    if (kind == "swap") {
        Recolouring& step = recolourings.emplace_back();
        for (const auto& word : words) {
            const auto equals = word.find('=');
            const auto old = parse_rgb(word.substr(0, equals));
            if (!old || equals == std::string::npos) throw std::invalid_argument("swap wants #old=#new");
            // The old colour is kept as a number, so "#f00" also matches "#ff0000". The new one
            // stays text and need not be a colour.
            step.swaps.emplace_back(*old, word.substr(equals + 1));
        }
    } else if (kind == "haze") {
        if (words.size() != 2 || !parse_rgb(words[0]) || !number_from(words[1])) {
            throw std::invalid_argument("haze wants a #colour and an amount");
        }
        recolourings.push_back(
            {.haze = *parse_rgb(words[0]), .haze_amount = std::clamp(*number_from(words[1]), 0., 1.)});
    } else {
        for (const auto& id : words) layers.emplace_back(id, kind == "show");
    }
}

std::string Variation::paint(std::string_view drawn) const {
    std::string paint(drawn);
    for (auto step = recolourings.rbegin(); step != recolourings.rend(); ++step) {
        const auto colour = parse_rgb(paint);
        // Paints such as "none" or a gradient reference are left alone, also when a swap has just
        // put them there.
        if (!colour) break;
        // One step swaps all its pairs at once, so "#f00=#00f #00f=#f00" exchanges two colours.
        // Separate steps build on each other.
        const auto swap = std::ranges::find_if(step->swaps, [&](const auto& pair) { return pair.first == *colour; });
        if (swap != step->swaps.end()) paint = swap->second;
        // add() gives a step either swaps or a haze, so the colour parsed above is still the
        // current one.
        if (step->haze_amount > 0) paint = fmt::format("#{:06x}", mixed(*colour, step->haze, step->haze_amount));
    }
    return paint;
}

std::optional<bool> Variation::shows(std::string_view id) const {
    for (const auto& [layer, shown] : layers) {
        if (layer == id) return shown;
    }
    return std::nullopt;
}

}  // namespace corvantis
