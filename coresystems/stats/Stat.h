#pragma once

#include "coresystems/stats/IStat.h"
#include "coresystems/stats/StatLinker.h"
#include "platform/reactive/ReactiveProperty.h"

#include <memory>
#include <vector>

namespace coresystems {

// A stat with its Character, Equipped and Modified layers. A recalculation of the Modified layer runs in a
// plain float and publishes the result once, so subscribers never see a half-applied layer.
class Stat : public IStat, public IStatLinkable {
public:
    Stat(const StatType& type, float baseValue);

    const StatType& Type() const override { return *_type; }
    float GetValue(EStatValueType valueType) const override;
    float GetBaseValue() const override { return equippedValue; }
    float GetCurrentValue() const override { return _recalculating ? _pendingModified : modifiedValue->Value(); }
    void AddModifier(const StatModifierPtr& modifier) override;
    void DeleteModifier(const StatModifierPtr& modifier) override;
    void ClearModifiers(EStatValueType valueType);
    void ClearModifiers() override;
    Observable Where(std::function<bool(const float&)> predicate) override;
    Observable SubscribeOnValueChange() override { return modifiedValue; }
    // Each subscription passes the values lower than the last one it saw, starting from the current value.
    Observable OnValueDecreased() override;

    void AddLinker(const std::shared_ptr<StatLinker>& linker) override;
    void RemoveLinker(const std::shared_ptr<StatLinker>& linker) override;
    void ClearLinkers() override;

    // Set a layer, then recalculate the layers above it.
    void SetValue(EStatValueType valueType, float value);
    void AddValue(EStatValueType valueType, float amount) { SetValue(valueType, GetValue(valueType) + amount); }
    void SubstractValue(EStatValueType valueType, float amount) { SetValue(valueType, GetValue(valueType) - amount); }
    // Change the observable value directly, with no recalculation.
    void AddToModifiedValue(float amount) { SetModifiedValue(modifiedValue->Value() + amount); }
    void SubstractFromModifiedValue(float amount) { SetModifiedValue(modifiedValue->Value() - amount); }
    void SetModifiedValue(float value) { modifiedValue->SetValue(value); }

    // The kept lists of a layer (none for Character); callers may add to them directly.
    std::vector<StatModifierPtr>* GetModifiers(EStatValueType valueType);
    std::vector<std::shared_ptr<StatLinker>>* GetLinkers(EStatValueType valueType);

    // The write modifiers and linkers make to a layer.
    void SetLayerValue(EStatValueType valueType, float value);
    void CalculateValue(EStatValueType valueType);

    // The one shared null stat.
    static const IStatPtr& NullStat();

    std::vector<StatModifierPtr> equippedModifiers;
    std::vector<std::shared_ptr<StatLinker>> equippedLinkers;
    std::vector<StatModifierPtr> modifiers;
    std::vector<std::shared_ptr<StatLinker>> linkers;

private:
    void RecalculateEquipped();
    void RecalculateModified();
    void ApplyKept(const std::vector<StatModifierPtr>& list, EStatValueType layer, float& value);

    const StatType* _type;
    float characterValue;
    float equippedValue;
    std::shared_ptr<platform::reactive::FloatReactiveProperty> modifiedValue;
    bool _recalculating = false;
    float _pendingModified = 0.0f;
};

// The stat answered for a type a collection lacks: every value 0, nothing changes it, observables empty.
class NullStat final : public IStat {
public:
    const StatType& Type() const override { return StatType::NONE(); }
    float GetValue(EStatValueType) const override { return 0.0f; }
    float GetBaseValue() const override { return 0.0f; }
    float GetCurrentValue() const override { return 0.0f; }
    void AddModifier(const StatModifierPtr&) override {}
    void DeleteModifier(const StatModifierPtr&) override {}
    void ClearModifiers() override {}
    Observable Where(std::function<bool(const float&)>) override { return platform::reactive::Empty<float>(); }
    Observable SubscribeOnValueChange() override { return platform::reactive::Empty<float>(); }
    Observable OnValueDecreased() override { return platform::reactive::Empty<float>(); }
};

} // namespace coresystems
