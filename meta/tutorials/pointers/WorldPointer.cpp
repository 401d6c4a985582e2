/*
 * Moves the city marker to a world point and plays its show and hide animations as tween
 * sequences. Each sequence flips the animator flag in its first callback, waits for the animation
 * time and then reports to the caller. The work happens as the sequence runs, not inside the call,
 * so the marker is looked up again through a handle.
 */
#include "meta/tutorials/pointers/WorldPointer.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace meta::tutorials {

void WorldPointer::Initialize()
{
    if (!_animator) _animator = platform::engine::Handle<platform::engine::Animator>(gameObject()->GetComponent<platform::engine::Animator>());
}

platform::tween::Sequence WorldPointer::Show(const glm::vec3& worldPoint, std::function<void()> onFinished)
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    platform::engine::Handle<WorldPointer> self(this);
    sequence.AppendCallback([self, worldPoint] {
        WorldPointer* pointer = self.get();
        if (!pointer) return;
        // Moved before the flag is raised, so the animation starts at the new point.
        pointer->transform()->SetPosition(worldPoint);
        if (auto* animator = pointer->_animator.get()) animator->SetBool(VISIBLE_FLAG, true);
    });
    sequence.AppendInterval(ANIMATION_SECONDS);
    sequence.AppendCallback([onFinished = std::move(onFinished)] {
        // Does not depend on the marker: the caller is told even if the marker went away during
        // the wait.
        if (onFinished) onFinished();
    });
    sequence.SetId("UI");
    return sequence;
}

platform::tween::Sequence WorldPointer::Hide(std::function<void()> onFinished)
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    platform::engine::Handle<WorldPointer> self(this);
    sequence.AppendCallback([self] {
        WorldPointer* pointer = self.get();
        // A missing marker or animator skips only the flag; the wait and the report still follow.
        if (auto* animator = pointer ? pointer->_animator.get() : nullptr) animator->SetBool(VISIBLE_FLAG, false);
    });
    sequence.AppendInterval(ANIMATION_SECONDS);
    sequence.AppendCallback([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    });
    sequence.SetId("UI");
    return sequence;
}

bool WorldPointer::IsVisible() const
{
    // Reads the flag, not the animation's progress, so it turns false as soon as a hide begins,
    // while the marker may still be animating out.
    const auto* animator = _animator.get();
    return animator && animator->GetBool(VISIBLE_FLAG);
}

} // namespace meta::tutorials
