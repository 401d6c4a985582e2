/*
 * Checks and applies item moves, removals, improvements and crafts on the warehouses and models of
 * one ItemWorld, and sends nothing itself. Each operation returns its outcome with an error code
 * at the first failed check, and changes stacks, slots or currency only after the last one.
 * Improving and crafting share a materials check that collects the stacks to charge. Crafting may
 * first make and register a new item under an unused id. The outcomes carry the ids and quantities
 * a caller needs to send a request and compare records later.
 */
#include "coresystems/systems/ItemOperations.h"

#include "platform/engine/Log.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <algorithm>
#include <cctype>

namespace coresystems {

using platform::engine::Log;
using server::ErrorCodes;

namespace {
// Matches the word anywhere in the name and in any letter case, so None and ITEM_NONE both count.
bool NamesNone(const std::string& material)
{
    std::string lower = material;
    // The cast matters: tolower is undefined for negative values other than EOF, and a plain char
    // can be negative.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("none") != std::string::npos;
}
} // namespace

std::shared_ptr<Inventory> ItemOperations::FindInventory(const std::string& id) const
{
    // A world without an inventory warehouse gives the same answer as an unknown id, so callers
    // need one check for both.
    return _world.inventories ? _world.inventories->Find(id) : nullptr;
}

bool ItemOperations::SlotInTable(const Inventory& inventory, int32_t slot) const
{
    // The category table has one entry for each slot: with 20 entries, slots 0 to 19 pass, and -1
    // or 20 is refused.
    return slot >= 0 && static_cast<std::size_t>(slot) < inventory.CategoriesAllowed().size();
}

ItemMoveOutcome ItemOperations::Move(const std::string& sourceInventoryId, int32_t sourceSlot,
                                     const std::string& targetInventoryId, int32_t targetSlot)
{
    ItemMoveOutcome out{0, sourceInventoryId, sourceSlot, targetInventoryId, targetSlot, {}, {}};
    auto source = FindInventory(sourceInventoryId);
    auto target = FindInventory(targetInventoryId);
    if (!source || !target || !source->Data || !target->Data) {
        out.code = ErrorCodes::InventoryInvalidInstanceId;
        return out;
    }
    // A slot outside the table would make a slot the inventory does not have.
    if (!SlotInTable(*source, sourceSlot) || !SlotInTable(*target, targetSlot)) {
        out.code = ErrorCodes::InventoryInvalidSlot;
        return out;
    }
    auto item = source->GetItemBySlotPosition(sourceSlot);
    if (!item) {
        out.code = ErrorCodes::InventoryInvalidSlot;
        return out;
    }
    // A stack can stay in its slot at quantity 0, as ImproveItem may leave it, so finding an item
    // is not enough to move it.
    if (item->Quantity() <= 0) {
        out.code = ErrorCodes::ItemsNoQuantity;
        return out;
    }
    out.sourceItemId = item->Id();
    // The source is emptied before the target is read. If both are the same slot, the target then
    // reads as empty and SetSlot puts the item back, instead of the item counting as its own
    // exchange partner.
    source->Data->RemoveSlot(sourceSlot);
    const auto& targetSlotRecord = target->Data->GetSlotByPosition(targetSlot);
    out.targetItemId = targetSlotRecord->IsNullSlot() ? std::string() : targetSlotRecord->itemId;
    // Whatever was in the target goes to the source: with A in slot 2 and B in slot 5, slot 2 ends
    // with B and slot 5 with A. Stacks are exchanged, not merged.
    source->Data->SetOrRemoveSlot(sourceSlot, out.targetItemId);
    target->Data->SetSlot(targetSlot, out.sourceItemId);
    out.code = ErrorCodes::ItemsNone;
    return out;
}

ItemMoveOutcome ItemOperations::Swap(const std::string& inventoryId, int32_t sourceSlot, int32_t targetSlot)
{
    return Move(inventoryId, sourceSlot, inventoryId, targetSlot);
}

ItemRemoveOutcome ItemOperations::Remove(const std::string& inventoryId, int32_t slot, int32_t quantity)
{
    ItemRemoveOutcome out{0, inventoryId, slot, {}, 0};
    auto inventory = FindInventory(inventoryId);
    if (!inventory || !inventory->Data) {
        out.code = ErrorCodes::InventoryInvalidInstanceId;
        return out;
    }
    auto item = inventory->GetItemBySlotPosition(slot);
    if (!item) {
        out.code = ErrorCodes::InventoryInvalidSlot;
        return out;
    }
    // Removing nothing, or a negative amount, would raise the stack.
    if (quantity <= 0 || item->Quantity() < quantity) {
        out.code = ErrorCodes::ItemsNoQuantity;
        return out;
    }
    out.itemId = item->Id();
    // Taking the whole stack frees the slot: from 5, removing 5 clears it, removing 2 leaves 3,
    // and removing 6 was already refused above.
    if (item->Quantity() == quantity) {
        inventory->RemoveSlot(slot);
        out.quantityLeft = 0;
    } else {
        item->SetQuantity(item->Quantity() - quantity);
        out.quantityLeft = item->Quantity();
    }
    out.code = ErrorCodes::ItemsNone;
    return out;
}

// Checks all entries before the caller charges any, so a shortage in the last one costs nothing.
// After a failure the list may hold the entries that passed, so use it only when the result is 0.
int32_t ItemOperations::CheckMaterials(const Item& item, Inventory& resources,
                                       std::vector<std::pair<std::shared_ptr<Item>, int32_t>>& materials) const
{
    const auto names = item.CraftingMaterials();
    const auto amounts = item.CraftingAmount();
    if (names.empty()) {
        Log::Warning("#ItemSystem# " + item.TemplateId() + " lists no crafting materials: it can be neither crafted nor improved");
        return ErrorCodes::ItemsInvalidOperation;
    }
    if (NamesNone(names.front())) return ErrorCodes::ItemsInvalidOperation;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A missing amount counts as 0: with two names and the single amount 5, the second
        // material must be present but is not used up.
        const int32_t amount = i < amounts.size() ? amounts[i] : 0;
        auto material = resources.GetitemByTemplate(names[i]);
        if (!material) return ErrorCodes::ItemsSourceItemNotFound;
        if (material->Quantity() < amount) return ErrorCodes::ItemsCraftingInsufficientItems;
        // Entries follow the order of the names, one for each; the checks made after a reply
        // compare by that index.
        materials.emplace_back(std::move(material), amount);
    }
    return 0;
}

ItemImproveOutcome ItemOperations::ImproveItem(const std::string& itemId, const std::string& resourcesInventoryId)
{
    ItemImproveOutcome out;
    out.itemId = itemId;
    auto item = _world.items ? _world.items->Find(itemId) : nullptr;
    if (!item) {
        out.code = ErrorCodes::ItemsInvalidInstanceId;
        return out;
    }
    auto resources = FindInventory(resourcesInventoryId);
    if (!resources) {
        out.code = ErrorCodes::InventoryInvalidInstanceId;
        return out;
    }
    std::vector<std::pair<std::shared_ptr<Item>, int32_t>> materials;
    if (int32_t code = CheckMaterials(*item, *resources, materials)) {
        out.code = code;
        return out;
    }
    // All stacks are charged before any quantity is recorded. If two entries share a stack of 10
    // and cost 3 and 4, both then report 3.
    for (auto& [material, amount] : materials) material->SetQuantity(material->Quantity() - amount);
    for (auto& [material, amount] : materials) out.usedMaterials.emplace_back(material->Id(), material->Quantity());
    item->LevelUp();
    out.newLevel = item->Level();
    out.code = ErrorCodes::ItemsNone;
    return out;
}

ItemCraftOutcome ItemOperations::CraftItem(const std::string& itemId, const std::string& templateId,
                                           const std::shared_ptr<Item>& given, const std::string& resourcesInventoryId)
{
    ItemCraftOutcome out;
    out.templateId = templateId;
    out.inventoryId = resourcesInventoryId;
    auto resources = FindInventory(resourcesInventoryId);
    if (!resources) {
        out.code = ErrorCodes::InventoryInvalidInstanceId;
        return out;
    }
    // The item is needed before the cost check, because its currency, cost and materials are read
    // from it.
    auto item = FinItemValidInstance(itemId, templateId, given);
    if (!item) {
        out.code = ErrorCodes::ItemsInvalidInstanceId;
        return out;
    }
    out.item = item;
    out.itemId = item->Id();
    out.currency = item->GetCraftingCurrency();
    const int32_t cost = item->GetCraftingCost();
    // Without a source of amounts the held amount is 0, so any positive cost is refused.
    const int32_t held = _world.amounts ? _world.amounts->Get(out.currency) : 0;
    if (held < cost) {
        out.code = ErrorCodes::ItemsCraftingNotEnoughResources;
        return out;
    }
    if (int32_t code = CheckMaterials(*item, *resources, out.materials)) {
        out.code = code;
        return out;
    }
    if (_world.amounts && cost != 0) _world.amounts->Add(out.currency, -cost);
    for (auto& [material, amount] : out.materials) {
        material->SetQuantity(material->Quantity() - amount);
        // Used-up stacks leave before a slot is sought for the crafted item, so it can take a
        // place they free. The pointer in out.materials keeps the stack alive for the line below.
        if (material->Quantity() <= 0) resources->Remove(*material);
        out.usedMaterials.emplace_back(material->Id(), material->Quantity());
    }
    if (!resources->Contains(item->Id()) && resources->FindFreeValidSlotForItem(*item) >= 0) resources->AddItem(item);
    out.newResourceAmount = _world.amounts ? _world.amounts->Get(out.currency) : 0;
    out.slotPosition = resources->GetSlotPostion(item->Id());
    out.code = ErrorCodes::ItemsNone;
    return out;
}

// A registered item with this id wins; the given item is used only when the id is empty. Otherwise
// a new item is made, so an unknown id yields an item with a different id.
std::shared_ptr<Item> ItemOperations::FinItemValidInstance(const std::string& itemId, const std::string& templateId,
                                                           const std::shared_ptr<Item>& item)
{
    if (!itemId.empty() && _world.items)
        if (auto known = _world.items->Find(itemId)) return known;
    if (itemId.empty() && item) return item;
    auto made = CreateNewItem(templateId);
    if (!made) return nullptr;
    if (_world.dynamicModel) _world.dynamicModel->SetItem(made->Id(), made->Data);
    if (_world.items) _world.items->Register(made->Id(), made);
    return made;
}

std::shared_ptr<Item> ItemOperations::CreateNewItem(const std::string& templateId)
{
    auto record = std::make_shared<Item::DynamicModel>();
    record->templateId = templateId;
    record->quantity = 1;
    // A source that keeps answering a used id (a request's id) is not drawn from for ever.
    for (int attempt = 0; attempt < 16 && record->id.empty(); ++attempt) {
        std::string id = _world.newItemId ? _world.newItemId() : std::string();
        // An empty id means the source has none to give, so drawing again is pointless.
        if (id.empty()) break;
        // The record's id stays empty while the drawn ids are taken, which keeps the loop going.
        // Without a model the first id drawn is accepted.
        if (!_world.dynamicModel || !_world.dynamicModel->GetItem(id)) record->id = std::move(id);
    }
    if (record->id.empty()) {
        Log::Warning("#ItemSystem# no unused id for a new item of " + templateId);
        return nullptr;
    }
    auto definition = _world.staticModel ? _world.staticModel->GetItem(templateId) : nullptr;
    std::shared_ptr<Item> item = _world.makeItem ? _world.makeItem(definition, record) : nullptr;
    // makeItem may return null even when it is set, for example once its factory is gone; a plain
    // Item then takes the record.
    if (!item) item = std::make_shared<Item>();
    item->Init(definition, record);
    item->SetQuantity(1);
    return item;
}

} // namespace coresystems
