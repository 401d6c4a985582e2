/*
 * Defines the item categories as one fixed set of named objects. Code compares them by address,
 * which works because Members() keeps a single static set. Categories without an accessor, such as
 * HEAD, are reached by name.
 */
#pragma once

#include "kernel/utils/EnumBaseType.h"

#include <string>

namespace coresystems {

// The categories of items; a slot of category ALL takes any item.
class ItemCategory final : public kernel::EnumBaseType {
public:
    explicit ItemCategory(std::string name) : EnumBaseType(std::move(name)) {}
    static const kernel::EnumMembers<ItemCategory>& Members()
    {
        // Built on first use, which avoids depending on the initialisation order of statics in
        // other sources.
        static const kernel::EnumMembers<ItemCategory> m({"NONE", "WEAPON", "SHIELD", "HEAD", "CHEST", "FEET", "ONE_HAND",
                                                          "EQUIPPABLE", "CONSUMABLE", "CRAFTING", "FRAGMENTS", "ALL"});
        return m;
    }
    static const ItemCategory& NONE() { return Members().Get("NONE"); }
    static const ItemCategory& WEAPON() { return Members().Get("WEAPON"); }
    static const ItemCategory& SHIELD() { return Members().Get("SHIELD"); }
    static const ItemCategory& ALL() { return Members().Get("ALL"); }
    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
};

} // namespace coresystems
