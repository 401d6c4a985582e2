#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/tween/Ease.h"

namespace platform::tween::detail {

class Node;

// What the steady frame's steps share: the root being stepped (a completion it asks for waits
// for it) and whether the frame still stands.
struct SteadyState {
    Node* root = nullptr;
    bool live = false;
};

// One entry of the manager's steady frame: a copy of what a step inside the current cycle of a
// playing tween or sequence reads, kept together so that such a step touches this entry (and
// the value it writes) and not the tween's own object. While the steady frame is live the
// entry is the authority for the tween's clock; it is written back to the tween whenever anyone
// else looks at or changes tweens.
struct SteadyOp {
    enum class Kind : std::uint8_t { Value, Sequence, Other };

    // Value entries: steps this entry and the ones after it that share its kind of tween,
    // setter and ease (see SteadyValueRun).
    std::size_t (*run)(SteadyOp* ops, std::size_t count, double a, double b, SteadyState& state,
                       bool& failed) = nullptr;
    Node* node = nullptr;
    double local = 0.0;      // time across loops, delay excluded
    double cycleStart = 0.0; // start of the current cycle
    double duration = 0.0;   // one cycle
    // Nested value: where it starts in its sequence. Sequence: the sequence time last shown.
    double position = 0.0;
    const EaseSettings* ease = nullptr;
    std::uint32_t root = 0;     // index of the entry's root in the update list
    // Sequence: the nested value entries that follow it. Value: the entries from this one on
    // that share its run.
    std::uint32_t children = 0;
    Kind kind = Kind::Other;
    Ease easeKind = Ease::Linear;
    bool unscaled = false;
    bool onUpdate = false;
    bool moved = false; // stepped since it was made
    bool stale = false; // handed back to its tween, which is the authority again
    // The tween has a liveness check, asked before each step: a gone object ends it the general way.
    bool checksAlive = false;
    // Value: start, span and end, then the setter (the callable itself when it is small and
    // plain, else a pointer to it). Sequence: the time up to which nothing starts, ends or fires.
    alignas(8) unsigned char data[56];
};

// The same formulas as EvaluateEaseInline, on an entry's copy of the ease.
template <Ease E>
inline double SteadyEaseOf(const SteadyOp& op, double t) {
    if constexpr (E == Ease::OutQuad) return 1.0 - (1.0 - t) * (1.0 - t);
    else if constexpr (E == Ease::Linear) return t;
    else if constexpr (E == Ease::InQuad) return t * t;
    else return EvaluateEase(*op.ease, t);
}

inline double SteadyEase(const SteadyOp& op, double t) {
    if (op.easeKind == Ease::OutQuad) return 1.0 - (1.0 - t) * (1.0 - t);
    if (op.easeKind == Ease::Linear) return t;
    if (op.easeKind == Ease::InQuad) return t * t;
    return EvaluateEase(*op.ease, t);
}

} // namespace platform::tween::detail
