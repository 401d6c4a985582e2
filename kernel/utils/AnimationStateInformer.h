#pragma once

#include "platform/engine/AnimatorStateBehaviour.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::engine {
class GameObject;
} // namespace platform::engine

namespace kernel {

class IAnimationStateListener;

// Attached to animator states: reports each entry and exit to every IAnimationStateListener on the
// animator's object and its ancestors (inactive ones included; nearest first).
class AnimationStateInformer : public platform::engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;
    void OnStateExit(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;
    // All it holds is what it remembers of the chain, which starts empty again: a building's visual
    // shown again keeps its informers instead of making them anew for every state change.
    bool Restart() override
    {
        _memory = {};
        return true;
    }

    // How deep a parent chain, and how many listeners on it, are remembered. A new truck or crew member
    // brings fresh informers whose first state entry comes frames later, so the memory is inline: a
    // deeper chain is walked at every state change instead of being remembered.
    static constexpr std::size_t kChainCapacity = 24;
    static constexpr std::size_t kListenerCapacity = 12;

private:
    // The listeners are looked for again only when the objects above the animator, or their
    // components, may have changed: while no object was destroyed, the same objects in the same
    // parent chain with as many components as before hold the same listeners.
    struct Link {
        const platform::engine::GameObject* object = nullptr;
        std::size_t components = 0;
    };
    // Objects are destroyed somewhere nearly every frame of a busy city: then the chain is proven
    // unchanged by the instance ids of its objects and of their components, taken when the listeners
    // were found (ids are never reused), instead of being searched again.
    static constexpr std::size_t kIdCapacity = 64;
    bool ListenersKnown(const platform::engine::Animator& animator);
    bool SameObjectsAsFound(const platform::engine::Animator& animator) const;
    // False when the chain or its listeners do not fit the inline memory.
    bool FindListeners(const platform::engine::Animator& animator);
    template <class Fn>
    void Tell(const platform::engine::Animator& animator, Fn&& fn);

    // Everything an informer keeps, in one piece so that a restart forgets all of it at once.
    struct Memory {
        const platform::engine::Animator* animator = nullptr;
        std::uint64_t deletionEpoch = 0;
        std::array<Link, kChainCapacity> chain{};
        std::size_t chainSize = 0;
        std::array<IAnimationStateListener*, kListenerCapacity> listeners{};
        std::size_t listenerCount = 0;
        std::array<std::int64_t, kIdCapacity> ids{};
        std::size_t idCount = 0; // past kIdCapacity: none kept
    };
    Memory _memory;
};

} // namespace kernel
