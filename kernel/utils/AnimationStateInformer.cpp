#include "kernel/utils/AnimationStateInformer.h"

#include <string>
#include <vector>

#include "kernel/utils/IAnimationStateListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace kernel {

namespace {
std::vector<IAnimationStateListener*> ListenersOf(platform::engine::Animator& animator)
{
    platform::engine::GameObject* go = animator.gameObject();
    if (!go) return {};
    return go->GetComponentsInParent<IAnimationStateListener>(true);
}
} // namespace

void AnimationStateInformer::OnStateEnter(platform::engine::Animator& animator,
                                          const platform::engine::AnimatorStateInfo& state)
{
    const int hash = state.shortNameHash;
    platform::engine::Log::Info("Node " + std::to_string(hash) + " entered");
    for (IAnimationStateListener* listener : ListenersOf(animator)) listener->OnAnimatorStateEntered(animator, hash);
}

void AnimationStateInformer::OnStateExit(platform::engine::Animator& animator,
                                         const platform::engine::AnimatorStateInfo& state)
{
    const int hash = state.shortNameHash;
    platform::engine::Log::Info("Node " + std::to_string(hash) + " exited");
    for (IAnimationStateListener* listener : ListenersOf(animator)) listener->OnAnimatorStateExited(animator, hash);
}

} // namespace kernel
