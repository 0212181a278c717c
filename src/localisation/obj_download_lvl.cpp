/*
 * Runs one house's download inside a modal window. Creation lays out the window and sets an alarm,
 * the alarm requests the house's assets, and the answers move the bar, open the stage carousel or
 * close the window with a dialog.
 */
#include "localisation/obj_download_lvl.h"

#include "platform/remote_assets.h"
#include "runtime/world/async.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/view.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

void obj_download_lvl::on_create() {
    use_dialog_frame();
    position = {view().centre().x, 288};
    set_scale(0.9);
    depth = -250;
    open({box().right - 30, box().top + 50});
    ist->gg = true;
    set_alarm(start, 1);
}

void obj_download_lvl::on_alarm(int /*alarm*/) {
    const AssetGroups groups = house_asset_groups(get_name_chapter(ind));
    if (!remote_assets().ready(groups) && remote_assets().download(groups)) bar.start();
}

void obj_download_lvl::on_async(const AsyncEvent& answer) {
    if (answer.id() != RemoteAssets::answer_id) return;

    const std::string status = answer.text("status");
    if (status == "download") {
        bar.update(answer);
    } else if (status == "complete") {
        // The house becomes current only once its assets are here, so a failed or cancelled
        // download leaves the earlier choice standing.
        global().cur_chapter = ind;
        global().remember_chapt = 0;
        room_goto_ext(rm_menu_stage, Transition::fade, Sprites::clear);
    } else if (status == "error") {
        scr_ok();
        close();
        ins_dlg("no_inet");
    }
}

void obj_download_lvl::close() {
    destroy();
    // An error also ends up here, because on_async() closes the window through this method.
    remote_assets().cancel();
}

void obj_download_lvl::on_draw() {
    draw_self();
    bar.draw();
}

}  // namespace corvantis
