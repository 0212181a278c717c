/*
 * Checks who is told when a spoken phrase ends, and which sounds outlive a change of room. A
 * Listener is handed to snd_lfplay() with an event number and notes the numbers that come back, so
 * a missing, doubled or early answer shows in its list.
 */
#include "harness/test_game.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

struct Listener : Instance {
    void on_user_event(int event) override { answers.push_back(event); }
    std::vector<int> answers;
};

TEST(VoicePlayer, AnswersAtOnceWhenThereIsNothingToHear) {
    TestGame game{at_stage(0, 0, rm_menu)};
    const auto listener = create<Listener>({});
    // The false result does not mean silence towards the listener: its event has already come when
    // the call returns, before any step. A caller must be ready for that.
    EXPECT_FALSE(snd_lfplay("no_such_phrase", {listener, 1}));
    global().sound = false;
    EXPECT_FALSE(snd_lfplay("hello", {listener, 2}));
    EXPECT_THAT(listener->answers, ElementsAre(1, 2));
}

TEST(VoicePlayer, WaitsOutAPauseAndIsCutByAnyOtherRoomChange) {
    TestGame game{at_stage(0, 0, rm_gas), veteran, in_language("de")};
    // A phrase that the room itself speaks must end first, or it would mix with the one under
    // test.
    game.run_until([] { return !phrase_playing(); });
    const auto listener = create<Listener>({});
    // Without this the room change below would remove the listener, and its list could not be read
    // afterwards.
    listener->persistent = true;

    const auto phrase = snd_lfplay("hello", {listener, 1});
    game.hit_key(Key::back);
    EXPECT_EQ(game.sounds.back(), "sound/en/hello.ogg");  // the German pack has not been fetched
    game.step(seconds(20));
    EXPECT_THAT(listener->answers, IsEmpty());
    game.unpause();
    // More than twenty frames remain after twenty seconds of pause, so the phrase was held and did
    // not run out unheard.
    EXPECT_GT(game.run_until([&] { return !phrase; }), 20);
    EXPECT_THAT(listener->answers, ElementsAre(1));

    const auto cut = snd_lfplay("hello", {listener, 2});
    room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    game.step();
    EXPECT_FALSE(cut);
    // A cut phrase sends no event, so 2 is missing; nothing may wait for it.
    EXPECT_THAT(listener->answers, ElementsAre(1));
}

TEST(Music, RunsOnFromGameToGameWhileTheRoomsSoundsStop) {
    TestGame game{at_stage(0, 0, rm_puzzle), veteran};
    const Voice music = global().action_snd;
    const Voice loop = snd(Sound::service_air, Play::looped);
    game.jump_to(0, 0, rm_gas);
    EXPECT_TRUE(music.is_playing());
    EXPECT_FALSE(loop.is_playing());

    game.jump_to(0, 0, rm_menu_stage);
    EXPECT_FALSE(music.is_playing());
    EXPECT_TRUE(audio().is_playing(Sound::menu_snd));
}

TEST(Music, ItsSwitchLeavesTheEffectsOn) {
    TestGame game{at_stage(0, 0, rm_menu), with_setting("music", 0)};
    EXPECT_FALSE(audio().is_playing(Sound::menu_snd));
    EXPECT_TRUE(snd(Sound::button_click));
}

}  // namespace
}  // namespace corvantis
