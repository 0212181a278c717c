#pragma once

#include "runtime/world/instance.h"
#include "services/gate/obj_captcha.h"
#include "shell/kit/windows/obj_dlg.h"
#include "shell/screens/start/update_prompt.h"

namespace corvantis {

// The global controller. In every room it picks the music; it greets the child, keeps the labels in the current
// language, offers the rate and update prompts, and follows a deep link.
class Billing : public Instance, public DialogBuilder, public PreviewOffer {
private:
    enum Alarm { update_rule = 2, rate_rule = 4 };
    enum UserEvent { no_network = 1 };

    void on_create() override;
    void on_user_event(int event) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_alarm(int alarm) override;
    void on_async(const AsyncEvent& answer) override;
    void get_dialog(obj_dlg& dialog) override;
    void scr_show_prew() override;

    void arrive_on_map();
    void offer_rating();

    bool first_start = true;  // the map has not been seen in this run
    UpdatePrompt update_prompt;
};

}  // namespace corvantis
