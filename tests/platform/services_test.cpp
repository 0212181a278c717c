/*
 * Runs the outside services against a local web server and checks what they answer, what they keep
 * in the data folder and how they cope with bad input. A test first fills in the settings and the
 * site, then calls start(), which builds the services anew. After that answers() steps the
 * overlays and services frame by frame and returns one field of each queued event. A second
 * start() stands for the next run of the game, with the data folder still as the first run left
 * it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <iostream>

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/links.h"
#include "platform/promotion.h"
#include "platform/remote_config.h"
#include "platform/service_bench.h"
#include "platform/video_adverts.h"
#include "platform/video_player.h"
#include "runtime/base/load_error.h"
#include "runtime/files/json.h"
#include "runtime/graphics/image.h"
#include "support/folders.h"

namespace corvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Services : ServiceBench {
    // Call this before writing other files to the site: copy() without options throws if a file of
    // the same name is already there. It also has to come before start(), which builds the
    // services from the settings.
    void publish_example() {
        std::filesystem::copy(compiled_dir() / "content/example", site);
        settings.catalogue_url = server.url("catalogue.json");
    }
};

TEST_F(Services, SettingsTakeGivenKeysAndNameWhatIsWrong) {
    // The space in the folder name shows that a relative address is resolved against the settings
    // file and escaped, as %20.
    const auto file = root.path() / "my games/corvantis.json";
    settings = Settings::defaults("/content", "/packs");
    // packs_url is left out, so it must keep the default made from "/packs".
    write_file(file, R"({"catalogue_url": "c.json", "android_store_url": "market://details?id={package}"})");
    settings.load(file);
    start();
    EXPECT_THAT(settings.catalogue_url, testing::EndsWith("/my%20games/c.json"));
    EXPECT_EQ(settings.packs_url, "file:///packs");
    EXPECT_EQ(package_of(links().store_page()), settings.package_name);
    EXPECT_FALSE(settings.uses_network());

    // In turn: not an object, cut short, an unknown key, a wrong type, a scheme that is not
    // accepted, and a number out of range. Each has to raise an error that names the file.
    for (const char* bad : {"[]", "{", R"({"pack_url": ""})", R"({"packs_url": 3})", R"({"packs_url": "ftp://a"})",
                            R"({"longest_seconds": 0})"}) {
        write_file(file, bad);
        EXPECT_THAT([&] { settings.load(file); }, testing::ThrowsMessage<LoadError>(HasSubstr("corvantis.json")));
    }
}

TEST_F(Services, AnalyticsKeepsWhatWasNotDeliveredWithinBounds) {
    settings.analytics_url = server.url("events");
    server.misbehave(Fault::server_error);
    start();
    // The server refuses everything here, so these 10,000 events pile up in the log, which may not
    // grow past 256 << 10 = 262,144 bytes.
    for (int count = 0; count < 10'000; ++count) analytics().report({"tick", cat(count)});
    answers("", seconds(11));
    EXPECT_LE(folders.read_data("analytics.jsonl")->size(), 256 << 10);
    // No frame passes between this report and the next start(), so the event has to survive the
    // end of the run by itself.
    analytics().report({"0_level[5]", "g5_truck", "car_wash", "total_time", "3"});

    server.misbehave(Fault::none);
    start();
    analytics().report({"bare"});
    answers("", seconds(11));
    const auto posts = server.posts();
    // Two posts at least, or the index size() - 2 below would wrap round.
    ASSERT_GT(posts.size(), 1);
    // Number 0 is gone while 9999 arrives further down, so it is the oldest events that make room.
    EXPECT_THAT(posts.front(), Not(HasSubstr(R"({"0":""})")));
    // The newest events may be split over two posts, so the last two are searched as one text.
    const std::string delivered = posts[posts.size() - 2] + posts.back();
    EXPECT_THAT(delivered, HasSubstr(R"({"9999":""})"));
    EXPECT_THAT(delivered, HasSubstr(R"({"g5_truck":{"car_wash":{"total_time":"3"}}})"));
    EXPECT_EQ(Json::parse(posts.back())->items().back().members().size(), 2);  // a name and a time, and no identifier
    // The log must be there and empty; a missing file would give no value and fail the comparison.
    EXPECT_EQ(folders.read_data("analytics.jsonl"), "");
}

TEST_F(Services, NothingIsWrittenOrRemovedThroughALinkInTheDataFolder) {
    const auto outside = root.path() / "outside";
    write_file(outside / "log.txt", "mine\n");
    write_file(outside / "catalogue_cache/picture.png", "mine");
    std::filesystem::create_directories(folders.data_dir());
    // Both the log and the whole download folder lead outside, so a write that follows either link
    // would change the files made above.
    std::filesystem::create_symlink(outside / "log.txt", folders.data_path("analytics.jsonl"));
    std::filesystem::create_directory_symlink(outside, folders.downloaded_dir());
    publish_example();
    start();
    analytics().report({"bare"});
    promotion().initialise_strip();
    answers("", seconds(11));

    EXPECT_EQ(read_file(outside / "log.txt"), "mine\n");
    EXPECT_EQ(read_file(outside / "catalogue_cache/picture.png"), "mine");
    // The three are log.txt, catalogue_cache and picture.png, as the iterator counts folders too.
    // A fourth would be something written through the link.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(outside), {}), 3);
    EXPECT_FALSE(std::filesystem::is_symlink(folders.data_path("analytics.jsonl")));
    EXPECT_THAT(folders.read_data("analytics.jsonl").value_or(""), HasSubstr(R"("event":"bare")"));
}

// A fifo, here with a reader that would take the events, a second name of a file outside, and a device like /dev/null.
TEST_F(Services, OnlyALogOfItsOwnIsAppendedToAndAnythingElseIsSetAside) {
    const auto log = folders.data_path("analytics.jsonl");
    const auto outside = root.path() / "outside.txt";
    // Kept out here because the fifo needs its reader open while the events are written; -1 means
    // that none was opened.
    int reader = -1;
    // Each puts something foreign where the log belongs, and returns false if the system refuses.
    const std::function<bool()> intruders[] = {
        [&] {
            if (::mkfifo(log.c_str(), 0600) != 0) return false;
            // Without O_NONBLOCK, opening a fifo for reading would wait for a writer, and the test
            // would hang.
            reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            return reader >= 0;
        },
        [&] {
            write_file(outside, "mine\n");
            std::filesystem::create_hard_link(outside, log);
            return true;
        },
        [&] { return ::mknod(log.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
    };
    for (const auto& intrude : intruders) {
        std::filesystem::remove_all(folders.data_dir());
        std::filesystem::create_directories(folders.data_dir());
        // Making a device node usually takes privileges, so a refusal skips that case and does not
        // fail the test.
        if (!intrude()) {
            std::cerr << "this machine does not let the test make " << log << '\n';
            continue;
        }
        // Noted before start(), because afterwards a different file stands under this name.
        const auto intruder = std::filesystem::symlink_status(log).type();
        start();
        analytics().report({"bare"});
        answers("", seconds(11));
        // The services are gone before the folder is examined, so whatever they write on their way
        // out is included.
        services.reset();

        struct stat status {};
        ASSERT_EQ(::lstat(log.c_str(), &status), 0);
        // A link count of 1 rules out the second name of the outside file, which is a regular file
        // as well.
        EXPECT_TRUE(S_ISREG(status.st_mode) && status.st_nlink == 1);
        EXPECT_THAT(folders.read_data("analytics.jsonl").value_or(""), HasSubstr(R"("event":"bare")"));
        // The same type under the new name shows that the intruder was moved and not deleted.
        EXPECT_EQ(std::filesystem::symlink_status(folders.data_path("analytics.jsonl.aside")).type(), intruder);
        // In the fifo's round the outside file does not exist yet, hence the fallback.
        EXPECT_EQ(read_file(outside).value_or("mine\n"), "mine\n");
    }
    if (reader >= 0) ::close(reader);
}

TEST(Analytics, NestsEachValueInTheOneBeforeAndPassesEveryTextUnchanged) {
    const struct {
        std::vector<std::string> values;
        std::string text;
    } events[] = {
        {{}, ""},
        {{"total"}, R"({"total":""})"},
        {{"spent_time", "4"}, R"({"spent_time":"4"})"},
        {{"language_selection", "has_inet", "reached_menu"}, R"({"language_selection":{"has_inet":"reached_menu"}})"},
        {{"g5_truck", "target_action", "total_tap", "total", "9"},
         R"({"g5_truck":{"target_action":{"total_tap":{"total":"9"}}}})"},
        {{"say \"hi\"", "a\\b\n"}, R"({"say \"hi\"":"a\\b\n"})"},
    };
    // The last text is the innermost value and those before it are keys, so "spent_time", "4"
    // gives {"spent_time":"4"}. A lone text becomes a key with an empty value.
    for (const auto& event : events) {
        const std::string text = parameter_text(event.values);
        EXPECT_EQ(text, event.text);
        // No values give an empty text, which is not JSON and cannot make the round trip.
        if (!text.empty()) {
            EXPECT_EQ(Json::parse(text).value_or(Json()).dump(), text);
        }
    }
}

TEST_F(Services, RemoteConfigurationKeepsTheLastGoodDocument) {
    settings.remote_config_url = server.url("config");
    // The first run gets a proper document and the second a page that is not JSON, so fetch goes
    // from 1 to 0 while the values must stay.
    for (const auto& [document, fetched] : {std::pair{R"({"a": 5, "b": "x"})", 1}, {"<html>", 0}}) {
        write_file(site / "config", document);
        start();
        remote_config().initialise("a;0;b;2");
        ASSERT_THAT(answers("id"), ElementsAre("remote_config"));
        EXPECT_EQ(last_answers[0].number("fetch"), fetched);
        // In the second run the 5 can come neither from the server nor from the default of 0, so
        // it was kept from the first.
        EXPECT_EQ(remote_config().number("a"), 5);
        // The document has the text "x" for b, so the number falls back to the 2 given to
        // initialise().
        EXPECT_EQ(remote_config().number("b"), 2);
    }
}

TEST_F(Services, CatalogueEntriesWithBadLinksOrPicturesAreLeftEmpty) {
    publish_example();
    // The first 2000 bytes keep the start of a real picture but lose its end.
    write_file(site / "cut.png", read_file(site / "bees_icon.png")->substr(0, 2000));
    write_file(site / "vast.png", encode_png(Image::filled(4096, 8)));
    // The banners are no list, which must not spoil the strip. Of its seven entries the first is
    // good; the others have a link of a refused kind, a picture that is too wide, cut or given as
    // a local file, or nothing at all.
    write_file(site / "catalogue.json", cat(R"({"banners": 7, "strip": [
        {"picture": "bees_icon.png", "link": "market://details?id=a"},
        {"picture": "bees_icon.png", "link": "file:///etc/passwd"},
        {"picture": "bees_icon.png", "link": "http://plain.example"},
        {"picture": "vast.png", "link": "https://a.example"},
        {"picture": "cut.png", "link": "https://a.example"},
        {"picture": "file://)",
                                            (site / "bees_icon.png").string(), R"(", "link": "https://a.example"},
        {}]})"));
    start();
    promotion().initialise_strip();
    ASSERT_THAT(answers("id"), ElementsAre("SPromo"));

    const auto entries = promotion().strip_entries();
    // Bad entries keep their place as empty ones, so an index still matches the catalogue.
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(std::ranges::count_if(entries, [](const auto& entry) { return entry.has_value(); }), 1);
    EXPECT_EQ(folders.find(entries[0]->picture)->parent_path(), folders.downloaded_dir() / "catalogue_cache");
}

TEST_F(Services, AdvertsRecoverFromAnOutageAndAnInterstitialCanBeClosed) {
    publish_example();
    server.misbehave(Fault::server_error);
    start();
    adverts().initialise("key");
    adverts().load_interstitial();
    ASSERT_THAT(answers("action"), ElementsAre("consent_get", "load"));
    EXPECT_EQ(last_answers[1].number("sta"), 0);

    server.misbehave(Fault::none);
    // There is no second initialise(): the next load alone has to make up for what the outage
    // prevented.
    adverts().load_interstitial();
    EXPECT_THAT(answers("action"), ElementsAre("age_gate", "load"));
    adverts().show_interstitial();
    // A press in the middle, away from the cross, must neither close the advert nor follow its
    // link. The single "show" and the empty list of opened links confirm it.
    overlays.take_press({640, 360});
    EXPECT_THAT(answers("action", seconds(5)), ElementsAre("show"));
    EXPECT_TRUE(overlays.hold_game());

    overlays.take_press(adverts().interstitial_cross()->centre());
    EXPECT_THAT(answers("action"), ElementsAre("close"));
    EXPECT_FALSE(overlays.hold_game());
    EXPECT_THAT(machine.opened_links(), IsEmpty());
}

TEST_F(Services, VideoPlaysForItsLengthWithSoundAndADamagedOneEndsInError) {
    publish_example();
    start();
    video_adverts().initialise("1");
    answers("", 2);
    ASSERT_TRUE(video_player().open(video_adverts().video().value()));
    video_player().start(true);
    // Six seconds of frames bring "ready" alone and the very next frame brings "end", so the
    // length is held to the frame.
    EXPECT_THAT(answers("video_player", seconds(6)), ElementsAre("ready"));
    EXPECT_THAT(answers("video_player"), ElementsAre("end"));
    EXPECT_EQ(sound.take_started().size(), 1);

    const std::string whole = *read_file(site / "trailer.ogv");
    // Half a file still opens, and the error comes when the playing reaches the cut.
    write_file(site / "bad.ogv", whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(video_player().open(site / "bad.ogv"));
    video_player().start(false);
    EXPECT_THAT(answers("video_player", seconds(7)), ElementsAre("ready", "error"));

    std::string holed = whole;
    // As many bytes go in as come out, so the length stays the same and the damage is in the
    // content alone.
    holed.replace(whole.size() / 2, 9000, 9000, 'x');
    // A hole in the middle, two videos end to end and a picture are all turned down by open()
    // itself.
    for (const std::string& refused : {holed, whole + whole, *read_file(site / "bees_icon.png")}) {
        write_file(site / "bad.ogv", refused);
        EXPECT_FALSE(video_player().open(site / "bad.ogv"));
    }
}

}  // namespace
}  // namespace corvantis
