/*
 * Checks the vehicle puzzle, in which loose pieces wait in rows of a side bar and are dragged into
 * slots. The helpers find a piece by its current row, hold it or drop it, and the cases then
 * compare places, sizes, phrases and recorded actions. A placed piece stops being loose and the
 * rows below it move up, so a case that follows one piece keeps its reference rather than its row
 * number. Pieces glide after a release, which is why many checks first wait until all are at rest
 * or step a fixed number of frames.
 */
#include "harness/test_game.h"
#include "minigames/assembly_fuel/assembly/get_anim_tran_pos.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_el.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_ts.h"
#include "minigames/assembly_fuel/assembly/puzzle_tables.h"
#include "minigames/assembly_fuel/visits.h"
#include "playtest/child.h"
#include "runtime/graphics/draw.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"

namespace corvantis {
namespace {

using testing::StartsWith;
using Piece = Ref<obj_puzle_part>;

// The row belongs to the moment: once the piece in row 0 is placed, the same call finds the one
// that moved up. Placed pieces are skipped.
Piece piece_at(int pos) {
    return first<obj_puzle_part>([pos](const obj_puzle_part& piece) { return piece.loose() && piece.pos == pos; });
}

bool all_at_rest() { return !exists<obj_puzle_part>(&obj_puzle_part::on_path); }

// Compares positions exactly, so a piece still gliding home counts as out of its row. With no
// loose piece left the answer is true.
bool all_in_their_rows() {
    return !exists<obj_puzle_part>(
        [](const obj_puzle_part& piece) { return piece.loose() && piece.position != side_bar::place(piece.pos); });
}

// Takes the piece and has it at that point in the next frame, with the finger still down.
void hold_at(TestGame& game, const Piece& piece, Vec2 point) {
    // The press gets a frame of its own, so that the piece is taken where it lies before the
    // finger is elsewhere.
    game.finger_down(piece->position);
    game.step();
    game.finger_move(point);
    game.step();
}

// The last step handles the release only; a glide into the slot or back to the bar may go on after
// the return.
void put_at(TestGame& game, const Piece& piece, Vec2 point) {
    hold_at(game, piece, point);
    game.finger_up();
    game.step();
}

// Places the pieces above it until one of that index is at the top.
Piece bring_to_top(TestGame& game, int index) {
    // A loose piece of that index must remain. Rows are read only at rest, and both piece_at(0)
    // calls in the loop's last expression name the same piece because no frame passes between
    // them.
    for (;; put_at(game, piece_at(0), piece_at(0)->slot()->position)) {
        game.run_until(all_at_rest);
        if (piece_at(0)->ind == index) return piece_at(0);
    }
}

class EveryAssembly : public testing::TestWithParam<Visit> {};

TEST_P(EveryAssembly, IsFinishedWithFingersAndLeadsOn) {
    TestGame game{with_setting("sound", GetParam().sound)};
    Child child{game, GetParam().style, 1};
    for (const auto [house, stage] : all_stages()) {
        SCOPED_TRACE(cat(house, ":", stage));
        // One game and one child go through all stages, so whatever an earlier stage left behind
        // is reset here. The tutorial flag is set before the jump, so that the room already finds
        // it when it opens.
        setting().set("tutor_puzzle", GetParam().tutorial_done);
        game.jump_to(house, stage, rm_puzzle);
        game.missing.clear();
        global().remember_room.reset();
        // Asked before the child plays, so that the expectation does not depend on the room the
        // game ends up in.
        const bool race = get_race_setup() == RaceSetup::follows;

        // An unfinished puzzle after 90 seconds ends the whole test for this kind of visit,
        // including the stages not yet reached.
        ASSERT_TRUE(child.play_until([] { return !exists<obj_puzle_part>(); }, seconds(90)));
        EXPECT_THAT(game.missing, IsEmpty());
        game.run_until([] { return room() != rm_puzzle; });
        // The citrus stage is tested first and leads to the action level whatever race says.
        // Elsewhere a race leads to the racing room and its absence to the fuel station.
        EXPECT_EQ(room(), stage_is(citrus, 8) ? rm_action_lvl : race ? rm_gm_racing : rm_gas);
        EXPECT_EQ(global().remember_room == rm_action_lvl, race);
    }
}

INSTANTIATE_TEST_SUITE_P(Assembly, EveryAssembly, testing::ValuesIn(visits), visit_name);

TEST(Assembly, TheVehicleIsMeasuredAsTheRendererDrawsIt) {
    TestGame game;
    for (const auto [house, stage] : {StageId{0, 0}, {0, 3}, {0, 4}, {0, 9}, {2, 7}, {2, 11}}) {
        game.jump_to(house, stage, rm_puzzle);
        const Sprite skeleton = get_garage_anim(get_name_ts());
        const Sprite contour = cached_sprite("spr_contour");
        const Surface screen = Surface::create({1024, 575});
        {
            // Drawing goes to the surface only while this scope lives; the inner braces end it
            // before the picture is measured. The vehicle and its contour share the centre 512,
            // 288, and the calculated corner may differ from the drawn one by at most one pixel.
            const TargetScope target{screen};
            draw_skeleton(skeleton.skeleton(), "action", 1, {{512, 288}});
            draw_sprite(contour, 0, {512, 288});
        }
        EXPECT_LE(distance(get_anim_tran_pos(skeleton, contour), screen.to_sprite().box(60).top_left()), 1)
            << get_name_ts();
    }
}

TEST(Assembly, FirstRunDemonstratesOnePieceAndEndsTheTutorial) {
    TestGame game{at_stage(0, 0, rm_puzzle)};
    // Looked up before the demonstration, because piece_at finds loose pieces only and would name
    // another one after this piece has been placed.
    const Piece shown = piece_at(0);
    game.run_until([&] { return shown->busy; });
    EXPECT_THAT(game.phrases(), ElementsAre(StartsWith("ph_light_tutor_auto_puzzle_")));
    EXPECT_THAT(game.actions(),
                ElementsAre("enter", "start_move_car_part[3]", "car_part[3]", "hint_num_car_part[3] 1"));

    Child{game, Style::idle, 1}.play_until([] { return setting().flag("tutor_puzzle"); });
    EXPECT_THAT(game.phrases().back(), StartsWith("gc_inspiration_"));
    // The value of run_until is the number of frames it took, so this fixes the time between
    // saving the tutorial and the last piece's disappearance.
    EXPECT_EQ(game.run_until([] { return !exists<obj_puzle_part>(); }), 13);
    EXPECT_THAT(game.sounds, Contains("h107_engine_start"));
}

TEST(Assembly, HintsAlternateAndOnlyShowTheWay) {
    TestGame game{at_stage(0, 1, rm_puzzle), veteran};
    for (int hint = 0; hint < 3; ++hint) {
        game.wait_for<obj_help_drag>();
        // A hint can be gone while the piece it moved is still on its way back, so both conditions
        // are needed before the next one is awaited.
        game.run_until([] { return !exists<obj_help_drag>() && all_at_rest(); });
    }
    // Three hints bring two hint phrases after the opening one: the first and third speak and the
    // second is silent.
    EXPECT_THAT(game.phrases(),
                ElementsAre(StartsWith("ph_lets_assemble2_"), "ph_light_tutor_puzzle_2", "ph_light_tutor_puzzle_2"));
    EXPECT_EQ(piece_at(0)->help_cnt, 3);
    EXPECT_TRUE(all_in_their_rows());
}

TEST(Assembly, APieceTakenDuringAHintPhraseStaysInTheHand) {
    TestGame game{at_stage(0, 1, rm_puzzle), veteran};
    // The first phrase opens the game and the second belongs to the first hint, so the piece is
    // taken just as that hint begins to speak.
    game.run_until([&] { return game.phrases().size() == 2; });
    const Piece piece = piece_at(0);
    hold_at(game, piece, {100, 300});
    game.step(seconds(20));

    EXPECT_TRUE(piece->md);
    // The hint that had begun to speak is not counted, and twenty seconds in the hand bring no
    // further phrase.
    EXPECT_EQ(piece->help_cnt, 0);
    EXPECT_EQ(game.phrases().size(), 2);
}

TEST(Assembly, AWrongSlotSendsThePieceHomeAndTheBannerKeepsItOut) {
    TestGame game{at_stage(0, 0, rm_puzzle), veteran};
    const Piece piece = piece_at(0);
    const auto wrong = game.find<obj_puzle_el>([&](const obj_puzle_el& slot) { return slot.ind != piece->ind; });
    hold_at(game, piece, view().top_left());
    // The finger is at the very top of the view, but the piece's upper edge, half its scaled
    // height above its centre, stops 50 below it.
    EXPECT_NEAR(piece->position.y - piece->sprite().height() * piece->draw_scale / 2, view_y() + 50, 0.01);

    game.finger_move(wrong->position);
    game.step();
    game.finger_up();
    game.step(16);
    EXPECT_TRUE(piece->loose());
    EXPECT_TRUE(all_in_their_rows());
}

// A placed piece keeps the size it had when it snapped: a wheel near the small wheel's slot stays shrunk, however
// far it then glides.
TEST(Assembly, EitherWheelKeepsTheSizeItSnappedAt) {
    TestGame game{at_stage(0, 0, rm_puzzle), veteran};
    const Piece wheel = bring_to_top(game, wheel_index);
    const auto big = wheel->slot();
    const auto small = game.find<obj_puzle_el>([](const obj_puzle_el& slot) { return slot.scale_el < 1; });
    const double small_scale = small->scale_el;
    const Vec2 small_place = small->position;

    // From this side it has begun to shrink for the other slot, and snaps into the big one.
    const Vec2 near_big = lerp(big->position, small_place, 0.25);
    put_at(game, wheel, near_big);
    ASSERT_TRUE(wheel->busy);
    // The size falls with the distance to the small slot, reaches 1 at 200 and never goes below
    // that slot's own scale. If the slots were 200 apart, a quarter of the way would leave 150 and
    // give 0.75. The assertion below makes sure that the chosen point really shrinks the wheel.
    const double snapped_at = std::max(small_scale, distance(near_big, small_place) / 200);
    ASSERT_LT(snapped_at, 1);
    // Both wheels share the index; the first is no longer loose, so this finds the second.
    const Piece other = bring_to_top(game, wheel_index);
    put_at(game, other, small_place);
    game.run_until(all_at_rest);

    EXPECT_NEAR(wheel->draw_scale, snapped_at, 1e-9);
    // Dropped exactly on the small slot, its distance is 0, so the lower limit applies and the
    // values can be compared without a tolerance.
    EXPECT_EQ(other->draw_scale, small_scale);
    EXPECT_THAT(game.actions(), testing::IsSupersetOf({"car_part[5]", "car_part[6]"}));
}

TEST(Assembly, AQuickChildLeavesNoGapAndNoStrayPiece) {
    TestGame game{at_stage(0, 1, rm_puzzle), veteran};
    const Piece pieces[] = {piece_at(0), piece_at(1), piece_at(2)};
    // The second is snapped and the third in hand before the first has glided into its place.
    const auto far_snap = [](const Piece& piece) {
        Vec2 point = piece->slot()->position;
        // Looks one step of 5 ahead and moves only while that point still belongs to a slot of the
        // same index, so the result does too. The walk stops at 110 below the slot, giving the
        // piece a long glide.
        while (nearest<obj_puzle_el>(point + Vec2{0, 5})->ind == piece->ind &&
               point.y < piece->slot()->position.y + 110)
            point.y += 5;
        return point;
    };
    put_at(game, pieces[0], far_snap(pieces[0]));
    put_at(game, pieces[1], far_snap(pieces[1]));
    put_at(game, pieces[2], {120, 400});
    game.run_until(all_at_rest);

    ASSERT_TRUE(pieces[0]->busy && pieces[1]->busy);
    // It began in row 2, and the two pieces above it are gone.
    EXPECT_EQ(pieces[2]->pos, 0);
    EXPECT_TRUE(all_in_their_rows());
}

// A piece in the bar is either wholly in sight or waits wholly below it, before and after the bar closes a gap.
TEST(Assembly, EveryScreenShowsWholePiecesInTheBar) {
    const auto pieces_in_sight = [] {
        int whole = 0;
        for (const obj_puzle_part& piece : each<obj_puzle_part>()) {
            if (!piece.loose()) continue;
            const Rect drawn = Rect::around(piece.position, piece.sprite().size() * piece.draw_scale);
            // A piece that starts at or below the lower edge is waiting out of sight. Any other
            // must fit wholly, so one cut by the edge fails the check instead of being left out of
            // the count.
            if (drawn.top >= view().bottom) continue;
            EXPECT_GE(drawn.top, view().top) << "piece " << piece.pos;
            EXPECT_LE(drawn.bottom, view().bottom) << "piece " << piece.pos;
            ++whole;
        }
        return whole;
    };
    for (const auto& [width, height, rows] :
         {std::tuple{1280, 720, 3}, {1024, 768, 4}, {1280, 800, 3}, {2400, 1080, 3}}) {
        SCOPED_TRACE(cat(width, "x", height));
        TestGame game{at_stage(0, 1, rm_puzzle), veteran, on_screen(width, height)};
        EXPECT_EQ(pieces_in_sight(), rows);
        put_at(game, piece_at(0), piece_at(0)->slot()->position);
        game.run_until(all_at_rest);
        // The same number after one piece has left shows that a waiting piece moved up into sight.
        EXPECT_EQ(pieces_in_sight(), rows);
    }
}

// A child still learning the puzzle finds the piece in hand after the pause; later, the pause sends it home.
TEST(Assembly, PauseAndSuspensionSendAHeldPieceHome) {
    for (const bool first_run : {true, false}) {
        SCOPED_TRACE(first_run ? "first run" : "later");
        TestGame game{at_stage(0, 1, rm_puzzle), with_setting("tutor_puzzle", !first_run)};
        const Piece piece = piece_at(1);
        hold_at(game, piece, {120, 400});
        game.pause();
        game.unpause();
        EXPECT_EQ(piece->md, first_run);
        game.finger_move({240, 540});
        game.step();
        // The finger was never lifted, so in the first run the piece follows it past 200. Later
        // the piece has been let go and stays in the bar, although the finger moves on.
        EXPECT_EQ(piece->position.x > 200, first_run);
        game.finger_up();
        game.step(16);
        EXPECT_TRUE(all_in_their_rows());

        // The finger lifts while the pause screen is up.
        hold_at(game, piece, {120, 400});
        game.pause();
        game.finger_up();
        game.unpause();
        game.step(16);
        EXPECT_TRUE(all_in_their_rows());
        EXPECT_FALSE(piece->md);

        hold_at(game, piece, {120, 400});
        ASSERT_TRUE(piece->md);
        // A suspension is stricter than a pause: the piece goes home in the first run as well.
        game.suspend_and_resume();
        game.step(16);
        EXPECT_TRUE(all_in_their_rows());
    }
}

TEST(Assembly, APiecePressedInTheVeryFrameOfThePauseIsNotLeftHeld) {
    TestGame game{at_stage(0, 1, rm_puzzle), veteran};
    const Piece piece = piece_at(1);
    game.finger_down(piece->position, 3);
    // No frame passes between the press and the key, so the game meets both in the same one. The
    // finger numbered 3 is lifted under the pause screen, and the piece must not wait for a
    // release it missed.
    game.hit_key(Key::back);
    game.run_until_room(rm_pause);
    game.finger_up(3);
    game.unpause();
    EXPECT_FALSE(piece->md);
}

TEST(Assembly, AVehicleWithoutAPuzzleLeadsBackToTheMap) {
    TestGame game{at_stage(seasonal_house, 0, rm_puzzle)};
    game.run_until_room(rm_menu);
}

}  // namespace
}  // namespace corvantis
