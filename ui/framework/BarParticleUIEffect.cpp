#include "ui/framework/BarParticleUIEffect.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TypeTest.h"

namespace ui {

namespace {

// The glint's run from the start point (where each run puts it) to `end`. A glint with a rect moves by
// its anchored position, which the layout places it from: a write of the transform itself has the rect
// work its anchor out again, up the whole parent chain, at every step of the run.
platform::tween::Tween BarParticleMove(platform::engine::Transform& glint, const platform::engine::Transform* start,
                                       const glm::vec3& end, float duration)
{
    auto* rect = platform::ui::FindOn<platform::ui::RectTransform>(*glint.gameObject());
    if (!rect || !start || start->localPosition().z != end.z) return platform::tween::DoLocalMove(glint, end, duration);
    // Where the pivot sits at a zero anchored position: the bar's size fixes it for every run.
    const glm::vec2 anchor = rect->LocalPositionFromRect() - rect->anchoredPosition();
    return platform::tween::DoAnchorPos(*rect, glm::vec2(end) - anchor, duration);
}

} // namespace

void BarParticleUIEffect::Play()
{
    gameObject()->SetActive(true);
    auto* particle = _uiParticle.get();
    const auto* start = _startPosition.get();
    const auto* target = _targetPosition.get();
    if (particle) {
        particle->color.a = 0.0f;
        if (start) particle->transform()->SetLocalPosition(start->localPosition());
    }
    if (_sequence.Valid()) _sequence.Kill(false);
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    // Each run starts over from the start point, transparent.
    const auto particleHandle = _uiParticle;
    const auto startHandle = _startPosition;
    _sequence.AppendCallback([particleHandle, startHandle] {
        auto* p = particleHandle.get();
        if (!p) return;
        p->color.a = 0.0f;
        if (const auto* s = startHandle.get()) p->transform()->SetLocalPosition(s->localPosition());
    });
    _sequence.AppendInterval(kPauseSeconds);
    if (particle && target) {
        _sequence.Append(
            BarParticleMove(*particle->transform(), start, target->localPosition(), _duration).SetEase(_moveCurve));
        const glm::vec4 c = particle->color;
        _sequence.Join(platform::tween::DoColor(*particle, {c.r, c.g, c.b, 1.0f}, _duration).SetEase(_fadeCurve));
    }
    _sequence.SetLoops(-1);
}

void BarParticleUIEffect::Stop()
{
    if (_sequence.Valid()) _sequence.Kill(true);
}

} // namespace ui
