#pragma once

#include <cstdint>
#include <string>

namespace meta {

// The texts of every number a screen shows: currency amounts, signed deltas, multipliers, bonuses,
// percentages and container fills, so they read the same everywhere. Pure functions of their arguments,
// the device language and the localisation texts. Results of up to 15 characters do not allocate.
class Formats {
public:
    // The short-unit text of the value rounded down: in full below 10^8, else three decimals and a unit
    // letter ("123.457M").
    static std::string ToNumberFormat(double value);
    static std::string ToNumberFormat(int32_t value);
    static std::string ToNumberFormat(float value);

    // ToNumberFormat with "+" in front of a value above 0 (0.5 gives "+0").
    static std::string ToNumberDeltaFormat(double value);
    static std::string ToNumberDeltaFormat(int32_t value);
    static std::string ToNumberDeltaFormat(float value);

    // "x1.5", "x2": at most two decimals, trailing zeros dropped.
    static std::string ToMultiplierFormat(float value);
    static std::string ToMultiplierFormat(int32_t value);

    // "+3" above 0, else "-3" or "0".
    static std::string ToBonusFormat(int32_t value);
    // "+1.25" above 0 when includeSign, else the plain value with at most two decimals.
    static std::string ToBonusFormat(float value, bool includeSign);

    // A fraction as a percentage: 0.25 gives "+25%" ("+25<sup>%</sup>" with superscript).
    static std::string ToBonusPercentageFormat(float value, bool superscript);

    // An amount of containers as the number of containers started (rounded up) and the fill of the
    // last one: 2.3 gives "3" and 0.3, 2.0 gives "2" and 1, anything below 0.001 gives "1" and 0.
    static void ToFillableContainerFormat(float amount, std::string& wholeText, float& fill);
    // The same split without the text: the number of containers to write and the fill of the last one.
    static void ToFillableContainerParts(float amount, float& whole, float& fill);
};

} // namespace meta
