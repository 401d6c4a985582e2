#pragma once

#include "coresystems/characters/CharacterStaticModel.h"
#include "coresystems/items/ItemStaticModel.h"
#include "coresystems/rules/BuildingStaticModel.h"
#include "coresystems/rules/ResourceStaticModel.h"
#include "server/gamedata/ArenaStaticModel.h"
#include "server/gamedata/BundleModel.h"
#include "server/gamedata/ChestStaticModel.h"
#include "server/gamedata/ConfigurationStaticModel.h"
#include "server/gamedata/GachaSpinStaticModel.h"
#include "server/gamedata/InGameStaticModel.h"
#include "server/gamedata/InventoryStaticModel.h"
#include "server/gamedata/JsonTarget.h"
#include "server/gamedata/LevelingStaticModel.h"
#include "server/gamedata/QuestGroupStaticModel.h"
#include "server/gamedata/QuestStaticModel.h"
#include "server/gamedata/RecordMap.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

using ResourceStaticModel = ornavik::resources::ResourceStaticModel;
using BuildingStaticModel = ornavik::buildings::BuildingStaticModel;
using CharacterStaticModel = coresystems::CharacterStaticModel;
using ItemStaticModel = coresystems::ItemStaticModel;

// The balance records of the game data, by id, and the device's cached copy of the bundle.
// Lookups of an id the data lacks report "MISSING_STATIC" and answer none. Operations in slot order.
class IGameStaticModel {
public:
    using Ids = std::vector<std::string>;
    template <class R>
    using Ptr = std::shared_ptr<R>;

    virtual ~IGameStaticModel() = default;
    // The model's most derived type, so a reply read onto it through a base reference fills every map.
    virtual const platform::json::TypeInfo& JsonType() const = 0;

    virtual std::string LocalUserId() = 0;
    virtual void SetLocalUserId(const std::string& id) = 0;

    virtual Ids Crcs() const = 0;
    virtual Ids InGames() const = 0;
    virtual Ids Resources() const = 0;
    virtual Ids Characters() const = 0;
    virtual Ids Levelings() const = 0;
    virtual Ids Items() const = 0;
    virtual Ids Buildings() const = 0;
    virtual Ids Inventories() const = 0;
    virtual Ids Configurations() const = 0;
    // Whether the "config" record is there, asked without a copy of the ids or a missing-record report (a
    // question some systems ask every counted second).
    virtual bool HasConfiguration() const
    {
        const Ids ids = Configurations();
        return std::find(ids.begin(), ids.end(), "config") != ids.end();
    }
    virtual Ids GachaSpins() const = 0;
    virtual Ids Bundles() const = 0;
    virtual Ids Arenas() const = 0;
    virtual Ids QuestGroups() const = 0;
    virtual Ids Quests() const = 0;
    virtual Ids Chests() const = 0;

    virtual std::string GetCrc(const std::string& id) = 0;
    virtual Ptr<InGameStaticModel> GetInGame(const std::string& id) = 0;
    virtual Ptr<ResourceStaticModel> GetResource(const std::string& id) = 0;
    virtual Ptr<CharacterStaticModel> GetCharacter(const std::string& id) = 0;
    virtual const RecordMap<LevelingStaticModel>& GetLeveling() const = 0;
    virtual Ptr<ItemStaticModel> GetItem(const std::string& id) = 0;
    virtual Ptr<BuildingStaticModel> GetBuilding(const std::string& id) = 0;
    virtual Ptr<InventoryStaticModel> GetInventory(const std::string& id) = 0;
    virtual Ptr<ConfigurationStaticModel> GetConfiguration() = 0;
    virtual Ptr<GachaSpinStaticModel> GetGachaSpin(const std::string& id) = 0;
    virtual Ptr<BundleModel> GetBundleModel(const std::string& id) = 0;
    virtual Ptr<ArenaStaticModel> GetArena(const std::string& id) = 0;
    virtual Ptr<QuestGroupStaticModel> GetQuestGroup(const std::string& id) = 0;
    virtual Ptr<QuestStaticModel> GetQuest(const std::string& id) = 0;
    virtual Ptr<ChestStaticModel> GetChest(const std::string& id) = 0;

    virtual std::vector<Ptr<ResourceStaticModel>> GetResourcesArray() const = 0;
    virtual std::optional<std::string> GetPremiumResourceId() const = 0;

    virtual void SetCrc(const std::string& id, const std::string& crc) = 0;
    virtual void SetInGame(const std::string& id, Ptr<InGameStaticModel> record) = 0;
    virtual void SetResource(const std::string& id, Ptr<ResourceStaticModel> record) = 0;
    virtual void SetCharacter(const std::string& id, Ptr<CharacterStaticModel> record) = 0;
    virtual void SetLeveling(const std::string& id, Ptr<LevelingStaticModel> record) = 0;
    virtual void SetItem(const std::string& id, Ptr<ItemStaticModel> record) = 0;
    virtual void SetBuilding(const std::string& id, Ptr<BuildingStaticModel> record) = 0;
    virtual void SetInventory(const std::string& id, Ptr<InventoryStaticModel> record) = 0;
    virtual void SetGachaSpin(const std::string& id, Ptr<GachaSpinStaticModel> record) = 0;
    virtual void SetArena(const std::string& id, Ptr<ArenaStaticModel> record) = 0;
    virtual void SetQuestGroup(const std::string& id, Ptr<QuestGroupStaticModel> record) = 0;
    virtual void SetQuest(const std::string& id, Ptr<QuestStaticModel> record) = 0;
    virtual void SetChest(const std::string& id, Ptr<ChestStaticModel> record) = 0;

    virtual std::string GetSerializedInGameData() = 0;
    virtual std::string GetSerializedResourceData() = 0;
    virtual std::string GetSerializedCharacterData() = 0;
    virtual std::string GetSerializedLevelingData() = 0;
    virtual std::string GetSerializedItemData() = 0;
    virtual std::string GetSerializedBuildingData() = 0;
    virtual std::string GetSerializedInventoryData() = 0;
    virtual std::string GetSerializedConfigurationData() = 0;
    virtual std::string GetSerializedGachaSpinData() = 0;
    virtual std::string GetSerializedArenaData() = 0;
    virtual std::string GetSerializedQuestGroupData() = 0;
    virtual std::string GetSerializedQuestData() = 0;
    virtual std::string GetSerializedChestData() = 0;

    virtual void Clear() = 0;

    // Reads the cached bundle onto the target when its stored name and checksum equal the given ones
    // and the stored text still hashes to the checksum.
    virtual bool UseBundleInCache(JsonTarget target, const std::string& bundleName, const std::string& crc) = 0;
    // Reads the text onto the target and, when it reads, caches it under the name and its own MD5.
    virtual bool SetAndSave(JsonTarget target, const std::string& bundleName, const std::string& crc,
                            const std::string& text) = 0;
};

} // namespace server::gamedata
