#pragma once

#include "coresystems/inventory/InventoryDynamicModel.h"
#include "coresystems/items/Item.h"
#include "coresystems/items/ItemCategory.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/InventoryStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace server::gamedata {
template <class T>
class IWarehouse;
class IGameDynamicModel;
} // namespace server::gamedata

namespace coresystems {

// An inventory entity: its template, the player's inventory record and the category each slot takes.
// Slots name items by id; the items live in the item warehouse.
class Inventory : public kernel::IModel, public platform::di::IInjectable {
public:
    using StaticModel = server::gamedata::InventoryStaticModel;
    using Slot = server::gamedata::Slot;
    using ItemWarehouse = server::gamedata::IWarehouse<Item>;

    Inventory() = default;
    Inventory(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<InventoryDynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // The services for use without a container (the local server, tests).
    void SetServices(std::shared_ptr<ItemWarehouse> itemWarehouse, std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel)
    {
        _itemWarehouse = std::move(itemWarehouse);
        _dynamicModel = std::move(dynamicModel);
    }

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }
    virtual void Init(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<InventoryDynamicModel> data);

    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    bool IsOwnerAffected() const { return Template && Template->affect_owner; }
    int32_t Level() const { return Data ? Data->level : 0; }
    // Per level; a level past the table reads its last entry, an empty table 0.
    int32_t Size() const;
    int32_t UpgradeCost() const;
    const std::vector<const ItemCategory*>& CategoriesAllowed() const { return _categoriesAllowed; }

    std::shared_ptr<Item> GetItemBySlotPosition(int32_t position) const;
    bool IsValidSlot(int32_t slotIndex, const Item& item) const;
    int32_t FindFreeValidSlotForItem(const Item& item) const;
    bool CanStoreItem(const Item& item) const { return FindFreeValidSlotForItem(item) >= 0; }
    std::shared_ptr<Item> GetitemByTemplate(const std::string& templateId) const;
    std::vector<std::shared_ptr<Item>> GetItems() const;
    bool AddItem(const std::shared_ptr<Item>& item);
    bool AddItemAtSlot(int32_t position, const std::shared_ptr<Item>& item);
    bool DoAddItemAtSlot(int32_t position, const std::shared_ptr<Item>& item);
    bool Contains(const std::string& itemId) const;
    std::shared_ptr<Item> GetItemById(const std::string& itemId) const;
    // Removes the slot and its item from the item warehouse and the dynamic model.
    void RemoveSlot(int32_t position);
    // Removes the slot only; the item stays registered and stored.
    void Remove(const Item& item);
    void Remove(const Slot& slot);
    void SetOrRemoveSlot(int32_t position, const std::string& itemId);
    int32_t GetSlotPostion(const std::string& itemId) const;
    int32_t GetSlotPostion(const std::shared_ptr<Item>& item);

    std::shared_ptr<StaticModel> Template;
    std::shared_ptr<InventoryDynamicModel> Data;

private:
    std::shared_ptr<Item> FindItem(const std::string& id) const;

    std::vector<const ItemCategory*> _categoriesAllowed;
    std::shared_ptr<ItemWarehouse> _itemWarehouse;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
};

class InventoryFactory
    : public platform::di::PlaceholderFactory<Inventory, std::shared_ptr<Inventory::StaticModel>,
                                              std::shared_ptr<InventoryDynamicModel>> {
};

} // namespace coresystems
