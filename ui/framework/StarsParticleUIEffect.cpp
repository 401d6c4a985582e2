/*
 * Reuses a set of images as twinkling stars. Play collects them, each Tick starts at most one idle
 * star once the interval has passed, and Stop brings the running tweens to their end. No list of
 * busy stars is kept: the tween manager is asked each time whether a star is free.
 */
#include "ui/framework/StarsParticleUIEffect.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using platform::engine::Handle;
using platform::tween::TweenManager;
using platform::ui::Image;

std::vector<Image*> StarsParticleUIEffect::Stars() const
{
    std::vector<Image*> out;
    for (const auto& h : _stars)
        if (auto* s = h.get()) out.push_back(s);
    return out;
}

bool StarsParticleUIEffect::IsBusy(const Image& star)
{
    auto& tweens = TweenManager::Current();
    // Scale and turn run on the transform, the colour on the image, so both targets are asked;
    // Stop kills by the same two.
    return tweens.IsTweening(star.transform()) || tweens.IsTweening(&star);
}

void StarsParticleUIEffect::Play()
{
    gameObject()->SetActive(true);
    _stars.clear();
    // Descendants only: an image on the effect's own object is its area, not a star.
    for (Image* image : gameObject()->GetComponentsInChildren<Image>(true))
        if (image->gameObject() != gameObject()) _stars.push_back(Handle<Image>::From(image));
}

void StarsParticleUIEffect::Tick(float /*deltaTime*/)
{
    if (!gameObject()->activeInHierarchy()) return;
    const float now = platform::engine::Time::Current().time();
    // At the default 0.15 s interval and 0.5 s a star, about four stars (0.5 / 0.15 = 3.3, rounded
    // up) keep the pace; with fewer, some starts wait for an idle one.
    if (now - _lastStarTime <= starsRate) return;
    Image* star = nullptr;
    for (Image* candidate : Stars()) {
        if (!IsBusy(*candidate)) {
            star = candidate;
            break;
        }
    }
    if (!star) return;

    const glm::vec2 size = platform::ui::RectTransform::Of(*gameObject()).rect().size();
    auto& random = platform::engine::Random::Shared();
    // A 200 x 100 rectangle gives x from -100 to 100 and y from -50 to 50.
    const glm::vec2 point{random.Range(-size.x * 0.5f, size.x * 0.5f), random.Range(-size.y * 0.5f, size.y * 0.5f)};
    star->transform()->SetLocalPosition(glm::vec3(point, 0.0f));
    star->color.a = 0.0f;
    star->transform()->SetLocalScale(glm::vec3(0.0f));
    platform::tween::DoScale(*star->transform(), 1.0f, kStarSeconds);
    platform::tween::DoRotateBy(*star->transform(), glm::vec3(0.0f, 0.0f, 90.0f), kStarSeconds);
    const glm::vec4 c = star->color;
    platform::tween::DoColor(*star, {c.r, c.g, c.b, 1.0f}, kStarSeconds).SetEase(_fadeAnimationCurve);
    // Activated last, already at zero scale and alpha, so it does not flash up with its old look.
    star->gameObject()->SetActive(true);
    _lastStarTime = now;
}

void StarsParticleUIEffect::Stop()
{
    auto& tweens = TweenManager::Current();
    for (Image* star : Stars()) {
        tweens.Kill(star->transform(), true);
        tweens.Kill(star, true);
    }
}

} // namespace ui
