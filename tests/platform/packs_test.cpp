/*
 * Tests how groups of assets are downloaded, checked, updated and mended after an interrupted
 * update, with a local web server as the origin. The fixture publishes an edition as files plus a
 * manifest of their sizes and hashes; a test then starts the services, fetches, and reads back
 * which edition is in use. Calling start() again stands for the next start of the game on the same
 * folders. Two C library calls are replaced here, so that a test can make chosen moves of folders
 * fail through refused_rename.
 */
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/providers/url.h"
#include "platform/remote_assets.h"
#include "platform/service_bench.h"
#include "runtime/base/log.h"
#include "runtime/base/strings.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"

namespace corvantis {
namespace {

// Says which renames the disk refuses, and with which error; 0 lets one happen.
std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> refused_rename;

// Calling an empty std::function would throw, so without a rule the answer is 0 and the move goes
// ahead.
int refusal(const char* from, const char* to) { return refused_rename ? refused_rename(from, to) : 0; }

}  // namespace
}  // namespace corvantis

// Being defined in the program itself with C linkage, this is the rename that dynamic linking
// finds first, so moves made by the code under test pass through here.
extern "C" int rename(const char* from, const char* to) {
    if (const int error = corvantis::refusal(from, to)) {
        // Fails the way the C library does, through errno and -1, so the caller sees an ordinary
        // disk error.
        errno = error;
        return -1;
    }
    // RTLD_NEXT asks for the definition after this one. A plain lookup could find this function
    // again and call itself without end.
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

// As on a disk that cannot exchange two folders, while any rename is refused.
extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) {
    // EINVAL is how a file system says that it does not know the flag. Only exchanges are turned
    // away, and only while a rule is set; other calls go on to the real function without asking
    // the rule.
    if (corvantis::refused_rename && (flags & RENAME_EXCHANGE) != 0) {
        errno = EINVAL;
        return -1;
    }
    using Real = int (*)(int, const char*, int, const char*, unsigned);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat2"));
    return real(from_folder, from, to_folder, to, flags);
}

namespace corvantis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Meanwhile the kernel cuts every longer write short, as a full disk does.
std::string with_files_limited_to(rlim_t bytes, const std::function<std::string()>& act) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. Keeping the hard one is what allows an ordinary process to
    // raise the limit again afterwards.
    const rlimit tight{bytes, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write reports an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    std::string outcome = act();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    return outcome;
}

struct Packs : ServiceBench {
    static constexpr double patient = 120;  // so that a busy machine is never taken for a stalled server

    Packs() {
        // The garage group comes with the installation and is not in the manifest, so it is ready
        // without any download.
        write_file(folders.installed_dir() / "garage/a.json", "{}");
        publish("old ");
        settings.packs_url = server.url();
        settings.stall_seconds = patient;
    }

    // The edition is put before each name to make the file's text: "old " gives "old first" with 9
    // bytes and "old last one" with 12. "new " is just as long, so the two editions differ in
    // their hashes but not in their sizes. Publishing again overwrites all three groups.
    void publish(const std::string& edition) {
        Json::Object groups;
        for (const std::string group : {"sound/ru", "sound/de", "chapter/citrus"}) {
            Json::Array rows;
            for (const std::string name : {"first", "last one"}) {
                const std::string path = cat(group, '/', name);
                const std::string bytes = edition + name;
                write_file(site / path, bytes);
                rows.emplace_back(
                    Json::Object{{"path", path}, {"size", static_cast<int>(bytes.size())}, {"sha256", sha256(bytes)}});
            }
            groups.emplace_back(group, rows);
        }
        write_file(site / "manifest.json", Json(Json::Object{{"groups", groups}}).dump());
    }

    // Until the updates that the start looks for have ended.
    void start_and_update() {
        start();
        services->wait();
    }

    // Gives the last status of an accepted download, or "refused" when download() turns the
    // request down. back() needs at least one status, so this does not suit a download that gets
    // cancelled.
    std::string fetch(const AssetGroups& groups) {
        return remote_assets().download(groups) ? answers("status").back() : "refused";
    }
};

TEST_F(Packs, FetchesOnlyWhatIsAbsentAndRemembersItWithoutTheServer) {
    start();
    answers("status");
    // The list names what the manifest offers, whether or not it has been fetched.
    EXPECT_THAT(remote_assets().list("sound"), ElementsAre("de", "ru"));
    // One absent group is enough to make the whole request not ready, though garage is there.
    EXPECT_FALSE(remote_assets().ready({"garage", "sound/de"}));
    EXPECT_EQ(fetch({"sound/de"}), "complete");

    const auto asked_before = server.requests().size();
    // Garage is installed, sound/de has just arrived and chapter/citrus is named twice, so a
    // single group is left to fetch.
    EXPECT_EQ(fetch({"garage", "sound/de", "chapter/citrus", "chapter/citrus"}), "complete");
    EXPECT_EQ(server.requests().size() - asked_before, 3);  // the manifest and two files
    // The 9 and 12 bytes of the two chapter/citrus files; groups that were already present add
    // nothing.
    EXPECT_EQ(last_answers.front().number("total_size"), 21);
    EXPECT_EQ(last_answers.front().number("downloaded_size"), 21);

    // From here no connection succeeds. What was fetched and the list of groups must survive from
    // the earlier start, and only a group not yet fetched ends in error.
    settings.packs_url = WebServer::refusing_url();
    start();
    EXPECT_TRUE(remote_assets().ready({"garage", "sound/de", "chapter/citrus"}));
    EXPECT_THAT(remote_assets().list("sound"), ElementsAre("de", "ru"));
    EXPECT_EQ(fetch({"sound/ru"}), "error");
    EXPECT_EQ(folders.read("sound/de/last one"), "old last one");
}

TEST_F(Packs, AnUpdateReplacesTheGroupOnlyOnceItHasArrivedWholeAndTheOldOneServesMeanwhile) {
    start();
    ASSERT_EQ(fetch({"sound/de"}), "complete");
    publish("new ");

    // The words pick the request that goes wrong: the manifest itself, or the group's second file
    // after the first has arrived.
    for (const char* path : {"manifest", "last"}) {
        for (const Fault fault : {Fault::not_found, Fault::server_error, Fault::stall, Fault::short_body,
                                  Fault::long_body, Fault::wrong_bytes, Fault::redirect_to_file}) {
            server.misbehave(fault, path);
            // Only the stall has to run into the time limit, so only there is it cut to half a
            // second.
            settings.stall_seconds = fault == Fault::stall ? 0.5 : patient;
            start_and_update();
            EXPECT_TRUE(remote_assets().ready({"sound/de"})) << path << static_cast<int>(fault);
            // Complete in spite of the misbehaving server, because the old edition already
            // satisfies the request.
            EXPECT_EQ(fetch({"sound/de"}), "complete");
            EXPECT_EQ(folders.read("sound/de/first"), "old first");
            EXPECT_EQ(folders.read("sound/de/last one"), "old last one");
        }
    }
    EXPECT_THAT(remote_assets().list("sound"), ElementsAre("de", "ru"));

    server.misbehave(Fault::none);
    start_and_update();
    EXPECT_EQ(folders.read("sound/de/first"), "new first");
    EXPECT_EQ(folders.read("sound/de/last one"), "new last one");
    // An update renews only the groups that are present; sound/ru was never fetched and must not
    // appear by itself.
    EXPECT_FALSE(folders.exists("sound/ru/first"));
}

TEST_F(Packs, CancelStopsAStalledDownloadAndNoAnswerFollows) {
    // So long that the time limit cannot end the stall, which leaves cancel() as the only way out.
    settings.stall_seconds = 1e6;
    start(OutsideServices::Pace::free);
    server.misbehave(Fault::stall, "last");
    remote_assets().download({"sound/de"});
    server.wait_until_stalled();
    EXPECT_THAT(answers("status"), ElementsAre("download"));
    // The first file was not held back, yet it must not show in the content folder before the
    // group is whole.
    EXPECT_FALSE(folders.exists("sound/de/first"));

    remote_assets().cancel();
    // The server answers properly again, so a download that had outlived the cancel could finish
    // during the wait and would be noticed below.
    server.misbehave(Fault::none);
    services->wait();
    EXPECT_THAT(answers("status"), IsEmpty());
    EXPECT_FALSE(remote_assets().ready({"sound/de"}));
}

TEST_F(Packs, AKillInMidUpdateLeavesTheOldGroupWholeAndACleanNextStart) {
    settings.packs_url = file_url(site);
    start();
    ASSERT_EQ(fetch({"sound/de"}), "complete");
    // The services end before the fork, because the new process gets only the calling thread and
    // could not use whatever other threads had been running.
    services.reset();
    publish("new ");
    settings.packs_url = server.url();
    server.misbehave(Fault::stall, "last");

    const pid_t doomed = fork();
    ASSERT_GE(doomed, 0);
    if (doomed == 0) {
        start_and_update();
        // Leaves without running destructors, which belong to the parent's test. It is reached
        // only if the update ends before the kill.
        std::_Exit(0);
    }
    server.wait_until_stalled();
    // SIGKILL can't be caught, so the process gets no chance to tidy up. Waiting for it makes sure
    // that it is gone before its files are read.
    kill(doomed, SIGKILL);
    waitpid(doomed, nullptr, 0);
    // The new file has reached the staging folder, while the group in use is still the old one.
    ASSERT_EQ(folders.read_data("downloading/sound/de/first"), "new first");
    EXPECT_EQ(folders.read("sound/de/first"), "old first");

    server.misbehave(Fault::none);
    start_and_update();
    EXPECT_FALSE(std::filesystem::exists(folders.data_path("downloading")));
    EXPECT_EQ(folders.read("sound/de/first"), "new first");
    EXPECT_EQ(folders.read("sound/de/last one"), "new last one");
}

// Where the disk cannot swap two folders at once, the old one steps aside before the new one takes its place.
// Also when what a failed step left in the group's place is no group, having no version note.
TEST_F(Packs, ACrashBetweenTheStepsOfAnUpdateLeavesTheNewGroupWholeForTheNextStart) {
    const auto staging = folders.data_path("downloading");
    settings.packs_url = "";  // so that no update replaces what the start put in place
    for (const bool left_over : {false, true}) {
        services.reset();
        // Lays out by hand the state between the two steps: the note names the group, sound/de.old
        // is the edition that stepped aside and sound/de the one about to move in.
        write_file(staging / ".moving", "sound/de");
        for (const std::string edition : {"old", "new"}) {
            const auto folder = staging / (edition == "old" ? "sound/de.old" : "sound/de");
            write_file(folder / "first", edition + " first");
            write_file(folder / ".version", edition);
        }
        // Leaves the group's place empty, so that whatever stands there after the start was put
        // there by the mend, or by the next line.
        std::filesystem::remove_all(folders.downloaded_dir());
        if (left_over) write_file(folders.downloaded_dir() / "sound/de/first", "left over");
        start();
        EXPECT_TRUE(remote_assets().ready({"sound/de"})) << left_over;
        EXPECT_EQ(folders.read("sound/de/first"), "new first") << left_over;
        EXPECT_FALSE(std::filesystem::exists(staging)) << left_over;
    }
}

// On a disk that cannot exchange two folders, the old edition steps aside and then the new one cannot take its place.
TEST_F(Packs, AnUpdateWhoseSecondStepFailsLeavesTheOldGroupInUseOrHealsItAtTheNextStart) {
    start();
    ASSERT_EQ(fetch({"sound/de"}), "complete");
    publish("new ");
    const auto target = folders.downloaded_dir() / "sound/de";
    const auto staging = folders.data_path("downloading");

    // The second step alone fails: the old edition goes back at once.
    refused_rename = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
        // The way back has the same target but comes from sound/de.old, so it is let through.
        return to == target && from == staging / "sound/de" ? EIO : 0;
    };
    start_and_update();
    // The rule refers to local variables of this test, so it must not outlive them. Clearing it
    // also lets later moves succeed.
    refused_rename = {};
    EXPECT_TRUE(remote_assets().ready({"sound/de"}));
    EXPECT_EQ(folders.read("sound/de/first"), "old first");
    EXPECT_FALSE(std::filesystem::exists(staging));

    // So does the way back: the note and both editions wait for the next start, which puts the new one in place.
    refused_rename = [&](const std::filesystem::path& /*from*/, const std::filesystem::path& to) {
        return to == target ? EIO : 0;
    };
    start_and_update();
    refused_rename = {};
    EXPECT_EQ(folders.read_data("downloading/.moving"), "sound/de");
    // A plain start is enough, since both new files are already staged and only the move is
    // outstanding.
    start();
    EXPECT_TRUE(remote_assets().ready({"sound/de"}));
    EXPECT_EQ(folders.read("sound/de/first"), "new first");
    EXPECT_EQ(folders.read("sound/de/last one"), "new last one");
    EXPECT_FALSE(std::filesystem::exists(staging));
}

// A link in the place of the content folder or of the staging folder, put there while a swap was half done.
TEST_F(Packs, TheMendOfAHalfDoneSwapMovesNothingThroughALink) {
    const auto outside = root.path() / "outside";
    const auto staging = folders.data_path("downloading");
    for (const auto& link : {folders.downloaded_dir(), staging}) {
        services.reset();
        std::filesystem::remove_all(folders.data_dir());
        std::filesystem::remove_all(outside);
        // When the staging folder is the link, the half-done swap is laid out in the outside
        // folder and seen through it. When the content folder is the link, the swap lies in the
        // real staging folder and only its destination leads outside.
        const auto staged = link == staging ? outside : staging;
        write_file(staged / ".moving", "sound/de");
        write_file(staged / "sound/de/first", "new first");
        write_file(staged / "sound/de.old/first", "old first");
        std::filesystem::create_directories(outside);
        std::filesystem::create_directories(folders.data_dir());
        // Made last, because everything it replaces had to be removed and its parent folder
        // created first.
        std::filesystem::create_directory_symlink(outside, link);

        start();
        const auto everything_outside = [&] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(outside)) {
                names.push_back(entry.path().lexically_relative(outside));
            }
            // Directories are listed in no particular order, so the names are sorted before they
            // are compared.
            std::ranges::sort(names);
            return names;
        };
        if (link == staging) {
            // Exactly what was laid out above, folders included: nothing taken away and nothing
            // renamed.
            EXPECT_THAT(everything_outside(), ElementsAre(".moving", "sound", "sound/de", "sound/de.old",
                                                          "sound/de.old/first", "sound/de/first"));
            EXPECT_FALSE(std::filesystem::exists(folders.downloaded_dir()));
        } else {
            // The new edition must not have been moved out through the link.
            EXPECT_THAT(everything_outside(), IsEmpty());
        }
    }
}

TEST_F(Packs, AFullDiskEndsInErrorAndLeavesTheOldGroupWhole) {
    start();
    ASSERT_EQ(fetch({"sound/de"}), "complete");
    publish("new ");

    // Room for the first file only, and then for all but the note of the group's version.
    for (const rlim_t room : {10, 20}) {
        // The limit applies to each file, not to their sum. "new first" has 9 bytes and fits into
        // 10, "new last one" has 12 and does not; with 20 both fit.
        with_files_limited_to(room, [&] {
            start_and_update();
            return "";
        });
        EXPECT_EQ(folders.read("sound/de/first"), "old first");
        EXPECT_FALSE(std::filesystem::exists(folders.data_path("downloading")));
        // sound/ru has no older edition to fall back on, so here the full disk shows as an error
        // and the group stays not ready.
        EXPECT_EQ(with_files_limited_to(room, [&] { return fetch({"sound/ru"}); }), "error");
        EXPECT_FALSE(remote_assets().ready({"sound/ru"}));
    }
    // With the limit lifted, the same update goes through, so the failed attempts have left
    // nothing in its way.
    start_and_update();
    EXPECT_EQ(folders.read("sound/de/first"), "new first");
}

// Far more groups than the game has, or far more files: the manifest is refused, and the one kept before still serves.
TEST_F(Packs, AManifestThatListsFarMoreThanAnyEditionIsRefused) {
    start_and_update();
    const auto kept = folders.read_data("pack_manifest.json");
    ASSERT_TRUE(kept);
    // Both oversized manifests begin with the properly published groups, so it is the excess that
    // gets them refused.
    const Json::Object published = Json::parse(*read_file(site / "manifest.json")).value_or(Json())["groups"].members();
    const Json row = Json::Object{{"path", "sound/x/a"}, {"size", 1}, {"sha256", sha256("a")}};

    Json::Object many_groups = published;
    for (int index = 0; index < 1000; ++index) many_groups.emplace_back(cat("sound/x", index), Json::Array{row});
    Json::Object many_files = published;
    // The round brackets matter: they make 70,000 copies of the row, where braces would make an
    // array of two elements.
    many_files.emplace_back("sound/x", Json::Array(70'000, row));
    for (const Json::Object& groups : {many_groups, many_files}) {
        write_file(site / "manifest.json", Json(Json::Object{{"groups", groups}}).dump());
        start_and_update();
        EXPECT_THAT(remote_assets().list("sound"), ElementsAre("de", "ru"));
        EXPECT_EQ(folders.read_data("pack_manifest.json"), kept);
        // sound/x is named only in the refused manifest with many files, and in neither case may
        // it become available.
        EXPECT_EQ(fetch({"sound/x"}), "error");
    }
}

TEST_F(Packs, AnOriginWhoseCertificateNobodyVouchesForIsNeverAsked) {
    // Serves the same files as the ordinary server, so the certificate makes the difference.
    const WebServer impostor{site, WebServer::Security::self_signed};
    settings.packs_url = impostor.url();
    std::vector<std::string> said;
    redirect_log([&](std::string_view line) { said.emplace_back(line); });
    start();
    const std::string outcome = fetch({"sound/de"});
    // Ends the services while the log still goes to the local list, which has to outlive every
    // line written to it.
    services.reset();
    redirect_log({});

    EXPECT_EQ(outcome, "error");
    EXPECT_THAT(said, Contains(HasSubstr("certificate")));
    // The connection is given up while it is being secured, before any request has been sent.
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(Packs, NothingIsWrittenOutsideTheContentFolder) {
    const auto outside = root.path() / "outside";
    std::filesystem::create_directories(outside);
    // First only the chapter folder inside the content folder is a link, then the content folder
    // as a whole.
    for (const auto& link : {folders.downloaded_dir() / "chapter", folders.downloaded_dir()}) {
        // Removes a link left by the round before without following it, so the outside folder
        // itself stays.
        std::filesystem::remove_all(folders.downloaded_dir());
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_directory_symlink(outside, link);
        start();
        EXPECT_EQ(fetch({"chapter/citrus"}), "error") << link;
        EXPECT_FALSE(remote_assets().ready({"chapter/citrus"}));
    }
    // Here the group's name is what climbs out, and download() turns it down before anything
    // starts.
    EXPECT_EQ(fetch({"../outside"}), "refused");
    EXPECT_FALSE(remote_assets().ready({"../outside"}));

    write_file(site / "outside/x", "x");
    const std::string absolute = outside / "x";
    // Three ways out: climbing up after a proper beginning, a folder that is not the group's own,
    // and an absolute path. Size and hash are right for the one byte "x", so neither of them can
    // be the reason for the error.
    for (const std::string path : {"sound/de/../../../../outside/x", "outside/x", absolute.c_str()}) {
        write_file(site / "manifest.json", cat(R"({"groups": {"sound/de": [{"path": ")", path,
                                               R"(", "size": 1, "sha256": ")", sha256("x"), R"("}]}})"));
        EXPECT_EQ(fetch({"sound/de"}), "error") << path;
    }
    // Covers the links and the paths together, since nothing has cleared the outside folder in
    // between.
    EXPECT_TRUE(std::filesystem::is_empty(outside));
}

}  // namespace
}  // namespace corvantis
