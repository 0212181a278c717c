#pragma once

#include <string_view>

#include "runtime/base/current.h"
#include "runtime/base/log.h"

namespace corvantis {

// The prompts of the store that the game came from. No store stands behind this build, so asking only logs. A store
// answers the update prompt with the "event" "Flexible_close", "Immediate_close" or "Last_ver".
class AppStore : public Current<AppStore> {
public:
    static constexpr std::string_view answer_id = "Update";
    enum class UpdateKind { flexible, immediate };

    AppStore() = default;

    void popUP_update(UpdateKind kind) const {
        log_line("store: ", kind == UpdateKind::flexible ? "flexible" : "immediate", " update prompt");
    }
    void ask_for_review() const { log_line("store: review prompt"); }
};

inline AppStore& app_store() { return AppStore::current(); }

}  // namespace corvantis
