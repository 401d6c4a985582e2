/*
 * Maps a tween's progress to an eased value, one formula per ease, and converts between eases and
 * their content names. Both EvaluateEase forms end in one switch, which hands the elastic, bounce
 * and flash eases to the helpers above it and Curve to an AnimationCurve. The elastic and bounce
 * helpers describe a single direction, and the switch mirrors them for the others. Nothing here
 * keeps state between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/tween/AnimationCurve.h"

namespace platform::tween {

namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness, each shifted to its own low point. The first reaches 1 at t =
// 1/2.75 because 2.75 squared is 7.5625. For t = 0.5 the second applies: 0.5 - 1.5/2.75 is about
// -0.04545, which gives 0.015625 + 0.75 = 0.765625.
double OutBounce(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double InElastic(double t, double period) {
    // Unlike most of the formulas below, this one clamps progress outside 0..1. At 0 the formula
    // itself would leave a remainder of up to 2^-10 rather than exactly 0.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double p = period > 0.0 ? period : 0.3;
    // A quarter-period shift puts the sine at -1 when t is 1, so the curve arrives at exactly 1.
    const double s = p / 4.0;
    t -= 1.0;
    return -(std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
}

// Triangle wave of n half-waves: odd ones rise 0 -> 1, even ones fall 1 -> 0.
double FlashWave(double t, double halfWaves) {
    // The count is rounded to a whole number of at least 1, so the wave always finishes on 0 or 1.
    const double n = std::max(1.0, std::round(halfWaves));
    if (t <= 0.0) return 0.0;
    // An even count ends back at 0 and an odd one at 1.
    if (t >= 1.0) return (static_cast<long long>(n) % 2 == 0) ? 0.0 : 1.0;
    const double s = t * n;
    const double k = std::floor(s);
    const double frac = s - k;
    // With 2 half-waves, t = 0.6 gives s = 1.2, k = 1 and frac = 0.2; k is odd, so the result
    // falls to 0.8.
    return (static_cast<long long>(k) % 2 == 0) ? frac : 1.0 - frac;
}

struct Named {
    Ease ease;
    const char* name;
};

// Each ease needs an entry here to be parsed or named. The size must match the number of entries:
// a larger one would leave a null name for ParseEase to compare.
constexpr std::array<Named, 33> kNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},       {Ease::Curve, "Curve"},
}};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

double EvaluateEase(Ease ease, double t, float overshootF, float periodF, const AnimationCurve* curve) {
    const double s = overshootF;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
    // The in-out eases join two half-size copies at t = 0.5. For t = 0.75 the second half gives 1
    // - 0.5 * 0.5 / 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0 + std::pow(t - 1.0, 3.0);
    case Ease::InOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
    case Ease::InQuart: return std::pow(t, 4.0);
    case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuart: return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
    case Ease::InQuint: return std::pow(t, 5.0);
    case Ease::OutQuint: return 1.0 - std::pow(1.0 - t, 5.0);
    case Ease::InOutQuint: return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
    // The power is 2^-10 at t = 0, not 0, so the start is special-cased to be exact; OutExpo does
    // the same at its end.
    case Ease::InExpo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case Ease::OutExpo: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t == 0.0 || t == 1.0) return t;
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    // Progress may lie outside 0..1, where the root's argument turns negative; the max keeps the
    // result from becoming NaN.
    case Ease::InCirc: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0, 1.0 - (t - 1.0) * (t - 1.0)));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t))) / 2.0
                       : (std::sqrt(std::max(0.0, 1.0 - std::pow(-2.0 * t + 2.0, 2.0))) + 1.0) / 2.0;
    case Ease::InElastic: return InElastic(t, periodF);
    // An out ease is its in ease turned by half a turn: both progress and result are subtracted
    // from 1.
    case Ease::OutElastic: return 1.0 - InElastic(1.0 - t, periodF);
    case Ease::InOutElastic:
        return t < 0.5 ? InElastic(2.0 * t, periodF) / 2.0 : 0.5 + (1.0 - InElastic(2.0 - 2.0 * t, periodF)) / 2.0;
    // The value dips below 0 before rising: with the default overshoot, t = 0.5 gives 0.25 *
    // (2.70158 * 0.5 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((s + 1.0) * t - s);
    case Ease::OutBack: {
        // Products rather than pow: menus fly in on this ease, a step each frame.
        const double u = t - 1.0;
        return 1.0 + (s + 1.0) * (u * u * u) + s * (u * u);
    }
    case Ease::InOutBack: {
        const double c = s * 1.525;
        return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((c + 1.0) * 2.0 * t - c)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2.0) * ((c + 1.0) * (t * 2.0 - 2.0) + c) + 2.0) / 2.0;
    }
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    // For Flash the overshoot argument is the number of half-waves, so the default 1.70158 rounds
    // to 2 and ends at 0.
    case Ease::Flash: return FlashWave(t, s);
    // Without a curve the ease falls back to linear.
    case Ease::Curve: return curve ? curve->Evaluate(static_cast<float>(t)) : t;
    }
    return t;
}

double EvaluateEase(const EaseSettings& settings, double t) {
    return EvaluateEase(settings.ease, t, settings.overshoot, settings.period, settings.curve.get());
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& n : kNames)
        if (EqualsNoCase(name, n.name)) return n.ease;
    return std::nullopt;
}

// The result points at a string literal, so it stays valid for the whole run. A value not in the
// table reads as "Linear".
const char* EaseName(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

} // namespace platform::tween
