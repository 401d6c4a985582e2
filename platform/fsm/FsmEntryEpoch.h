#pragma once

#include <cstdint>

namespace platform::fsm {

// Moves on whenever any machine makes a state (or none) its active one. Only that gives a machine
// unfinished actions, so a machine seen with none stays without any while this counter stays put:
// a host whose machine waits for an event checks this instead of reading the machine each tick.
class FsmEntryEpoch {
public:
    static std::uint64_t Value() { return value_; }
    static void Advance() { ++value_; }

private:
    inline static std::uint64_t value_ = 0;
};

} // namespace platform::fsm
