/*
 * Checks the earlier fuel station and its older pump and gauge, which the tests open or create
 * directly. Most cases jump to the room, follow the gun from its start position to the tank and
 * back, and read the recorded actions. The older pump and gauge are placed by hand in a running
 * room, and their animations are then watched.
 */
#include "devtools/menus/obj_btn_dev.h"
#include "harness/test_game.h"
#include "minigames/assembly_fuel/fuel/earlier/gas_help.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_controll.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_nasos.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_station.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_gfuel_pistol.h"
#include "minigames/assembly_fuel/fuel/gas_tap_help.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "playtest/child.h"
#include "runtime/world/room_definition.h"
#include "shell/kit/display/obj_empty.h"

namespace corvantis {
namespace {

// No room change of the game leads there.
Ref<obj_gfuel_pistol> open_station(TestGame& game, int stage) {
    game.jump_to(wheat, stage, rm_gas_earlier);
    return game.find<obj_gfuel_pistol>();
}

TEST(EarlierStation, TheDemonstrationInsertsTheGunButThePumpStaysLocked) {
    TestGame game;
    const auto gun = open_station(game, 0);
    game.wait_for<gas_tap_help>();
    game.step(seconds(2));
    // The gun is already in the tank, yet this tap adds nothing to the list of actions below.
    game.tap(game.find<obj_tapper>());

    EXPECT_EQ(gun->position, gun->tank);
    EXPECT_THAT(game.phrases(), ElementsAre("ph_light_tutor_auto_1_refueling", "ph_light_tutor_auto_2_refueling"));
    EXPECT_THAT(game.actions(), ElementsAre("enter", "fuel_gun", "hint_num_fuel_gun 1"));
    EXPECT_THAT(game.reports(), Contains("0_level[1] g107_tractor_mower fuel_station enter"));
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(EarlierStation, TheGunComesBackFromAHintAndADropAndItsLeavingEndsTheStation) {
    TestGame game{veteran};
    const auto gun = open_station(game, 1);
    const auto comes_home = [&] {
        // The gun must first be seen away from its start; otherwise the second wait would be met
        // at once, before the hint or the drop has moved it.
        game.run_until([&] { return gun->position != gun->start_position; });
        game.run_until([&] { return gun->position == gun->start_position; });
    };
    comes_home();
    EXPECT_EQ(gun->help_cnt, 1);
    game.drag(gun->box().centre(), {700, 400});
    comes_home();

    // The finger holds the centre of the box, not the gun's position, so it travels by the
    // difference between tank and position. With the gun at 100, the box centre at 140 and the
    // tank at 500, it ends at 540 and the gun at 500.
    game.drag(gun->box().centre(), gun->box().centre() + gun->tank - gun->position);
    EXPECT_TRUE(gun->busy);

    // Called directly, so the end of the station is checked without any pumping.
    gun->leave();
    game.run_until_room(rm_action_lvl);
    EXPECT_THAT(game.actions(), Contains("exit"));
    EXPECT_THAT(game.actions(), Contains(testing::StartsWith("total_time")));
}

TEST(EarlierStation, HasTheDevelopersButtonOfTheColourStation) {
    for (const Room station : {rm_gas, rm_gas_earlier}) {
        TestGame game{on_platform(Platform::desktop), veteran};
        game.jump_to(wheat, 1, station);
        const auto button = game.find<obj_btn_dev>();
        EXPECT_EQ(button->position, Vec2(500, 30));
        EXPECT_EQ(button->text, "dev_menu");
    }
}

TEST(EarlierStation, TheOlderPumpShowsItsClosedHose) {
    TestGame game;
    open_station(game, 0);
    create<obj_fuel_nasos>(room_centre());
    game.step(5);
    const auto hose = game.find<obj_empty>();
    // A closed hose is one whose animation stands at its end.
    EXPECT_NEAR(hose->frame(), hose->frame_count(), 0.01);
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(EarlierStation, TheOlderGaugeTakesThePistolsAwayAfterItsLastStep) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    Child{game, Style::eager, 1}.play_until([] { return first<obj_tapper>()->taps_made() == get_tap_cnt(); });
    const auto gauge = create<obj_fuel_station>({});
    // The gauge created here takes the icon's sprite, so that its skeleton has the animations
    // named below.
    gauge->set_sprite(game.find<obj_gas_icon>()->sprite());
    gauge->skeleton().play(gauge_animation(get_tap_cnt(), "action", get_tap_cnt()));
    // With three taps the gauge plays step 3 of "action" and is awaited in "idle" 4. By then no
    // pistol may be placed, and the matching one must be on its way.
    game.run_until(
        [&] { return gauge->skeleton().playing(gauge_animation(get_tap_cnt(), "idle", get_tap_cnt() + 1)); });

    EXPECT_FALSE(exists<obj_fuel_pistol>(&obj_fuel_pistol::placed));
    EXPECT_TRUE(game.find<obj_fuel_pistol>(&obj_fuel_pistol::matches)->on_path());
}

}  // namespace
}  // namespace corvantis
