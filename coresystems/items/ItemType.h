/*
 * Defines the item types as a single static set of named objects, which Item points at rather than
 * copies. NONE is the default and also the type of an item without a template.
 */
#pragma once

#include "kernel/utils/EnumBaseType.h"

#include <string>

namespace coresystems {

class ItemType final : public kernel::EnumBaseType {
public:
    explicit ItemType(std::string name) : EnumBaseType(std::move(name)) {}
    static const kernel::EnumMembers<ItemType>& Members()
    {
        static const kernel::EnumMembers<ItemType> m({"NONE", "ITEM", "CRAFTING", "PETFRAGMENT", "SLOTITEM", "CHEST"});
        return m;
    }
    static const ItemType& NONE() { return Members().Get("NONE"); }
    static const ItemType& CHEST() { return Members().Get("CHEST"); }
    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
};

} // namespace coresystems
