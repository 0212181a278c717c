/*
 * Builds the gate's window with a random sum and four answer buttons, each of which hands its
 * number back to the window. The right number raises the callback; a wrong one or closing the
 * window ends the attempt. Both outcomes are reported, provided the callback has an object to
 * name.
 */
#include "services/gate/obj_captcha.h"

#include <algorithm>
#include <vector>
#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {

namespace {

constexpr int largest_sum = 10;
constexpr std::size_t answer_count = 4;
constexpr double text_size_of_gate = 64;

void draw_within(const Instance& owner, std::string_view text, Vec2 position) {
    // Takes 20 units off each dimension, so that centred text keeps a margin of 10 on every side.
    const Vec2 box = owner.sprite().size() - Vec2{20, 20};
    constexpr TextStyle style{.size = text_size_of_gate};
    const double fit = text_scale_box(box.x, box.y, text, style);
    draw_text(text, style, {.position = position, .scale = owner.scale * fit, .tint = label_colour});
}

}  // namespace

void captcha(Callback on_solved) {
    // A gate that is already open is destroyed without close(), so it reports no outcome and
    // offers no preview.
    destroy_all<obj_captcha>();
    create_at_depth<obj_captcha>({view().centre().x, 288}, -300, std::move(on_solved));
}

void obj_captcha::on_create() {
    set_sprite(loadSprite("UI/dlg/spr_base_dlg7_7.png", "spr_frame_captcha"));
    spr = loadSprite("UI/spr_captcha_greybase.png", "spr_podklad");
    set_alarm(report_entry, 1);
    open({box().right - 22, box().top + 60});
    ist->gg = true;

    const int num1 = random_int(0, largest_sum);
    // The second number is capped by the first, so the sum stays within 10: after a 7 it is at
    // most 3.
    const int num2 = random_int(0, largest_sum - num1);
    num3 = num1 + num2;
    task_string = cat(num1, " + ", num2, " = ?");
    offer_answers();
}

void obj_captcha::offer_answers() {
    std::vector<int> answers{num3};
    // Drawing again on a duplicate comes to an end because 0 to 10 gives eleven numbers for four
    // places; largest_sum must not drop below 3.
    while (answers.size() < answer_count) {
        const int other = random_int(0, largest_sum);
        if (std::ranges::count(answers, other) == 0) answers.push_back(other);
    }
    shuffle(answers);

    Vec2 place = position + Vec2{-209, 120};
    for (const int number : answers) {
        create_at_depth<obj_capBtn>(place, depth - 1, *this, number);
        place.x += 150;
    }
}

void obj_captcha::on_alarm(int /*alarm*/) {
    if (on_solved.obj) send_event("capcha", "enter", on_solved.obj->object_name());
}

void obj_captcha::answer(int otvet) {
    if (otvet != num3) return close();

    on_solved.raise();
    destroy();
    // report_outcome still reads on_solved, so destroy() must not free the object at once.
    report_outcome(true);
}

void obj_captcha::close() {
    destroy();
    report_outcome(false);
    if (const auto offer = first<PreviewOffer>()) offer->scr_show_prew();
}

void obj_captcha::report_outcome(bool solved) const {
    if (on_solved.obj) send_event("capcha", "solve_capcha", on_solved.obj->object_name(), solved ? "1" : "0");
}

void obj_captcha::on_draw() {
    const Vec2 plate = position + Vec2{15, -235.0 / 3};
    draw_self();
    draw_sprite(spr, 0, plate);
    draw_within(*this, task_string, plate);
}

void obj_captcha::on_destroy() {
    // The buttons are separate objects and would otherwise outlive the window.
    destroy_all<obj_capBtn>();
    ModalWindow::on_destroy();
}

void obj_capBtn::on_create() { set_sprite(loadSprite("menu/spr_btn_small.png", "spr_btn_captcha")); }

void obj_capBtn::on_action() {
    if (parent_obj) parent_obj->answer(num);
}

void obj_capBtn::on_draw() {
    draw_self();
    draw_within(*this, cat(num), position);
}

}  // namespace corvantis
