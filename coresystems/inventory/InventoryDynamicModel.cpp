/*
 * Stores filled slots in a map keyed by position and turns them into a list and back for JSON.
 * Lookups that find nothing answer the null slot instead of a null pointer, so callers test
 * IsNullSlot(). SetOrRemoveSlot picks between SetSlot and RemoveSlot by whether the item id is
 * empty.
 */
#include "coresystems/inventory/InventoryDynamicModel.h"

#include "platform/engine/Log.h"

namespace coresystems {

const InventoryDynamicModel::SlotPtr& InventoryDynamicModel::GetSlotByPosition(int32_t position) const
{
    auto it = _slots.find(position);
    return it == _slots.end() ? Slot::NullSlot() : it->second;
}

const InventoryDynamicModel::SlotPtr& InventoryDynamicModel::GetSlotByItemId(const std::string& itemId) const
{
    // Searched one by one, as the map is keyed by position only.
    for (const auto& [position, slot] : _slots)
        if (slot && slot->itemId == itemId) return slot;
    return Slot::NullSlot();
}

void InventoryDynamicModel::SetSlot(int32_t position, const std::string& itemId)
{
    auto it = _slots.find(position);
    if (it != _slots.end() && it->second) {
        // The slot object is changed in place, so anyone holding its pointer sees the new item id.
        it->second->itemId = itemId;
        return;
    }
    _slots.insert_or_assign(position, std::make_shared<Slot>(position, itemId));
}

void InventoryDynamicModel::RemoveSlot(int32_t position) { _slots.erase(position); }

void InventoryDynamicModel::SetOrRemoveSlot(int32_t position, const std::string& itemId)
{
    if (itemId.empty())
        RemoveSlot(position);
    else
        SetSlot(position, itemId);
}

std::vector<InventoryDynamicModel::SlotPtr> InventoryDynamicModel::GetSlots() const
{
    std::vector<SlotPtr> list;
    list.reserve(_slots.size());
    for (const auto& [position, slot] : _slots) list.push_back(slot);
    return list;
}

void InventoryDynamicModel::SetSlots(std::vector<SlotPtr> slots)
{
    _slots.clear();
    for (auto& slot : slots) {
        // Null entries are dropped; the others are taken over as the same slot objects, not
        // cloned.
        if (!slot) continue;
        // Of two slots at one position the later wins.
        if (_slots.contains(slot->position))
            platform::engine::Log::Warning("#Inventory# " + id + " lists two slots at position " +
                                           std::to_string(slot->position) + "; the later one is kept");
        _slots.insert_or_assign(slot->position, std::move(slot));
    }
}

} // namespace coresystems
