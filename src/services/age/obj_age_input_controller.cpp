/*
 * Notes the consent module's answers: the age gate's request goes into the global state, where it
 * only turns not_asked into asked, and the first consent is reported to analytics.
 */
#include "services/age/obj_age_input_controller.h"

#include "platform/adverts.h"
#include "runtime/files/ini_file.h"
#include "runtime/world/async.h"
#include "services/analytics/send_event.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

namespace {

// The flag is saved in the ini file, so later runs return early.
void report_consent_once() {
    IniFile ini("consent_info");
    if (ini.number("consent", "init") != 0) return;

    send_event("ads_counter", "consent", adverts().consent());
    ini.set("consent", "init", 1);
    ini.save();
}

}  // namespace

void obj_age_input_controller::on_async(const AsyncEvent& answer) {
    if (answer.id() != Adverts::answer_id || answer.text("type") != "cmp") return;

    const std::string action = answer.text("action");
    if (action == "age_gate" && global().show_age_window == AgeGate::not_asked)
        global().show_age_window = AgeGate::asked;
    if (action == "consent_get") report_consent_once();
}

}  // namespace corvantis
