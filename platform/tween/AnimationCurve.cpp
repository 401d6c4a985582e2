/*
 * Builds keyed curves from code or JSON and reads them at a given time. The constructor sorts the
 * keys, and Evaluate depends on that order for its binary search.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace platform::tween {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the given order, so two keys at one time make a
    // step from the first value to the last.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.t < b.t; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN must leave here: it compares false with every key, so the search below would return
    // end().
    if (std::isnan(time) || time <= keys_.front().t) return keys_.front().v;
    if (time >= keys_.back().t) return keys_.back().v;
    // Given the two checks above, a key after time and a key before it both exist, so next and
    // next - 1 are valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float value, const CurveKey& k) { return value < k.t; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.t - a.t;
    if (span <= 0.0f) return b.v;
    const float u = (time - a.t) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Slopes are per unit of time, hence the factor span. Linear01 at 0.25 gives 0.140625 +
    // 0.15625 - 0.046875 = 0.25.
    return h00 * a.v + h10 * span * a.out + h01 * b.v + h11 * span * b.in;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& value, std::string* error) {
    auto fail = [&](std::string text) -> std::optional<AnimationCurve> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    if (!value.is_array()) return fail("a curve is an array of keys");
    std::vector<CurveKey> keys;
    for (const auto& k : value) {
        if (!k.is_object() || !k.contains("t") || !k.contains("v") || !k["t"].is_number() || !k["v"].is_number())
            return fail("each curve key needs numbers \"t\" and \"v\"");
        CurveKey key;
        key.t = k["t"].get<float>();
        key.v = k["v"].get<float>();
        for (const char* name : {"in", "out"}) {
            if (!k.contains(name)) continue;
            if (!k[name].is_number()) return fail(std::string("curve key field \"") + name + "\" must be a number");
            (name[0] == 'i' ? key.in : key.out) = k[name].get<float>();
        }
        keys.push_back(key);
    }
    // An empty array is an error here, although a default-built curve may be empty and evaluates
    // to 0.
    if (keys.empty()) return fail("a curve needs at least one key");
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear01() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

} // namespace platform::tween
