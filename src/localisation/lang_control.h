#pragma once

#include <string>
#include <vector>
#include "localisation/download_bar.h"
#include "platform/remote_assets.h"
#include "runtime/world/instance.h"

namespace corvantis {

// Runs the language room: the grid of languages, and the download of a voice that is not here yet.
class lang_control : public Instance {
public:
    const DownloadBar& progress() const { return bar; }

    // If the download starts, the bar takes the grid's place.
    bool fetch(const std::string& code, const AssetGroups& groups);
    void retry_download();
    void back();

private:
    enum Alarm { online_poll };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_async(const AsyncEvent& answer) override;
    void on_draw() override { bar.draw(); }

    bool offers(const std::string& code) const;
    std::vector<std::string> grid_order() const;
    void build_grid();
    void fetch_device_language();
    void fetch_update();
    void report_entry() const;
    void download_completed();
    void download_failed();

    std::vector<std::string> lang_list;  // on offer
    std::string pending_loc;             // being downloaded
    DownloadBar bar;
};

void build_language_room();

// The buttons of the "start_lang" dialog.
void scr_retry_download();
void scr_def_lang();
void scr_another_lang();

}  // namespace corvantis
