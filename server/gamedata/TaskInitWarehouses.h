/*
 * Declares the task that fills the warehouses, with its dependencies held as public shared
 * pointers. They come from Inject in a running game, or can be set by hand before calling
 * FillWarehouses directly. DoStart adds the completion to that call.
 */
#pragma once

#include "coresystems/buildings/Building.h"
#include "coresystems/characters/Character.h"
#include "coresystems/characters/Player.h"
#include "coresystems/chests/ChestModel.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "kernel/tasks/Task.h"
#include "server/gamedata/Arena.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <memory>

namespace coresystems {
// A forward declaration is enough for the shared pointer below; the source file includes the full
// interface to call it.
class ISalesSystem;
}

namespace server::gamedata {

// Start-up task: builds the warehouses from the two game-data models after login, then completes.
class TaskInitWarehouses : public kernel::Task {
public:
    // Static so that the list can be read without an instance; GetNeeds gives the same list
    // through the virtual interface.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    // The ten steps but the completion (usable without a task graph).
    void FillWarehouses();

    // Source data: the dynamic model supplies records, the static model the definitions their
    // template ids point to.
    std::shared_ptr<IGameDynamicModel> _gameDynamicModel;
    std::shared_ptr<IGameStaticModel> _gameStaticModel;
    // Targets, one per entity type; FillWarehouses writes to them through the IWarehouse port and
    // does not know the concrete classes.
    std::shared_ptr<IWarehouse<coresystems::Building>> _buildingWarehouse;
    std::shared_ptr<IWarehouse<coresystems::Character>> _characterWarehouse;
    std::shared_ptr<IWarehouse<coresystems::Inventory>> _inventoryWarehouse;
    std::shared_ptr<IWarehouse<coresystems::Item>> _itemWarehouse;
    std::shared_ptr<IWarehouse<coresystems::Player>> _playerWarehouse;
    std::shared_ptr<IWarehouse<Arena>> _arenasWarehouse;
    std::shared_ptr<IWarehouse<IIncrementalSale>> _incrementalSalesWarehouse;
    std::shared_ptr<IWarehouse<coresystems::ChestModel>> _chestWarehouse;
    // Makers of the entities. Players and arenas have none, as FillWarehouses constructs those
    // itself.
    std::shared_ptr<coresystems::BuildingFactory> _buildingFactory;
    std::shared_ptr<coresystems::ItemFactory> _itemFactory;
    std::shared_ptr<coresystems::InventoryFactory> _inventoryFactory;
    std::shared_ptr<coresystems::ICharacterFactory> _characterFactory;
    std::shared_ptr<IncrementalSaleFactory> _incrementalSaleFactory;
    std::shared_ptr<coresystems::ChestFactory> _chestFactory;
    // Optional: a game that binds sale offers has them rebuilt once everything else is filled.
    std::shared_ptr<coresystems::ISalesSystem> _salesSystem;

    // Adds no fields of its own: the injected pointers stay out of the JSON form.
    static void JsonFields(platform::json::FieldList<TaskInitWarehouses>& f) { f.Base<kernel::Task>(); }
};

} // namespace server::gamedata
