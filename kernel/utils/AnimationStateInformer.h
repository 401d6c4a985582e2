#pragma once

#include "platform/engine/AnimatorStateBehaviour.h"

namespace kernel {

// Attached to animator states: reports each entry and exit to every IAnimationStateListener on the
// animator's object and its ancestors (inactive ones included; nearest first).
class AnimationStateInformer : public platform::engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;
    void OnStateExit(platform::engine::Animator& animator, const platform::engine::AnimatorStateInfo& state) override;
};

} // namespace kernel
