#pragma once

#include "localisation/download_bar.h"
#include "shell/kit/windows/modal_window.h"

namespace corvantis {

// Fetches an absent house and then opens its stage carousel. Closing the window cancels the download.
class obj_download_lvl : public ModalWindow {
public:
    explicit obj_download_lvl(int house) : ind(house) {}

    const DownloadBar& progress() const { return bar; }
    void close() override;

private:
    enum Alarm { start };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_async(const AsyncEvent& answer) override;
    void on_draw() override;

    int ind;  // the house
    DownloadBar bar;
};

}  // namespace corvantis
