#pragma once

namespace kernel {

// The game's settings record, reduced to what the server calls read today; the other fields
// (names, store addresses, switches) join it here.
class GameSettings {
public:
    float APP_VERSION = 0.1f;   // sent as "version" on every server call
};

} // namespace kernel
