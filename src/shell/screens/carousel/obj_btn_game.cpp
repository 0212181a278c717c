/*
 * Handles one card's touch, start and drawing. A press grabs the carousel, each step passes on the
 * finger's movement, and the release lets go and decides whether it was a tap. The card's place,
 * scale and active flag come from the carousel; what it shows and does follows from its index
 * compared with the house's progress.
 */
#include "shell/screens/carousel/obj_btn_game.h"

#include "runtime/graphics/draw.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/carousel/obj_menu_carousel.h"

namespace corvantis {
namespace {

constexpr double longest_tap = 12;
constexpr int card_opacity_threshold = 180;

int progress() { return get_progress(global().cur_chapter); }

int stage_count() { return get_stages_cnt(global().cur_chapter); }

void report(std::string_view action) { send_event(cat(global().cur_chapter, "_sub_menu"), action); }

}  // namespace

obj_btn_game::obj_btn_game(obj_menu_carousel& carousel, int ind) : ind(ind), carousel(carousel) {}

void obj_btn_game::on_create() {
    // Stage cards count from 0, so the index equal to the stage count is one past the last stage:
    // with 10 stages, cards 0 to 9 are stages and 10 is the parade. It unlocks when progress
    // reaches 10.
    joker = ind == stage_count();
    current = ind == progress();
    lock = ind > progress();
    s_play = loadSprite("menu/spr_btn_game_play_0.png", "spr_btn_game_play");
    s_fmask = loadSprite("menu/new_card/spr_btn_game_fa_1.png", "spr_btn_game_blur");
    load_picture();
}

void obj_btn_game::load_picture() {
    const std::string file =
        joker ? "spr_btngame_sd_new.png" : cat(get_name_chapter(global().cur_chapter), "/g_", ind, ".png");
    set_sprite(loadSprite("menu/new_card/" + file, cat("spr_btn_game_", ind)));
    // The card is placed and scaled by what can be seen of it, without its shadow.
    sprite().set_origin(sprite().origin() + sprite().box(card_opacity_threshold).centre());
}

void obj_btn_game::on_press() {
    if (md) return;

    carousel->grab();
    md = click = true;
    press_point = last_point = mt_mouse;
    snd(Sound::button_click);
}

void obj_btn_game::on_step() {
    if (!md) return;

    carousel->drag(mt_mouse.x - last_point.x);
    last_point = mt_mouse;
    // Once cleared, click stays false until the next press, so a finger that wanders off and comes
    // back does not tap.
    if (distance(mt_mouse, press_point) > longest_tap) click = false;
}

void obj_btn_game::on_release() {
    // A release that belongs to no press on this card is ignored.
    if (!std::exchange(md, false)) return;

    carousel->let_go();
    if (click) tapped();
}

void obj_btn_game::tapped() {
    if (active && !lock) return start();

    // A locked card sends the carousel to the card of the current progress instead of to itself.
    carousel->glide_to(lock ? progress() : ind);
    // An unlocked active card has returned above, so this reports only a tap on a locked card in
    // the middle.
    if (active) report("action+2");
}

void obj_btn_game::start() const {
    if (joker) {
        global().infinity_parade = true;
        return room_goto_ext(rm_parade, Transition::slide, Sprites::clear);
    }
    global().cur_stage = ind;
    // The carousel reads this back to open a completed house at the card last started.
    setting().set(last_card_key(global().cur_chapter), ind);
    set_setting();
    report(current ? "action+0" : "action+1");
    room_goto_ext(rm_puzzle, Transition::slide, Sprites::clear);
}

void obj_btn_game::on_draw() {
    const ShaderScope fade_at_edges{shd_rectCutOutSmooth{{-50, -30, 1074, 600}, 80}};
    draw_self();
    if (lock) return draw_sprite(s_fmask, 0, {.position = position + Vec2{2, 0}, .scale = scale, .alpha = 0.6 * alpha});

    if (active) draw_play_icon();
    // With 10 stages the arrow shows up to progress 8; the last stage and the parade's card get
    // none.
    if (current && progress() < stage_count() - 1) {
        draw_sprite(builtin_sprite("spr_cur_arrow"), 0, {position - Vec2{0, 120 * scale.y}, {0.8, 0.8}});
    }
}

void obj_btn_game::draw_play_icon() {
    constexpr double period = 50;
    // The half sine takes the factor from 0.92 up to 1.10 and back as the phase runs through 50.
    // The phase itself advances by 0.76 of the factor, so the icon moves faster while it is large.
    const double pulse = 0.92 + 0.18 * std::sin(std::fmod(ph, period) / period * std::numbers::pi);
    ph += 0.76 * pulse;

    Placement icon = placement();
    icon.scale = scale * pulse;
    draw_sprite(s_play, 0, icon);
}

}  // namespace corvantis
