#pragma once

#include <string>
#include <string_view>

#include "platform/settings.h"
#include "runtime/base/current.h"

namespace corvantis {

// The links that the game opens with device().open_link(), each for the platform it runs on, and the link with which
// it was started.
class Links : public Current<Links> {
public:
    static constexpr std::string_view deep_link_answer_id = "universal_link";

    Links(const Settings& settings, std::string deep_link) : settings(settings), deep_link(std::move(deep_link)) {}

    // The desktop shares Android's store and the age gate's page, and the parent corner's pages of iOS.
    std::string store_page() const;
    std::string privacy_page() const;
    std::string age_gate_privacy_page() const;
    std::string terms_page() const;
    std::string feedback_page() const { return settings.feedback_url; }
    std::string promo_placeholder() const { return settings.promo_placeholder_url; }

    // If the game was started with a link, it arrives in the next frame as the answer's "link", once. To be called
    // when the game is ready to follow it.
    void deliver_deep_link();

private:
    const Settings& settings;
    std::string deep_link;
};

inline Links& links() { return Links::current(); }

}  // namespace corvantis
