/*
 * Adds two rooms to the world: one that shows many kinds of drawing beside a figure to drag, and
 * one that fills the screen with moving sprites. add_test_rooms only registers the functions that
 * fill them, so it has to be called before either room is entered.
 */
#include "harness/test_rooms.h"

#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/particles/particles.h"
#include "runtime/text/text.h"
#include "runtime/world/room_definition.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/touch/obj_drag.h"
#include "shell/screens/obj_bg.h"

namespace corvantis {
namespace {

// One sentence in several scripts. Arabic and Persian run from right to left and join their
// letters, and Hindi and Thai set marks above and below, so faults in shaping or missing glyphs
// show at once.
constexpr std::string_view script_lines[] = {
    "The tractor mows the grass", "Трактор косит траву",
    "الجرار يقص العشب",           "تراکتور چمن را می‌چیند",
    "ट्रैक्टर घास काटता है",          "รถแทรกเตอร์ตัดหญ้า",
    "Máy kéo đang cắt cỏ",        "拖拉机在割草",
};

class TestCard : public Instance {
    void on_draw() override {
        draw_clear(rgb_to_bgr(0xBFE6FA));
        draw_shaders();
        draw_rectangle({20, 220, 120, 280}, colours::red, 0.5);
        draw_disc({120, 280}, 40, colours::green, 0.7);
        draw_line({20, 340}, {180, 220}, colours::black, 1, 3);
        draw_textured_curve(spr_gear(), {{{{30, 540}, {60, 300}, {200, 640}, {230, 380}}}, 80, 30});

        Vec2 place{850, 230};
        for (const std::string_view line : script_lines) {
            draw_text(line, {.size = 22}, {.position = place, .tint = colours::black});
            // Eight lines, 42 units apart, stand from y = 230 down to 524.
            place.y += 42;
        }
    }

    static void draw_shaders() {
        // The first shader is the default one, so its picture serves as a measure for the five
        // beside it.
        const Shader shaders[] = {{},
                                  shd_hrz_blur{20},
                                  shd_desaturateL{},
                                  shd_rectCutOut{{0, 0, 1024, 110}},
                                  shd_rectCutOutSmooth{{0, 0, 1024, 140}, 60},
                                  shd_colf{}};
        Vec2 place{110, 100};
        for (const Shader& shader : shaders) {
            // The scope ends with each pass of the loop, so one shader does not carry over into
            // the next picture. The six stand from x = 110 to 910.
            const ShaderScope scope{shader};
            draw_sprite(builtin_sprite("spr_pHome"), 0, place);
            place.x += 160;
        }
    }
};

// It can be dragged, and a star shows where it was taken.
class TestTractor : public obj_drag {
    void on_create() override {
        set_sprite(get_garage_anim("g107_tractor_mower"));
        skeleton().play("parade");
        set_scale(0.55);
    }

    void on_press() override {
        grab();
        particles().star_burst(mt_mouse);
    }
};

class Wanderer : public Instance {
    void on_create() override {
        set_sprite(spr_gear());
        set_scale(0.2);
    }

    void on_step() override {
        position += velocity;
        angle += 3;
        // The sprite may leave the view by one step. Since the speed is the same both ways, the
        // next step takes it back to the point it came from.
        if (!camera().contains(position)) velocity = -velocity;
    }

    // Drawn anew for each instance: the same speed of 4 units per step, in a direction of its own.
    Vec2 velocity = polar(4, random_real(0, 360));
};

void test_card_room() {
    create<TestCard>({});
    create_at_depth<TestTractor>({470, 400}, -2);
}

void swarm_room() {
    background().set_sprite({});
    for (int made = 0; made < 1000; ++made) create<Wanderer>({random_real(0, 1024), random_real(0, 575)});
}

}  // namespace

void add_test_rooms() {
    world().add_room({rm_test_card, "rm_test_card", test_card_room});
    world().add_room({rm_swarm, "rm_swarm", swarm_room});
}

}  // namespace corvantis
