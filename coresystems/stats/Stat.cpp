/*
 * Computes a stat as three stacked layers: Character feeds Equipped, and Equipped feeds Modified,
 * the one subscribers watch. SetValue writes a layer through SetLayerValue, then CalculateValue
 * rebuilds the layers above it. A rebuild starts from the layer below, applies the kept modifiers
 * in list order and then the layer's linkers. While Modified is being rebuilt, GetCurrentValue and
 * SetLayerValue work on _pendingModified, and the property receives the result at the end.
 */
#include "coresystems/stats/Stat.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace coresystems {

using platform::engine::Log;

// The type is held by address, so it must outlive the stat.
Stat::Stat(const StatType& type, float baseValue)
    : _type(&type), characterValue(baseValue), equippedValue(baseValue),
      modifiedValue(std::make_shared<platform::reactive::FloatReactiveProperty>(baseValue))
{
}

const IStatPtr& Stat::NullStat()
{
    // The qualified name is needed because inside Stat a plain NullStat finds this function, not
    // the class.
    static const IStatPtr stat = std::make_shared<coresystems::NullStat>();
    return stat;
}

float Stat::GetValue(EStatValueType valueType) const
{
    switch (valueType) {
    case EStatValueType::Character: return characterValue;
    case EStatValueType::Equipped: return equippedValue;
    case EStatValueType::Modified: return GetCurrentValue();
    }
    return 0.0f;
}

void Stat::SetLayerValue(EStatValueType valueType, float value)
{
    switch (valueType) {
    case EStatValueType::Character: characterValue = value; break;
    case EStatValueType::Equipped: equippedValue = value; break;
    case EStatValueType::Modified:
        if (_recalculating)
            _pendingModified = value;
        else
            modifiedValue->SetValue(value);
        break;
    }
}

void Stat::SetValue(EStatValueType valueType, float value)
{
    SetLayerValue(valueType, value);
    CalculateValue(valueType);
}

// The layer passed in is not itself rebuilt, and Modified has nothing above it. AddModifier
// depends on this: it has already applied the modifier to that layer, and a rebuild would drop a
// permanent one, which no list holds.
void Stat::CalculateValue(EStatValueType valueType)
{
    if (valueType == EStatValueType::Character)
        RecalculateEquipped();
    else if (valueType == EStatValueType::Equipped)
        RecalculateModified();
}

// The kinds of the family are applied here in line, with the same arithmetic as their ApplyTo: a layer
// recalculation then costs no virtual call per modifier. Any other modifier (or one kept in another layer's
// list) goes through its own ApplyTo, with the running value written to the layer first.
void Stat::ApplyKept(const std::vector<StatModifierPtr>& list, EStatValueType layer, float& value)
{
    // Read once before the loop, so multipliers do not compound: with 100 below and a running
    // value of 100, Add 10 then Multiply 0.5 gives 110 then 160, not 165.
    const float below = GetValue(PreviousValueType(layer));
    for (const auto& m : list) {
        if (m->valueType == layer) {
            // A continue moves on to the next modifier, while a break leads to the ApplyTo path
            // below. The casts rely on Kind() matching the concrete class.
            switch (m->Kind()) {
            case StatModifierKind::Add: value += m->value; continue;
            case StatModifierKind::Multiply: value += below * m->value; continue;
            case StatModifierKind::Percentage:
                value += below * static_cast<const PercentageStatModifier&>(*m).percentageValue;
                continue;
            case StatModifierKind::RoundedPercentage: {
                auto& rounded = static_cast<RoundedPercentageStatModifier&>(*m);
                // Under the default rounding mode halves go to the even number: 10 below at 0.25
                // is 2.5, which adds 2. The amount is kept in the modifier itself, so each rebuild
                // overwrites it.
                rounded.appliedValue = std::nearbyint(below * rounded.percentageValue);
                value += rounded.appliedValue;
                continue;
            }
            case StatModifierKind::Null: continue;
            default: break;
            }
        }
        SetLayerValue(layer, value);
        m->ApplyTo(*this);
        // ApplyTo changes the layer, not the local float, so the running value is read back before
        // the next modifier.
        value = GetValue(layer);
    }
    SetLayerValue(layer, value);
}

// Starts again from characterValue, so whatever SetValue or a permanent modifier wrote straight to
// the Equipped layer lasts only until this runs.
void Stat::RecalculateEquipped()
{
    equippedValue = characterValue;
    float value = equippedValue;
    ApplyKept(equippedModifiers, EStatValueType::Equipped, value);
    // Runs after ApplyKept has stored the layer, so linkers find the modifiers already counted in
    // it.
    for (const auto& l : equippedLinkers) l->ApplyTo(*this);
    RecalculateModified();
}

void Stat::RecalculateModified()
{
    // A nested recalculation (a linker reading this stat) keeps writing the same pending value.
    const bool outer = !_recalculating;
    _recalculating = true;
    _pendingModified = equippedValue;
    float value = _pendingModified;
    ApplyKept(modifiers, EStatValueType::Modified, value);
    for (const auto& l : linkers) l->ApplyTo(*this);
    if (outer) {
        // Cleared before publishing, so a subscriber that changes the stat starts an outer rebuild
        // of its own, not one taken for nested and left unpublished.
        _recalculating = false;
        modifiedValue->SetValue(_pendingModified);
    }
}

std::vector<StatModifierPtr>* Stat::GetModifiers(EStatValueType valueType)
{
    if (valueType == EStatValueType::Modified) return &modifiers;
    if (valueType == EStatValueType::Equipped) return &equippedModifiers;
    return nullptr;
}

std::vector<std::shared_ptr<StatLinker>>* Stat::GetLinkers(EStatValueType valueType)
{
    if (valueType == EStatValueType::Modified) return &linkers;
    if (valueType == EStatValueType::Equipped) return &equippedLinkers;
    return nullptr;
}

void Stat::AddModifier(const StatModifierPtr& modifier)
{
    if (!modifier) {
        Log::Error("#Stats# Received modifier is null");
        return;
    }
    bool keep = !modifier->IsPermanent;
    if (keep && modifier->valueType == EStatValueType::Character) {
        // The Character layer keeps no list: such a modifier can only last like a permanent one.
        Log::Warning("#Stats# A non-permanent modifier of the character layer is applied as a permanent one");
        keep = false;
    }
    modifier->ApplyTo(*this);
    // The list pointer cannot be null here, because keep was set to false for the Character layer.
    if (keep) GetModifiers(modifier->valueType)->push_back(modifier);
    CalculateValue(modifier->valueType);
}

void Stat::DeleteModifier(const StatModifierPtr& modifier)
{
    if (!modifier) return;
    auto* list = GetModifiers(modifier->valueType);
    if (!list) return;
    // Matched by pointer, not by content, and one entry per call: a modifier added twice takes two
    // deletes.
    auto it = std::find(list->begin(), list->end(), modifier);
    if (it == list->end()) return;
    // The layer's own share has to be undone here, since CalculateValue only touches what lies
    // above.
    modifier->UnApplyFrom(*this);
    list->erase(it);
    CalculateValue(modifier->valueType);
}

void Stat::ClearModifiers(EStatValueType valueType)
{
    auto* list = GetModifiers(valueType);
    if (!list) return;
    list->clear();
    CalculateValue(valueType);
}

void Stat::ClearModifiers()
{
    modifiers.clear();
    equippedModifiers.clear();
    // Emptying the lists does not take back amounts already in the layers, so both are rebuilt
    // from characterValue. Linkers stay and are applied again.
    RecalculateEquipped();
}

IStat::Observable Stat::Where(std::function<bool(const float&)> predicate) { return modifiedValue->Where(std::move(predicate)); }

namespace {
// Each subscription keeps its own last value, so several subscribers each see every decrease.
class DecreaseObservable final : public platform::reactive::IObservable<float> {
public:
    explicit DecreaseObservable(std::shared_ptr<platform::reactive::FloatReactiveProperty> source)
        : _source(std::move(source))
    {
    }
    platform::reactive::Subscription Subscribe(OnNext onNext, OnCompleted onCompleted = {}) override
    {
        float last = _source->Value();
        return _source->Subscribe(
            [last, onNext = std::move(onNext)](const float& value) mutable {
                // The mark follows rises as well as falls: subscribed at 10, the values 8, 9, 7
                // pass on 8 and 7.
                const bool lower = value < last;
                last = value;
                if (lower && onNext) onNext(value);
            },
            std::move(onCompleted));
    }

private:
    std::shared_ptr<platform::reactive::FloatReactiveProperty> _source;
};
} // namespace

IStat::Observable Stat::OnValueDecreased() { return std::make_shared<DecreaseObservable>(modifiedValue); }

void Stat::AddLinker(const std::shared_ptr<StatLinker>& linker)
{
    if (!linker) {
        Log::Error("#Stat# Trying to add a null linker");
        return;
    }
    switch (linker->valueType) {
    case EStatValueType::Character:
        // Nothing recalculates the Character layer, so such a linker could never be kept consistent.
        Log::Error("#Stat# Trying to add a linker to the character layer");
        return;
    case EStatValueType::Equipped:
        // Kept with its own layer, so a recalculation writes it once rather than again at every step.
        equippedLinkers.push_back(linker);
        // The rebuild applies the new linker along with the others, so it gets no separate
        // ApplyTo.
        RecalculateEquipped();
        return;
    case EStatValueType::Modified:
        linkers.push_back(linker);
        // Applied alone on top of the current value, as a rebuild would drop changes made straight
        // to the Modified layer.
        linker->ApplyTo(*this);
        return;
    }
}

void Stat::RemoveLinker(const std::shared_ptr<StatLinker>& linker)
{
    if (!linker) {
        Log::Error("#Stat# Trying to remove a null linker");
        return;
    }
    if (auto it = std::find(linkers.begin(), linkers.end(), linker); it != linkers.end()) {
        linkers.erase(it);
        linker->UnApplyFrom(*this);
        return;
    }
    if (auto it = std::find(equippedLinkers.begin(), equippedLinkers.end(), linker); it != equippedLinkers.end()) {
        equippedLinkers.erase(it);
        // Rebuilding without the linker removes its effect, so UnApplyFrom is not called as it is
        // for the Modified layer.
        RecalculateEquipped();
    }
}

void Stat::ClearLinkers()
{
    // The list is emptied before any linker is undone, so a rebuild set off by UnApplyFrom could
    // not apply the removed linkers again.
    auto taken = std::move(linkers);
    linkers.clear();
    for (const auto& l : taken) l->UnApplyFrom(*this);
}

} // namespace coresystems
