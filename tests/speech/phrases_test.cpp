/*
 * Builds phrases from small tables written in the test and compares the finished texts, or the
 * error with its file, line and phrase. The phrase list stays the same while the language rows
 * vary. The narrator tests then record short texts with a Russian voice and expect a refusal.
 */
#include "speech/phrases.h"

#include <gmock/gmock.h>

#include "runtime/base/temp_dir.h"
#include "speech/narrator.h"

namespace corvantis {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Phrase> phrases_from(const std::string& rows) {
    const SpeechTable list("phrases.txt", "vehicles = 5\nph_wash*_1 = {look} {wash}\nph_again = {ph_wash5_1}");
    return phrases_in({"de.txt", "forms = nominative; accusative\n" + rows}, list);
}

TEST(Phrases, TakeTheVehiclesFormTheSpokenFormAndRespeltWords) {
    // The accusative is the second form of g5, "den Lkw", which is then respelt as "den Laster".
    // From look the text after the bar is spoken. "Was" must not touch "Wasch", since whole words
    // are replaced.
    EXPECT_THAT(phrases_from("g5 = der Lkw; den Lkw\nlook = Schau! | Schau mal!\nwash = Wasch {accusative}!\n"
                             "say Lkw = Laster\nsay Was = nothing"),
                ElementsAre(FieldsAre("ph_wash5_1", "Schau mal! Wasch den Laster!"),
                            FieldsAre("ph_again", "Schau mal! Wasch den Laster!")));
}

TEST(Phrases, ABrokenTableNamesItsLanguageAndThePhrase) {
    const std::pair<const char*, const char*> cases[] = {
        {"look = a", "de.txt:1: ph_wash5_1: the row wash is missing"},
        {"look = a\nwash = {accusative}", "de.txt:1: ph_wash5_1: the row g5 is missing"},
        {"look = a\nwash = {dative}", "de.txt:3: ph_wash5_1: unknown placeholder {dative}"},
        {"look = a\nwash = {accusative}\ng5 = b", "de.txt:4: ph_wash5_1: expected 2 forms"},
        {"look = a\nlook = b", "de.txt:3: the row look is given twice"},
        {"look =", "de.txt:2: the row look is empty"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { phrases_from(broken.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(broken.second)));
    }
}

TEST(Narrator, RefusesAPhraseThatIsSilentOrInAnotherLanguage) {
    const TempDir out;
    const Narrator narrator({"ru.txt", "voice = espeak ru"});
    const auto recording = [&](const char* text) {
        // Copies the text pointer, because the inner function runs after this call has returned
        // and its parameter is gone.
        return [&, text] { narrator.record({{"hello", text}}, out.path()); };
    };

    EXPECT_THAT(recording("..."), ThrowsMessage<std::runtime_error>(HasSubstr("hello: the result is silent")));
    EXPECT_THAT(recording("Good morning"),
                ThrowsMessage<std::runtime_error>(HasSubstr("hello: the voice changes language")));
}

}  // namespace
}  // namespace corvantis
