/*
 * Keeps a player's inventory by storing item ids in the slots of Data and looking the items up in
 * the warehouse. Init sets the template, the record and the per-slot categories, and the slot
 * checks depend on it. AddItem and AddItemAtSlot test a slot with IsValidSlot and then meet in
 * DoAddItemAtSlot, which either adds to a held item's quantity or fills the slot. Without Data the
 * lookups find nothing and slot changes do nothing.
 */
#include "coresystems/inventory/Inventory.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <algorithm>

namespace coresystems {

using platform::engine::Log;

platform::di::NeedList Inventory::Needs()
{
    return {platform::di::Need::Optional<ItemWarehouse>(), platform::di::Need::Optional<server::gamedata::IGameDynamicModel>()};
}

void Inventory::Inject(platform::di::Container& container)
{
    _itemWarehouse = container.TryResolve<ItemWarehouse>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
}

namespace {
// For the table {4, 6, 8}, level 1 gives 6, level 5 gives 8 and level -1 gives 4.
int32_t AtLevel(const std::vector<int32_t>& table, int32_t level)
{
    if (table.empty()) return 0;
    if (level < 0) return table.front();
    return static_cast<std::size_t>(level) < table.size() ? table[static_cast<std::size_t>(level)] : table.back();
}
} // namespace

void Inventory::Init(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<InventoryDynamicModel> data)
{
    Template = std::move(templateRecord);
    Data = std::move(data);
    _categoriesAllowed.clear();
    if (!Template) return;
    // The last size entry sets the number of categories, whatever the current level: sizes {4, 6,
    // 8} give 8 entries, so a level-up needs no new Init. A negative entry counts as no slots.
    const int32_t slots = Template->size.empty() ? 0 : std::max(0, Template->size.back());
    if (Template->size.empty()) Log::Warning("#Inventory# " + Template->id + " has no size: it has no slots");
    std::vector<const ItemCategory*> parsed = kernel::EnumBaseType::Parse<ItemCategory>(Template->slot_groups);
    if (parsed.empty() && slots > 0)
        Log::Warning("#Inventory# " + Template->id + " has no slot groups: every slot takes NONE");
    _categoriesAllowed.reserve(static_cast<std::size_t>(slots));
    for (int32_t i = 0; i < slots; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Slots past the listed groups repeat the last one: groups WEAPON and SHIELD over four
        // slots give WEAPON, SHIELD, SHIELD, SHIELD.
        _categoriesAllowed.push_back(parsed.empty() ? &ItemCategory::NONE()
                                                    : index < parsed.size() ? parsed[index] : parsed.back());
    }
}

int32_t Inventory::Size() const
{
    if (!Template) return 0;
    if (Data && static_cast<std::size_t>(std::max(0, Data->level)) >= Template->size.size() && !Template->size.empty())
        Log::Warning("#Inventory# " + Id() + " is at a level past its size table; the last entry is used");
    return AtLevel(Template->size, Level());
}

int32_t Inventory::UpgradeCost() const { return Template ? AtLevel(Template->upgrade_cost, Level()) : 0; }

std::shared_ptr<Item> Inventory::FindItem(const std::string& id) const
{
    return _itemWarehouse ? _itemWarehouse->Find(id) : nullptr;
}

std::shared_ptr<Item> Inventory::GetItemBySlotPosition(int32_t position) const
{
    if (!Data) return nullptr;
    const auto& slot = Data->GetSlotByPosition(position);
    if (slot->IsNullSlot() || slot->itemId.empty()) return nullptr;
    return FindItem(slot->itemId);
}

bool Inventory::IsValidSlot(int32_t slotIndex, const Item& item) const
{
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _categoriesAllowed.size() || !Data) return false;
    const ItemCategory* category = _categoriesAllowed[static_cast<std::size_t>(slotIndex)];
    if (category != &ItemCategory::ALL() && !item.HasCategory(*category)) return false;
    const auto& slot = Data->GetSlotByPosition(slotIndex);
    if (slot->IsNullSlot()) return true;
    // A filled slot still counts as valid when it holds the same template, because the quantity
    // can be added there; a held id the warehouse can't resolve makes it invalid.
    auto held = FindItem(slot->itemId);
    return held && held->TemplateId() == item.TemplateId();
}

// Positions are tried upwards, and the one returned may be filled with the same template rather
// than empty; -1 means none fits.
int32_t Inventory::FindFreeValidSlotForItem(const Item& item) const
{
    const auto count = static_cast<int32_t>(_categoriesAllowed.size());
    for (int32_t p = 0; p < count; ++p)
        if (IsValidSlot(p, item)) return p;
    return -1;
}

std::shared_ptr<Item> Inventory::GetitemByTemplate(const std::string& templateId) const
{
    if (!Data) return nullptr;
    std::shared_ptr<Item> empty;
    for (const auto& [position, slot] : Data->Slots()) {
        auto item = FindItem(slot->itemId);
        if (!item || item->TemplateId() != templateId) continue;
        if (item->Quantity() >= 1) return item;
        // Kept as a fallback: a held item with quantity 0 is returned only when no slot has one
        // with at least 1.
        empty = item;
    }
    return empty;
}

std::vector<std::shared_ptr<Item>> Inventory::GetItems() const
{
    std::vector<std::shared_ptr<Item>> items;
    if (!Data) return items;
    items.reserve(Data->Slots().size());
    // Ids that don't resolve to an item are skipped, so the list can be shorter than Slots().
    for (const auto& [position, slot] : Data->Slots())
        if (auto item = FindItem(slot->itemId)) items.push_back(std::move(item));
    return items;
}

bool Inventory::AddItem(const std::shared_ptr<Item>& item)
{
    if (!item) return false;
    const int32_t position = FindFreeValidSlotForItem(*item);
    return position >= 0 && DoAddItemAtSlot(position, item);
}

bool Inventory::AddItemAtSlot(int32_t position, const std::shared_ptr<Item>& item)
{
    return item && IsValidSlot(position, *item) && DoAddItemAtSlot(position, item);
}

bool Inventory::DoAddItemAtSlot(int32_t position, const std::shared_ptr<Item>& item)
{
    if (!item || !Data) return false;
    // The same item can't be added twice; a repeat would otherwise raise its own quantity below.
    if (Contains(item->Id())) return false;
    // A held item of the same template takes the quantity and the position goes unused; an
    // incoming quantity below 1 counts as 1, so 3 held plus 0 gives 4.
    if (auto held = GetitemByTemplate(item->TemplateId())) {
        held->SetQuantity(held->Quantity() + std::max(item->Quantity(), 1));
        return true;
    }
    // SetSlot overwrites whatever is there, so callers check the position first. Only the id is
    // stored; the item needs a warehouse entry to be found again.
    Data->SetSlot(position, item->Id());
    return true;
}

bool Inventory::Contains(const std::string& itemId) const
{
    return Data && !Data->GetSlotByItemId(itemId)->IsNullSlot();
}

std::shared_ptr<Item> Inventory::GetItemById(const std::string& itemId) const
{
    return Contains(itemId) ? FindItem(itemId) : nullptr;
}

void Inventory::RemoveSlot(int32_t position)
{
    if (!Data) return;
    // Copied before the erase, because the slot object may go away with its map entry.
    const std::string itemId = Data->GetSlotByPosition(position)->itemId;
    Data->RemoveSlot(position);
    if (_itemWarehouse) _itemWarehouse->Unregister(itemId);
    if (_dynamicModel && !itemId.empty()) _dynamicModel->RemoveItem(itemId);
}

void Inventory::Remove(const Item& item)
{
    if (!Data) return;
    const auto& slot = Data->GetSlotByItemId(item.Id());
    if (!slot->IsNullSlot()) Data->RemoveSlot(slot->position);
}

void Inventory::Remove(const Slot& slot)
{
    if (Data) Data->RemoveSlot(slot.position);
}

void Inventory::SetOrRemoveSlot(int32_t position, const std::string& itemId)
{
    if (Data) Data->SetOrRemoveSlot(position, itemId);
}

int32_t Inventory::GetSlotPostion(const std::string& itemId) const
{
    if (!Data) return -1;
    const auto& slot = Data->GetSlotByItemId(itemId);
    return slot->IsNullSlot() ? -1 : slot->position;
}

int32_t Inventory::GetSlotPostion(const std::shared_ptr<Item>& item)
{
    if (!item) return -1;
    // A held item of the same template answers for this one, even under another id.
    if (auto held = GetitemByTemplate(item->TemplateId())) return GetSlotPostion(held->Id());
    // The method isn't const because of this step: an item whose template isn't held gets
    // registered even when the result is -1.
    if (_itemWarehouse) _itemWarehouse->Register(item->Id(), item);
    return GetSlotPostion(item->Id());
}

} // namespace coresystems
