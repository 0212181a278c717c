/*
 * Checks the wheel for choosing an age, first alone and then inside the gate that uses it at
 * start-up. The wheel tests make a gesture, let the wheel settle and read the row in the middle.
 * The gate tests start whole games on a platform with a catalogue, and one reuses a data folder to
 * show that the answer lasts. They read the results from rooms, reports and saved values.
 */
#include "harness/grown_up.h"
#include "runtime/base/random.h"
#include "runtime/files/ini_file.h"
#include "services/age/age_texts.h"
#include "services/age/obj_age_input_list.h"
#include "services/age/obj_age_input_window.h"
#include "shell/kit/sound_assets.h"

namespace corvantis {

namespace {

void settle(YearWheel& wheel) {
    // The limit turns a wheel that never stops into a failed expectation instead of a test that
    // hangs.
    for (int frame = 0; frame < 100 && wheel.moving(); ++frame) wheel.step();
}

void pull(YearWheel& wheel, double rise) {
    // One drag followed by one step gives the wheel the whole rise as the movement of a single
    // frame.
    wheel.drag(rise);
    wheel.step();
}

TEST(YearWheel, TapsAndFlingsLandWhereAParentExpects) {
    const auto age_after = [](std::optional<int> start, const std::function<void(YearWheel&)>& gesture) {
        YearWheel wheel{start};
        gesture(wheel);
        settle(wheel);
        return wheel.age_of(wheel.middle_row());
    };
    const auto tap = [](double below) { return [=](YearWheel& wheel) { wheel.release_tap(below); }; };
    const auto fling = [](double rise) {
        return [=](YearWheel& wheel) {
            pull(wheel, rise);
            wheel.release_drag();
        };
    };
    // The wheel starts on a row without an age, which lies between 13 and 14. A tap 30 from the
    // middle still hits that row, and one 85 away hits its neighbour.
    EXPECT_EQ(age_after({}, tap(30)), std::nullopt);
    EXPECT_EQ(age_after({}, tap(85)), 14);
    EXPECT_EQ(age_after({}, tap(-85)), 13);
    EXPECT_EQ(age_after(30, fling(3)), 30);
    // A rise of 15 in one frame rolls the wheel on by three rows, while 3 falls back to the row it
    // started from. The last two cases are stopped by the ends of the wheel, 0 and 120.
    EXPECT_EQ(age_after(30, fling(15)), 33);
    EXPECT_EQ(age_after(3, fling(-100)), 0);
    EXPECT_EQ(age_after(115, fling(100)), 120);
}

TEST(YearWheel, AlwaysComesToRestOnARow) {
    Random random{1};
    YearWheel wheel{std::nullopt};
    for (int gesture = 0; gesture < 2000; ++gesture) {
        // The fixed seed repeats the same gestures in every run. A third of them end as a tap
        // although the wheel was dragged just before.
        for (int frames = random.integer(1, 4); frames > 0; --frames) pull(wheel, random.real(-60, 60));
        if (gesture % 3 == 0) {
            wheel.release_tap(random.real(-100, 100));
        } else {
            wheel.release_drag();
        }
        settle(wheel);
        ASSERT_NEAR(wheel.row_y(wheel.middle_row()), 0, 1e-6) << gesture;
        // Clamping leaves a number unchanged only when it is within range, so this checks both
        // ends at once.
        ASSERT_EQ(wheel.middle_row(), std::clamp(wheel.middle_row(), 0, wheel.last_row())) << gesture;
    }
}

TEST(AgeGate, AsksOnceOnIosAndNeedsAChosenYear) {
    const Site site = Site::of_example_catalogue();
    // Outlives the first game, so the second one starts from what the first has saved.
    const TempDir data;
    {
        TestGame game{on_platform(Platform::ios), site.config(), in_data_dir(data.path())};
        const auto window = game.wait_for<obj_age_input_window>();
        const auto tap_button = [&](obj_age_input_btn::Type type) {
            // The second lets the list finish opening before its button is looked up and tapped.
            game.step(seconds(1));
            game.tap(game.find<obj_age_input_btn>([&](const auto& button) { return button.type == type; })->position);
        };
        game.tap(game.find<obj_age_input_link>());
        EXPECT_EQ(device().opened_links().size(), 1);

        game.push(game.find<obj_age_input_confirm>());
        // No year is chosen yet, so the middle row has no age and OK must leave the list open.
        tap_button(obj_age_input_btn::Type::ok);
        EXPECT_TRUE(exists<obj_age_input_list>());
        // 85 below the middle is the row after the blank one, which the wheel test above finds to
        // be 14.
        game.tap(window->position + Vec2{0, 85});
        tap_button(obj_age_input_btn::Type::ok);
        EXPECT_EQ(window->age, 14);

        game.tap(window->position);
        // Dragging upwards moves on to older ages. Cancel then has to drop the new choice, so the
        // report below still says 14.
        game.drag(window->position, window->position - Vec2{0, 90}, 20);
        tap_button(obj_age_input_btn::Type::cancel);
        // The same button that opened the list while no year was known now leads on to the menu.
        game.push(game.find<obj_age_input_confirm>());
        game.step();

        EXPECT_EQ(room(), rm_menu);
        EXPECT_FALSE(audio().is_paused(Sound::menu_snd));
        EXPECT_THAT(game.reports(),
                    testing::IsSupersetOf({"ads_counter age_gate age_input 14", "ads_counter age_gate adult true",
                                           "ads_counter consent unknown"}));
    }
    TestGame game{on_platform(Platform::ios), site.config(), in_data_dir(data.path())};
    // Nobody answers a gate here, so reaching the menu already shows that the question did not
    // come again.
    game.run_until_room(rm_menu);
    game.step(seconds(1));
    EXPECT_THAT(game.reports(), Not(Contains(testing::StartsWith("ads_counter"))));
}

// The longest translations take five lines: a tablet's taller screen has room for them at full size, a phone's only
// for smaller ones, which still keep clear of the privacy link above.
TEST(AgeGate, TheExplanationIsFullSizeWhereThereIsRoomAndNeverRunsIntoTheLink) {
    const Site site = Site::of_example_catalogue();
    const struct {
        const char* locale;
        Vec2 screen;
        bool full_size;
    } cases[] = {{"en_GB", {1280, 720}, true}, {"de_DE", {1024, 768}, true}, {"de_DE", {1280, 720}, false}};
    for (const auto& each : cases) {
        TestGame game{on_platform(Platform::ios), site.config(), first_start, with_locale(each.locale),
                      on_screen(each.screen.x, each.screen.y)};
        const auto window = game.wait_for<obj_age_input_window>();
        const TextStyle style = window->explanation_style();
        const double height = text_size(get_age_loc_text1(AgeWindowText::explanation), style).y;

        // A height of 0 sets no limit, so the text keeps its full size. Any other height makes it
        // shrink to fit.
        EXPECT_EQ(style.height == 0, each.full_size) << each.locale << " " << each.screen.y;
        // The text is laid out around its centre, so half its height above that is its top edge,
        // which must not lie higher than the link's bottom.
        EXPECT_GE(window->explanation_centre().y - height / 2, game.find<obj_age_input_link>()->box().bottom);
    }
}

// The consent is reported once an installation all the same, whether or not anybody asked for an age.
TEST(AgeGate, NeverShowsOnAndroid) {
    const Site site = Site::of_example_catalogue();
    for (const bool catalogue : {true, false}) {
        SCOPED_TRACE(catalogue ? "with a catalogue" : "without one");
        // The empty function leaves the setup as it is, which gives a game without a catalogue.
        TestGame game{catalogue ? site.config() : [](TestSetup&) {}};
        game.run_until_room(rm_menu);
        game.step(seconds(1));
        // With a catalogue the state says asked although the game went straight to the menu.
        EXPECT_EQ(global().show_age_window, catalogue ? AgeGate::asked : AgeGate::not_asked);
        EXPECT_EQ(room(), rm_menu);
        EXPECT_THAT(game.reports(), Contains("ads_counter consent unknown").Times(1));
        EXPECT_EQ(IniFile("consent_info").number("consent", "init"), 1);
    }
}

}  // namespace

}  // namespace corvantis
