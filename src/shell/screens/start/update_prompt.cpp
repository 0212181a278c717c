/*
 * Keeps a small stored record of refusals and lets the flexible update prompt appear only after
 * two days' rest and fewer than two refusals. The store's answers change the record, and news of
 * the latest version clears it.
 */
#include "shell/screens/start/update_prompt.h"

#include "platform/app_store.h"
#include "runtime/base/clock.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr std::string_view file = "upd.map";
// Stands for "not refused yet": it lies so far back that the quiet time is long over and the first
// prompt is not held up.
constexpr double never = 992342955;  // 2001-06-12 10:49:15
constexpr double quiet_time = 2 * 24 * 60 * 60;
constexpr int most_refusals = 2;

double now() { return static_cast<double>(game_clock().now()); }

}  // namespace

void UpdatePrompt::open_store() {
    if (auto stored = SecureMap::load(file)) {
        updMap = *stored;
        updMap.set("immediate_start", 0);
    } else {
        reset();
    }
    updMap.save(file);
}

void UpdatePrompt::ask_if_due() const {
    const bool rested = updMap.number("last_showFlex", never) + quiet_time < now();
    if (rested && updMap.number("flexible_start") < most_refusals)
        app_store().popUP_update(AppStore::UpdateKind::flexible);
}

void UpdatePrompt::take_answer(std::string_view event) {
    if (event == "Immediate_close") {
        // Not saved here, as open_store() sets it back to 0 at the next start anyway.
        updMap.set("immediate_start", 1);
    } else if (event == "Flexible_close") {
        updMap.set("last_showFlex", now());
        updMap.set("flexible_start", updMap.number("flexible_start") + 1);
        updMap.save(file);
    } else if (event == "Last_ver") {
        sd("last version!");
        reset();
        updMap.save(file);
    }
}

void UpdatePrompt::reset() {
    updMap.set("flexible_start", 0);
    updMap.set("immediate_start", 0);
    updMap.set("last_showFlex", never);
}

}  // namespace corvantis
