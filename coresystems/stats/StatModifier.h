#pragma once

#include "coresystems/stats/StatType.h"

#include <memory>
#include <string>

namespace coresystems {

class Stat;

// What a modifier does; lockers tell the kinds apart by it.
enum class StatModifierKind { Add, Multiply, Percentage, RoundedPercentage, Null };

// A change of one layer of a stat. Stats, lockers and items keep modifiers by identity.
class StatModifier {
public:
    StatModifier(StatModifierKind kind, const StatType& statType, std::string id, float modifierValue, bool permanent,
                 EStatValueType layer)
        : type(&statType), value(modifierValue), ID(std::move(id)), valueType(layer), IsPermanent(permanent), _kind(kind)
    {
    }
    virtual ~StatModifier() = default;

    virtual void ApplyTo(Stat& stat) = 0;
    virtual void UnApplyFrom(Stat& stat) = 0;

    float GetValue() const { return value; }
    StatModifierKind Kind() const { return _kind; }

    // The one shared null modifier.
    static const std::shared_ptr<StatModifier>& NullModifier();

    const StatType* type;
    float value;
    std::string ID;
    EStatValueType valueType;
    bool IsPermanent;

private:
    StatModifierKind _kind;
};

using StatModifierPtr = std::shared_ptr<StatModifier>;

class AddStatModifier final : public StatModifier {
public:
    AddStatModifier(const StatType& statType, std::string id, float modifierValue, bool permanent, EStatValueType layer)
        : StatModifier(StatModifierKind::Add, statType, std::move(id), modifierValue, permanent, layer)
    {
    }
    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

// Adds the layer below times the value.
class MultiplyStatModifier final : public StatModifier {
public:
    MultiplyStatModifier(const StatType& statType, std::string id, float modifierValue, bool permanent,
                         EStatValueType layer)
        : StatModifier(StatModifierKind::Multiply, statType, std::move(id), modifierValue, permanent, layer)
    {
    }
    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

// Adds value percent of the layer below.
class PercentageStatModifier final : public StatModifier {
public:
    PercentageStatModifier(const StatType& statType, std::string id, float modifierValue, bool permanent,
                           EStatValueType layer)
        : StatModifier(StatModifierKind::Percentage, statType, std::move(id), modifierValue, permanent, layer),
          percentageValue(modifierValue / 100.0f)
    {
    }
    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
    float percentageValue;
};

// A percentage rounded to a whole number (halves to even); taking it off subtracts what was added.
class RoundedPercentageStatModifier final : public StatModifier {
public:
    RoundedPercentageStatModifier(const StatType& statType, std::string id, float modifierValue, bool permanent,
                                  EStatValueType layer)
        : StatModifier(StatModifierKind::RoundedPercentage, statType, std::move(id), modifierValue, permanent, layer),
          percentageValue(modifierValue / 100.0f)
    {
    }
    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
    float percentageValue;
    float appliedValue = 0.0f;
};

class NullModifier final : public StatModifier {
public:
    NullModifier() : StatModifier(StatModifierKind::Null, StatType::NONE(), "null modifier", 0.0f, false, EStatValueType::Modified) {}
    void ApplyTo(Stat&) override {}
    void UnApplyFrom(Stat&) override {}
};

class StatModifierFactory {
public:
    static StatModifierPtr CreateAddModifier(const StatType& type, std::string id, float value, bool permanent,
                                             EStatValueType valueType);
    static StatModifierPtr CreateMultModifier(const StatType& type, std::string id, float value, bool permanent,
                                              EStatValueType valueType);
    static StatModifierPtr CreateSubModifier(const StatType& type, std::string id, float value, bool permanent,
                                             EStatValueType valueType);
    static StatModifierPtr CreateSubMultModifier(const StatType& type, std::string id, float value, bool permanent,
                                                 EStatValueType valueType);
    // "%v" a percentage (rounded when asked; always of the Modified layer), "*v" a multiply, "v" an add.
    // Anything that is not invariant number text (blanks around it allowed) is the null modifier.
    static StatModifierPtr Parse(const std::string& text, const StatType& type, bool permanent, bool round,
                                 EStatValueType valueType);
};

} // namespace coresystems
