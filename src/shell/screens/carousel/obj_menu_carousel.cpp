/*
 * Keeps a fractional position along the row of cards and turns it into each card's place, scale
 * and depth. The held card sets the frame's movement through drag during its step; on_end_step
 * then applies it, places the cards and keeps the movement as the speed for a flick. After release
 * the position runs on, slows and glides to a whole card.
 */
#include "shell/screens/carousel/obj_menu_carousel.h"

#include "runtime/base/random.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/support/maths.h"
#include "shell/screens/carousel/obj_btn_game.h"
#include "shell/screens/carousel/obj_next_house.h"

namespace corvantis {
namespace {

constexpr Vec2 parked_left{-50, 286};
constexpr Vec2 parked_right{1074, 286};
constexpr Vec2 arc[] = {{58, 330},  {148, 296}, {252, 264}, {376, 236}, {512, 222},
                        {648, 236}, {772, 264}, {882, 296}, {966, 330}};
constexpr int cards_each_side = 4;
// A finger travel of 125 units moves the row by one card.
constexpr double cards_per_unit = 0.008;

std::vector<int> other_houses_present() {
    std::vector<int> houses;
    for (const int house : free_build_cnt) {
        if (house != global().cur_chapter && house_present(house)) houses.push_back(house);
    }
    return houses;
}

}  // namespace

void obj_menu_carousel::on_create() {
    audio().stop(Sound::snd_nitro_boost);
    audio().stop(Sound::bip_bip_bip);

    const int house = global().cur_chapter;
    size = get_stages_cnt(house) + 1;
    // The extra card makes a stage count of -1 come out as 0. Returning here leaves the slots
    // empty, which is what stops on_end_step from working on them.
    if (size == 0) {
        dlog(*this, cat("error size = -1, cur chapter: ", house));
        global().cur_chapter = wheat;
        return room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    }
    send_event(cat(house, "_sub_menu"), "enter");
    randomize();

    pos = house_complete(house) ? setting().count(last_card_key(house)) : get_progress(house);
    // A saved card or progress beyond the last card falls back to the first.
    if (pos > size - 1) pos = 0;
    if (house_complete(house)) suggest_next_house();

    build_slots();
    for (int card = 0; card < size; ++card) create<obj_btn_game>({}, *this, card);
    // The cards are created without a position, so they are placed here and not left until the
    // first end step.
    place_cards();
}

// The slots come to twice the cards less one, so each card has a slot at every position. With 11
// cards there are 6 parked, 9 on the arc and 6 parked; a card at the middle has index 10, the
// centre of the arc.
void obj_menu_carousel::build_slots() {
    const int waiting = size - 1 - cards_each_side;
    slots.assign(waiting, parked_left);
    slots.insert(slots.end(), std::begin(arc), std::end(arc));
    slots.insert(slots.end(), waiting, parked_right);
}

void obj_menu_carousel::suggest_next_house() const {
    std::vector<int> candidates = other_houses_present();
    // Completed houses are left out as long as an unfinished one is present; if all are complete,
    // they all stay in the draw.
    if (!std::ranges::all_of(candidates, house_complete)) std::erase_if(candidates, house_complete);

    const int house = pick(candidates);
    create<obj_next_house>({910, 485}, house, load_next_house_picture(house, "spr_next_house"));
}

void obj_menu_carousel::grab() {
    // move serves a glide before a held card, so a glide left running would ignore the finger.
    move_to.reset();
    md = true;
}

void obj_menu_carousel::drag(double finger_travel) { d_pos = -finger_travel * cards_per_unit; }

void obj_menu_carousel::on_end_step() {
    if (slots.empty()) return;

    move();
    place_cards();
    // The movement is cleared each frame, so a finger that rests before lifting leaves no speed
    // and causes no flick.
    pre_dpos = std::exchange(d_pos, 0);

    // The tolerance lets a position a hair under 3 count as 3. The first pass only records the
    // card, without a tick.
    const int whole = static_cast<int>(pos + tolerance);
    if (old_pos_for_snap && whole != old_pos_for_snap) snd(Sound::carousel_tick);
    old_pos_for_snap = whole;
}

void obj_menu_carousel::move() {
    if (move_to) return glide();
    if (md) return shift(d_pos);
    if (!nearly(pre_dpos, 0)) return flick();
    if (!nearly(pos, std::round(pos))) move_to = std::round(pos);
}

void obj_menu_carousel::glide() {
    const double left = *move_to - pos;
    if (nearly(left, 0)) {
        // The target is dropped one step after it is reached. That step moves nothing, so the
        // glide's last movement is not taken for a flick.
        pos = *std::exchange(move_to, {});
        return;
    }
    // The step is 0.15 within one card of the target, 0.45 at three cards and 0.9 from six on.
    d_pos = std::clamp(std::abs(left), 1.0, 6.0) * 0.15 * sign(left);
    pos = std::abs(d_pos) >= std::abs(left) ? *move_to : pos + d_pos;
}

void obj_menu_carousel::flick() {
    d_pos = std::clamp(std::abs(pre_dpos) * 0.72, 0.1, 10.0) * sign(pre_dpos);
    shift(d_pos);
    // A speed of 0.2 falls to 0.144 and then to about 0.104, which is under the limit, so the row
    // glides on to the next whole card in its direction.
    if (std::abs(d_pos) < 0.11) move_to = d_pos > 0 ? std::ceil(pos) : std::floor(pos);
}

void obj_menu_carousel::shift(double cards) { pos = std::clamp(pos + cards, 0.0, size - 1.0); }

void obj_menu_carousel::place_cards() {
    const double middle = room_centre().x;
    for (obj_btn_game& card : each<obj_btn_game>()) {
        card.active = std::lround(pos) == card.ind;
        card.position = array_lval(slots, card.ind + (size - 1) - pos);
        card.set_scale(std::lerp(1, 0.3, lecf(0, middle, std::abs(middle - card.position.x))));
        // A larger card is further forward: full size gives -100, and a scale of 0.3 gives -30.
        card.depth = -100 * card.scale.x;
        card.visible = card.position.x != parked_left.x && card.position.x != parked_right.x;
    }
}

}  // namespace corvantis
