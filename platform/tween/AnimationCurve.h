#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::tween {

// One key of a curve: at time `t` the curve passes through `v`, arriving with slope `in`
// and leaving with slope `out`.
struct CurveKey {
    float t = 0.0f;
    float v = 0.0f;
    float in = 0.0f;
    float out = 0.0f;
};

// A keyed curve read with cubic Hermite segments between neighbouring keys; outside the
// keys it holds the first or last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // Content form: [{"t":0,"v":0,"in":0,"out":1}, ...]; "in"/"out" default to 0.
    // A malformed value gives nothing and sets `error`.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& value, std::string* error = nullptr);

    static AnimationCurve Linear01();

private:
    std::vector<CurveKey> keys_;
};

} // namespace platform::tween
