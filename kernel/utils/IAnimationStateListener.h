#pragma once

namespace platform::engine {
class Animator;
}

namespace kernel {

// Told when an animator at or below the listener's object enters or leaves a state (by the
// state's short-name hash).
class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void OnAnimatorStateEntered(platform::engine::Animator& animator, int nodeHash) = 0;
    virtual void OnAnimatorStateExited(platform::engine::Animator& animator, int nodeHash) = 0;
};

} // namespace kernel
