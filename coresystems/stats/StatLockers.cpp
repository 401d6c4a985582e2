/*
 * Holds a wrapped stat to its bounds by checking modifiers before they reach it. AddModifier
 * projects the value an add or multiply would give and asks the subclass's Replacement for a
 * substitute. A substitute goes to the wrapped stat in place of the modifier and is noted in the
 * modifiers list, where DeleteModifier finds it again.
 */
#include "coresystems/stats/StatLockers.h"

#include <algorithm>
#include <cmath>

namespace coresystems {

void StatLockerBase::AddModifier(const StatModifierPtr& modifier)
{
    // A null pointer and the percentage kinds go to the wrapped stat unprojected.
    if (!modifier || (modifier->Kind() != StatModifierKind::Add && modifier->Kind() != StatModifierKind::Multiply)) {
        statBase->AddModifier(modifier);
        return;
    }
    const float current = statBase->GetCurrentValue();
    // A multiply is projected from the current value: 80 with 0.5 gives 120.
    const float projected = modifier->Kind() == StatModifierKind::Add ? current + modifier->GetValue()
                                                                       : current + current * modifier->GetValue();
    float replacementValue = 0.0f;
    if (!Replacement(current, projected, replacementValue)) {
        statBase->AddModifier(modifier);
        return;
    }
    // The substitute goes on the Modified layer, whatever layer the original named.
    auto replacement = std::make_shared<AddStatModifier>(*modifier->type, modifier->ID, replacementValue,
                                                         modifier->IsPermanent, EStatValueType::Modified);
    auto it = std::find_if(modifiers.begin(), modifiers.end(), [&](const auto& e) { return e.first == modifier; });
    if (it == modifiers.end()) {
        modifiers.emplace_back(modifier, std::vector<StatModifierPtr>{});
        it = std::prev(modifiers.end());
    }
    it->second.push_back(replacement);
    statBase->AddModifier(replacement);
}

void StatLockerBase::DeleteModifier(const StatModifierPtr& modifier)
{
    auto it = std::find_if(modifiers.begin(), modifiers.end(), [&](const auto& e) { return e.first == modifier; });
    if (it == modifiers.end()) {
        statBase->DeleteModifier(modifier);
        return;
    }
    // Moved out first, because erase destroys the entry that holds them.
    auto replacements = std::move(it->second);
    modifiers.erase(it);
    for (const auto& r : replacements) statBase->DeleteModifier(r);
}

bool MaxStatLockerDecorator::Replacement(float, float projected, float& replacement) const
{
    if (!(projected > statBase->GetBaseValue())) return false;
    // With base 100 and current 90, an add of 25 projects 115 and becomes an add of 10.
    replacement = statBase->GetBaseValue() - statBase->GetCurrentValue();
    return true;
}

MinStatLockerDecorator::MinStatLockerDecorator(IStatPtr stat, float minimum)
    : StatLockerBase(std::move(stat)), minValue(minimum), absMinValue(std::fabs(minimum))
{
}

bool MinStatLockerDecorator::Replacement(float, float projected, float& replacement) const
{
    if (!(projected < minValue)) return false;
    // With a minimum of -20 and a current value of 5 this gives -25, which lands on -20.
    replacement = -(statBase->GetCurrentValue() + absMinValue);
    return true;
}

bool MaxAndMinStatLockerDecorator::Replacement(float, float projected, float& replacement) const
{
    if (projected > statBase->GetBaseValue()) {
        replacement = statBase->GetBaseValue() - statBase->GetCurrentValue();
        return true;
    }
    if (projected < 0.0f) {
        // The lower bound here is zero, so the substitute takes away exactly what is left.
        replacement = -statBase->GetCurrentValue();
        return true;
    }
    return false;
}

} // namespace coresystems
