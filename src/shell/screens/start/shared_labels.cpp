/*
 * Draws the texts that several screens share into sprites, one slot for each row of a table. The
 * text table comes first: oru_scr_loc_text() sets keys and texts, oru_scr_change_loc() only the
 * texts. After either, render_shared_labels() has to run, since finished sprites do not follow a
 * change of language.
 */
#include "shell/screens/start/shared_labels.h"

#include "localisation/text_table.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

struct LabelRow {
    TextSlot slot;
    std::string_view key;
    double size;
    double width;
    // Chooses the renderer: a fitted row goes through oru_resize() with width and height, another
    // ignores the height.
    bool fitted = false;
    double height = 0;
    LabelStyle style = LabelStyle::ordinary;
    std::string_view second_line;
    bool english = false;  // the key is the text itself, in every language
};

// The buttons of the first start's language dialog.
constexpr LabelRow english_row(TextSlot slot, std::string_view text) {
    return {slot, text, 26, 200, false, 0, LabelStyle::ordinary, "", true};
}

// A key may serve two slots in different sizes, as "rate_us" does at 26 and 28, so a row is known
// by its slot, not its key.
constexpr LabelRow label_rows[] = {
    {TextSlot::other_games, "other_games", 22, 150, true, 100},
    {TextSlot::rate_us, "rate_us", 26, 200, true, 100},
    {TextSlot::ok, "ok", 36, 250},
    {TextSlot::no_internet, "no_internet", 30, 400},
    {TextSlot::leave_feedback, "leave_feedback", 26, 400},
    {TextSlot::like_game_rate_it, "like_game", 32, 1000, true, 120, LabelStyle::ordinary, "rate_it"},
    {TextSlot::yes, "yes", 28, 400},
    {TextSlot::no, "no", 28, 400},
    {TextSlot::exit, "exit", 42, 500},
    english_row(TextSlot::retry_download, "retry download"),
    english_row(TextSlot::start_en_language, "start en language"),
    english_row(TextSlot::select_another_language, "select another language"),
    {TextSlot::no_internet_large, "no_internet", 32, 800},
    {TextSlot::privacy_pol, "privacy_pol", 20, 750, false, 0, LabelStyle::link},
    {TextSlot::terms_of_use, "terms_of_use", 20, 750, false, 0, LabelStyle::link},
    {TextSlot::play_now, "play_now", 28, 200},
    {TextSlot::rate_us_large, "rate_us", 28, 200},
    {TextSlot::like_game, "like_game", 28, 400, true},
    {TextSlot::rate_it, "rate_it", 28, 400, true},
    {TextSlot::new_build, "new_build", 28, 280},
    {TextSlot::play_now_ios, "play_now_ios", 28, 280},
};

Sprite render(const LabelRow& row) {
    std::string text = row.english ? std::string{row.key} : oru_get_loc_text(row.key);
    // The second line is a key as well: "like_game" and "rate_it" become one label of two lines.
    // It is looked up even if the row is english.
    if (!row.second_line.empty()) text += "\n" + oru_get_loc_text(row.second_line);
    const Sprite label = row.fitted ? oru_resize(row.size, text, row.style, row.width, row.height)
                                    : _text_to_sprite(text, row.size, row.style, row.width);
    text_sprite_align(label);
    return label;
}

}  // namespace

void oru_scr_loc_text() {
    global().loc_key = text_keys;
    oru_scr_change_loc();
}

void oru_scr_change_loc() { global().loc_val = texts_of(global().current_mod); }

void render_shared_labels(TextSlot first) {
    for (const LabelRow& row : label_rows) {
        // Compares the slots' order in the enum, not the rows' order in the table.
        if (row.slot < first) continue;

        // The old sprite is freed before its slot is overwritten, as the handle to it is lost
        // then.
        spr_text(row.slot).free();
        spr_text(row.slot) = render(row);
    }
}

}  // namespace corvantis
