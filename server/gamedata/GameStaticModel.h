/*
 * Gives typed access to the game's fixed definitions, with one map per kind that is filled from
 * JSON or by setters. Getters for single records go through Lookup, which reports an unknown id to
 * analytics and the log before it returns null. At start-up UseBundleInCache is tried first, and
 * SetAndSave follows with a fetched text if that returns false. Services may come from a container
 * or the Set methods, or be left out, since private helpers supply replacements. Subclasses build
 * on the same Lookup, Serialize and ClearAddedMaps.
 */
#pragma once

#include "kernel/json/IJsonSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"
#include "server/gamedata/IGameStaticModel.h"

#include <memory>
#include <string>

namespace platform::engine {
// Declared only, since shared and raw pointers to these classes need no full definition here. Code
// that includes this header does not pull in theirs; the source file includes them.
class Preferences;
}
namespace server {
class CoreServerSettings;
class ISecuritySigner;
} // namespace server
namespace server::analytics {
class IAnalyticsProvider;
}

namespace server::gamedata {

// The framework's static game-data model: one map per record kind, filled in place from the bundle's
// "gameData" object, and the bundle cache in the preferences ("gdbn" name, "gdc" MD5, "gdf" text).
// A game's subclass swaps record classes (maps' UseRecordType) or adds maps, and overrides JsonType.
class GameStaticModel : public IGameStaticModel, public platform::di::IInjectable {
public:
    // These key texts name data already stored on players' devices. Changing one makes the old
    // value unreachable: a new user id key loses the stored id, and a new bundle key forces a
    // fresh download.
    static constexpr const char* kLocalUserIdKey = "lpid";
    static constexpr const char* kBundleNameKey = "gdbn";
    static constexpr const char* kBundleCrcKey = "gdc";
    // Also serves as the sign that a cache exists at all: UseBundleInCache tests for this key
    // first and returns false without a log line when it is absent.
    static constexpr const char* kBundleContentKey = "gdf";
    // The single id under which GetConfiguration and HasConfiguration look; configurations stored
    // under other ids show up in Configurations() but not in those two.
    static constexpr const char* kConfigId = "config";

    GameStaticModel();
    ~GameStaticModel() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Services for use without a container (tests, tools). A model without a JSON service makes its own.
    void SetServices(std::shared_ptr<kernel::IJsonSystem> json, std::shared_ptr<ISecuritySigner> security,
                     std::shared_ptr<server::analytics::IAnalyticsProvider> analytics);
    // The preferences the cache and the local user id live in (default: the running application's).
    void SetPreferences(std::shared_ptr<platform::engine::Preferences> preferences);

    // Describes this class alone. A subclass with added maps must return its own type here, or a
    // read through this type leaves those maps empty.
    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<GameStaticModel>(); }

    std::string LocalUserId() override;
    void SetLocalUserId(const std::string& id) override;

    Ids Crcs() const override;
    Ids InGames() const override { return inGames.Ids(); }
    Ids Resources() const override { return resources.Ids(); }
    Ids Characters() const override { return characters.Ids(); }
    Ids Levelings() const override { return leveling.Ids(); }
    Ids Items() const override { return items.Ids(); }
    Ids Buildings() const override { return buildings.Ids(); }
    Ids Inventories() const override { return inventories.Ids(); }
    Ids Configurations() const override { return config.Ids(); }
    // Asks without reporting. Use it before GetConfiguration when the data may not be loaded yet,
    // since a failed GetConfiguration sends a critical event.
    bool HasConfiguration() const override { return config.Contains(kConfigId); }
    Ids GachaSpins() const override { return spins.Ids(); }
    Ids Bundles() const override { return bundles.Ids(); }
    Ids Arenas() const override { return arenas.Ids(); }
    Ids QuestGroups() const override { return questGroups.Ids(); }
    Ids Quests() const override { return quests.Ids(); }
    Ids Chests() const override { return chests.Ids(); }

    // Not const, like the other single-record getters, because a miss is reported, and that path
    // is not const.
    std::string GetCrc(const std::string& id) override;
    Ptr<InGameStaticModel> GetInGame(const std::string& id) override { return Lookup(inGames, id, "InGame"); }
    Ptr<ResourceStaticModel> GetResource(const std::string& id) override { return Lookup(resources, id, "Resource"); }
    Ptr<CharacterStaticModel> GetCharacter(const std::string& id) override { return Lookup(characters, id, "Character"); }
    // Hands out the whole map by reference, so looking up a level in it reports no miss. The
    // reference follows later changes, including Clear, and must not outlive the model.
    const RecordMap<LevelingStaticModel>& GetLeveling() const override { return leveling; }
    Ptr<ItemStaticModel> GetItem(const std::string& id) override { return Lookup(items, id, "Item"); }
    Ptr<BuildingStaticModel> GetBuilding(const std::string& id) override { return Lookup(buildings, id, "Building"); }
    Ptr<InventoryStaticModel> GetInventory(const std::string& id) override { return Lookup(inventories, id, "Inventory"); }
    Ptr<ConfigurationStaticModel> GetConfiguration() override { return Lookup(config, kConfigId, "Configuration"); }
    // The last argument goes into the report and need not match the method's name: an unknown id
    // "x" here yields "Missing static of type Spin with id x". Changing the word changes what log
    // and analytics searches find.
    Ptr<GachaSpinStaticModel> GetGachaSpin(const std::string& id) override { return Lookup(spins, id, "Spin"); }
    Ptr<BundleModel> GetBundleModel(const std::string& id) override { return Lookup(bundles, id, "Bundle"); }
    Ptr<ArenaStaticModel> GetArena(const std::string& id) override { return Lookup(arenas, id, "Arena"); }
    Ptr<QuestGroupStaticModel> GetQuestGroup(const std::string& id) override { return Lookup(questGroups, id, "QuestGroup"); }
    Ptr<QuestStaticModel> GetQuest(const std::string& id) override { return Lookup(quests, id, "Quest"); }
    Ptr<ChestStaticModel> GetChest(const std::string& id) override { return Lookup(chests, id, "Chest"); }

    std::vector<Ptr<ResourceStaticModel>> GetResourcesArray() const override { return resources.Records(); }
    // Has no value when no resource is marked premium; unlike a failed lookup, this is not
    // reported.
    std::optional<std::string> GetPremiumResourceId() const override;

    // Overwrites the CRC of a known id, so each id has one entry.
    void SetCrc(const std::string& id, const std::string& crc) override { crcList.insert_or_assign(id, crc); }
    // Bundles and configurations have no setter; they come in through the JSON read or the public
    // maps.
    void SetInGame(const std::string& id, Ptr<InGameStaticModel> r) override { inGames.Set(id, std::move(r)); }
    void SetResource(const std::string& id, Ptr<ResourceStaticModel> r) override { resources.Set(id, std::move(r)); }
    void SetCharacter(const std::string& id, Ptr<CharacterStaticModel> r) override { characters.Set(id, std::move(r)); }
    void SetLeveling(const std::string& id, Ptr<LevelingStaticModel> r) override { leveling.Set(id, std::move(r)); }
    void SetItem(const std::string& id, Ptr<ItemStaticModel> r) override { items.Set(id, std::move(r)); }
    void SetBuilding(const std::string& id, Ptr<BuildingStaticModel> r) override { buildings.Set(id, std::move(r)); }
    void SetInventory(const std::string& id, Ptr<InventoryStaticModel> r) override { inventories.Set(id, std::move(r)); }
    void SetGachaSpin(const std::string& id, Ptr<GachaSpinStaticModel> r) override { spins.Set(id, std::move(r)); }
    void SetArena(const std::string& id, Ptr<ArenaStaticModel> r) override { arenas.Set(id, std::move(r)); }
    void SetQuestGroup(const std::string& id, Ptr<QuestGroupStaticModel> r) override { questGroups.Set(id, std::move(r)); }
    void SetQuest(const std::string& id, Ptr<QuestStaticModel> r) override { quests.Set(id, std::move(r)); }
    void SetChest(const std::string& id, Ptr<ChestStaticModel> r) override { chests.Set(id, std::move(r)); }

    // One JSON text per map, for the map as it is now, including records put in by setters after
    // loading.
    std::string GetSerializedInGameData() override { return Serialize(inGames); }
    std::string GetSerializedResourceData() override { return Serialize(resources); }
    std::string GetSerializedCharacterData() override { return Serialize(characters); }
    std::string GetSerializedLevelingData() override { return Serialize(leveling); }
    std::string GetSerializedItemData() override { return Serialize(items); }
    std::string GetSerializedBuildingData() override { return Serialize(buildings); }
    std::string GetSerializedInventoryData() override { return Serialize(inventories); }
    std::string GetSerializedConfigurationData() override { return Serialize(config); }
    std::string GetSerializedGachaSpinData() override { return Serialize(spins); }
    std::string GetSerializedArenaData() override { return Serialize(arenas); }
    std::string GetSerializedQuestGroupData() override { return Serialize(questGroups); }
    std::string GetSerializedQuestData() override { return Serialize(quests); }
    std::string GetSerializedChestData() override { return Serialize(chests); }

    void Clear() override;

    // False covers several cases: no cache, another name or CRC, a hash that does not fit, or text
    // that cannot be read. The caller's answer is the same for each, namely to obtain the text and
    // call SetAndSave.
    bool UseBundleInCache(JsonTarget target, const std::string& bundleName, const std::string& crc) override;
    // False means the text could not be read, and the earlier cache is then left as it was.
    bool SetAndSave(JsonTarget target, const std::string& bundleName, const std::string& crc,
                    const std::string& text) override;

    // The maps, in declaration order; each is also the bundle's JSON key.
    platform::json::OrderedMap<std::string, std::string> crcList;
    // Public, so maps can be read directly, but such access skips Lookup and its report of missing
    // ids.
    RecordMap<InGameStaticModel> inGames;
    RecordMap<ResourceStaticModel> resources;
    RecordMap<CharacterStaticModel> characters;
    RecordMap<LevelingStaticModel> leveling;
    RecordMap<ItemStaticModel> items;
    RecordMap<BuildingStaticModel> buildings;
    RecordMap<InventoryStaticModel> inventories;
    RecordMap<ConfigurationStaticModel> config;
    RecordMap<GachaSpinStaticModel> spins;
    RecordMap<BundleModel> bundles;
    RecordMap<ArenaStaticModel> arenas;
    RecordMap<QuestGroupStaticModel> questGroups;
    RecordMap<QuestStaticModel> quests;
    RecordMap<ChestStaticModel> chests;

    static void JsonFields(platform::json::FieldList<GameStaticModel>& f);

protected:
    // Searches the entries itself so that an absent id and a stored null can be told apart. With
    // "a" stored as null and "b" absent, both calls return null, but only "b" is reported. Callers
    // have to handle null in either case.
    template <class R>
    std::shared_ptr<R> Lookup(const RecordMap<R>& map, const std::string& id, const char* typeWord)
    {
        if (auto it = map.Entries().find(id); it != map.Entries().end()) return it->second;
        SendMissingDefinitionError(typeWord, id);
        return nullptr;
    }
    // A template over the whole map type, so a subclass can pass its added maps to it as well.
    template <class M>
    std::string Serialize(const M& map)
    {
        return Json().SerializeObject(map);
    }
    // Clears the maps a subclass adds; called by Clear.
    virtual void ClearAddedMaps() {}

    kernel::IJsonSystem& Json();
    // Protected so that a subclass's own lookups can report misses in the same form.
    void SendMissingDefinitionError(const std::string& typeWord, const std::string& id);

private:
    // The common last step of both loading paths. It fails on an empty target and on a read that
    // throws a standard exception, logging either one.
    bool Set(JsonTarget target, const std::string& text);
    // Uses the signer when there is one and the platform's function otherwise. Both have to write
    // the digest in the same form, because results are compared as text with the requested CRC,
    // and a cache saved through one may be checked through the other.
    std::string Md5(const std::string& text);
    // May be null, so each use has to test it. The pointer is not owning and is meant for
    // immediate use, since the preferences behind it can be exchanged or end with the application.
    platform::engine::Preferences* Prefs();

    std::shared_ptr<kernel::IJsonSystem> _jsonSystem;
    std::shared_ptr<CoreServerSettings> settings;
    std::shared_ptr<ISecuritySigner> _security;
    // When null, missing definitions are only logged.
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    // Set only by an explicit choice or by injection; while null, Prefs() turns to the running
    // application.
    std::shared_ptr<platform::engine::Preferences> _preferences;
};

} // namespace server::gamedata
