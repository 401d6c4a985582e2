#pragma once

#include <cstdint>

namespace platform::fsm {

// Moves on whenever something a host's tick path is derived from changes, enabled flags aside
// (those have the engine's own counter): a host finding its references again, a host or machine
// component going away, a component building another machine, a runtime changing where its
// machines read their deltas. A host keeps its path for as long as both counters stay put, so a
// steady tick checks one sum.
class FsmLayoutEpoch {
public:
    static std::uint64_t Value() { return value_; }
    static void Advance() { ++value_; }

private:
    inline static std::uint64_t value_ = 0;
};

} // namespace platform::fsm
