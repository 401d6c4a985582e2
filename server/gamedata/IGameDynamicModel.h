/*
 * Sets the contract for reading and changing the player's records by kind and id, without tying
 * callers to a model class. Most kinds have the same group of operations: list the ids, look one
 * up, set, remove, count and serialise. A usual path is to take an id list, fetch each record and
 * test it for null, as a lookup reports nothing when an id is unknown. JsonType links the contract
 * to JSON reading, so one reference to this interface is enough to fill any implementation.
 */
#pragma once

#include "coresystems/characters/CharacterDynamicModel.h"
#include "coresystems/inventory/InventoryDynamicModel.h"
#include "coresystems/rules/BuildingDynamicModel.h"
#include "server/gamedata/ChestDynamicModel.h"
#include "server/gamedata/FriendModel.h"
#include "server/gamedata/InBoxModel.h"
#include "server/gamedata/IncrementalSaleDynamicModel.h"
#include "server/gamedata/ItemDynamicModel.h"
#include "server/gamedata/PlayerDynamicModel.h"
#include "server/gamedata/ProgressDynamicModel.h"
#include "server/gamedata/QuestDynamicModel.h"
#include "server/gamedata/QuestGroupDynamicModel.h"
#include "server/gamedata/RecordMap.h"
#include "server/gamedata/StatisticsDynamicModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace server::gamedata {

using CharacterDynamicModel = coresystems::CharacterDynamicModel;
using InventoryDynamicModel = coresystems::InventoryDynamicModel;
using BuildingDynamicModel = ornavik::buildings::BuildingDynamicModel;

// The player's server-side records by id, read in place from the replies' "dynamicData".
// Operations in slot order.
class IGameDynamicModel {
public:
    using Ids = std::vector<std::string>;
    // Shared ownership: a record obtained through the interface stays alive for its holder even
    // after it has been removed or the model cleared.
    template <class R>
    using Ptr = std::shared_ptr<R>;

    // Virtual so that an implementation deleted through a pointer to this interface runs its own
    // destructor and frees its maps.
    virtual ~IGameDynamicModel() = default;
    // The model's most derived type, so a reply read onto it through a base reference fills every map.
    virtual const platform::json::TypeInfo& JsonType() const = 0;

    // 1. Id lists, in the order the ids were added.
    virtual Ids Players() const = 0;
    virtual Ids Characters() const = 0; // without "MAIN_PLAYER"
    virtual Ids Items() const = 0;
    virtual Ids Buildings() const = 0;
    virtual Ids Inventories() const = 0;
    virtual Ids Progress() const = 0;
    virtual Ids Quests() const = 0;
    virtual Ids QuestsGroups() const = 0;
    virtual Ids Statistics() const = 0;
    virtual Ids IncrementalSales() const = 0;
    virtual Ids PlayerChests() const = 0;
    virtual Ids FreeChests() const = 0;
    // 2. Lookups: the record, or none (no report).
    virtual Ptr<PlayerDynamicModel> GetPlayer(const std::string& id) const = 0;
    // Accepts any stored id, the main character's too, although Characters() does not list it.
    virtual Ptr<CharacterDynamicModel> GetCharacter(const std::string& id) const = 0;
    virtual Ptr<ItemDynamicModel> GetItem(const std::string& id) const = 0;
    virtual Ptr<BuildingDynamicModel> GetBuilding(const std::string& id) const = 0;
    virtual Ptr<InventoryDynamicModel> GetInventory(const std::string& id) const = 0;
    virtual Ptr<QuestDynamicModel> GetQuest(const std::string& id) const = 0;
    virtual Ptr<QuestGroupDynamicModel> GetQuestGroup(const std::string& id) const = 0;
    virtual Ptr<StatisticsDynamicModel> GetStatistic(const std::string& id) const = 0;
    virtual Ptr<IncrementalSaleDynamicModel> GetIncrementalSale(const std::string& id) const = 0;
    // Player chests and free chests use the same record class, so the compiler cannot catch an id
    // passed to the wrong one of these two lookups; the sign is an unexpected null.
    virtual Ptr<ChestDynamicModel> GetPlayerChest(const std::string& id) const = 0;
    virtual Ptr<ChestDynamicModel> GetFreeChest(const std::string& id) const = 0;
    // 3.-7.
    virtual Ptr<InventoryDynamicModel> GetInventoryByTemplateId(const std::string& templateId) const = 0;
    // The only lookup of a progress record in this interface. It takes a template id, so there is
    // no separate lookup by record id as there is for inventories.
    virtual Ptr<ProgressDynamicModel> GetProgressByTemplateId(const std::string& templateId) const = 0;
    virtual int32_t GetProgressLevel(const std::string& templateId) const = 0;
    // Null until an inbox has been delivered; Clear does not bring that state back, because it
    // keeps the inbox.
    virtual Ptr<InBoxModel> GetInbox() const = 0;
    // Spares callers from knowing the main player's id; the result is null while no such character
    // is stored, for example after Clear.
    virtual Ptr<CharacterDynamicModel> GetMainCharacter() const = 0;
    virtual std::vector<Ptr<BuildingDynamicModel>> GetBuildingsArray() const = 0;
    // 8. Setters: a record of another class than the map's is stored as none.
    virtual void SetPlayer(const std::string& id, Ptr<PlayerDynamicModel> record) = 0;
    // Storing under the main player's id replaces the main character, which GetMainCharacter then
    // returns.
    virtual void SetCharacter(const std::string& id, Ptr<CharacterDynamicModel> record) = 0;
    virtual void SetItem(const std::string& id, Ptr<ItemDynamicModel> record) = 0;
    virtual void SetBuilding(const std::string& id, Ptr<BuildingDynamicModel> record) = 0;
    virtual void SetInventory(const std::string& id, Ptr<InventoryDynamicModel> record) = 0;
    virtual void SetProgress(const std::string& id, Ptr<ProgressDynamicModel> record) = 0;
    virtual void SetQuest(const std::string& id, Ptr<QuestDynamicModel> record) = 0;
    virtual void SetQuestsGroup(const std::string& id, Ptr<QuestGroupDynamicModel> record) = 0;
    virtual void SetStatistic(const std::string& id, Ptr<StatisticsDynamicModel> record) = 0;
    virtual void SetIncrementalSale(const std::string& id, Ptr<IncrementalSaleDynamicModel> record) = 0;
    virtual void SetPlayerChest(const std::string& id, Ptr<ChestDynamicModel> record) = 0;
    virtual void SetFreeChest(const std::string& id, Ptr<ChestDynamicModel> record) = 0;
    // 9. Removers: nothing happens for an absent id.
    virtual void RemovePlayer(const std::string& id) = 0;
    // Does not protect the main character: passing its id removes it like any other.
    virtual void RemoveCharacter(const std::string& id) = 0;
    virtual void RemoveItem(const std::string& id) = 0;
    virtual void RemoveBuilding(const std::string& id) = 0;
    virtual void RemoveInventory(const std::string& id) = 0;
    virtual void RemoveProgress(const std::string& id) = 0;
    virtual void RemoveQuest(const std::string& id) = 0;
    virtual void RemoveQuestsGroup(const std::string& id) = 0;
    virtual void RemoveStatistic(const std::string& id) = 0;
    virtual void RemoveIncrementalSale(const std::string& id) = 0;
    virtual void RemovePlayerChest(const std::string& id) = 0;
    virtual void RemoveFreeChest(const std::string& id) = 0;
    // 10. Counts (the main character included).
    virtual int GetPlayerCount() const = 0;
    // Do not use this as the length of Characters(): with a main character and two others stored,
    // it gives 3 while the list has two ids.
    virtual int GetCharacterCount() const = 0;
    virtual int GetItemCount() const = 0;
    virtual int GetBuildingCount() const = 0;
    virtual int GetInventoryCount() const = 0;
    virtual int GetProgressCount() const = 0;
    virtual int GetQuestsCount() const = 0;
    virtual int GetQuestsGroupsCount() const = 0;
    virtual int GetStatisticsCount() const = 0;
    virtual int GetIncrementalSalesCount() const = 0;
    virtual int GetPlayerChestsCount() const = 0;
    virtual int GetFreeChestsCount() const = 0;
    // 11. Serialisers: the JSON text of one map.
    virtual std::string GetSerializedPlayerData() = 0;
    virtual std::string GetSerializedCharacterData() = 0;
    virtual std::string GetSerializedItemsData() = 0;
    virtual std::string GetSerializedBuildingsData() = 0;
    virtual std::string GetSerializedInventoryData() = 0;
    virtual std::string GetSerializedProgressData() = 0;
    virtual std::string GetSerializedQuestsData() = 0;
    virtual std::string GetSerializedQuestsGroupsData() = 0;
    virtual std::string GetSerializedStatisticsData() = 0;
    virtual std::string GetSerializedIncrementalSalesData() = 0;
    virtual std::string GetSerializedPlayerChestData() = 0;
    virtual std::string GetSerializedFreeChestData() = 0;
    // 12. The user state lives on the server: nothing to save.
    virtual void Save() = 0;
    // 13. Empties every map (the main character's entry too); the main player id, inbox and friends stay.
    virtual void Clear() = 0;
};

} // namespace server::gamedata
