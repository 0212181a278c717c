#include <gmock/gmock.h>

#include "runtime/text/fonts.h"
#include "support/folders.h"

namespace corvantis {
namespace {

struct TextTest : testing::Test {
    Vec2 size(std::string_view text, const TextStyle& style = {}) const {
        const Image image = fonts.render(text, style);
        return Vec2{static_cast<double>(image.width), static_cast<double>(image.height)} / image.density;
    }

    Fonts fonts{compiled_dir() / "content/fonts"};
};

TEST_F(TextTest, EveryScriptWrapsAndFitsItsBox) {
    constexpr double slack = 6;  // for outlines and marks
    for (const char* text : {"Sind Sie sicher, dass Sie aufhören möchten?", "Вы уверены, что хотите выйти из игры?",
                             "هل أنت متأكد أنك تريد الخروج من اللعبة؟", "क्या आप वाकई इस खेल को छोड़ना चाहते हैं?",
                             "คุณแน่ใจหรือไม่ว่าต้องการออกจากเกมนี้", "哎呀没有互联网连接你确定要退出吗"}) {
        const Vec2 wrapped = size(text, {.size = 30, .width = 200});
        EXPECT_LE(wrapped.x, 200 + slack) << text;
        EXPECT_GE(wrapped.y, 2 * 30) << text;
        EXPECT_LE(size(text, {.size = 30, .width = 200, .height = 40}).y, 40 + slack) << text;
    }
    EXPECT_LE(size("Nutzungsbedingungen", {.size = 30, .width = 150}).x, 150 + slack);
}

// A font that is missing would show every character as the same kind of box, one beside the other.
TEST_F(TextTest, JoiningScriptsAreShaped) {
    EXPECT_LT(size("ببب").x, 2 * size("ب").x);
    EXPECT_LT(size("क्ष").x, 1.5 * size("क").x);
    EXPECT_LT(size("นี้").x, 1.5 * size("น").x);
}

// The rounded face draws "т" as an "m": a Russian reader wants the narrow printed letter, among the rounded Latin.
TEST_F(TextTest, CyrillicIsPrinted) { EXPECT_LT(size("тттт").x, 0.75 * size("mmmm").x); }

TEST_F(TextTest, EmptyAndBrokenTextsAreHarmless) {
    EXPECT_GT(size({}).y, 0);
    EXPECT_GT(size("\xFF\xC3").x, 0);
}

}  // namespace
}  // namespace corvantis
