/*
 * Passes animator state changes to the listeners on the animator's object and its parents, and
 * remembers those listeners between calls. Tell asks ListenersKnown whether the remembered set
 * still holds, lets FindListeners rebuild it if not, and walks the chain directly when it does not
 * fit the memory. Either way the listeners are copied into a local Listeners before the first one
 * is called, so a callback that changes components or _memory does not disturb the loop.
 */
#include "kernel/utils/AnimationStateInformer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "kernel/utils/IAnimationStateListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace kernel {

namespace {

// Every building's animator cycles through its states all game long, so telling them must not touch
// the heap: the listeners are copied on the stack (an object and its parents rarely hold more than
// a few), and only past that into a vector.
class Listeners {
public:
    template <class Fn>
    void ForEach(Fn&& fn) const
    {
        for (size_t i = 0; i < count_ && i < near_.size(); ++i) fn(*near_[i]);
        for (IAnimationStateListener* listener : far_) fn(*listener);
    }

    void Add(IAnimationStateListener* listener)
    {
        if (count_ < near_.size())
            near_[count_] = listener;
        else
            far_.push_back(listener);
        ++count_;
    }

private:
    // Filled before far_. count_ covers both, which is why ForEach also bounds its index by the
    // size of this array.
    std::array<IAnimationStateListener*, AnimationStateInformer::kListenerCapacity> near_{};
    size_t count_ = 0;
    std::vector<IAnimationStateListener*> far_;
};

// "Node <hash> <what>", written into a stack buffer: the line is dropped unheard in play.
void LogNode(int hash, std::string_view what)
{
    std::array<char, 64> line{};
    constexpr std::string_view kNode = "Node ";
    char* out = std::copy(kNode.begin(), kNode.end(), line.data());
    // After the 5 characters of "Node " the limit of 16 leaves 11, exactly enough for -2147483648.
    // With the space that follows, `what` must fit in the remaining 47.
    out = std::to_chars(out, line.data() + 16, hash).ptr;
    *out++ = ' ';
    out = std::copy(what.begin(), what.end(), out);
    platform::engine::Log::Info(std::string_view(line.data(), static_cast<size_t>(out - line.data())));
}

} // namespace

bool AnimationStateInformer::ListenersKnown(const platform::engine::Animator& animator)
{
    if (_memory.animator != &animator) return false;
    const std::uint64_t epoch = platform::engine::Object::DeletionEpoch();
    if (_memory.deletionEpoch != epoch) {
        // A changed epoch means some object was destroyed, so a remembered address may now belong
        // to a different object. Only matching ids prove the set, and storing the new epoch then
        // lets the next call take the cheaper check below.
        if (!SameObjectsAsFound(animator)) return false;
        _memory.deletionEpoch = epoch;
        return true;
    }
    size_t i = 0;
    for (const platform::engine::GameObject* g = animator.gameObject(); g; g = g->ParentObject(), ++i)
        if (i >= _memory.chainSize || _memory.chain[i].object != g || _memory.chain[i].components != g->Components().size())
            return false;
    // Catches a chain that has become shorter: every link walked matched, but remembered parents
    // are left over.
    return i == _memory.chainSize;
}

bool AnimationStateInformer::SameObjectsAsFound(const platform::engine::Animator& animator) const
{
    // A count past the array means the ids did not all fit, so nothing can be proven and the
    // listeners are searched again.
    if (_memory.idCount > _memory.ids.size()) return false;
    size_t i = 0;
    for (const platform::engine::GameObject* g = animator.gameObject(); g; g = g->ParentObject()) {
        // The order must be the one FindListeners writes: an object, its components, then its
        // parent, with 0 for an empty component slot.
        if (i == _memory.idCount || _memory.ids[i++] != g->GetInstanceID()) return false;
        for (const auto& c : g->Components())
            if (i == _memory.idCount || _memory.ids[i++] != (c ? c->GetInstanceID() : 0)) return false;
    }
    return i == _memory.idCount;
}

bool AnimationStateInformer::FindListeners(const platform::engine::Animator& animator)
{
    // Cleared first, so that a search that gives up halfway leaves no animator behind and
    // ListenersKnown answers false next time.
    _memory.animator = nullptr;
    _memory.chainSize = 0;
    _memory.listenerCount = 0;
    _memory.idCount = 0;
    // The count stops one past the capacity: with 64 slots it ends at 65, which marks the ids as
    // incomplete. The listeners found stay usable all the same until the deletion epoch changes.
    const auto keepId = [this](std::int64_t id) {
        if (_memory.idCount < _memory.ids.size()) _memory.ids[_memory.idCount] = id;
        if (_memory.idCount <= _memory.ids.size()) ++_memory.idCount;
    };
    for (const platform::engine::GameObject* g = animator.gameObject(); g; g = g->ParentObject()) {
        if (_memory.chainSize == _memory.chain.size()) return false;
        _memory.chain[_memory.chainSize++] = {g, g->Components().size()};
        keepId(g->GetInstanceID());
        for (const auto& c : g->Components()) {
            keepId(c ? c->GetInstanceID() : 0);
            if (auto* listener = dynamic_cast<IAnimationStateListener*>(c.get())) {
                if (_memory.listenerCount == _memory.listeners.size()) return false;
                _memory.listeners[_memory.listenerCount++] = listener;
            }
        }
    }
    _memory.animator = &animator;
    _memory.deletionEpoch = platform::engine::Object::DeletionEpoch();
    return true;
}

template <class Fn>
void AnimationStateInformer::Tell(const platform::engine::Animator& animator, Fn&& fn)
{
    if (ListenersKnown(animator) || FindListeners(animator)) {
        // Copied before any is told: a listener may add components while it handles the state.
        Listeners listeners;
        for (size_t i = 0; i < _memory.listenerCount; ++i) listeners.Add(_memory.listeners[i]);
        listeners.ForEach(fn);
        return;
    }
    // Only on this path can the copy outgrow kListenerCapacity and spill into the vector.
    Listeners listeners;
    for (const platform::engine::GameObject* g = animator.gameObject(); g; g = g->ParentObject())
        for (const auto& c : g->Components())
            if (auto* listener = dynamic_cast<IAnimationStateListener*>(c.get())) listeners.Add(listener);
    listeners.ForEach(fn);
}

void AnimationStateInformer::OnStateEnter(platform::engine::Animator& animator,
                                          const platform::engine::AnimatorStateInfo& state)
{
    const int hash = state.shortNameHash;
    LogNode(hash, "entered");
    Tell(animator, [&](IAnimationStateListener& listener) { listener.OnAnimatorStateEntered(animator, hash); });
}

void AnimationStateInformer::OnStateExit(platform::engine::Animator& animator,
                                         const platform::engine::AnimatorStateInfo& state)
{
    const int hash = state.shortNameHash;
    LogNode(hash, "exited");
    Tell(animator, [&](IAnimationStateListener& listener) { listener.OnAnimatorStateExited(animator, hash); });
}

} // namespace kernel
