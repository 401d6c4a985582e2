#pragma once

#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "coresystems/rules/BuildingOperations.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
template <class T>
class IWarehouse;
} // namespace server::gamedata

namespace coresystems {

// What an item operation works on: the client's warehouses and models, or the ones the server builds from
// a user's stored records for one request.
struct ItemWorld {
    std::shared_ptr<server::gamedata::IWarehouse<Item>> items;
    std::shared_ptr<server::gamedata::IWarehouse<Inventory>> inventories;
    std::shared_ptr<server::gamedata::IGameStaticModel> staticModel;
    std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel;
    std::shared_ptr<ornavik::buildings::IResourceAmounts> amounts;
    // A candidate id for a new item; drawn again while an item record has it.
    std::function<std::string()> newItemId;
    // Makes item entities (the client's injecting factory); plain construction without one.
    std::function<std::shared_ptr<Item>(std::shared_ptr<ItemStaticModel>, std::shared_ptr<Item::DynamicModel>)> makeItem;
};

struct ItemMoveOutcome {
    int32_t code = 0;
    std::string sourceInventoryId;
    int32_t sourceSlot = 0;
    std::string targetInventoryId;
    int32_t targetSlot = 0;
    std::string sourceItemId;
    std::string targetItemId;  // empty when the target slot was empty
};

struct ItemRemoveOutcome {
    int32_t code = 0;
    std::string inventoryId;
    int32_t slot = 0;
    std::string itemId;
    int32_t quantityLeft = 0;
};

// Each material item's quantity after the operation, by instance id.
using UsedMaterials = std::vector<std::pair<std::string, int32_t>>;

struct ItemImproveOutcome {
    int32_t code = 0;
    std::string itemId;
    int32_t newLevel = 0;
    UsedMaterials usedMaterials;
};

struct ItemCraftOutcome {
    int32_t code = 0;
    std::shared_ptr<Item> item;
    std::string itemId;
    std::string templateId;
    std::string inventoryId;
    std::string currency;
    int32_t newResourceAmount = 0;
    int32_t slotPosition = -1;
    UsedMaterials usedMaterials;
    // Kept by the materials check: the material item of each entry and its amount.
    std::vector<std::pair<std::shared_ptr<Item>, int32_t>> materials;
};

// The checks and the local effect of each item operation, up to the call: the client predicts with them and
// the server answers with them, so both reach the same records.
class ItemOperations {
public:
    explicit ItemOperations(ItemWorld world) : _world(std::move(world)) {}

    ItemMoveOutcome Move(const std::string& sourceInventoryId, int32_t sourceSlot, const std::string& targetInventoryId,
                         int32_t targetSlot);
    ItemMoveOutcome Swap(const std::string& inventoryId, int32_t sourceSlot, int32_t targetSlot);
    ItemRemoveOutcome Remove(const std::string& inventoryId, int32_t slot, int32_t quantity);
    ItemImproveOutcome ImproveItem(const std::string& itemId, const std::string& resourcesInventoryId);
    ItemCraftOutcome CraftItem(const std::string& itemId, const std::string& templateId, const std::shared_ptr<Item>& given,
                               const std::string& resourcesInventoryId);

    std::shared_ptr<Item> CreateNewItem(const std::string& templateId);
    std::shared_ptr<Item> FinItemValidInstance(const std::string& itemId, const std::string& templateId,
                                               const std::shared_ptr<Item>& item);

    ItemWorld& World() { return _world; }

private:
    std::shared_ptr<Inventory> FindInventory(const std::string& id) const;
    bool SlotInTable(const Inventory& inventory, int32_t slot) const;
    // The materials check of improving and crafting: 0 with the material items kept, or the code.
    int32_t CheckMaterials(const Item& item, Inventory& resources,
                           std::vector<std::pair<std::shared_ptr<Item>, int32_t>>& materials) const;

    ItemWorld _world;
};

} // namespace coresystems
