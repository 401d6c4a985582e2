#pragma once

#include "coresystems/stats/IStat.h"

#include <memory>
#include <utility>
#include <vector>

namespace coresystems {

// Wraps a stat and replaces add and multiply modifiers that would cross a bound with an add that lands on
// it, remembering the replacements (by the replaced modifier's identity) so deleting it deletes them.
class StatLockerBase : public IStat {
public:
    explicit StatLockerBase(IStatPtr stat) : statBase(std::move(stat)) {}

    const StatType& Type() const override { return statBase->Type(); }
    float GetValue(EStatValueType valueType) const override { return statBase->GetValue(valueType); }
    float GetBaseValue() const override { return statBase->GetBaseValue(); }
    float GetCurrentValue() const override { return statBase->GetCurrentValue(); }
    void AddModifier(const StatModifierPtr& modifier) override;
    void DeleteModifier(const StatModifierPtr& modifier) override;
    void ClearModifiers() override { statBase->ClearModifiers(); }
    Observable Where(std::function<bool(const float&)> predicate) override { return statBase->Where(std::move(predicate)); }
    Observable SubscribeOnValueChange() override { return statBase->SubscribeOnValueChange(); }
    Observable OnValueDecreased() override { return statBase->OnValueDecreased(); }

    IStatPtr statBase;
    std::vector<std::pair<StatModifierPtr, std::vector<StatModifierPtr>>> modifiers;

protected:
    // The add that replaces a modifier projecting `projected` from `current`, or nothing.
    virtual bool Replacement(float current, float projected, float& replacement) const = 0;
};

class MaxStatLockerDecorator final : public StatLockerBase {
public:
    using StatLockerBase::StatLockerBase;

protected:
    bool Replacement(float current, float projected, float& replacement) const override;
};

class MinStatLockerDecorator final : public StatLockerBase {
public:
    MinStatLockerDecorator(IStatPtr stat, float minimum);
    float minValue;
    float absMinValue;

protected:
    bool Replacement(float current, float projected, float& replacement) const override;
};

class MaxAndMinStatLockerDecorator final : public StatLockerBase {
public:
    using StatLockerBase::StatLockerBase;

protected:
    bool Replacement(float current, float projected, float& replacement) const override;
};

} // namespace coresystems
