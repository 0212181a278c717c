/*
 * Runs the content compiler on small made-up source folders and checks the files, pictures and
 * errors that come out. Most tests fill a Workshop, compile it and read the results back;
 * write_farm() supplies the sources that several of them share. The test of the shared cache calls
 * compile_content() itself, with a job of its own.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/workshop.h"
#include "runtime/files/sha256.h"

namespace corvantis {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Alpha comes first, then red, green and blue.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;

std::string picture_of(std::string_view content) { return cat(R"(<svg viewBox="0 0 10 10">)", content, "</svg>"); }

std::string shared_pieces(std::string_view barn_colour) {
    return cat(R"(<svg><defs><rect id="barn" width="10" height="10" fill=")", barn_colour, R"("/>)",
               R"(<circle id="sun" r="5" fill="#ff0"/></defs></svg>)");
}

// The barn is used by barn.svg and yard.rig, the sun by sky.svg alone. The tests of what is remade
// depend on this split. Scatter and jitter are there to show that pieces placed at random still
// come out the same.
void write_farm(Workshop& shop) {
    shop.write("shared/farm.svg", shared_pieces("#f00"));
    shop.write("barn.svg", picture_of(R"(<use href="#barn"/>)"));
    shop.write("sky.svg", picture_of(R"(<use href="#sun" repeat="9" scatter="10 10" jitter="1 1 20 .3"/>)"));
    shop.write("yard.rig", "row barns #barn repeat 5 step 9 0 jitter 2 2\nloop idle 1\nsway barns 5");
}

TEST(ContentCompiler, GivesTheSameBytesInAnotherFolder) {
    Workshop one;
    Workshop other;
    for (Workshop* shop : {&one, &other}) {
        write_farm(*shop);
        ASSERT_THAT(shop->compile().errors, IsEmpty());
    }
    // The shared pieces leave no file of their own, while the one rig gives an atlas, a skeleton
    // and a picture.
    const auto files = files_under(one.out("content"));
    EXPECT_THAT(files,
                ElementsAre("barn.png", "packs.txt", "paths.txt", "sky.png", "yard.atlas", "yard.json", "yard.png"));
    for (const auto& file : files) {
        EXPECT_EQ(read_bytes(one.out("content/" + file)), read_bytes(other.out("content/" + file))) << file;
    }
}

TEST(ContentCompiler, RemakesOnlyWhatUsesAChangedPieceAndRemovesWhatIsGone) {
    Workshop shop;
    write_farm(shop);
    shop.compile();
    // Nothing has changed since the first run, so nothing may be made.
    EXPECT_THAT(shop.compile().made, IsEmpty());

    shop.write("shared/farm.svg", shared_pieces("#00f"));
    // Only the barn's colour has changed. The sky takes the sun from the same file and must still
    // not be remade.
    EXPECT_THAT(shop.compile().made, ElementsAre("barn.svg", "yard.rig"));
    EXPECT_EQ(shop.picture("barn.png").at(5, 5), blue);

    fs::remove(shop.source("sky.svg"));
    shop.compile({"barn"});
    EXPECT_TRUE(fs::exists(shop.out("content/sky.png"))) << "a partial run cannot know what is stale";
    // The source of this picture is unchanged, so the full run has to notice by the missing result
    // alone that it must be put back.
    fs::remove(shop.out("content/barn.png"));
    shop.compile();
    EXPECT_FALSE(fs::exists(shop.out("content/sky.png")));
    EXPECT_TRUE(fs::exists(shop.out("content/barn.png")));
}

TEST(ContentCompiler, BuildsThatShareACacheMakeAJobOnce) {
    const TempDir folder;
    // The builds run in threads of their own and may count at the same moment.
    std::atomic<int> times_made = 0;
    const auto make = [&](const fs::path& out) {
        ++times_made;
        // Holds the first build in the job long enough for the others to reach it, so that they
        // must wait for it and not just find it done.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        write_bytes(out / "tune.ogg", "la");
    };
    const Planner planner = [&](Plan& plan) { plan.add({"tune", [] { return "notes"; }, make}); };
    {
        // The threads join at the end of this block, so the count below is read when all three
        // builds are over.
        std::vector<std::jthread> builds;
        for (const auto* name : {"a", "b", "c"}) {
            // The name is captured by value, because the loop moves on while the thread still
            // needs it.
            builds.emplace_back([&, name] {
                // Each build has its own output folder; only the cache is shared.
                compile_content({planner}, {folder.path() / "none", folder.path() / name, folder.path() / "cache"});
            });
        }
    }
    EXPECT_EQ(times_made, 1);
    for (const auto* name : {"a", "b", "c"}) EXPECT_EQ(read_bytes(folder.path() / name / "content/tune.ogg"), "la");
}

TEST(ContentCompiler, SplitsOffThePacksAndTakesFinishedFilesAsTheyAre) {
    Workshop shop;
    for (const auto* path : {"menu/new_card/citrus/g_1.svg", "map_menu/citrus/g_0.svg", "menu/wheat/next.svg"}) {
        shop.write(path, picture_of(""));
    }
    // Has the same result path as next.svg. The finished picture must win over the drawn one.
    shop.write("menu/wheat/next.png", "painted by hand");
    shop.write("sound/de/hello.ogg", "hallo");
    shop.write("sound/en/hello.ogg", "hello");
    ASSERT_THAT(shop.compile().errors, IsEmpty());

    // Of the two voices only the German one is split off; the English one stays out of the packs.
    EXPECT_THAT(files_under(shop.out("packs")),
                ElementsAre("manifest.json", "menu/new_card/citrus/g_1.png", "sound/de/hello.ogg"));
    EXPECT_EQ(read_bytes(shop.out("content/menu/wheat/next.png")), "painted by hand");
    EXPECT_EQ(read_bytes(shop.out("content/packs.txt")), "menu/new_card/citrus\nsound/de\n");
    // Lists pictures that stay with the game: neither the card in the pack nor the English sound
    // appears.
    EXPECT_EQ(read_bytes(shop.out("content/paths.txt")), "map_menu/citrus/g_0.png\nmenu/wheat/next.png\n");

    const auto groups = nlohmann::json::parse(read_bytes(shop.out("packs/manifest.json")))["groups"];
    EXPECT_TRUE(groups.contains("menu/new_card/citrus"));
    // The size is in bytes: "hallo" has 5.
    const nlohmann::json voice{{"path", "sound/de/hello.ogg"}, {"size", 5}, {"sha256", sha256("hallo")}};
    EXPECT_EQ(groups["sound/de"], nlohmann::json::array({voice}));
}

TEST(ContentCompiler, OneSourceGivesSeveralPicturesAndStrips) {
    Workshop shop;
    shop.write("lamp.svg", R"(<svg viewBox="0 0 10 10" density="1">
        <rect width="10" height="10" fill="#f00"/><rect id="spot" width="4" height="4" fill="#00f" display="none"/>
        <output path="blue.png" swap="#ff0000=#00f" density="3"/>
        <output path="blinking.png"><frame/><frame show="spot"/></output></svg>)");
    ASSERT_THAT(shop.compile().errors, IsEmpty());

    PngInfo info;
    const Canvas swapped = shop.picture("blue.png", &info);
    // 10 units at a density of 3 make 30 pixels.
    EXPECT_EQ(swapped.width, 30);
    EXPECT_EQ(swapped.at(20, 20), blue);
    EXPECT_EQ(info.density, 3);

    const Canvas strip = shop.picture("blinking.png", &info);
    EXPECT_EQ(info.frames, 2);
    // The frames stand side by side, 10 pixels each. x = 1 is in the first, where the spot is
    // hidden; 11 is x = 1 of the second, inside the 4 by 4 spot; 18 is x = 8 there, beside the
    // spot.
    EXPECT_THAT((std::array{strip.at(1, 1), strip.at(11, 1), strip.at(18, 8)}), ElementsAre(red, blue, red));
}

TEST(ContentCompiler, ReadsEveryShortHandOfAnOutline) {
    Workshop shop;
    write_farm(shop);
    // Numbers may run together: "-2.5.5" is -2.5 and .5, and in "0 011 1" the arc's two flags, 0
    // and 1, stand right before x = 1. More pairs after m are lines, and an empty outline is no
    // error.
    shop.write("a.svg",
               picture_of("<path d='M-2.5.5l2-3h1V4a5 5 0 011 1q1 1 2 0t1 1s1 1 2 2c1 1 1 1 2 2zm1,1 1e1,2E-1+3 4Z'/>"
                          "<path d=''/>"));
    EXPECT_THAT(shop.compile().errors, IsEmpty());
}

TEST(ContentCompiler, NamesTheFileTheLineAndTheFault) {
    struct Case {
        std::string file;
        std::string text;
        int line;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"a.svg", "<svg>\n<g>\n</svg>", 3, "mismatch"},
        {"a.svg", picture_of("\n<use href='#goat'/>"), 2, "goat"},
        {"a.svg", picture_of("\n<use href='#sun' repeat='many'/>"), 2, "many"},
        {"a.svg", picture_of("\n<g id='a'><use href='#a'/></g>"), 2, "uses itself"},
        {"a.svg", picture_of("\n<output path='../a.png'/>"), 2, "path"},
        {"a.svg", picture_of("\n<g id='arm' pivot='4'/>"), 2, "x and a y"},
        {"a.svg", picture_of("\n<path d='M0 0h4v'/>"), 2, "v takes 1"},
        {"a.svg", picture_of("\n<path d='M0 0l4 4 4q2 2 0 4'/>"), 2, "l takes 2"},
        {"a.svg", picture_of("\n<path d='M0 0L4 4k'/>"), 2, "\"k\" is no command"},
        {"a.svg", picture_of("\n<path d='M0 0a2 2 0 1 2 4 4'/>"), 2, "no number"},
        {"a.rig", "// a goat\npart a #goat", 2, "goat"},
        {"a.rig", "part a #sun\npart a #barn", 2, "already"},
        {"a.rig", "part a #sun at 1 2 \\\n  sideways", 1, "sideways"},
        {"a.rig", "part a #sun\nplay b 1\n  dance a", 3, "dance"},
        {"a.rig", "part a #sun\nplay b 1\n  turn c to 5", 3, "no part"},
        {"a.rig", "part a #sun\nplay b 1\n  0-2 turn a to 5", 3, "after the end"},
        {"a.rig", "part a #sun\nloop b 1\n  move a by 50", 2, "end as it began"},
        {"a.rig", "part a #sun\npart b on a\nplay c 1\n  attach a to b", 4, "carries"},
        {"a.rig", "include a.rig", 1, "includes itself"},
    };
    for (const auto& [file, text, line, fault] : cases) {
        // A fresh folder for each case, or the faulty file of the case before could add its error.
        Workshop shop;
        write_farm(shop);
        shop.write(file, text);
        // ElementsAre with one matcher also demands that there is exactly one error, so a fault
        // must not bring others after it.
        EXPECT_THAT(shop.compile().errors,
                    ElementsAre(AllOf(StartsWith(cat("content/", file, ":", line, ": ")), HasSubstr(fault))))
            << text;
        // A fault in one file must not keep the sound ones from being compiled.
        EXPECT_TRUE(fs::exists(shop.out("content/barn.png")));
    }
}

}  // namespace
}  // namespace corvantis
