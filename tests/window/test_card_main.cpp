// Shows the renderer's test card in a real window.

#include "app/game.h"
#include "harness/test_rooms.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/window_loop.h"
#include "runtime/world/world.h"

int main() {
    using namespace corvantis;

    const TempDir data;
    Game game{{.platform = Platform::desktop, .data_dir = data.path()}, Game::Audience::child};
    add_test_rooms();
    room_goto(rm_test_card);
    world().change_room();
    run_in_window(game.window());
}
