#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"

#include <vector>

namespace ui {

// Stars that twinkle at random points of the effect's rectangle: every `starsRate` seconds the first
// idle star grows, turns and fades in somewhere. Its owner ticks it every frame.
class StarsParticleUIEffect : public platform::engine::Component {
public:
    static constexpr float kStarSeconds = 0.5f;

    platform::tween::AnimationCurve _fadeAnimationCurve = platform::tween::AnimationCurve::Linear01();
    float starsRate = 0.15f;

    // Activates the effect and takes every image below it (inactive ones included) as its stars.
    virtual void Play();
    // When every star is busy, nothing happens and the timer does not advance.
    virtual void Tick(float deltaTime);
    // Completes every star's tweens.
    virtual void Stop();

    std::vector<platform::ui::Image*> Stars() const;
    // A star is busy while its transform or its image is tweening.
    static bool IsBusy(const platform::ui::Image& star);

    static void JsonFields(platform::json::FieldList<StarsParticleUIEffect>& f)
    {
        f.Field("starsRate", &StarsParticleUIEffect::starsRate);
    }

private:
    std::vector<platform::engine::Handle<platform::ui::Image>> _stars;
    float _lastStarTime = 0.0f;
};

} // namespace ui
