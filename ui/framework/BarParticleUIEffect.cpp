#include "ui/framework/BarParticleUIEffect.h"

#include "platform/tween/WidgetShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/framework/RectMove.h"

namespace ui {

namespace {

// The straight line from (0, 0) to (1, 1), the curves' default: played as the linear ease it equals, so a
// step of the glint reads no curve.
bool BarParticleIsStraight(const platform::tween::AnimationCurve& curve)
{
    const auto& keys = curve.Keys();
    return keys.size() == 2 && keys[0].t == 0.0f && keys[0].v == 0.0f && keys[0].out == 1.0f && keys[1].t == 1.0f &&
           keys[1].v == 1.0f && keys[1].in == 1.0f;
}

platform::tween::Tween& BarParticleEase(platform::tween::Tween& tween, const platform::tween::AnimationCurve& curve)
{
    if (BarParticleIsStraight(curve)) return tween.SetEase(platform::tween::Ease::Linear);
    return tween.SetEase(curve);
}

// A run along the straight curves of a glint on a rect, as one tween: its anchored position (x, y) and
// its alpha (z) go together, so each step of the run is one step with one liveness check, to the same
// values the two tweens of a run would give.
platform::tween::Tween BarParticleStraightRun(platform::ui::Image& particle, platform::ui::RectTransform& rect,
                                              const glm::vec3& end, float duration)
{
    // Where the pivot sits at a zero anchored position: the parent's size fixes it for the whole run.
    const glm::vec2 anchor = rect.LocalPositionFromRect() - rect.anchoredPosition();
    auto* r = &rect;
    auto* p = &particle;
    platform::tween::Tween run = platform::tween::TweenManager::Current().To<glm::vec4>(
        [r, p] { return glm::vec4(r->anchoredPosition(), p->color.a, 0.0f); },
        [r, p](glm::vec4 v) {
            r->SetAnchoredPosition(glm::vec2(v));
            p->color.a = v.z;
        },
        glm::vec4(glm::vec2(end) - anchor, 1.0f, 0.0f), duration);
    run.SetEase(platform::tween::Ease::Linear).SetTarget(p);
    const auto rectHandle = platform::engine::Handle<platform::ui::RectTransform>::From(r);
    const auto particleHandle = platform::engine::Handle<platform::ui::Image>::From(p);
    if (run.NodePtr())
        run.NodePtr()->alive = [rectHandle, particleHandle] { return rectHandle.get() && particleHandle.get(); };
    return run;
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
    auto* rect = particle ? platform::ui::FindOn<platform::ui::RectTransform>(*particle->gameObject()) : nullptr;
    if (particle && target && start && rect && start->localPosition().z == target->localPosition().z &&
        BarParticleIsStraight(_moveCurve) && BarParticleIsStraight(_fadeCurve)) {
        // The run's first callback puts the glint at the start point.
        _sequence.Append(BarParticleStraightRun(*particle, *rect, target->localPosition(), _duration));
    } else if (particle && target) {
        platform::engine::Transform& glint = *particle->transform();
        const glm::vec3 end = target->localPosition();
        // The run's first callback puts the glint at the start point.
        platform::tween::Tween move = start ? LocalMoveInPlane(glint, start->localPosition(), end, _duration, false)
                                            : platform::tween::DoLocalMove(glint, end, _duration);
        _sequence.Append(BarParticleEase(move, _moveCurve));
        const glm::vec4 c = particle->color;
        platform::tween::Tween fade = platform::tween::DoColor(*particle, {c.r, c.g, c.b, 1.0f}, _duration);
        _sequence.Join(BarParticleEase(fade, _fadeCurve));
    }
    _sequence.SetLoops(-1);
}

void BarParticleUIEffect::Stop()
{
    if (_sequence.Valid()) _sequence.Kill(true);
}

} // namespace ui
