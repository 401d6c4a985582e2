/*
 * Contracts for reading a stat's layers, changing them through modifiers and following the top
 * value. Linkers have an interface of their own, so a stat such as NullStat can leave them out.
 */
#pragma once

#include "coresystems/stats/StatModifier.h"
#include "coresystems/stats/StatType.h"
#include "platform/reactive/IObservable.h"

#include <functional>
#include <memory>

namespace coresystems {

// A forward declaration is enough, since linkers are only passed here as shared pointers.
class StatLinker;

// A stat of a character: three layered values, the top one observable.
class IStat {
public:
    using Observable = std::shared_ptr<platform::reactive::IObservable<float>>;

    virtual ~IStat() = default;
    virtual const StatType& Type() const = 0;
    virtual float GetValue(EStatValueType valueType) const = 0;
    // In Stat this is the Equipped layer, not the Character one.
    virtual float GetBaseValue() const = 0;
    virtual float GetCurrentValue() const = 0;
    virtual void AddModifier(const StatModifierPtr& modifier) = 0;
    virtual void DeleteModifier(const StatModifierPtr& modifier) = 0;
    virtual void ClearModifiers() = 0;
    virtual Observable Where(std::function<bool(const float&)> predicate) = 0;
    virtual Observable SubscribeOnValueChange() = 0;
    // Stat compares with the last value seen, so a rise resets the mark.
    virtual Observable OnValueDecreased() = 0;
};

class IStatLinkable {
public:
    virtual ~IStatLinkable() = default;
    virtual void AddLinker(const std::shared_ptr<StatLinker>& linker) = 0;
    virtual void RemoveLinker(const std::shared_ptr<StatLinker>& linker) = 0;
    virtual void ClearLinkers() = 0;
};

using IStatPtr = std::shared_ptr<IStat>;

} // namespace coresystems
