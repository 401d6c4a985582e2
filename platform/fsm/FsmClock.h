#pragma once

#include "platform/engine/Time.h"

namespace platform::fsm {

// Where machines read the frame's deltas: the clock of the application their runtime belongs to,
// unless the runtime was given a source of its own (or has no application). Machines keep a
// pointer to their runtime's, so an update reads the deltas without a call.
struct FsmClock {
    const platform::engine::Time* time = nullptr;
    bool custom = false;

    bool Direct() const { return time && !custom; }
};

} // namespace platform::fsm
