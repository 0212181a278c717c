/*
 * Checks that a key is read from the table of its own language, that a missing key gives an empty
 * text, and that a code matching no language exactly, even "DE", falls back to English.
 */
#include "localisation/text_table.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(TextTable, GivesTheTextOfAKeyInALanguage) {
    EXPECT_EQ(text_for(texts_of("tr"), "ok"), "Tamam");
    EXPECT_EQ(text_for(texts_of("de"), "exit"), "Bist du sicher, dass du aufhören willst?");
    EXPECT_EQ(text_for(texts_of("zh"), "play_now"), "开始游戏");
    EXPECT_EQ(text_for(texts_of("zh"), "play_now_ios"), "立即游戏");
    EXPECT_EQ(text_for(texts_of("en"), "no_such_key"), "");
}

TEST(TextTable, AnUnknownLanguageReadsEnglish) {
    for (const auto* code : {"XX", "", "DE", "deu"}) EXPECT_EQ(text_for(texts_of(code), "yes"), "Yes") << code;
}

}  // namespace
}  // namespace corvantis
