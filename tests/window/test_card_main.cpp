// Shows the renderer's test card in a real window, on the same device as `corvantis-playtest drive`.

#include <stdexcept>

#include "app/game.h"
#include "harness/test_rooms.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/window_loop.h"
#include "runtime/runtime.h"
#include "runtime/world/queries.h"
#include "runtime/world/world.h"
#include "services/adverts/mediation.h"

int main() {
    using namespace corvantis;

    const TempDir data;
    Game game{{.data_dir = data.path()}, Game::Audience::child};
    add_test_rooms();

    // Fingers are heard once the game is past its logo, so the card comes where `drive` shows it.
    for (int frame = 0; !exists<mediation>(); ++frame) {
        if (frame > seconds(30)) throw std::runtime_error("the game did not get past its logo");
        runtime().run_frame();
    }
    room_goto(rm_test_card);
    world().change_room();
    run_in_window(game.window());
}
