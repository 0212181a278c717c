/*
 * Gives the place for a position number through a switch whose rows are included from a table for
 * each kind of element; a number without a row lands at 512, 288.
 */
#include "shell/kit/windows/layout_tables.h"

namespace corvantis {
namespace {

constexpr Vec2 middle{512, 288};

}  // namespace

Vec2 get_btn_pos(int number) {
    switch (number) {
#include "get_btn_pos/get_btn_pos.inc"
        default: return middle;
    }
}

Vec2 get_text_pos(int number) {
    switch (number) {
#include "get_text_pos/get_text_pos.inc"
        default: return middle;
    }
}

Vec2 get_pic_pos(int number) {
    switch (number) {
#include "get_pic_pos/get_pic_pos.inc"
        default: return middle;
    }
}

}  // namespace corvantis
