#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace kernel {

// A bus record kept for listeners of a scene exit; nothing sends it yet.
struct ExitSceneEvent : IMessageBusEvent {};

} // namespace kernel
