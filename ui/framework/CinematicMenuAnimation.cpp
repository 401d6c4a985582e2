/*
 * Wraps an animator state in a sequence, so that a menu's show or hide can be waited for.
 * Initialize must run before Show or Hide, since until then the animator handle is empty and both
 * hashes are 0.
 */
#include "ui/framework/CinematicMenuAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace ui {

using platform::engine::Animator;
using platform::engine::Handle;
using platform::tween::Sequence;

void CinematicMenuAnimation::Initialize()
{
    _animator = Handle<Animator>::From(GetComponent<Animator>());
    if (!_animator.get())
        platform::engine::Log::Error("#UI# " + name() + " has no animator; its show and hide only wait.");
    // Hashed once here, so a state name changed later has no effect until Initialize runs again.
    _showStateHash = Animator::NameToHash(_showStateName);
    _hideStateHash = Animator::NameToHash(_hideStateName);
}

Sequence CinematicMenuAnimation::PlayState(int stateHash, const platform::engine::AnimationClip* clip)
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    s.AppendCallback([animator = _animator, stateHash] {
        if (Animator* a = animator.get()) a->Play(stateHash);
    });
    // The wait comes from the clip field and not from the animator, so a clip other than the
    // state's own ends the sequence too early or too late.
    s.AppendInterval(clip ? clip->length() : DEFAULT_SEQUENCE_INTERVAL);
    return s;
}

Sequence CinematicMenuAnimation::Show() { return PlayState(_showStateHash, _showAnimationClip.get()); }
Sequence CinematicMenuAnimation::Hide() { return PlayState(_hideStateHash, _hideAnimationClip.get()); }

} // namespace ui
