/*
 * Writes the cart's files to a temporary folder, loads the skeleton from there and draws it onto a
 * surface whose pixels are compared with hand-computed positions. Further tests swap in a sprite
 * and take the page away.
 */
#include <gmock/gmock.h>

#include "cart.h"
#include "runtime/base/load_error.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/window.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/skeleton/skeleton.h"
#include "support/graphics_libraries.h"

namespace corvantis {
namespace {

constexpr Pixel nothing{};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class SkeletonDrawing : public testing::Test {
protected:
    SkeletonDrawing() {
        // The hay lies on its side at the right of the page: its red right half is on top there.
        Image page = Image::filled(100, 40, white);
        for (int y = 0; y < 20; ++y) std::fill_n(&page.at(80, y), 20, red);
        write_file(folder.path() / "farm/cart.png", encode_png(page));
        write_file(folder.path() / "farm/cart.json", cart_json);
        write_file(folder.path() / "farm/cart.atlas", cart_atlas);
    }

    static Image picture_of(const Skeleton& skeleton) {
        const Surface surface = Surface::create({240, 100});
        {
            // The scope closes before the surface is read. The root stands at (40, 50), and the
            // skeleton's y points up.
            const TargetScope target{surface};
            skeleton.draw({{40, 50}});
        }
        return surface.read();
    }

    TempDir folder;
    Files content{folder.path() / "data", folder.path()};
    std::optional<Window> window;
    // Declared after the window, so it is destroyed before it.
    Graphics screens{[this] {
        window.emplace(WindowOptions{.offscreen = true});
        keep_graphics_libraries_loaded();
    }};
};

TEST_F(SkeletonDrawing, ShowsRegionsUprightAndInLayoutUnits) {
    Skeleton cart(load_skeleton("farm/cart.json"));
    cart.set_slot_colour("body", make_colour(0, 0, 255));
    const Image image = picture_of(cart);
    // The body covers x 20 to 60 and y 30 to 50; the hay covers x 180 to 200 around y 50, with red
    // on its right half only if the stored turn is undone.
    EXPECT_EQ(image.at(57, 33), blue);
    EXPECT_EQ(image.at(63, 33), nothing);
    EXPECT_EQ(image.at(184, 50), white);
    EXPECT_EQ(image.at(196, 50), red);
}

TEST_F(SkeletonDrawing, ShowsTheGamesOwnPictureUntilItIsFreed) {
    Skeleton cart(load_skeleton("farm/cart.json"));
    const Sprite icon = Sprite::from_image(Image::filled(20, 20, blue));
    // Scale 2 makes the icon 40 wide around (190, 50), so it reaches (174, 66). Once freed, the
    // slot stays empty and the hay does not return.
    cart.set_attachment("load", "c_icon", icon, 2);
    EXPECT_EQ(picture_of(cart).at(174, 66), blue);
    icon.free();
    EXPECT_EQ(picture_of(cart).at(190, 50), nothing);
}

TEST_F(SkeletonDrawing, RefusesAnAtlasWhosePageIsGone) {
    std::filesystem::remove(folder.path() / "farm/cart.png");
    EXPECT_THAT([] { load_skeleton("farm/cart.json"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("cart.png")));
}

}  // namespace
}  // namespace corvantis
