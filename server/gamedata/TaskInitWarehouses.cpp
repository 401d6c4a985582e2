/*
 * Turns the loaded game data into live entities and puts them in the warehouses. Needs tells the
 * container what Inject will fetch, DoStart runs FillWarehouses and then completes the task. For
 * buildings, items, inventories, characters and chests, a dynamic record names a template, the
 * static model supplies the definition, a factory makes the entity and the warehouse registers it.
 * Players and incremental sales need a dynamic record alone, arenas a static one alone. A missing
 * record is logged and skipped, so one bad entry does not stop the rest.
 */
#include "server/gamedata/TaskInitWarehouses.h"

#include "coresystems/sales/ISalesSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace server::gamedata {

using platform::di::Need;
using platform::engine::Log;

namespace {
// The callers carry on after this warning, so it is the trace left by a record that was listed but
// not found. The main character has no id to report, so its caller passes a descriptive text
// instead.
void WarnNoneRecord(const char* map, const std::string& id)
{
    Log::Warning(std::string("#Warehouse# Skipped the empty record with id ") + id + " of " + map);
}
} // namespace

// Extends the base task's needs rather than replacing them. Keep the list in step with Inject: a
// type resolved there belongs here too.
platform::di::NeedList TaskInitWarehouses::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    for (Need n : {Need::Of<IGameDynamicModel>(), Need::Of<IGameStaticModel>(),
                   Need::Of<IWarehouse<coresystems::Building>>(), Need::Of<IWarehouse<coresystems::Character>>(),
                   Need::Of<IWarehouse<coresystems::Inventory>>(), Need::Of<IWarehouse<coresystems::Item>>(),
                   Need::Of<IWarehouse<coresystems::Player>>(), Need::Of<IWarehouse<Arena>>(),
                   Need::Of<IWarehouse<IIncrementalSale>>(), Need::Of<IWarehouse<coresystems::ChestModel>>(),
                   Need::Of<coresystems::BuildingFactory>(), Need::Of<coresystems::ItemFactory>(),
                   Need::Of<coresystems::InventoryFactory>(), Need::Of<coresystems::ICharacterFactory>(),
                   Need::Of<IncrementalSaleFactory>(), Need::Of<coresystems::ChestFactory>()})
        needs.push_back(n);
    // Declared optional to match the TryResolve in Inject, so a game without sale offers can still
    // run the task.
    needs.push_back(Need::Optional<coresystems::ISalesSystem>());
    return needs;
}

void TaskInitWarehouses::Inject(platform::di::Container& container)
{
    // The base task takes its own dependencies first, mirroring Needs, which also starts from the
    // base list.
    kernel::Task::Inject(container);
    _gameDynamicModel = container.Resolve<IGameDynamicModel>();
    _gameStaticModel = container.Resolve<IGameStaticModel>();
    _buildingWarehouse = container.Resolve<IWarehouse<coresystems::Building>>();
    _characterWarehouse = container.Resolve<IWarehouse<coresystems::Character>>();
    _inventoryWarehouse = container.Resolve<IWarehouse<coresystems::Inventory>>();
    _itemWarehouse = container.Resolve<IWarehouse<coresystems::Item>>();
    _playerWarehouse = container.Resolve<IWarehouse<coresystems::Player>>();
    _arenasWarehouse = container.Resolve<IWarehouse<Arena>>();
    _incrementalSalesWarehouse = container.Resolve<IWarehouse<IIncrementalSale>>();
    _chestWarehouse = container.Resolve<IWarehouse<coresystems::ChestModel>>();
    _buildingFactory = container.Resolve<coresystems::BuildingFactory>();
    _itemFactory = container.Resolve<coresystems::ItemFactory>();
    _inventoryFactory = container.Resolve<coresystems::InventoryFactory>();
    _characterFactory = container.Resolve<coresystems::ICharacterFactory>();
    _incrementalSaleFactory = container.Resolve<IncrementalSaleFactory>();
    _chestFactory = container.Resolve<coresystems::ChestFactory>();
    _salesSystem = container.TryResolve<coresystems::ISalesSystem>();
}

void TaskInitWarehouses::DoStart()
{
    // Filling is done before Complete is called, so whatever waits for this task finds the
    // warehouses filled.
    FillWarehouses();
    Complete();
}

// Each pointer used here except _salesSystem is dereferenced without a test, so Inject, or a
// caller setting the public fields, must have supplied them first.
void TaskInitWarehouses::FillWarehouses()
{
    auto& dynamicModel = *_gameDynamicModel;
    auto& staticModel = *_gameStaticModel;

    // 1.
    _buildingWarehouse->Clear();
    // The character warehouse is not among these: it is cleared in step 5, just before its own
    // refill, so on a second run it keeps the former characters until then.
    _inventoryWarehouse->Clear();
    _itemWarehouse->Clear();
    _playerWarehouse->Clear();
    _arenasWarehouse->Clear();

    // 2. Buildings. A record whose definition is missing gets an entity without one (the static model
    // has reported it); entities treat a missing definition as empty.
    for (const std::string& id : dynamicModel.Buildings()) {
        auto record = dynamicModel.GetBuilding(id);
        if (!record) {
            WarnNoneRecord("buildings", id);
            continue;
        }
        auto definition = staticModel.GetBuilding(record->templateId);
        auto building = _buildingFactory->Create(definition, record);
        // A factory may return nothing; the record is then left out without a warning, unlike a
        // missing record.
        if (!building) continue;
        // Init gets the same pair as Create and comes before Register, so the warehouse receives
        // an initialised building.
        building->Init(definition, record);
        _buildingWarehouse->Register(id, building);
    }
    // Called after the loop, when the buildings of this run are registered, and not once per
    // entity. The later steps follow the same pattern.
    _buildingWarehouse->ResolvePending();

    // 3. Items.
    for (const std::string& id : dynamicModel.Items()) {
        auto record = dynamicModel.GetItem(id);
        if (!record) {
            WarnNoneRecord("items", id);
            continue;
        }
        auto definition = staticModel.GetItem(record->templateId);
        auto item = _itemFactory->Create(definition, record);
        if (!item) continue;
        item->Init(definition, record);
        _itemWarehouse->Register(id, item);
    }
    _itemWarehouse->ResolvePending();

    // 4. Inventories (ready once made).
    for (const std::string& id : dynamicModel.Inventories()) {
        auto record = dynamicModel.GetInventory(id);
        if (!record) {
            WarnNoneRecord("inventories", id);
            continue;
        }
        // The definition may be null here as well; the factory receives it as it is.
        auto inventory = _inventoryFactory->Create(staticModel.GetInventory(record->templateId), record);
        if (inventory) _inventoryWarehouse->Register(id, inventory);
    }
    _inventoryWarehouse->ResolvePending();

    // 5. Characters, then the main character, each under the record's own id. A record naming no
    // template (the main character's empty record, when the game binds no characters) has nothing to
    // look up: its entity has no template, and nothing is missing from the game data.
    _characterWarehouse->Clear();
    // The record must not be null, since its templateId is read at once; both callers test it
    // first.
    auto addCharacter = [&](const std::shared_ptr<CharacterDynamicModel>& record) {
        auto definition = record->templateId.empty() ? nullptr : staticModel.GetCharacter(record->templateId);
        auto character = _characterFactory->Create(definition, record);
        // The main character comes from GetMainCharacter without a list id, so record->id is the
        // one key that serves both callers.
        if (character) _characterWarehouse->Register(record->id, character);
    };
    for (const std::string& id : dynamicModel.Characters()) {
        auto record = dynamicModel.GetCharacter(id);
        if (!record) {
            WarnNoneRecord("characters", id);
            continue;
        }
        addCharacter(record);
    }
    if (auto main = dynamicModel.GetMainCharacter())
        addCharacter(main);
    else
        WarnNoneRecord("characters", "main character");
    _characterWarehouse->ResolvePending();

    // 6. Players.
    for (const std::string& id : dynamicModel.Players()) {
        auto record = dynamicModel.GetPlayer(id);
        if (!record) {
            WarnNoneRecord("players", id);
            continue;
        }
        // Players have no factory and no static definition: the entity is made directly and its
        // record is its whole input.
        auto player = std::make_shared<coresystems::Player>();
        player->Init(record);
        _playerWarehouse->Register(id, player);
    }
    _playerWarehouse->ResolvePending();

    // 7. Arenas, from the static model.
    for (const std::string& id : staticModel.Arenas())
        _arenasWarehouse->Register(id, std::make_shared<Arena>(staticModel.GetArena(id)));
    // Arenas finish with ResolveAllReferences, where the other warehouses filled in this method
    // use ResolvePending.
    _arenasWarehouse->ResolveAllReferences();

    // 8. Incremental sales (the warehouse is not cleared: a second run warns per id and keeps the old).
    for (const std::string& id : dynamicModel.IncrementalSales()) {
        auto record = dynamicModel.GetIncrementalSale(id);
        if (!record) {
            WarnNoneRecord("incrementalSales", id);
            continue;
        }
        auto sale = _incrementalSaleFactory->Create();
        if (!sale) continue;
        // The factory takes no record, so the sale has to be tied to its own before it is
        // registered.
        sale->AssociateWith(record);
        _incrementalSalesWarehouse->Register(id, sale);
    }
    _incrementalSalesWarehouse->ResolvePending();

    // 9. Chests: owned, then free; a chest without a definition is skipped.
    auto addChests = [&](const IGameDynamicModel::Ids& ids, bool free) {
        for (const std::string& id : ids) {
            // The flag chooses the getter and the name used in the warning, so it must match the
            // list passed in: false for PlayerChests, true for FreeChests.
            auto record = free ? dynamicModel.GetFreeChest(id) : dynamicModel.GetPlayerChest(id);
            if (!record) {
                WarnNoneRecord(free ? "freeChests" : "playerChests", id);
                continue;
            }
            auto definition = staticModel.GetChest(record->templateId);
            if (!definition) continue;
            auto chest = _chestFactory->Create();
            if (!chest) continue;
            chest->Init(record, definition);
            // Owned and free chests share one warehouse, keyed by the record's own id and not by
            // the id from the list.
            _chestWarehouse->Register(record->id, chest);
        }
    };
    addChests(dynamicModel.PlayerChests(), false);
    addChests(dynamicModel.FreeChests(), true);
    // One call covers both lists, so it waits until the free chests are registered too.
    _chestWarehouse->ResolvePending();

    // Last: the sale offers.
    if (_salesSystem) _salesSystem->RefreshWarehouses();
}

} // namespace server::gamedata
