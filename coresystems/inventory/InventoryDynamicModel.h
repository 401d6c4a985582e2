#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "server/gamedata/Slot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace coresystems {

// An inventory of the player: its filled slots by position, in the order they were added.
// In JSON the slots are a list; reading it clears the slots and adds each under its position.
class InventoryDynamicModel {
public:
    using Slot = server::gamedata::Slot;
    using SlotPtr = std::shared_ptr<Slot>;

    std::string id;
    std::string templateId;
    int32_t level = 0;

    virtual ~InventoryDynamicModel() = default;

    // The slot at the position, else the null slot.
    const SlotPtr& GetSlotByPosition(int32_t position) const;
    // The first slot holding the item id, else the null slot.
    const SlotPtr& GetSlotByItemId(const std::string& itemId) const;
    void SetSlot(int32_t position, const std::string& itemId);
    void RemoveSlot(int32_t position);
    void RemoveSlot(const Slot& slot) { RemoveSlot(slot.position); }
    // An empty item id removes the slot, any other sets it.
    void SetOrRemoveSlot(int32_t position, const std::string& itemId);
    int Count() const { return static_cast<int>(_slots.size()); }

    std::vector<SlotPtr> GetSlots() const;
    void SetSlots(std::vector<SlotPtr> slots);
    const platform::json::OrderedMap<int32_t, SlotPtr>& Slots() const { return _slots; }

    static void JsonFields(platform::json::FieldList<InventoryDynamicModel>& f)
    {
        using I = InventoryDynamicModel;
        f.Field("id", &I::id);
        f.Field("templateId", &I::templateId);
        f.Field("level", &I::level);
        f.Property("slots", &I::GetSlots, &I::SetSlots).Replace();
    }

private:
    platform::json::OrderedMap<int32_t, SlotPtr> _slots;
};

} // namespace coresystems
