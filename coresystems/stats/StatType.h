#pragma once

#include "kernel/utils/EnumBaseType.h"

#include <string>

namespace coresystems {

// The stats a character can have. Members are compared and looked up by identity, never by name text.
class StatType final : public kernel::EnumBaseType {
public:
    explicit StatType(std::string name) : EnumBaseType(std::move(name)) {}
    static const kernel::EnumMembers<StatType>& Members()
    {
        static const kernel::EnumMembers<StatType> m({"NONE", "HP", "MAX_HP"});
        return m;
    }
    static const StatType& NONE() { return Members().Get("NONE"); }
    static const StatType& HP() { return Members().Get("HP"); }
    static const StatType& MAX_HP() { return Members().Get("MAX_HP"); }
    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
};

// The three layers of a stat's value.
enum class EStatValueType { Character = 0, Equipped = 1, Modified = 2 };

// The layer below: Modified -> Equipped -> Character -> Character.
inline EStatValueType PreviousValueType(EStatValueType type)
{
    return type == EStatValueType::Character ? EStatValueType::Character
                                             : static_cast<EStatValueType>(static_cast<int>(type) - 1);
}

} // namespace coresystems
