/*
 * Builds display texts from numbers. The int and float overloads of the amount and delta formats
 * widen to double and share one path, while multipliers, bonuses and percentages go to
 * NumberFormat with the current culture. Signs are decided from the value passed in, not from the
 * finished text.
 */
#include "meta/formats/Formats.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "platform/engine/Culture.h"
#include "platform/engine/NumberFormat.h"

#include <cmath>

namespace meta {

namespace {

using platform::engine::Culture;
using platform::engine::NumberFormat;

constexpr const char* kTwoDecimals = "0.##";

// `prefix` and `text` joined in place: no second string is made.
std::string Prefixed(char prefix, std::string text)
{
    text.insert(text.begin(), prefix);
    return text;
}

} // namespace

std::string Formats::ToNumberFormat(double value)
{
    // Floor goes towards negative infinity: 1.9 is shown as 1, but -0.5 as -1.
    return kernel::ExtensionsUtil::ToShortUnitWithUnits(std::floor(value));
}

std::string Formats::ToNumberFormat(int32_t value) { return ToNumberFormat(static_cast<double>(value)); }

std::string Formats::ToNumberFormat(float value) { return ToNumberFormat(static_cast<double>(value)); }

std::string Formats::ToNumberDeltaFormat(double value)
{
    std::string text = ToNumberFormat(value);
    // Only the plus is added here; a negative number's text brings its own minus.
    return value > 0.0 ? Prefixed('+', std::move(text)) : text;
}

std::string Formats::ToNumberDeltaFormat(int32_t value) { return ToNumberDeltaFormat(static_cast<double>(value)); }

std::string Formats::ToNumberDeltaFormat(float value) { return ToNumberDeltaFormat(static_cast<double>(value)); }

std::string Formats::ToMultiplierFormat(float value)
{
    return Prefixed('x', NumberFormat::Format(value, kTwoDecimals, Culture::Current()));
}

std::string Formats::ToMultiplierFormat(int32_t value)
{
    return Prefixed('x', NumberFormat::Format(value, {}, Culture::Current()));
}

std::string Formats::ToBonusFormat(int32_t value)
{
    std::string text = NumberFormat::Format(value, kTwoDecimals, Culture::Current());
    return value > 0 ? Prefixed('+', std::move(text)) : text;
}

std::string Formats::ToBonusFormat(float value, bool includeSign)
{
    std::string text = NumberFormat::Format(value, kTwoDecimals, Culture::Current());
    return value > 0.0f && includeSign ? Prefixed('+', std::move(text)) : text;
}

// 0.125 becomes 12.5 and gets a plus; zero and negative values get none.
std::string Formats::ToBonusPercentageFormat(float value, bool superscript)
{
    // Single precision, as the bonuses are kept.
    const float percent = value * 100.0f;
    std::string text = NumberFormat::Format(percent, kTwoDecimals, Culture::Current());
    if (value > 0.0f) text.insert(text.begin(), '+');
    text += superscript ? "<sup>%</sup>" : "%";
    return text;
}

void Formats::ToFillableContainerFormat(float amount, std::string& wholeText, float& fill)
{
    float whole = 0.0f;
    // Text and fill come from the same split, so they cannot disagree about the rounding.
    ToFillableContainerParts(amount, whole, fill);
    wholeText = NumberFormat::Format(whole, "N0", Culture::Current());
}

void Formats::ToFillableContainerParts(float amount, float& whole, float& fill)
{
    const float ceiling = std::ceil(amount);
    const float floor = std::floor(amount);
    // Written as a negated comparison because every comparison with NaN is false; a plain "less
    // than" would let NaN through to the branches below.
    if (!(amount >= 0.001f)) { // NaN too: one empty container rather than a text of "NaN"
        fill = 0.0f;
        whole = 1.0f;
    } else if (std::isinf(amount) || (amount - floor < 0.001f && ceiling >= 1.0f)) {
        // Infinity is tested by itself because infinity minus infinity is NaN, which would
        // otherwise end up as the fill. An exact 2.0 has remainder 0 and is shown as a full second
        // container, not an empty one.
        fill = 1.0f;
        whole = ceiling;
    } else {
        // 0.4 has floor 0 and ceiling 1: one container, filled to 0.4.
        fill = amount - floor;
        whole = ceiling;
    }
}

} // namespace meta
