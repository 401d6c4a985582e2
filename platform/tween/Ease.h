#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform::tween {

class AnimationCurve;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,
    Curve,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Everything an ease needs besides the progress. `overshoot` is the back eases' overshoot
// and the number of half-waves of `Flash`; `period` shapes the elastic eases (0: 0.3).
struct EaseSettings {
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;
};

// The eased value of progress `t`. Progress outside 0..1 is passed through the formula
// unclamped (a sequence's back ease relies on this); `Curve` clamps to its keys.
double EvaluateEase(Ease ease, double t, float overshoot = kDefaultOvershoot, float period = 0.0f,
                    const AnimationCurve* curve = nullptr);
double EvaluateEase(const EaseSettings& settings, double t);

// Names as written in content: "Linear", "OutQuad", ... (case-insensitive). Unknown: nothing.
std::optional<Ease> ParseEase(std::string_view name);
const char* EaseName(Ease ease);

} // namespace platform::tween
