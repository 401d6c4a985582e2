#pragma once

#include "platform/engine/AnimatorStateBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::engine {
class GameObject;
} // namespace platform::engine

namespace kernel {

class IAnimationStateListener;

// Attached to animator states: reports each entry and exit to every IAnimationStateListener on the
// animator's object and its ancestors (inactive ones included; nearest first).
class AnimationStateInformer : public platform::engine::AnimatorStateBehaviour {
public:
    AnimationStateInformer();

    void OnStateEnter(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;
    void OnStateExit(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;

private:
    // The listeners are looked for again only when the objects above the animator, or their
    // components, may have changed: while no object was destroyed, the same objects in the same
    // parent chain with as many components as before hold the same listeners.
    struct Link {
        const platform::engine::GameObject* object = nullptr;
        std::size_t components = 0;
    };
    bool ListenersKnown(const platform::engine::Animator& animator) const;
    void FindListeners(const platform::engine::Animator& animator);

    const platform::engine::Animator* _animator = nullptr;
    std::uint64_t _deletionEpoch = 0;
    std::vector<Link> _chain;
    std::vector<IAnimationStateListener*> _listeners;
};

} // namespace kernel
