#pragma once

#include <string>
#include <vector>

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Loads every picture and skeleton of "paths.txt", one a step, and notes on disk when each load begins and ends. A
// file that took the program down is thus named at the next run.
class anim_checker : public mtObj {
private:
    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_release() override { come_to_front(); }
    void on_draw_end() override;

    bool load_record();
    void save_record() const;
    void come_to_front();
    bool done() const { return list_started_download.size() >= list_all_anims.size(); }

    bool file_ex = false;  // there is a "paths.txt"
    std::vector<std::string> list_all_anims;
    std::vector<std::string> list_started_download;
    std::vector<std::string> list_complated_download;
    std::vector<std::string> list_bad_anims;  // started in an earlier run, and never completed
};

}  // namespace corvantis
