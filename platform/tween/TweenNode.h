#pragma once

// Internal building blocks of tweens and sequences. Code outside platform/tween uses the
// handles in Tween.h and Sequence.h and the TweenManager.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Ease.h"
#include "platform/tween/SteadyOp.h"

namespace platform::tween {
class TweenManager;
}

namespace platform::tween::detail {

// Tweens come and go all through play (every turn of a vehicle makes one, every menu shown builds a few
// sequences), so their nodes, and the lists a node fills as it is built and first played, live in
// blocks that are kept for the next of the same size class rather than handed back to the heap.
// Any thread may take or give blocks.
void* TakeNodeBlock(std::size_t bytes);
void GiveNodeBlock(void* block, std::size_t bytes) noexcept;
// Makes room ahead, in one go, for `count` blocks of the class of `bytes` (counting those made ahead
// before: seeding a class again with no more adds nothing).
void SeedNodeBlocks(std::size_t bytes, std::size_t count);

template <class T>
struct NodeAllocator {
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(TakeNodeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { GiveNodeBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const noexcept { return true; }
};

// A list of a node's, in kept blocks.
template <class T>
using NodeVector = std::vector<T, NodeAllocator<T>>;

enum class Life { Created, Delaying, Playing, Ended };

class Node {
public:
    explicit Node(TweenManager* manager, bool sequence) : manager(manager), isSequence(sequence) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Cold state first, so that the hot state below sits next to the value tween's own hot
    // fields (setter, start, end) and a steady update touches as few cache lines as it can.
    TweenManager* manager;
    std::string id;
    const void* target = nullptr;
    NodeVector<std::function<void()>> onComplete;
    std::function<void()> onStart;
    std::function<void(int)> onWaypoint;
    double delay = 0.0;
    double delayElapsed = 0.0;

    // Hot state: every update reads these.
    Life life = Life::Created;
    const bool isSequence;
    bool paused = false;
    bool unscaled = false;
    bool busy = false;          // a root being advanced right now
    std::uint32_t steadyIndex = ~std::uint32_t{0}; // its entry in the manager's last steady frame
    bool completeRequested = false;
    bool completed = false;     // ended by reaching (or being sent to) its end
    bool endedByHandle = false; // nested: ended by its own handle, so the parent skips it
    bool began = false;         // has played at least once
    bool startFired = false;
    int loops = 1; // -1: infinite
    int cycle = 0;
    // Value tweens set this: it shows a step that stays inside the current cycle, the case of
    // nearly every update, without the virtual render chain. It answers false, having changed
    // nothing, when the step needs the general path (which is also how a liveness check that
    // fails reaches the ending the general path gives it).
    bool (*steadyStep)(Node& self, double local) = nullptr;
    Node* parent = nullptr;
    double duration = 0.0; // one cycle
    double localTime = 0.0; // across loops, delay excluded
    double cycleTime = 0.0;
    EaseSettings ease;
    std::function<bool()> alive; // false: the animated object is gone
    std::function<void()> onUpdate;

    // Moves on whenever a handle changes a tween's loops or delay or ends one, so sequences know
    // when the timeline they last looked at may have changed.
    inline static std::uint64_t shapeEpoch = 0;

    double CycleDuration() const { return isSequence ? SequenceDuration() : duration; }
    double FullDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return CycleDuration() * loops;
    }
    Node& Root() {
        Node* n = this;
        while (n->parent) n = n->parent;
        return *n;
    }

    // Shows the state at time `t` of the current cycle; `final` is the cycle's end.
    virtual void Render(double t, bool final) = 0;
    // A new cycle of this node (or of a sequence holding it) begins.
    virtual void ResetCycle() {}
    virtual double SequenceDuration() const { return 0.0; }
    // Marks this node and everything inside it ended without completing.
    virtual void EndTree() { life = Life::Ended; }
    // Fills `op` with what a steady step of this playing value tween reads; false for tweens
    // that only the general path steps.
    virtual bool MakeSteadyOp(SteadyOp&, bool /*nested*/) { return false; }

protected:
    // Returns false when the animated object is gone; the node then ends silently.
    bool CheckAlive() {
        if (!alive || alive()) return true;
        life = Life::Ended;
        endedByHandle = true;
        return false;
    }
};

// A tween of one value whose start is read when it first plays.
class ValueNodeBase : public Node {
public:
    using Node::Node;
    bool startRead = false;

    void Render(double t, bool final) override {
        if (!CheckAlive()) return;
        if (!startRead) {
            startRead = true;
            ReadStart();
            if (onStart) onStart();
            if (life == Life::Ended) return;
        }
        const double p = final ? 1.0 : (duration > 0.0 ? t / duration : 1.0);
        const double e = EvaluateEase(ease, p);
        Apply(e);
        if (onUpdate && life != Life::Ended) onUpdate();
    }

protected:
    virtual void ReadStart() = 0;
    virtual void Apply(double eased) = 0;
};

template <class T>
inline T Interpolate(const T& a, const T& b, double e) {
    if constexpr (std::is_same_v<T, int>) {
        if (e == 1.0) return b;
        if (e == 0.0) return a;
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (e == 1.0) return b;
        if (e == 0.0) return a;
        return static_cast<T>(a + (b - a) * e);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        if (e == 1.0) return b;
        if (e == 0.0) return a;
        return glm::normalize(glm::slerp(a, b, static_cast<float>(e)));
    } else {
        if (e == 1.0) return b;
        if (e == 0.0) return a;
        return a + (b - a) * static_cast<float>(e);
    }
}

// The eases tweens use most, evaluated in line; the same formulas as EvaluateEase.
inline double EvaluateEaseInline(const EaseSettings& ease, double t) {
    // The default ease is tested before the jump table: nearly every tween uses it.
    if (ease.ease == Ease::OutQuad) return 1.0 - (1.0 - t) * (1.0 - t);
    switch (ease.ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InQuad: return t * t;
    default: return EvaluateEase(ease, t);
    }
}

// Interpolate for the kinds that mix linearly, with the difference of the ends kept from the
// start (the same arithmetic, one subtraction fewer per step).
template <class T>
inline constexpr bool kMixesLinearly = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                       std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                       std::is_same_v<T, glm::vec4>;

template <class T>
inline T MixSpan(const T& start, const T& span, const T& end, double e) {
    // Inside the ends (the usual case) one range test decides; the ends themselves are
    // returned exactly.
    if (e > 0.0 && e < 1.0) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return static_cast<T>(start + span * e);
        else return start + span * static_cast<float>(e);
    }
    if (e == 1.0) return end;
    if (e == 0.0) return start;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return static_cast<T>(start + span * e);
    else return start + span * static_cast<float>(e);
}

// Where a steady entry keeps a value tween's setter, after its start, span and end.
template <class T>
inline constexpr std::size_t kSteadySetterAt = (3 * sizeof(T) + 7) / 8 * 8;

// How a steady entry calls the setter: the std::function itself (which may be empty), a
// pointer to the callable held inside it, or a copy of a small plain callable.
template <class T>
struct SteadyCallFunction {
    static void Call(SteadyOp& op, const T& v) {
        const auto* f = *std::launder(reinterpret_cast<const std::function<void(T)>**>(op.data + kSteadySetterAt<T>));
        if (*f) (*f)(v);
    }
};
template <class T, class S>
struct SteadyCallPointer {
    static void Call(SteadyOp& op, const T& v) {
        (**std::launder(reinterpret_cast<S**>(op.data + kSteadySetterAt<T>)))(v);
    }
};
template <class T, class S>
struct SteadyCallCopy {
    static void Call(SteadyOp& op, const T& v) {
        (*std::launder(reinterpret_cast<const S*>(op.data + kSteadySetterAt<T>)))(v);
    }
};

// ValueNode::SteadyStep on a steady entry.
template <class T, class Call, Ease E>
inline bool SteadyValueStep(SteadyOp& op, double local) {
    const double cd = op.duration;
    const double cycleStart = op.cycleStart;
    if (!(local >= cycleStart && local < cycleStart + cd)) return false;
    if (op.checksAlive && !op.node->alive()) return false;
    op.local = local;
    op.moved = true;
    const double e = SteadyEaseOf<E>(op, (local - cycleStart) / cd);
    const T& start = *std::launder(reinterpret_cast<const T*>(op.data));
    const T& span = *std::launder(reinterpret_cast<const T*>(op.data + sizeof(T)));
    const T& end = *std::launder(reinterpret_cast<const T*>(op.data + 2 * sizeof(T)));
    Call::Call(op, MixSpan(start, span, end, e));
    // A handle call from the setter hands the frame back; the tween's own state then counts.
    if (op.onUpdate || op.stale) {
        Node& n = *op.node;
        if (n.onUpdate && n.life != Life::Ended) n.onUpdate();
    }
    return true;
}

// Steps `ops[0]` and the entries after it in its run, up to `count`: roots by their own delta
// (`a` scaled, `b` unscaled), or nested ones at sequence time `a`. Stops after an entry whose
// step handed the frame back, or at an entry leaving its cycle (`failed`, that entry not
// counted and unchanged). Answers how many entries were stepped.
template <class T, class Call, Ease E, bool Nested>
std::size_t SteadyValueRun(SteadyOp* ops, std::size_t count, double a, double b, SteadyState& state, bool& failed) {
    const std::size_t length = ops[0].children < count ? ops[0].children : count;
    std::size_t i = 0;
    for (;;) {
        SteadyOp& op = ops[i];
        if constexpr (!Nested) state.root = op.node;
        const double local = Nested ? a - op.position : op.local + (op.unscaled ? b : a);
        if (!SteadyValueStep<T, Call, E>(op, local)) {
            failed = true;
            break;
        }
        if (++i == length || !state.live) break;
    }
    if constexpr (!Nested) state.root = nullptr;
    return i;
}

template <class T>
class ValueNode final : public ValueNodeBase {
public:
    ValueNode(TweenManager* m, std::function<T()> getter, std::function<void(T)> setter, T end)
        : ValueNodeBase(m, false), setter_(std::move(setter)), end_(end), getter_(std::move(getter)) {
        steadyStep = &ValueNode::SteadyStep;
        if constexpr (kMixes) SetRuns<SteadyCallFunction<T>>();
    }

    // The setter was made from a callable of type S: steady entries call it directly rather
    // than through the std::function.
    template <class S>
    void UseSetterType() {
        if constexpr (kMixes) {
            if (!setter_ || !setter_.template target<S>()) return;
            if constexpr (std::is_trivially_copyable_v<S> && std::is_trivially_destructible_v<S> &&
                          std::is_invocable_v<const S&, const T&> && alignof(S) <= 8 &&
                          kSteadySetterAt<T> + sizeof(S) <= sizeof(SteadyOp::data)) {
                SetRuns<SteadyCallCopy<T, S>>();
                opSetter_ = [](ValueNode& n, unsigned char* at) { ::new (at) S(*n.setter_.template target<S>()); };
            } else {
                SetRuns<SteadyCallPointer<T, S>>();
                opSetter_ = [](ValueNode& n, unsigned char* at) { ::new (at) S*(n.setter_.template target<S>()); };
            }
        }
    }

    bool MakeSteadyOp(SteadyOp& op, bool nested) override {
        if constexpr (!kMixes) {
            return false;
        } else {
            if (life != Life::Playing || !startRead || !(duration > 0.0)) return false;
            op.kind = SteadyOp::Kind::Value;
            const Ease e = ease.ease;
            op.run = opRuns_[nested ? 1 : 0][e == Ease::OutQuad ? 0 : e == Ease::Linear ? 1 : e == Ease::InQuad ? 2 : 3];
            op.children = 1;
            op.node = this;
            op.local = localTime;
            op.cycleStart = static_cast<double>(cycle) * duration;
            op.duration = duration;
            op.ease = &ease;
            op.easeKind = ease.ease;
            op.unscaled = unscaled;
            op.onUpdate = static_cast<bool>(onUpdate);
            op.moved = false;
            op.stale = false;
            op.checksAlive = static_cast<bool>(alive);
            ::new (op.data) T(start_);
            ::new (op.data + sizeof(T)) T(span_);
            ::new (op.data + 2 * sizeof(T)) T(end_);
            unsigned char* at = op.data + kSteadySetterAt<T>;
            if (opSetter_) opSetter_(*this, at);
            else ::new (at) const std::function<void(T)>*(&setter_);
            return true;
        }
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void ReadStart() override {
        start_ = getter_ ? getter_() : T{};
        if constexpr (kMixes) span_ = end_ - start_;
    }
    void Apply(double e) override {
        if (setter_) setter_(Interpolate(start_, end_, e));
    }

private:
    // What Drive and Render do for a step inside the current cycle of a started tween.
    static bool SteadyStep(Node& self, double local) {
        auto& n = static_cast<ValueNode&>(self);
        const double cd = n.duration;
        if (!n.startRead) return false;
        // Also false for a zero or NaN duration, which the general path handles.
        const double cycleStart = static_cast<double>(n.cycle) * cd;
        if (!(local >= cycleStart && local < cycleStart + cd)) return false;
        // A gone object: the general path asks again and ends the tween as it always does.
        if (n.alive && !n.alive()) return false;
        n.localTime = local;
        n.cycleTime = local - cycleStart;
        const double e = EvaluateEaseInline(n.ease, n.cycleTime / cd);
        if (n.setter_) {
            if constexpr (kMixes) n.setter_(n.Mix(e));
            else n.setter_(Interpolate(n.start_, n.end_, e));
        }
        if (n.onUpdate && n.life != Life::Ended) n.onUpdate();
        return true;
    }

    static constexpr bool kMixes = kMixesLinearly<T>;
    T Mix(double e) const { return MixSpan(start_, span_, end_, e); }

    // In the order a step reads them.
    std::function<void(T)> setter_;
    T start_{};
    T span_{};
    T end_;
    std::function<T()> getter_; // read once, at the start
    // How steady entries of this tween step and call the setter (see UseSetterType).
    using OpRun = decltype(SteadyOp::run);
    template <class Call, bool Nested>
    void SetRunsOf() {
        opRuns_[Nested][0] = &SteadyValueRun<T, Call, Ease::OutQuad, Nested>;
        opRuns_[Nested][1] = &SteadyValueRun<T, Call, Ease::Linear, Nested>;
        opRuns_[Nested][2] = &SteadyValueRun<T, Call, Ease::InQuad, Nested>;
        opRuns_[Nested][3] = &SteadyValueRun<T, Call, Ease::Curve, Nested>; // any other ease
    }
    template <class Call>
    void SetRuns() {
        SetRunsOf<Call, false>();
        SetRunsOf<Call, true>();
    }
    OpRun opRuns_[2][4] = {};
    void (*opSetter_)(ValueNode&, unsigned char*) = nullptr;
};

// A tween whose start and per-step work are supplied as functions (transform shortcuts,
// punch, shake, paths).
class FunctionNode final : public ValueNodeBase {
public:
    FunctionNode(TweenManager* m, std::function<void()> readStart, std::function<void(double)> apply)
        : ValueNodeBase(m, false), readStart_(std::move(readStart)), apply_(std::move(apply)) {}

    void SetApply(std::function<void(double)> apply) { apply_ = std::move(apply); }
    void SetResetCycle(std::function<void()> reset) { reset_ = std::move(reset); }
    void ResetCycle() override {
        if (reset_) reset_();
    }

protected:
    void ReadStart() override {
        if (readStart_) readStart_();
    }
    void Apply(double e) override {
        if (apply_) apply_(e);
    }

private:
    std::function<void()> readStart_;
    std::function<void(double)> apply_;
    std::function<void()> reset_;
};

// A function tween and the state its callbacks share, made whole by TweenManager::ToFunctionOn. The
// callbacks reach the state through a plain pointer, which std::function keeps in place.
template <class S, class R, class A>
struct StatefulFunctionTween {
    S state;
    R readStart;
    A apply;
    FunctionNode node; // after what its callbacks point at

    StatefulFunctionTween(TweenManager* manager, S s, R r, A a)
        : state(std::move(s)),
          readStart(std::move(r)),
          apply(std::move(a)),
          node(manager, [w = this] { w->readStart(w->state); }, [w = this](double e) { w->apply(w->state, e); }) {}
};

class SequenceNode final : public Node {
public:
    explicit SequenceNode(TweenManager* m) : Node(m, true) {
        ease.ease = Ease::Linear;
        steadyStep = &SequenceNode::SteadyStep;
    }

    struct Item {
        std::shared_ptr<Node> node; // empty for callbacks
        std::function<void()> callback;
        double position = 0.0;
        bool done = false;
        bool started = false;
    };

    NodeVector<Item> items;           // by position, ties in insertion order
    double totalDuration = 0.0;       // latest end of any item or interval
    double lastInsertPosition = 0.0;  // where the most recently added item starts (for Join)
    double lastTime = 0.0;            // sequence time last shown in this cycle
    NodeVector<double> scratch;
    // Until this sequence time nothing starts, ends or fires (as of the last full render and
    // while shapeEpoch stays at steadyEpoch), so a step only drives the started children on.
    double steadyUntil = -std::numeric_limits<double>::infinity();
    std::uint64_t steadyEpoch = 0;
    // The started children such a step drives, in item order.
    struct SteadyChild {
        Node* node;
        double position;
    };
    NodeVector<SteadyChild> steadyChildren;

    double SequenceDuration() const override { return totalDuration; }
    void Render(double t, bool final) override;
    void ResetCycle() override;
    void EndTree() override;

    void AddItem(Item item);

private:
    void RenderAt(double sequenceTime, bool final);
    void FindSteadyUntil();
    // A forward step inside the current cycle that stays before steadyUntil: the started
    // children are driven on, nothing else. Answers false, having changed nothing, otherwise.
    static bool SteadyStep(Node& self, double local);
};

// A node (and its shared count) in a kept block.
template <class N, class... Args>
std::shared_ptr<N> MakeNode(Args&&... args) {
    return std::allocate_shared<N>(NodeAllocator<N>{}, std::forward<Args>(args)...);
}

// Advances `n` to `local` (time across its loops, delay excluded). `finish` sends it to its
// end now (an infinite loop ends its current cycle). With `overshoot` a time past the last
// cycle is shown unclamped rather than completing the node.
void Drive(Node& n, double local, bool finish, bool overshoot);

} // namespace platform::tween::detail
