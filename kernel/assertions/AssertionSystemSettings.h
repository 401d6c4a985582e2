#pragma once

namespace kernel {

// Bound as an instance by the debug settings installer.
struct AssertionSystemSettings {
    bool ShowPopupOnError = true; // not consulted: no popup is ever shown
    bool SendAnalyticOnError = true;
};

} // namespace kernel
