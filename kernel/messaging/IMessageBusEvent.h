#pragma once

namespace kernel {

// Marker of every event that travels on the bus. Events are small records owned by their sender;
// the bus neither copies nor keeps them.
struct IMessageBusEvent {};

} // namespace kernel
