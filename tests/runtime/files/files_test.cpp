/*
 * Tests file lookup, the progress store and the INI and JSON readers against full disks, blocked
 * paths, damage and hostile input. Most store tests go through save_progress and stored_progress,
 * which write and reload setting.json, so they judge what survives on disk and not what is in
 * memory. Many first save a known number, then break something in the data folder and check which
 * number comes back. A replacement for fsync lets one test look at the store at the very moment
 * its folder is synced.
 */
#include "runtime/files/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "runtime/base/strings.h"
#include "runtime/base/temp_dir.h"
#include "runtime/files/ini_file.h"
#include "runtime/files/json.h"
#include "runtime/files/secure_map.h"

namespace corvantis {
namespace {

// Hears of every folder that the game syncs, while it waits for the disk.
std::function<void(const std::filesystem::path&)> on_folder_sync;

}  // namespace
}  // namespace corvantis

// A definition in the program takes the place of the C library's, so calls to fsync come here
// first. The hook runs before the real sync and sees the folder as it stands at that point.
extern "C" int fsync(int descriptor) {
    using corvantis::on_folder_sync;
    std::error_code error;
    // The link under /proc/self/fd gives the path behind a bare descriptor.
    const auto path = std::filesystem::read_symlink(corvantis::cat("/proc/self/fd/", descriptor), error);
    if (on_folder_sync && std::filesystem::is_directory(path, error)) on_folder_sync(path);
    // RTLD_NEXT finds the next definition after this one; calling fsync by name would recurse.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(descriptor);
}

namespace corvantis {
namespace {

struct FilesTest : testing::Test {
    static bool save_progress(double stages) {
        SecureMap map;
        map.set("wheat", stages);
        map.set("lang", "Tiếng \"Việt\"");
        return map.save("setting.json");
    }
    static double stored_progress() {
        // A store that cannot be loaded gives -1, which no test saves, so lost progress cannot
        // pass for a real value.
        return SecureMap::load("setting.json").value_or(SecureMap()).number("wheat", -1);
    }

    TempDir root;
    Files folders{root.path() / "data", root.path() / "installed"};
};

TEST_F(FilesTest, DownloadedContentComesFirstAndNoPathLeadsOut) {
    write_file(folders.installed_dir() / "a/one", "installed");
    write_file(folders.installed_dir() / "a/two", "installed");
    write_file(folders.downloaded_dir() / "a/two", "downloaded");
    write_file(root.path() / "secret", "secret");

    EXPECT_EQ(folders.read("a/one"), "installed");
    EXPECT_EQ(folders.read("a/two"), "downloaded");
    const std::string absolute = root.path() / "secret";
    // In turn: an empty path, a folder instead of a file, two ways out through "..", and an
    // absolute path, which would replace the base folder if simply joined to it.
    for (const char* path : {"", "a", "../secret", "a/../../secret", absolute.c_str()}) {
        EXPECT_FALSE(folders.exists(path)) << path;
    }
}

TEST_F(FilesTest, SaveThatRunsOutOfRoomSaysSoAndKeepsTheProgress) {
    ASSERT_TRUE(save_progress(0.1));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 20 bytes lets a write begin and then fail partway, as on a disk that fills up.
    const rlimit tiny{20, usual.rlim_max};
    // Left at its default, the signal would end the test process at the first oversized write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = save_progress(4);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(stored_progress(), 0.1);
    EXPECT_EQ(SecureMap::load("setting.json")->text("lang"), "Tiếng \"Việt\"");
}

TEST_F(FilesTest, ABlockedPlaceCostsNoProgressAndNoFileOutside) {
    const auto outside = root.path() / "outside";
    // The first blocker puts a folder in the store's own place, the second a non-empty folder at
    // the draft's name, and the third a link there to a file outside. Writing through that link
    // would overwrite "mine".
    const std::function<void()> blockers[] = {
        [&] {
            std::filesystem::remove(folders.data_path("setting.json"));
            std::filesystem::create_directories(folders.data_path("setting.json"));
        },
        [&] { std::filesystem::create_directories(folders.data_path("setting.json.tmp/kept")); },
        [&] { std::filesystem::create_symlink(outside, folders.data_path("setting.json.tmp")); },
    };
    for (const auto& block : blockers) {
        std::filesystem::remove_all(folders.data_dir());
        write_file(outside, "mine");
        save_progress(3);
        block();
        save_progress(4);
        EXPECT_EQ(stored_progress(), 4);
        EXPECT_EQ(read_file(outside), "mine");
    }
}

// Where the file system allows it: a file that nobody may change or replace, not even its owner.
void make_immutable(const std::filesystem::path& file, bool immutable) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        // The flags are read first and one bit is changed, so the file's other attributes are
        // kept.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    if (descriptor >= 0) ::close(descriptor);
}

// The store's own place stays blocked while the older store there still verifies: the copy holds every later save.
TEST_F(FilesTest, ABlockedStoreStartsWithTheNewestSave) {
    const auto store = folders.data_path("setting.json");
    const std::function<void(bool)> blockers[] = {
        [&](bool blocked) {
            // Blocks three draft names together, so that a save cannot simply move on to the next.
            // The inner folder keeps each from being removed as an empty one.
            for (const char* draft : {".tmp", ".tmp2", ".tmp3"}) {
                const auto place = std::filesystem::path(store) += draft;
                blocked ? std::filesystem::create_directories(place / "kept") : std::filesystem::remove_all(place);
            }
        },
        [&](bool blocked) { make_immutable(store, blocked); },
    };
    for (const auto& block : blockers) {
        std::filesystem::remove_all(folders.data_dir());
        save_progress(1);
        block(true);
        for (const double stages : {2, 3}) {
            // The save reports failure because the store was not replaced, yet loading must still
            // find the new number.
            EXPECT_FALSE(save_progress(stages));
            EXPECT_EQ(stored_progress(), stages);
        }
        block(false);
        EXPECT_TRUE(save_progress(4));
        EXPECT_EQ(stored_progress(), 4);
        // With the copy gone, the 4 can only come from the store itself, which shows that saving
        // has returned to its normal place.
        std::filesystem::remove(folders.data_path("setting.json.bak"));
        EXPECT_EQ(stored_progress(), 4);
    }
}

TEST_F(FilesTest, ADamagedStoreIsKeptUnderANameNotYetTaken) {
    save_progress(3);
    std::filesystem::create_directories(folders.data_path("setting.json.damaged/inside"));
    // A link to nowhere also takes up its name, although a check that follows links would say that
    // nothing is there.
    std::filesystem::create_symlink("nowhere", folders.data_path("setting.json.damaged2"));
    for (const std::string damage : {"first", "second"}) {
        folders.write_data("setting.json", damage);
        EXPECT_EQ(stored_progress(), 3);
    }
    // No load comes between this damage and the save, so saving alone must set the broken store
    // aside. The first two were set aside under 3 and 4, which leaves 5 for this one.
    folders.write_data("setting.json", "third");
    save_progress(4);

    EXPECT_EQ(stored_progress(), 4);
    EXPECT_TRUE(std::filesystem::is_directory(folders.data_path("setting.json.damaged/inside")));
    EXPECT_EQ(std::filesystem::read_symlink(folders.data_path("setting.json.damaged2")), "nowhere");
    EXPECT_EQ(folders.read_data("setting.json.damaged3"), "first");
    EXPECT_EQ(folders.read_data("setting.json.damaged4"), "second");
    EXPECT_EQ(folders.read_data("setting.json.damaged5"), "third");
}

TEST_F(FilesTest, ASavedStoreKeepsItsNameThroughAPowerCut) {
    save_progress(3);
    std::vector<double> named_when_synced;
    // The store is reloaded during the sync. It must read 4 at the first sync of the data folder,
    // since a new name given later would not be covered by it.
    on_folder_sync = [&](const std::filesystem::path& folder) {
        if (folder == std::filesystem::canonical(folders.data_dir())) named_when_synced.push_back(stored_progress());
    };
    save_progress(4);
    // The hook refers to local variables, so it must be cleared before they go out of scope.
    on_folder_sync = {};
    ASSERT_FALSE(named_when_synced.empty());
    EXPECT_EQ(named_when_synced.front(), 4);
}

TEST_F(FilesTest, DamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    save_progress(3);
    save_progress(4);
    std::string altered = *folders.read_data("setting.json");
    const std::string truncated = altered.substr(0, altered.size() / 2);
    // Changes 4 to 9 and leaves the JSON well formed, so the change can be noticed only by
    // verifying the contents.
    altered.replace(altered.find(":4"), 2, ":9");

    for (const std::string& damage : {altered, truncated, std::string()}) {
        folders.write_data("setting.json", damage);
        EXPECT_EQ(stored_progress(), 4);
    }
    save_progress(5);

    EXPECT_EQ(stored_progress(), 5);
    EXPECT_EQ(folders.read_data("setting.json.damaged"), altered);
    EXPECT_EQ(folders.read_data("setting.json.damaged2"), truncated);
}

TEST_F(FilesTest, IniFileKeepsWhatItCanReadOfRubbish) {
    using namespace std::string_literals;
    // The s suffix keeps the null byte and what follows it; a plain literal would end there.
    folders.write_data("a.ini", "[\n=\n\xFF\xFE\n[user]\ngroup = 1\ncount=x\n\0[[["s);
    IniFile file("a.ini");
    file.set("metrics", "seen", 2);
    ASSERT_TRUE(file.save());

    const IniFile again("a.ini");
    EXPECT_EQ(again.text("user", "group"), "1");
    // "x" is not a number, so the fallback of 7 is returned.
    EXPECT_EQ(again.number("user", "count", 7), 7);
    EXPECT_EQ(again.number("metrics", "seen"), 2);
}

TEST(Json, RefusesHostileDocumentsAndSurvivesWrongShapes) {
    // Half a million nested arrays would exhaust the stack of a recursive parser that sets no
    // limit on depth.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    // Besides the deep nesting, these are an unfinished object, a number too large for a double
    // and a string that is not valid UTF-8.
    for (const std::string& text : {deep, std::string(R"({"a":)"), std::string("1e999"), std::string("\"\xFF\"")}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
    }
    const Json document = *Json::parse(R"({"a": [1, 2.5, "x\n", null, true], "b": {}})");
    // Looking up a name in an array, and then another in the result, must lead to the fallback and
    // not to an error.
    EXPECT_EQ(document["a"]["deeper"]["still"].number(7), 7);
    EXPECT_EQ(document.dump(), R"({"a":[1,2.5,"x\n",null,true],"b":{}})");
}

}  // namespace
}  // namespace corvantis
