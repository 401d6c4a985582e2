/*
 * Shakes the view on request by tweening the transform above the world camera, which is looked up
 * afresh for each shake.
 */
#include "meta/effects/AnimationEffects.h"

#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/ICameraService.h"

namespace meta {

platform::di::NeedList AnimationEffects::Needs() { return {platform::di::Need::Optional<scene::ICameraService>()}; }

void AnimationEffects::Inject(platform::di::Container& container) { _cameraService = container.TryResolve<scene::ICameraService>(); }

void AnimationEffects::ShakeCamera(float duration)
{
    auto* camera = _cameraService ? _cameraService->WorldCamera() : nullptr;
    // The parent is moved, so the camera's own local position stays as it was. A camera without a
    // parent does not shake.
    auto* rig = camera && camera->transform() ? camera->transform()->parent() : nullptr;
    if (!rig) return;
    platform::tween::DoShakePosition(*rig, duration, 1.0f, 10, 90.0f, false, true);
}

} // namespace meta
