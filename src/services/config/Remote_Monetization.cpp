/*
 * Registers the remote settings with their starting values, copies them into the globals after a
 * short wait, and copies them again when a fetch succeeds.
 */
#include "services/config/Remote_Monetization.h"

#include "platform/remote_config.h"
#include "runtime/world/async.h"
#include "services/video/advideo.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

void Remote_Monetization::on_create() {
    persistent = true;
    remote_config().initialise("enable_advideo;0;advideo_ab_test_iteration;0");
    // This read does not wait for an answer, so the advert is set up even when none comes.
    set_alarm(read, seconds(2.5));
}

void Remote_Monetization::on_async(const AsyncEvent& answer) {
    if (answer.id() != RemoteConfig::answer_id || answer.number("fetch") == 0) return;

    sd("RemoteMonetez: fetch");
    global().remote_init = true;
    // An answer after the first read causes a second, so init_advideo can run twice.
    set_alarm(read, 1);
}

void Remote_Monetization::on_alarm(int /*alarm*/) {
    global().enable_advideo = remote_config().number("enable_advideo");
    global().advideo_ab_test_iteration = remote_config().number("advideo_ab_test_iteration");
    init_advideo(global().enable_advideo, global().advideo_ab_test_iteration);
}

}  // namespace corvantis
