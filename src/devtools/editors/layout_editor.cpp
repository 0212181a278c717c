/*
 * Moves layout elements with the pointer and writes their new places to the layout tables. Tab
 * notes where each element stands and switches its dragging on or off, on_step() moves and snaps
 * the held one, and Home saves them all. The noted positions join the two keys, because a save
 * adds the distance dragged to the table's own position.
 */
#include "devtools/editors/layout_editor.h"

#include "devtools/editors/table_file.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/windows/layout_element.h"
#include "shell/kit/windows/layout_tables.h"

namespace corvantis {
namespace {

constexpr double centre_pull = 15;
constexpr double neighbour_pull = 10;

Vec2 table_position(const LayoutElement& element) {
    if (element.table == "get_btn_pos") return get_btn_pos(element.ind);
    return element.table == "get_text_pos" ? get_text_pos(element.ind) : get_pic_pos(element.ind);
}

void snap(mtObj& element) {
    Vec2& at = element.position;
    if (std::abs(at.x - room_centre().x) <= centre_pull) at.x = room_centre().x;
    // The element meets itself here too, which changes nothing. Pulls follow one another: with the
    // centre at 512, an x of 500 goes to 512, and a neighbour at 520 then takes it to 520.
    for (const mtObj& other : each<mtObj>()) {
        if (std::abs(at.y - other.position.y) <= neighbour_pull) at.y = other.position.y;
        if (std::abs(at.x - other.position.x) <= neighbour_pull) at.x = other.position.x;
    }
}

}  // namespace

void LayoutEditor::on_create() {
    persistent = true;
    depth = -200;
}

void LayoutEditor::on_key_press(Key key) {
    for (LayoutElement& element : each<LayoutElement>()) {
        if (key == Key::home) save(element);
        if (key != Key::tab) continue;

        const auto& instance = dynamic_cast<const Instance&>(element);
        // emplace() leaves an existing entry alone, so the place before the first Tab stays the
        // starting point however often Tab is pressed.
        positions_before.emplace(instance.id(), instance.position);
        element.dev_mode = !element.dev_mode;
    }
}

void LayoutEditor::save(const LayoutElement& element) const {
    const auto& instance = dynamic_cast<const Instance&>(element);
    const auto before = positions_before.find(instance.id());
    // If the table says (100, 50) and the element went from (130, 50) to (150, 60), then (120, 60)
    // is saved. An element without a noted position counts as not dragged.
    const Vec2 dragged = before == positions_before.end() ? Vec2{} : instance.position - before->second;

    const TableRow row{cat(element.ind), point_literal(table_position(element) + dragged)};
    if (save_table_rows(element.table, {&row, 1})) sd("save: case ", row.key, ": return ", row.value, ";");
}

void LayoutEditor::on_step() {
    const auto pressed = first<LayoutElement>([](LayoutElement& element) {
                             return element.dev_mode && dynamic_cast<mtObj&>(element).mt_devId_p;
                         }).as<mtObj>();
    // Taken once, as the hold begins, so the element does not jump to the pointer.
    if (pressed && pressed != held) grab_offset = pressed->position - pressed->mt_mouse;
    held = pressed;
    if (!held || held->mt_mouse == held->mt_mouse_prev || held->mt_mouse + grab_offset == held->position) return;

    // Reckoned from the pointer and not from the snapped place, so the element comes free once the
    // pointer is beyond the pull.
    held->position = held->mt_mouse + grab_offset;
    snap(*held);
}

void LayoutEditor::on_draw_end() {
    if (!held) return;

    const Vec2 at = held->position;
    if (at.x == room_centre().x) draw_line({at.x, camera().top}, {at.x, camera().bottom}, colours::red);
    for (const mtObj& other : each<mtObj>()) {
        // Exact comparison works because snap() assigns the neighbour's very coordinate.
        if (other.position.x == at.x || other.position.y == at.y) draw_line(at, other.position, colours::red);
    }
}

}  // namespace corvantis
