#pragma once

namespace kernel {

// The kernel's settings record, reduced to what the server-call engine reads today; the kernel's own
// fields (scenes, initial scene, inactivity limits, forced language) join it here.
class KernelSettings {
public:
    // Whether a call rejected because its session is in use on another device ends without callbacks.
    bool BlockCallOnInvalidSession() const { return _blockCallOnInvalidSession; }

    bool _blockCallOnInvalidSession = true;
};

} // namespace kernel
