/*
 * Renews its ten-second alarm before asking for the subject, so an empty one skips only that
 * report.
 */
#include "services/analytics/heartbeat.h"

#include "services/analytics/send_event.h"

namespace corvantis {

void Heartbeat::on_create() { set_alarm(beat, seconds(10)); }

void Heartbeat::on_alarm(int) {
    set_alarm(beat, seconds(10));
    if (const std::string value = subject(); !value.empty()) send_event("10_sec_cutoff", value);
}

}  // namespace corvantis
