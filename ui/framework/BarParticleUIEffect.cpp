#include "ui/framework/BarParticleUIEffect.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/framework/RectMove.h"

namespace ui {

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
        platform::engine::Transform& glint = *particle->transform();
        const glm::vec3 end = target->localPosition();
        // The run's first callback puts the glint at the start point.
        platform::tween::Tween move = start ? LocalMoveInPlane(glint, start->localPosition(), end, _duration, false)
                                            : platform::tween::DoLocalMove(glint, end, _duration);
        _sequence.Append(move.SetEase(_moveCurve));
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
