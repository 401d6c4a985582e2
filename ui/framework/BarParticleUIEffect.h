#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace ui {

// A glint that runs along a bar: after a pause the image travels from the start point to the target
// point while it fades in, and the run repeats for as long as the effect plays.
class BarParticleUIEffect : public platform::engine::Component {
public:
    static constexpr float kPauseSeconds = 1.5f;

    platform::engine::Handle<platform::ui::Image> _uiParticle;
    platform::engine::Handle<platform::engine::Transform> _startPosition;
    platform::engine::Handle<platform::engine::Transform> _targetPosition;
    platform::tween::AnimationCurve _moveCurve = platform::tween::AnimationCurve::Linear01();
    platform::tween::AnimationCurve _fadeCurve = platform::tween::AnimationCurve::Linear01();
    float _duration = 1.0f;

    // Restarts from the start point (a running loop is dropped, not completed).
    virtual void Play();
    // Ends the loop, completing the current run.
    virtual void Stop();
    virtual void Tick(float /*deltaTime*/) {}

    const platform::tween::Sequence& Loop() const { return _sequence; }

    static void JsonFields(platform::json::FieldList<BarParticleUIEffect>& f)
    {
        f.Field("_uiParticle", &BarParticleUIEffect::_uiParticle);
        f.Field("_startPosition", &BarParticleUIEffect::_startPosition);
        f.Field("_targetPosition", &BarParticleUIEffect::_targetPosition);
        f.Field("_duration", &BarParticleUIEffect::_duration);
    }

private:
    platform::tween::Sequence _sequence;
};

} // namespace ui
