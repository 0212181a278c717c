#pragma once

#include <string_view>

#include "runtime/files/secure_map.h"

namespace corvantis {

// Remembers how the store's update prompt was received, so that it does not pester.
class UpdatePrompt {
public:
    void open_store();
    void ask_if_due() const;
    void take_answer(std::string_view event);

private:
    void reset();

    SecureMap updMap;
};

}  // namespace corvantis
