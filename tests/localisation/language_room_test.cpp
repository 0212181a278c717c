/*
 * Tests how the game settles on a language and fetches its voice, both at the first start and
 * later from the map. Local servers hand out the packs, and faults set on them make chosen files
 * fail, stall or arrive damaged. Small helpers read the grid of languages and press its buttons or
 * those of the dialog, while settings, sounds and reports show how it ended. Where a test needs a
 * different listing, the packs are served again with a manifest of its own.
 */
#include <thread>

#include "harness/grown_up.h"
#include "localisation/lang_control.h"
#include "localisation/languages.h"
#include "localisation/obj_btn_lang.h"
#include "platform/outside_services.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"
#include "shell/kit/display/view.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/windows/obj_dlg.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/screens/map/obj_map_house.h"
#include "support/folders.h"

namespace corvantis {

namespace {

using Fault = WebServer::Fault;

// The codes come in the order in which the buttons are visited, and tests below rely on it when
// they look at the first ones. Without buttons the list is empty.
std::vector<std::string> grid() {
    std::vector<std::string> codes;
    for (const obj_btn_lang& button : each<obj_btn_lang>()) codes.push_back(button.locale);
    return codes;
}

void tap_language(TestGame& game, std::string_view code) {
    game.push(game.find<obj_btn_lang>([&](const obj_btn_lang& button) { return button.locale == code; }));
}

// The "start_lang" dialog's buttons, by their position numbers.
enum Choice { retry = 4, english = 5, another = 6 };

// The dialog must already be up, with its buttons, because find throws when there is no match;
// call await_dialog first.
void choose(TestGame& game, Choice choice) {
    game.push(game.find<obj_dlg_btn>([&](const obj_dlg_btn& button) { return button.ind == choice; }));
}

// The packs as published, with a manifest of one's own.
class RepublishedPacks {
public:
    explicit RepublishedPacks(const std::string& manifest) {
        // The entries are linked rather than copied, which is quick and leaves the published packs
        // untouched. Only the manifest is left out, since it is written anew below.
        for (const auto& entry : std::filesystem::directory_iterator(compiled_dir() / "packs")) {
            if (entry.path().filename() == "manifest.json") continue;
            std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
        }
        write_file(folder.path() / "manifest.json", manifest);
    }

    TempDir folder;
    // The members are built before the constructor's body runs, so the server is created on a
    // folder that is still empty. The body fills it before a game can be given this site.
    Site site{folder.path(), {{"packs_url", ""}}};
};

std::string published_manifest() { return read_file(compiled_dir() / "packs/manifest.json").value_or(""); }

// The packs in the middle of being published: the manifest already lists new editions of the German voice and of
// the citrus house, whose files have not arrived yet.
class HalfPublishedPacks {
public:
    HalfPublishedPacks() {
        std::string manifest = published_manifest();
        for (const std::string file : {"sound/de/hello.ogg", "chapter/citrus/stage0/stage_1.json"}) {
            // Goes from the file's path to the next "sha256", then to the colon and the opening
            // quote of its value; the 1 steps over that quote to the first digit. This relies on
            // the path standing before the sum in each entry.
            const auto sum =
                manifest.find('"', manifest.find(':', manifest.find("\"sha256\"", manifest.find(file)))) + 1;
            // A SHA-256 sum in hexadecimal has 64 digits, so the new one fits exactly and the
            // manifest stays valid JSON. The server still has the old bytes, which no longer match
            // the sum that is listed.
            manifest.replace(sum, 64, sha256("not yet"));
        }
        // RepublishedPacks writes the manifest in its constructor, so it can be made only after
        // the edits; hence the optional.
        packs.emplace(manifest);
    }

    const Site& site() const { return packs->site; }

private:
    std::optional<RepublishedPacks> packs;
};

TEST(LanguageRoom, AVoiceAndAHouseThatArrivedServeWhileTheirUpdateCannotBeFetched) {
    const TempDir data;
    {
        // The inner block ends the first game before the second begins, as only one can exist at a
        // time. The data folder outlives both, so the second game finds what the first one
        // fetched.
        const Site site = Site::of_packs();
        TestGame game{in_data_dir(data.path()), in_language("de"), site.config()};
        game.run_until_room(rm_menu);
        // An assertion that stops the test, because the rest means nothing unless the house did
        // arrive.
        ASSERT_TRUE(house_present(citrus));
    }
    const HalfPublishedPacks packs;
    TestGame game{in_data_dir(data.path()), in_language("de"), packs.site().config()};
    game.run_until_room(rm_menu);
    game.step(seconds(2));
    EXPECT_THAT(game.sounds, Contains("sound/de/hello.ogg"));

    game.tap(game.find<obj_map_house>([](const obj_map_house& house) { return house.ind == citrus; })->start_position);
    // The stage opens with the edition that was stored, although the manifest lists a newer one.
    game.run_until_room(rm_puzzle);
    EXPECT_EQ(global().cur_chapter, citrus);
}

TEST(LanguageRoom, AnEnglishDeviceGoesStraightToTheMap) {
    // No locale is given, so this also checks that the default device counts as English.
    TestGame game{first_start};
    game.run_until_room(rm_menu);
    EXPECT_EQ(global().current_mod, "en");
    EXPECT_THAT(game.reports(), Contains("before_menu is_english_1"));
}

TEST(LanguageRoom, AGermanDeviceFetchesItsVoiceAndIsGreetedInGerman) {
    const Site site = Site::of_packs();
    // The locale carries a region, and the setting below has to come out as plain "de".
    TestGame game{first_start, with_locale("de_AT"), site.config()};
    game.run_until_room(rm_langSel);
    // An empty grid means that the game has taken German by itself and leaves nothing to choose
    // while the voice is on its way.
    EXPECT_THAT(grid(), IsEmpty());
    game.run_until_room(rm_menu);

    EXPECT_THAT(game.sounds, Contains("sound/de/hello.ogg"));
    EXPECT_EQ(setting().text("lang"), "de");
    // Other events may lie among these three, so only their presence is checked, not their order.
    EXPECT_THAT(game.reports(), testing::IsSupersetOf({"before_menu is_english_0", "before_menu download_start",
                                                       "before_menu download_finish de"}));
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(LanguageRoom, OfflineAtTheFirstStartOnlyTheDialogsButtonsLeadOn) {
    // The server is there and has the packs, so the offline option alone accounts for the
    // failures.
    const Site never_reached = Site::of_packs();
    TestGame game{first_start, with_locale("de"), offline, never_reached.config()};
    await_dialog(game, "start_lang");
    // Neither the back key nor a tap beside the dialog may close it: if one did, choose would find
    // no button and throw.
    game.hit_key(Key::back);
    game.tap({20, 300});
    for (int taps = 0; taps < 3; ++taps) choose(game, retry);
    // Exactly one notice is allowed, although retry was pushed three times.
    EXPECT_THAT(device().shown_notices(), ElementsAre("Check your network connection"));

    choose(game, another);
    // The back key must not leave the grid either, since the next line needs one of its buttons.
    game.hit_key(Key::back);
    tap_language(game, "fr");
    await_dialog(game, "no_inet");
    game.hit_key(Key::back);

    tap_language(game, "en");
    // Checked without waiting: English needs no download, so the map is there as soon as the
    // button's pulse is over.
    EXPECT_EQ(room(), rm_menu);
    EXPECT_EQ(setting().text("lang"), "en");
}

TEST(LanguageRoom, EveryFaultOfTheFirstDownloadOffersARetry) {
    // Two seconds of silence count as a stall here, so that the stalling fault ends soon instead
    // of after the usual 120.
    Site site = Site::of_packs(2);
    site.misbehave(Fault::not_found, ".ogg");
    TestGame game{first_start, with_locale("fr"), site.config()};
    // Each pass waits for the failure of the fault set before it, and then sets the next and
    // retries. The first dialog thus belongs to not_found, the second to server_error, and the
    // closing none lets the last retry succeed.
    for (const Fault next : {Fault::server_error, Fault::stall, Fault::short_body, Fault::long_body, Fault::wrong_bytes,
                             Fault::redirect_to_file, Fault::none}) {
        await_dialog(game, "start_lang");
        EXPECT_EQ(grid().size(), 19);
        EXPECT_FALSE(voice_ready("fr"));
        site.misbehave(next, ".ogg");
        choose(game, retry);
    }
    game.run_until_room(rm_menu);
    EXPECT_THAT(game.sounds, Contains("sound/fr/hello.ogg"));
}

// An origin that sends a byte now and then is never silent for long enough to count as stalled.
TEST(LanguageRoom, AFirstDownloadThatNeverEndsFailsInTimeAndOffersARetry) {
    // Silence is tolerated for 120 seconds but the whole download for only 2, so the longest time
    // must be what ends it.
    Site site = Site::of_packs(Site::patient, 2);
    site.misbehave(Fault::trickle, ".ogg");
    TestGame game{first_start, with_locale("de"), site.config()};
    outside_services().set_pace(OutsideServices::Pace::free);
    game.run_until([] {
        // run_until counts frames, while the download's limit is real time. With 10 milliseconds
        // before each check, 2 seconds pass within about 200 frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return exists<obj_dlg>([](const obj_dlg& dialog) { return dialog.name == "start_lang"; });
    });
    // The dialog is already up, so this only adds the three steps that let its buttons appear.
    await_dialog(game, "start_lang");
    EXPECT_EQ(grid().size(), 19);
    EXPECT_FALSE(voice_ready("de"));

    outside_services().set_pace(OutsideServices::Pace::lockstep);
    site.misbehave(Fault::none);
    choose(game, retry);
    game.run_until_room(rm_menu);
    EXPECT_THAT(game.sounds, Contains("sound/de/hello.ogg"));
}

// Whatever the origin lists under "sound/", only the languages with texts of their own are offered.
TEST(LanguageRoom, OnlyTheLanguagesTheGameSpeaksAreOffered) {
    Json::Object groups = Json::parse(published_manifest()).value_or(Json())["groups"].members();
    for (const std::string code : {"zz", "en-x", "klingon"}) {
        const std::string path = cat("sound/", code, "/hello.ogg");
        // Each made-up group has a path, a size and a sum like a real one, so it is turned down
        // for its language and not for a gap in its entry.
        groups.emplace_back(cat("sound/", code),
                            Json::Array{Json::Object{{"path", path}, {"size", 1}, {"sha256", sha256("x")}}});
    }
    // Only the groups are written back; whatever else stood at the top of the published manifest
    // is left out.
    const RepublishedPacks packs(Json(Json::Object{{"groups", groups}}).dump());
    TestGame game{packs.site.config()};
    enter_language_room(game);
    // The full count shows both that none of the three made-up languages got in and that no real
    // one was lost.
    EXPECT_EQ(grid().size(), 19);
    EXPECT_THAT(grid(), Not(Contains("zz")));
}

TEST(LanguageRoom, AnUnknownDeviceLanguageWaitsAtTheGridWithEnglishSuggested) {
    TestGame game{first_start, with_locale("ja")};
    game.run_until_room(rm_langSel);
    // Time enough for a game that would move on by itself to do so; the grid still has to be there
    // afterwards.
    game.step(seconds(6));
    EXPECT_EQ(grid().front(), "en");
    // The pointer to a member serves as the test, so this finds the first button whose blink is
    // true.
    EXPECT_EQ(game.find<obj_btn_lang>(&obj_btn_lang::blink)->locale, "en");
    EXPECT_THAT(game.reports(), Contains("before_menu language_selection enter 1"));
}

TEST(LanguageRoom, AMissingVoiceIsFetchedAgainAtTheStartOrEnglishTakenInstead) {
    Site site = Site::of_packs();
    {
        TestGame game{in_language("uk"), site.config()};
        game.run_until_room(rm_menu);
        EXPECT_THAT(game.sounds, Contains("sound/uk/hello.ogg"));
        EXPECT_TRUE(files().exists("menu/new_card/citrus/g_0.png"));
    }
    site.misbehave(Fault::server_error, ".ogg");
    // This game has no data folder in common with the first, so the voice is missing again and has
    // to be fetched from a server that now fails.
    TestGame game{in_language("uk"), site.config()};
    await_dialog(game, "start_lang");
    choose(game, english);
    EXPECT_EQ(room(), rm_menu);
    EXPECT_EQ(setting().text("lang"), "en");
}

TEST(LanguageRoom, FromTheMapADownloadCanFailBeCancelledAndSucceed) {
    Site site = Site::of_packs();
    TestGame game{site.config()};
    enter_language_room(game);
    // The fault applies to paths with this text in them, so only the Russian voice is spoilt.
    site.misbehave(Fault::wrong_bytes, "sound/ru/");
    tap_language(game, "ru");
    await_dialog(game, "no_inet");
    game.hit_key(Key::back);

    outside_services().set_pace(OutsideServices::Pace::free);
    // Narrower than the fault above: a single file of the voice hangs, and the progress has to
    // stop partway.
    site.misbehave(Fault::stall, "sound/ru/hello");
    tap_language(game, "ru");
    site.wait_until_stalled();
    game.step();
    EXPECT_GT(game.find<lang_control>()->progress().fraction(), 0);
    EXPECT_LT(game.find<lang_control>()->progress().fraction(), 1);
    game.hit_key(Key::back);
    // The back key cancels the download but stays in the room, and the whole grid is offered
    // again.
    EXPECT_EQ(grid().size(), 19);

    outside_services().set_pace(OutsideServices::Pace::lockstep);
    site.misbehave(Fault::none);
    tap_language(game, "ru");
    game.run_until_room(rm_menu);
    EXPECT_THAT(game.sounds, Contains("sound/ru/hello.ogg"));

    enter_language_room(game);
    auto leading = grid();
    // Only the head of the list matters: the language in use, then English, then the first of the
    // others. Were the grid shorter, resize would fill it with empty texts and the comparison
    // would fail cleanly.
    leading.resize(3);
    EXPECT_THAT(leading, ElementsAre("ru", "en", "ar"));
    game.hit_key(Key::back);
    EXPECT_EQ(room(), rm_menu);
}

// The widest screen is 575 units tall and the bottom row stands at 530, so the buttons are drawn short; a finger just
// below one still takes it rather than nothing or the one beneath.
TEST(LanguageRoom, OnTheWidestScreenEveryRowIsInSightAndFingerHigh) {
    TestGame game{on_screen(1800, 600)};
    enter_language_room(game);
    for (const obj_btn_lang& button : each<obj_btn_lang>()) {
        // At least 12 units must remain between a button's box and the lower edge of the view.
        EXPECT_LE(button.box().bottom, view().bottom - 12) << button.locale;
    }

    const auto english = game.find<obj_btn_lang>([](const obj_btn_lang& button) { return button.locale == "en"; });
    // The tap below is measured from this place and lands at (145, 211), so the test stops here if
    // the button has moved.
    ASSERT_EQ(english->position, (Vec2{145, 170}));
    game.tap(english->position + Vec2{0, 41});
    game.run_until_room(rm_menu);
    // Names the button that took the tap, which reaching the map would not show by itself.
    EXPECT_THAT(game.reports(), Contains("language_selection language_tap en"));
}

}  // namespace

}  // namespace corvantis
