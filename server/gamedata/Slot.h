#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// One position of an inventory holding an item by id. A slot made without values has position -1 and
// no item; NullSlot is the one shared empty slot, recognised by identity.
struct Slot {
    int32_t position = -1;
    std::string itemId;

    Slot() = default;
    Slot(int32_t slotPosition, std::string item) : position(slotPosition), itemId(std::move(item)) {}
    virtual ~Slot() = default;

    static const std::shared_ptr<Slot>& NullSlot()
    {
        static const std::shared_ptr<Slot> empty = std::make_shared<Slot>();
        return empty;
    }
    bool IsNullSlot() const { return this == NullSlot().get(); }

    static void JsonFields(platform::json::FieldList<Slot>& f)
    {
        f.Field("position", &Slot::position);
        f.Field("itemId", &Slot::itemId);
    }
};

} // namespace server::gamedata
