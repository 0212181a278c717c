/*
 * Records frames through the drawing calls and checks what comes out: pixels, draw calls, redrawn
 * areas and memory held. The fixture owns the Graphics object and the context it starts on demand;
 * its helpers record a frame between begin_frame and end_frame, and rendering or taking a
 * screenshot turns the recording into pixels. Expected colours and positions are worked out by
 * hand from the sizes, origins, scales and alphas in each test. Later tests turn to what need not
 * be drawn: unchanged frames, areas outside the moving parts, and play that nobody watches.
 */
#include "runtime/graphics/graphics.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <utility>

#include "runtime/base/log.h"
#include "runtime/base/temp_dir.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics_parts.h"
#include "support/graphics_libraries.h"
#include "support/window_pixels.h"

namespace corvantis {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Rect screen{0, 0, 200, 200};

std::string text_of(Pixel pixel) { return cat(pixel.red, ' ', pixel.green, ' ', pixel.blue, ' ', pixel.alpha); }

// Compares by the channel that is furthest off, so one bad channel cannot hide behind three good
// ones. The default slack of 3 leaves room for rounding in blending and filtering; pass 0 to ask
// for equality.
testing::AssertionResult shows(const Image& image, int x, int y, Pixel wanted, int slack = 3) {
    const Pixel got = image.at(x, y);
    const int off = std::max({std::abs(got.red - wanted.red), std::abs(got.green - wanted.green),
                              std::abs(got.blue - wanted.blue), std::abs(got.alpha - wanted.alpha)});
    return testing::AssertionResult(off <= slack) << text_of(got) << " in place of " << text_of(wanted);
}

// Takes the image by value, so the caller's copy stays as it was. A pixel belongs to the area when
// its centre does: {20, 10, 60, 30} sets columns 20 to 59 and rows 10 to 29. The pixel is
// replaced, alpha included, and not blended.
Image painted(Image image, const Rect& area, Pixel pixel) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (area.contains({x + 0.5, y + 0.5})) image.at(x, y) = pixel;
        }
    }
    return image;
}

Sprite block(Pixel pixel, int side = 100) { return Sprite::from_image(Image::filled(side, side, pixel)); }

// An OpenGL ES 3 context that needs no display.
class OffscreenContext {
public:
    // The attributes have to be set before the window is created, because SDL picks the window's
    // pixel format from them. A window that could not be made also ends at the check below, as no
    // context comes from a null window.
    OffscreenContext() {
        SDL_VideoInit("offscreen");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        context = SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 200, 200, SDL_WINDOW_OPENGL));
        if (!context) throw std::runtime_error(SDL_GetError());
        keep_graphics_libraries_loaded();
    }
    // The context goes first, while the video system it belongs to is still up; shutting that down
    // closes the window too.
    ~OffscreenContext() {
        SDL_GL_DeleteContext(context);
        SDL_VideoQuit();
    }

private:
    SDL_GLContext context = nullptr;
};

class Drawing : public testing::Test {
protected:
    // The window is as large as the screen rectangle, so unless a test changes the surface size,
    // one layout unit is one window pixel and expected positions can be read straight from the
    // drawing calls.
    Drawing() { screens.set_window_size({200, 200}); }

    // Only records: nothing here asks for pixels, so a test may free sprites or look at the
    // context between recording and rendering. What post_draw draws comes after the room and lies
    // over it.
    void record(
        const std::function<void()>& draw, const std::function<void()>& post_draw = [] {}) {
        screens.begin_frame(screen);
        draw();
        screens.begin_post_draw();
        post_draw();
        screens.end_frame();
    }

    Image shot(const std::function<void()>& draw) {
        record(draw);
        return screens.screenshot();
    }

    // Each call writes over the same file, so a test that needs two files side by side has to
    // write and name its own.
    Sprite load(std::string_view bytes) {
        write_file(folder.path() / "picture.png", bytes);
        return Sprite::load("picture.png");
    }

    // The order of these members matters. The content paths are built from the folder, and
    // destruction runs backwards, so the graphics go while their context still exists and the
    // folder goes last.
    TempDir folder;
    Files content{folder.path() / "data", folder.path()};
    std::optional<OffscreenContext> context;
    // The callback is how Graphics gets its context when it first needs one; until then the
    // optional stays empty, which a test below relies on.
    Graphics screens{[this] { context.emplace(); }};
};

TEST_F(Drawing, SpriteIsMeasuredAndPlacedInLayoutUnits) {
    Image strip = painted(Image::filled(160, 40), {20, 10, 60, 30}, red);
    strip = painted(strip, {80, 0, 120, 20}, {0, 0, 255, 100});
    // With two pixels to the unit and two frames, the 160 by 40 strip becomes frames of 40 by 20
    // units. Red then covers 10 to 30 by 5 to 15 in frame 0, and the faint blue 0 to 20 by 0 to 10
    // in frame 1.
    strip.density = 2;
    strip.frames = 2;
    const Sprite sprite = load(encode_png(strip));
    sprite.centre_origin();

    EXPECT_EQ(sprite.size(), (Vec2{40, 20}));
    // The box spans both frames, measured from the origin at (20, 10): red gives -10 to 10 by -5
    // to 5, blue gives -20 to 0 by -10 to 0.
    EXPECT_EQ(sprite.box(), (Rect{-20, -10, 10, 5}));

    const Image image = shot([&] {
        // Frame numbers wrap: 2 shows frame 0 and -1 shows frame 1. Doubled and turned by 90
        // degrees, the 20 by 10 red patch stands 20 wide and 40 tall around (50, 50), so it
        // reaches up to y 30 but left only to x 40.
        draw_sprite(sprite, 2, {.position{50, 50}, .scale{2, 2}, .angle = 90});
        draw_sprite(sprite, -1, {150, 50});
        // A part is placed by its own corner and not by the sprite's origin. Red fills the first
        // 10 units of this half, hence x 100 to 110 and y 155 to 165.
        draw_sprite_part(sprite, 0, {20, 0, 40, 20}, {.position{100, 150}});
    });
    EXPECT_TRUE(shows(image, 50, 33, red));
    EXPECT_TRUE(shows(image, 33, 50, black));
    EXPECT_TRUE(shows(image, 135, 45, {0, 0, 100, 255}));
    EXPECT_TRUE(shows(image, 105, 160, red));
    EXPECT_TRUE(shows(image, 115, 160, black));

    // The pixels have gone to the renderer by now.
    EXPECT_EQ(sprite.box(100), (Rect{-10, -5, 10, 5}));
    EXPECT_TRUE(sprite.covers({-15, -8}, 1));
    EXPECT_FALSE(sprite.covers({-15, -8}, 0));
    // This point lies beyond the right edge of frame 0. In the strip it would be pixel (90, 4),
    // which is painted in frame 1, so a lookup that ran on into the neighbour would wrongly say
    // yes.
    EXPECT_FALSE(sprite.covers({25, -8}, 0));
}

TEST_F(Drawing, FreedSpriteStaysInTheRecordedFrameAndThenDoesNothing) {
    const Sprite sprite = block(red);
    record([&] { draw_sprite(sprite, 0, Vec2{}); });
    sprite.free();
    // The picture is first rendered here, after the sprite was freed, so the recorded frame itself
    // has to keep the texture alive.
    EXPECT_TRUE(shows(screens.screenshot(), 50, 50, red));

    const Sprite next = block(blue);
    // Freeing a second time through the old handle must not hit the sprite made in the meantime,
    // even if that one took over its place.
    sprite.free();
    EXPECT_TRUE(next.exists());
    EXPECT_EQ(sprite.size(), Vec2{});
    EXPECT_TRUE(shows(shot([&] { draw_sprite(sprite, 0, Vec2{}); }), 50, 50, black));
}

TEST_F(Drawing, PictureOutOfSightIsLeftAloneUntilItDrivesIn) {
    const Sprite sprite = load(encode_png(Image::filled(50, 50, red)));
    const Sprite beside = block(blue, 50);
    // At -60 the 50 wide picture ends at x -10, and at 210 it starts past the right edge. The blue
    // block shows that leaving one sprite out does not disturb the next.
    for (const double x : {-60.0, 210.0}) {
        const Image image = shot([&] {
            draw_sprite(sprite, 0, {x, 50});
            draw_sprite(beside, 0, {100, 100});
        });
        EXPECT_TRUE(shows(image, 125, 125, blue));
        EXPECT_TRUE(shows(image, 5, 75, black));
    }
    // Now the picture spans x -25 to 25, so its right half must appear.
    const Image arrived = shot([&] { draw_sprite(sprite, 0, {-25, 50}); });
    EXPECT_TRUE(shows(arrived, 10, 75, red));
    EXPECT_TRUE(shows(arrived, 30, 75, black));
}

// Like a parade of vehicles driving up: each is decoded while it is still off the screen, but only so many at a time.
TEST_F(Drawing, PicturesDecodedBeforeTheyAreDrawnStayWithinABudgetThatTheyGiveBack) {
    // A reference, so each check below reads the current count. It counts pixels and not bytes:
    // one picture of 1024 by 1024 adds 1 << 20.
    const std::size_t& waiting = *screens.parts().pixels_decoded_ahead;
    record([] {});
    screens.render();
    std::vector<Sprite> line;
    const std::string picture = encode_png(Image::filled(1024, 1024, red));
    // Together these hold 24 << 20 pixels, more than the upper bound, so the check passes only if
    // some of them are left undecoded.
    for (int vehicle = 0; vehicle < 24; ++vehicle) line.push_back(load(picture));
    EXPECT_GE(waiting, 8U << 20);
    EXPECT_LE(waiting, 16U << 20);

    // Those in sight go to the renderer, and the budget lets the next ones decode.
    record([&] {
        for (const Sprite& sprite : line) draw_sprite(sprite, 0, Vec2{});
    });
    screens.render();
    EXPECT_EQ(waiting, 0U);
    const Sprite next = load(encode_png(Image::filled(1024, 1024, blue)));
    EXPECT_EQ(waiting, 1U << 20);
    // One that is freed before it was drawn gives its share back as well.
    next.free();
    EXPECT_EQ(waiting, 0U);
}

TEST_F(Drawing, DamagedPicturesAreReportedAndDoNoHarm) {
    std::string png = encode_png(Image::filled(50, 50, red));
    EXPECT_FALSE(load(png.substr(0, png.size() / 2)));
    // Empties the list of reports, so that the check at the end sees just what the second file
    // adds.
    take_missing();

    // Skips the four letters of the chunk's name and overwrites the start of the compressed data.
    // The header and the end of the file stay intact, so the size is still known and the box is
    // the full picture, although its pixels cannot be read.
    png.replace(png.find("IDAT") + 4, 8, "nonsense");
    write_file(folder.path() / "scrambled.png", png);
    EXPECT_EQ(Sprite::load("scrambled.png").box(), (Rect{0, 0, 50, 50}));
    EXPECT_THAT(take_missing(), Contains(HasSubstr("scrambled.png")));
}

TEST_F(Drawing, EachShaderHasItsEffect) {
    const Sprite sprite =
        Sprite::from_image(painted(Image::filled(100, 100, red), {50, 0, 100, 100}, {0, 0, 255, 128}));
    // The left half is opaque red and the right half blue at alpha 128. Pixel centres decide:
    // column 29 lies at 29.5, inside a cut that ends at 30, and column 30 outside. The smooth cut
    // fades over 20 units, so at 30.5 it is 9.5 from the edge and 9.5 / 20 * 255 gives 121. The
    // blur takes about 63% red and 37% half-clear blue there, giving 161 and 47. AlphaTest keeps a
    // pixel whose alpha equals the limit.
    const struct {
        Shader shader;
        int x;
        Pixel wanted;
    } cases[] = {
        {shd_desaturateL{}, 20, {76, 76, 76, 255}},
        {shd_colf{}, 20, white},
        {shd_colf{}, 80, {128, 128, 128, 255}},
        {shd_rectCutOut{{0, 0, 30, 100}}, 29, red},
        {shd_rectCutOut{{0, 0, 30, 100}}, 30, black},
        {shd_rectCutOutSmooth{{-50, 0, 40, 100}, 20}, 10, red},
        {shd_rectCutOutSmooth{{-50, 0, 40, 100}, 20}, 30, {121, 0, 0, 255}},
        {shd_hrz_blur{0}, 48, red},
        {shd_hrz_blur{20}, 48, {161, 0, 47, 255}},
        {AlphaTest{129}, 80, black},
        {AlphaTest{128}, 80, {0, 0, 128, 255}},
    };
    for (const auto& [shader, x, wanted] : cases) {
        const Image image = shot([&, &shader = shader] {
            {
                // The scope closes before the second draw, so the lower copy must come out with no
                // effect; a shader left on would show at row 150.
                const ShaderScope scope{shader};
                draw_sprite(sprite, 0, Vec2{});
            }
            draw_sprite(sprite, 0, {0, 100});
        });
        EXPECT_TRUE(shows(image, x, 50, wanted)) << "shader " << shader.index() << " at " << x;
        EXPECT_TRUE(shows(image, 48, 150, red)) << "after shader " << shader.index();
    }
}

TEST_F(Drawing, BlendModesPaintASurface) {
    // Half-clear blue goes over half-clear red, and colours are read back undivided by alpha's
    // darkening. For normal, alpha is 0.5 + 0.5 * 0.5 = 0.75, or 192; blue holds 0.5 of that and
    // red 0.25, which gives 170 and 85. Colour_only leaves alpha at 128, while mask leaves the
    // colour and multiplies the alphas to 64.
    const std::pair<Blend, Pixel> cases[] = {
        {Blend::normal, {85, 0, 170, 192}},       {Blend::none, {0, 0, 255, 128}}, {Blend::add, {128, 0, 128, 255}},
        {Blend::colour_only, {127, 0, 128, 128}}, {Blend::mask, {255, 0, 0, 64}},
    };
    for (const auto& [blend, wanted] : cases) {
        const Surface surface = Surface::create({10, 10});
        const TargetScope target{surface};
        draw_clear(colours::red, 0.5);
        const BlendScope scope{blend};
        draw_sprite(block({0, 0, 255, 128}), 0, Vec2{});
        EXPECT_TRUE(shows(surface.read(), 5, 5, wanted)) << static_cast<int>(blend);
    }
}

TEST_F(Drawing, SurfaceKeepsItsStrokesAndItsCopiesDoNotChange) {
    const Surface surface = Surface::create({100, 100}, 2);
    // The second argument of the scope names the point that falls on the surface's corner, so
    // moving the area by the same amount cancels out. Every stroke opens the target anew and must
    // not wipe the earlier ones.
    const auto stroke = [&](const Rect& area, Colour colour) {
        const TargetScope target{surface, {1000, 1000}};
        draw_rectangle(area.moved({1000, 1000}), colour);
    };
    stroke({10, 10, 30, 20}, colours::red);
    // The copy starts at (5, 5), so red at 10 to 30 by 10 to 20 sits at 5 to 25 by 5 to 15 in it.
    // The white stroke that follows reaches the surface but not this copy.
    const Sprite early = surface.to_sprite({5, 5, 55, 55});
    EXPECT_EQ(early.size(), (Vec2{50, 50}));
    EXPECT_EQ(early.box(), (Rect{5, 5, 25, 15}));
    stroke({20, 10, 40, 20}, colours::white);

    const Image image = shot([&] {
        draw_surface(surface, {});
        draw_sprite(early, 0, {5, 105});
        // Freed after it was drawn but before the frame is rendered: the recorded picture must
        // survive, and the green stroke on the dead surface must not spill onto the screen.
        surface.free();
        stroke(screen, colours::green);
    });
    EXPECT_TRUE(shows(image, 15, 15, red));
    EXPECT_TRUE(shows(image, 25, 15, white));
    EXPECT_TRUE(shows(image, 25, 115, red));
    EXPECT_TRUE(shows(image, 150, 150, black));
}

TEST_F(Drawing, CurveStripRunsFromItsFirstPointToItsLast) {
    // Red all over except the top of the right half, so a sample tells both which end of the strip
    // it is and which side is up.
    const Sprite hose = Sprite::from_image(painted(Image::filled(64, 20, red), {32, 0, 64, 10}, blue));
    for (const auto& [shift, program] : {std::pair{0.0, CurveShader::shd_textured_curve4p},
                                         {-1.0, CurveShader::shd_textured_curve4p},
                                         {-1.0, CurveShader::shd_textured_curve4pw}}) {
        const Image image = shot([&] {
            // The strip is 20 wide around y 50, so it covers 40 to 60 and row 61 is clear. A shift
            // of -1 moves the texture by its whole length and must look the same as 0.
            draw_textured_curve(hose, {{{{10, 50}, {70, 50}, {130, 50}, {190, 50}}}, 40, 20, shift, 1, program});
            // The curve's middle is at y (190 + 3 * 110 + 3 * 110 + 190) / 8 = 130. Row 135 is in
            // the lower, red side of the strip there, and half alpha over black gives 128.
            draw_textured_curve(hose, {{{{10, 190}, {10, 110}, {190, 110}, {190, 190}}}, 80, 20, shift, 0.5, program});
        });
        EXPECT_TRUE(shows(image, 11, 42, red));
        EXPECT_TRUE(shows(image, 188, 42, blue));
        EXPECT_TRUE(shows(image, 188, 57, red));
        EXPECT_TRUE(shows(image, 100, 61, black));
        EXPECT_TRUE(shows(image, 100, 135, {128, 0, 0, 255}));
    }
}

TEST_F(Drawing, EdgesHaveNoFringesSeamsOrJaggedness) {
    // One white pixel amid clear ones, enlarged 20 times over white: if filtering mixed in the
    // clear pixels' black, a dark ring would show.
    const Sprite dot = Sprite::from_image(painted(Image::filled(5, 5), {2, 2, 3, 3}, white));
    const Sprite tile = block(white, 10);
    Image stripes = Image::filled(400, 400, black);
    // One column in four is white. Squeezed to a quarter of the width, each screen pixel must
    // average all four, 255 / 4 = 64, where sampling one column would give bands.
    for (int x = 0; x < 400; x += 4) stripes = painted(stripes, Rect::at({1.0 * x, 0}, {1, 400}), white);

    const Image image = shot([&] {
        draw_rectangle({0, 0, 100, 100}, colours::white);
        draw_sprite(dot, 0, {.scale{20, 20}});
        // Each tile is 13.7 wide and starts where the last one ends, between two pixels, so the
        // shared edges must add up to full white.
        for (int i = 0; i < 8; ++i) draw_sprite(tile, 0, {.position{99.3 + i * 13.7, 0}, .scale{1.37, 10}});
        draw_sprite_stretched(Sprite::from_image(stripes), 0, {0, 100, 100, 200});
    });
    for (int x = 0; x < 200; ++x) ASSERT_TRUE(shows(image, x, 50, white)) << x;
    for (int x = 0; x < 100; ++x) ASSERT_TRUE(shows(image, x, 120, {64, 64, 64, 255})) << x;
}

TEST_F(Drawing, SkippingEmptyPartsLosesNoPixel) {
    Image islands = painted(Image::filled(300, 200), {31, 5, 65, 97}, red);
    islands = painted(islands, {160, 64, 290, 128}, blue);
    const Sprite sprite = Sprite::from_image(islands);

    const Image image = shot([&] { draw_sprite(sprite, 0, {.position{250, 0}, .scale{-1, 1}}); });
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Mirrored about x 250, the source point is 250 - (x + 0.5), which falls in column 249
            // - x. Screen columns 0 to 199 thus show source columns 249 down to 50.
            const Pixel source = islands.at(249 - x, y);
            ASSERT_TRUE(shows(image, x, y, source.alpha > 0 ? source : black)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, ThousandSpritesOfOneTextureAreOneDrawCall) {
    // Position and angle differ for each sprite but the texture does not, so nothing forces the
    // batch to be split.
    const Sprite sprite = block(red, 4);
    shot([&] {
        for (int i = 0; i < 1000; ++i)
            draw_sprite(sprite, 0, {.position{i * 0.2, 100}, .angle = 1.0 * i, .alpha = 0.5});
    });
    EXPECT_EQ(screens.draw_calls(), 1);
}

TEST_F(Drawing, RoomIsCentredBetweenBarsOrPresentedByHand) {
    // A room of 100 by 200 fits the window's height at scale 1, which leaves a bar of 50 on either
    // side.
    screens.set_surface_size({100, 200});
    const Image barred = shot([] { draw_clear(colours::red); });
    EXPECT_TRUE(shows(barred, 49, 100, black));
    EXPECT_TRUE(shows(barred, 50, 100, red));

    const Sprite left_behind = screens.last_frame_sprite();
    screens.set_automatic_presentation(false);
    record(
        [] {
            draw_rectangle({0, 0, 200, 100}, colours::white);
        },
        [&] {
            // With automatic presentation off, only what is drawn here reaches the window. The old
            // red frame lies under the new one at half strength: white over red gives 255, 128,
            // 128, black over red gives 127, 0, 0, and x 120 stays black.
            draw_sprite_stretched(left_behind, 0, {0, 0, 100, 200});
            screens.draw_drawing_surface({0, 0, 100, 200}, 0.5);
        });
    const Image fading = screens.screenshot();
    EXPECT_TRUE(shows(fading, 50, 50, {255, 128, 128, 255}));
    EXPECT_TRUE(shows(fading, 50, 150, {127, 0, 0, 255}));
    EXPECT_TRUE(shows(fading, 120, 50, black));
}

TEST_F(Drawing, AStillFrameIsNotDrawnAgainButTheLeastChangeIs) {
    struct Scene {
        double x = 20;
        // One step of 255 short of opaque, so the fade case below changes alpha by the least
        // amount that can matter.
        double alpha = 254.0 / 255;
        double frame = 0;
        bool grey = false;
        bool gui_dot = false;
    };
    Image eyes = painted(Image::filled(40, 20, blue), {20, 0, 40, 20}, white);
    eyes.frames = 2;
    const Sprite blinking = Sprite::from_image(eyes);
    const Sprite square = block(blue, 20);
    const Surface board = Surface::create({20, 20});
    const auto paint_board = [&](Colour colour) {
        const TargetScope on_board{board};
        draw_rectangle({0, 0, 10, 10}, colour);
    };
    paint_board(colours::red);
    const auto draw = [&](const Scene& scene) {
        screens.begin_frame(screen);
        draw_sprite(square, 0, {.position{scene.x, 20}, .alpha = scene.alpha});
        draw_sprite(blinking, scene.frame, Vec2{100, 20});
        draw_surface(board, {{20, 100}});
        // Both branches draw the same square in the same place, so the shader is the only
        // difference a comparison could find.
        if (scene.grey) {
            const ShaderScope grey{shd_desaturateL{}};
            draw_sprite(square, 0, Vec2{100, 100});
        } else {
            draw_sprite(square, 0, Vec2{100, 100});
        }
        screens.begin_post_draw();
        screens.begin_gui(screen);
        if (scene.gui_dot) draw_disc({190, 190}, 2, colours::white);
        screens.end_frame();
    };
    const struct {
        std::string_view change;
        Scene scene;
    } changes[] = {
        {"a thousandth of a pixel further", {.x = 20.001}},
        {"the last step of a fade", {.alpha = 1}},
        {"a blink", {.frame = 1}},
        {"a shader", {.grey = true}},
        {"a dot in the GUI", {.gui_dot = true}},
    };
    for (const auto& [change, scene] : changes) {
        // Sets the starting point again after the previous case; the result of this render is not
        // checked. After it, render must return false for an equal recording and true for the
        // changed one, once.
        draw({});
        screens.render();
        draw({});
        EXPECT_FALSE(screens.render()) << change;
        draw(scene);
        EXPECT_TRUE(screens.render()) << change;
        draw(scene);
        EXPECT_FALSE(screens.render()) << change;
    }

    // A picture with nothing in it may move without a pixel changing.
    const Sprite nothing = Sprite::from_image(Image::filled(40, 40, {}));
    const auto draw_nothing_at = [&](double x) {
        screens.begin_frame(screen);
        draw_sprite(square, 0, Vec2{100, 100});
        draw_sprite(nothing, 0, Vec2{x, 20});
        screens.end_frame();
    };
    // Differs from the frame before, so it must be drawn; only the move that follows has to go
    // unnoticed.
    draw_nothing_at(20);
    EXPECT_TRUE(screens.render());
    draw_nothing_at(60);
    EXPECT_FALSE(screens.render());

    // A surface painted over, the window's picture lost or its size changed; and a screenshot is always whole.
    paint_board(colours::white);
    draw({});
    EXPECT_TRUE(screens.render());
    EXPECT_FALSE(screens.render());
    const Image still = screens.screenshot();
    EXPECT_TRUE(shows(still, 30, 30, blue));
    EXPECT_TRUE(shows(still, 25, 105, white));
    // The recording is unchanged here and after the resize, so render cannot judge by comparing
    // recordings alone.
    screens.lose_shown_frame();
    EXPECT_TRUE(screens.render());
    screens.set_window_size({200, 180});
    EXPECT_TRUE(screens.render());
}

Sprite stripes() {
    Image stripes = Image::filled(200, 200, blue);
    // White rows 0 to 9, blue rows 10 to 19, and so on, so a backdrop redrawn with an offset would
    // show.
    for (int y = 0; y < 200; y += 20) stripes = painted(stripes, {0, 1.0 * y, 200, y + 10.0}, white);
    return Sprite::from_image(stripes);
}

TEST_F(Drawing, WhenLittleMovesOnlyThatIsDrawnAgainAndTheWindowShowsTheWholeFrame) {
    const Sprite backdrop = stripes();
    const Sprite ball = block(red, 16);
    const Sprite badge = block(white, 8);
    const auto draw = [&](double x, double y, double twinkle) {
        screens.begin_frame(screen);
        draw_sprite(backdrop, 0, Vec2{});
        draw_sprite(ball, 0, {.position{x, y}, .angle = x});
        screens.begin_post_draw();
        screens.begin_gui(screen);
        draw_rectangle({0, 150, 200, 200}, colours::black, 0.5);
        // Far from the ball, as a card's badge twinkles far from the button that breathes.
        draw_sprite(badge, 0, {.position{184, 184}, .alpha = twinkle});
        screens.end_frame();
    };
    // The first frame has nothing to build on; from here on each render only has to repair what
    // the ball and badge left or entered.
    draw(40, 40, 1);
    ASSERT_TRUE(screens.render());
    // Along, down under the shade, back over where it was, and a jump across the screen.
    for (const Vec2 place : {Vec2{43, 41}, {45, 145}, {41, 40}, {150, 60}, {152, 60}}) {
        draw(place.x, place.y, place.x / 200);
        ASSERT_TRUE(screens.render());
        // One box around the ball and the badge would hold more than a quarter of the window.
        EXPECT_LT(screens.drawn_pixels(), 6000) << place.x << ", " << place.y;
        // The window has been patched step by step while the screenshot is a full picture, so a
        // single stale pixel, such as a trail at the ball's old place, makes them differ.
        EXPECT_EQ(pixels_off(window_pixels({200, 200}), screens.screenshot()), 0) << place.x << ", " << place.y;
    }
}

TEST_F(Drawing, AWindowThatShowsPartsGetsOnlyTheChangedPartsDrawnAnew) {
    const Sprite backdrop = stripes();
    // A small ball in the corner of a large, mostly empty picture, as a button hangs in its own.
    const Sprite ball = Sprite::from_image(painted(Image::filled(128, 128, {}), {0, 0, 16, 16}, red));
    const Sprite badge = block(white, 8);
    const auto draw = [&](double x) {
        screens.begin_frame(screen);
        draw_sprite(backdrop, 0, Vec2{});
        draw_sprite(ball, 0, Vec2{x, 40});
        draw_sprite(badge, 0, {.position{170, 170}, .alpha = x / 50});
        screens.end_frame();
    };
    // From here drawn_parts lists the rectangles that were drawn anew, and an empty list stands
    // for the whole window.
    screens.set_window_shows_parts(true);
    draw(40);
    ASSERT_TRUE(screens.render());
    EXPECT_THAT(screens.drawn_parts(), testing::IsEmpty());

    for (const double x : {43.0, 47.5, 44.0}) {
        // What the back buffer held is not to be relied on once the window has taken it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Magenta is no colour of the scene, so it marks the pixels that the next render did not
        // touch.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Image before = screens.screenshot();
        draw(x);
        ASSERT_TRUE(screens.render());
        // The ball and the badge apart: one box around both would hold half the window.
        const std::vector<Rect>& parts = screens.drawn_parts();
        ASSERT_EQ(parts.size(), 2) << x;
        // The ball's whole picture has 128 * 128 = 16384 pixels, so this holds only if its clear
        // area is left out of the part.
        EXPECT_LT(screens.drawn_pixels(), 2500) << x;

        const Image wanted = screens.screenshot();
        const Image drawn = window_pixels({200, 200});
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
            for (int column = 0; column < 200; ++column) {
                const bool inside = std::ranges::any_of(parts, [&](const Rect& part) {
                    return part.contains({column + 0.5, y + 0.5});
                });
                // No slack here: a pixel outside the parts must not have changed even slightly, as
                // the window would go on showing the old one. Inside the parts the usual slack
                // applies.
                const bool changed = !shows(before, column, y, wanted.at(column, y), 0);
                const bool right = inside ? shows(drawn, column, y, wanted.at(column, y))
                                          : !changed && shows(drawn, column, y, {255, 0, 255, 255});
                wrong += !right;
            }
        }
        EXPECT_EQ(wrong, 0) << x;
    }

    // A picture that changes all over is drawn whole, and the window is to swap.
    screens.begin_frame(screen);
    // Without the backdrop the stripes vanish everywhere, which leaves no small part to pick out.
    draw_sprite(ball, 0, Vec2{40, 40});
    screens.end_frame();
    ASSERT_TRUE(screens.render());
    EXPECT_THAT(screens.drawn_parts(), testing::IsEmpty());
    EXPECT_EQ(screens.drawn_pixels(), 200 * 200);
}

TEST_F(Drawing, UnwatchedPlayNeedsNoRendererButDoesNotPileUp) {
    const Sprite sprite = load(encode_png(Image::filled(50, 50, red)));
    record([&] { draw_sprite(sprite, 0, Vec2{}); });
    // A weak pointer, so that the test does not itself keep alive the texture whose release it
    // checks.
    const std::weak_ptr<Texture> first_picture = sprite.texture();
    EXPECT_TRUE(sprite.covers({5, 5}));
    sprite.free();

    // Each new frame contains a picture of the one before, which would chain every frame back to
    // the first if nothing cut the chain.
    const auto redraw_last_frame = [&] {
        const Sprite last = screens.last_frame_sprite();
        record([&] { draw_sprite(last, 0, screen.centre()); });
        last.free();
    };
    redraw_last_frame();
    redraw_last_frame();
    EXPECT_FALSE(context.has_value());

    // The texture's expiry shows that the chain was cut, and the red at (25, 25) that its content
    // was carried along. It also stays in place through 102 redraws, since the last frame's sprite
    // is drawn about its middle.
    for (int i = 0; i < 100; ++i) redraw_last_frame();
    EXPECT_TRUE(first_picture.expired());
    EXPECT_TRUE(shows(screens.screenshot(), 25, 25, red));
}

}  // namespace
}  // namespace corvantis
