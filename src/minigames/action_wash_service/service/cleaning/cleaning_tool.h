#pragma once

#include "minigames/action_wash_service/service/service_tool.h"

namespace corvantis {

// The blow-gun or the rag, as a spot sees it.
class CleaningTool : public ServiceTool {
public:
    // Where it takes the spot off in this frame, and at what size.
    virtual Placement stroke() const = 0;
};

}  // namespace corvantis
