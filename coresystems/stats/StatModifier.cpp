/*
 * Changes stat layers by modifiers and builds those modifiers from values or text. The apply and
 * unapply methods work out an amount, scaled from the layer below for multiplies and percentages,
 * and pass it to Shift, which writes the layer through SetLayerValue. The factory methods return
 * shared pointers, and Parse picks the kind from the first character of its text.
 */
#include "coresystems/stats/StatModifier.h"

#include "coresystems/stats/Stat.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace coresystems {

const std::shared_ptr<StatModifier>& StatModifier::NullModifier()
{
    // Built once on first use, so callers can recognise it by comparing pointers.
    static const std::shared_ptr<StatModifier> modifier = std::make_shared<coresystems::NullModifier>();
    return modifier;
}

namespace {
// For the Character layer the layer below is Character itself, so scaling there works on the layer
// being changed.
float Below(const Stat& stat, EStatValueType valueType) { return stat.GetValue(PreviousValueType(valueType)); }
void Shift(Stat& stat, EStatValueType valueType, float delta)
{
    stat.SetLayerValue(valueType, stat.GetValue(valueType) + delta);
}
} // namespace

void AddStatModifier::ApplyTo(Stat& stat) { Shift(stat, valueType, value); }
void AddStatModifier::UnApplyFrom(Stat& stat) { Shift(stat, valueType, -value); }

void MultiplyStatModifier::ApplyTo(Stat& stat) { Shift(stat, valueType, Below(stat, valueType) * value); }
void MultiplyStatModifier::UnApplyFrom(Stat& stat) { Shift(stat, valueType, -(Below(stat, valueType) * value)); }

// With 50 in the layer below and a value of 20, the factor is 0.2 and 10 is added.
void PercentageStatModifier::ApplyTo(Stat& stat) { Shift(stat, valueType, Below(stat, valueType) * percentageValue); }
void PercentageStatModifier::UnApplyFrom(Stat& stat)
{
    Shift(stat, valueType, -(Below(stat, valueType) * percentageValue));
}

// With 10 in the layer below and a value of 25 the product is 2.5, so 2 is added. The amount is
// kept in appliedValue because the layer below may have changed by the time the modifier is taken
// off.
void RoundedPercentageStatModifier::ApplyTo(Stat& stat)
{
    const float product = Below(stat, valueType) * percentageValue;
    // The default rounding mode sends halves to the even neighbour.
    appliedValue = std::nearbyint(product);
    Shift(stat, valueType, appliedValue);
}
void RoundedPercentageStatModifier::UnApplyFrom(Stat& stat) { Shift(stat, valueType, -appliedValue); }

StatModifierPtr StatModifierFactory::CreateAddModifier(const StatType& type, std::string id, float value, bool permanent,
                                                       EStatValueType valueType)
{
    return std::make_shared<AddStatModifier>(type, std::move(id), value, permanent, valueType);
}

StatModifierPtr StatModifierFactory::CreateMultModifier(const StatType& type, std::string id, float value, bool permanent,
                                                        EStatValueType valueType)
{
    return std::make_shared<MultiplyStatModifier>(type, std::move(id), value, permanent, valueType);
}

StatModifierPtr StatModifierFactory::CreateSubModifier(const StatType& type, std::string id, float value, bool permanent,
                                                       EStatValueType valueType)
{
    // The result is an add with the sign turned, so Kind() says Add and lockers check it like
    // other adds.
    return CreateAddModifier(type, std::move(id), -value, permanent, valueType);
}

StatModifierPtr StatModifierFactory::CreateSubMultModifier(const StatType& type, std::string id, float value,
                                                           bool permanent, EStatValueType valueType)
{
    return CreateMultModifier(type, std::move(id), -value, permanent, valueType);
}

StatModifierPtr StatModifierFactory::Parse(const std::string& text, const StatType& type, bool permanent, bool round,
                                           EStatValueType valueType)
{
    std::string lower;
    lower.reserve(text.size());
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The mark counts only as the very first character, so a blank before "%5" makes the text fail
    // as a number.
    char mark = lower.empty() ? '\0' : lower.front();
    std::string_view rest(lower);
    if (mark == '%' || mark == '*') rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so one is dropped here.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must use up the whole text, so "5x" fails. The isfinite test is needed because
    // from_chars also reads "inf" and "nan".
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || !std::isfinite(value))
        return StatModifier::NullModifier();
    if (mark == '%') {
        if (round) return std::make_shared<RoundedPercentageStatModifier>(type, "", value, permanent, EStatValueType::Modified);
        return std::make_shared<PercentageStatModifier>(type, "", value, permanent, EStatValueType::Modified);
    }
    if (mark == '*') return CreateMultModifier(type, "", value, permanent, valueType);
    return CreateAddModifier(type, "", value, permanent, valueType);
}

} // namespace coresystems
