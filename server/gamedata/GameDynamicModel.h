/*
 * Holds what the server has delivered about the player as id-keyed record maps plus an inbox and
 * two friend models, and serves them through the dynamic-model interface. Data arrives as JSON
 * read onto the model by its JsonType, as single records through the setters, or as whole maps
 * through the Assign methods, which all go through Merge except the one for sales. Lookups, counts
 * and removals forward to the map concerned, and the serialisers hand that map to the JSON
 * service. A merge updates known records in place, so pointers given out earlier stay current; a
 * setter call replaces the entry instead.
 */
#pragma once

#include "kernel/json/IJsonSystem.h"
#include "platform/di/IInjectable.h"
#include "server/gamedata/IGameDynamicModel.h"

#include <memory>
#include <string>

namespace server::gamedata {

// The framework's dynamic game-data model. A reply sets each delivered id to a new record and never
// removes any; "inbox", "friends" and "suggested_friends" are made on first delivery, then filled in
// place. A game's subclass swaps record classes (maps' UseRecordType) or adds maps, and overrides JsonType.
class GameDynamicModel : public IGameDynamicModel, public platform::di::IInjectable {
public:
    // Starting value of main_player_id. By the interface's contract Characters() leaves this id
    // out, so code that walks that list has to fetch the main character separately.
    static constexpr const char* kMainPlayerId = "MAIN_PLAYER";

    GameDynamicModel();
    ~GameDynamicModel() override;

    static platform::di::NeedList Needs();
    // Forwards to the static list so that the needs can be read both with and without an instance;
    // a subclass that needs more services must override this as well as add its own static list.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container; a model without a JSON service makes its own.
    void SetJsonSystem(std::shared_ptr<kernel::IJsonSystem> json) { _jsonSystem = std::move(json); }

    // Names this class's own type, not the runtime one. A subclass that adds maps and keeps this
    // version would be read as a plain GameDynamicModel, and its added maps would stay unfilled.
    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<GameDynamicModel>(); }

    // Returned by value, so the list belongs to the caller: a loop over Items() may call
    // RemoveItem for each id without disturbing the list it is walking.
    Ids Players() const override { return _players.Ids(); }
    // The one id list that is not a plain forward to its map, because the main character has to be
    // left out of it.
    Ids Characters() const override;
    Ids Items() const override { return _items.Ids(); }
    Ids Buildings() const override { return _buildings.Ids(); }
    Ids Inventories() const override { return _inventories.Ids(); }
    Ids Progress() const override { return _progress.Ids(); }
    Ids Quests() const override { return _quests.Ids(); }
    Ids QuestsGroups() const override { return _questGroups.Ids(); }
    Ids Statistics() const override { return _statistics.Ids(); }
    Ids IncrementalSales() const override { return _incrementalSales.Ids(); }
    Ids PlayerChests() const override { return _playerChests.Ids(); }
    Ids FreeChests() const override { return _freeChests.Ids(); }
    // The const on these lookups covers the map, not the record: the pointer returned is to a
    // mutable record, so a caller can change its fields through a const model.
    Ptr<PlayerDynamicModel> GetPlayer(const std::string& id) const override { return _players.Get(id); }
    Ptr<CharacterDynamicModel> GetCharacter(const std::string& id) const override { return _characters.Get(id); }
    Ptr<ItemDynamicModel> GetItem(const std::string& id) const override { return _items.Get(id); }
    Ptr<BuildingDynamicModel> GetBuilding(const std::string& id) const override { return _buildings.Get(id); }
    Ptr<InventoryDynamicModel> GetInventory(const std::string& id) const override { return _inventories.Get(id); }
    Ptr<QuestDynamicModel> GetQuest(const std::string& id) const override { return _quests.Get(id); }
    Ptr<QuestGroupDynamicModel> GetQuestGroup(const std::string& id) const override { return _questGroups.Get(id); }
    Ptr<StatisticsDynamicModel> GetStatistic(const std::string& id) const override { return _statistics.Get(id); }
    Ptr<IncrementalSaleDynamicModel> GetIncrementalSale(const std::string& id) const override { return _incrementalSales.Get(id); }
    Ptr<ChestDynamicModel> GetPlayerChest(const std::string& id) const override { return _playerChests.Get(id); }
    Ptr<ChestDynamicModel> GetFreeChest(const std::string& id) const override { return _freeChests.Get(id); }
    // The setters take the pointer by value and move it on, so a caller that moves its own pointer
    // in pays for no extra reference count. An id already in the map gets the new record as its
    // entry; nothing is merged, unlike in the Assign methods.
    void SetPlayer(const std::string& id, Ptr<PlayerDynamicModel> record) override { _players.Set(id, std::move(record)); }
    void SetCharacter(const std::string& id, Ptr<CharacterDynamicModel> record) override { _characters.Set(id, std::move(record)); }
    void SetItem(const std::string& id, Ptr<ItemDynamicModel> record) override { _items.Set(id, std::move(record)); }
    void SetBuilding(const std::string& id, Ptr<BuildingDynamicModel> record) override { _buildings.Set(id, std::move(record)); }
    void SetInventory(const std::string& id, Ptr<InventoryDynamicModel> record) override { _inventories.Set(id, std::move(record)); }
    void SetProgress(const std::string& id, Ptr<ProgressDynamicModel> record) override { _progress.Set(id, std::move(record)); }
    void SetQuest(const std::string& id, Ptr<QuestDynamicModel> record) override { _quests.Set(id, std::move(record)); }
    void SetQuestsGroup(const std::string& id, Ptr<QuestGroupDynamicModel> record) override { _questGroups.Set(id, std::move(record)); }
    void SetStatistic(const std::string& id, Ptr<StatisticsDynamicModel> record) override { _statistics.Set(id, std::move(record)); }
    void SetIncrementalSale(const std::string& id, Ptr<IncrementalSaleDynamicModel> record) override { _incrementalSales.Set(id, std::move(record)); }
    void SetPlayerChest(const std::string& id, Ptr<ChestDynamicModel> record) override { _playerChests.Set(id, std::move(record)); }
    void SetFreeChest(const std::string& id, Ptr<ChestDynamicModel> record) override { _freeChests.Set(id, std::move(record)); }
    // Removal drops only the map's share of the record. Code that still holds a pointer from an
    // earlier lookup keeps a live record which the model no longer knows.
    void RemovePlayer(const std::string& id) override { _players.Remove(id); }
    void RemoveCharacter(const std::string& id) override { _characters.Remove(id); }
    void RemoveItem(const std::string& id) override { _items.Remove(id); }
    void RemoveBuilding(const std::string& id) override { _buildings.Remove(id); }
    void RemoveInventory(const std::string& id) override { _inventories.Remove(id); }
    void RemoveProgress(const std::string& id) override { _progress.Remove(id); }
    void RemoveQuest(const std::string& id) override { _quests.Remove(id); }
    void RemoveQuestsGroup(const std::string& id) override { _questGroups.Remove(id); }
    void RemoveStatistic(const std::string& id) override { _statistics.Remove(id); }
    void RemoveIncrementalSale(const std::string& id) override { _incrementalSales.Remove(id); }
    void RemovePlayerChest(const std::string& id) override { _playerChests.Remove(id); }
    void RemoveFreeChest(const std::string& id) override { _freeChests.Remove(id); }
    int GetPlayerCount() const override { return static_cast<int>(_players.Count()); }
    // Counts the whole map, so it can exceed the size of Characters(): with the entries
    // "MAIN_PLAYER" and "a" this gives 2 while the list holds one id.
    int GetCharacterCount() const override { return static_cast<int>(_characters.Count()); }
    int GetItemCount() const override { return static_cast<int>(_items.Count()); }
    int GetBuildingCount() const override { return static_cast<int>(_buildings.Count()); }
    int GetInventoryCount() const override { return static_cast<int>(_inventories.Count()); }
    int GetProgressCount() const override { return static_cast<int>(_progress.Count()); }
    int GetQuestsCount() const override { return static_cast<int>(_quests.Count()); }
    int GetQuestsGroupsCount() const override { return static_cast<int>(_questGroups.Count()); }
    int GetStatisticsCount() const override { return static_cast<int>(_statistics.Count()); }
    int GetIncrementalSalesCount() const override { return static_cast<int>(_incrementalSales.Count()); }
    int GetPlayerChestsCount() const override { return static_cast<int>(_playerChests.Count()); }
    int GetFreeChestsCount() const override { return static_cast<int>(_freeChests.Count()); }
    // The serialisers are not const because Json() may have to create the JSON service on first
    // use. Each writes its map whole, so the character text includes the main character.
    std::string GetSerializedPlayerData() override { return Json().SerializeObject(_players); }
    std::string GetSerializedCharacterData() override { return Json().SerializeObject(_characters); }
    std::string GetSerializedItemsData() override { return Json().SerializeObject(_items); }
    std::string GetSerializedBuildingsData() override { return Json().SerializeObject(_buildings); }
    std::string GetSerializedInventoryData() override { return Json().SerializeObject(_inventories); }
    std::string GetSerializedProgressData() override { return Json().SerializeObject(_progress); }
    std::string GetSerializedQuestsData() override { return Json().SerializeObject(_quests); }
    std::string GetSerializedQuestsGroupsData() override { return Json().SerializeObject(_questGroups); }
    std::string GetSerializedStatisticsData() override { return Json().SerializeObject(_statistics); }
    std::string GetSerializedIncrementalSalesData() override { return Json().SerializeObject(_incrementalSales); }
    std::string GetSerializedPlayerChestData() override { return Json().SerializeObject(_playerChests); }
    std::string GetSerializedFreeChestData() override { return Json().SerializeObject(_freeChests); }
    Ptr<InventoryDynamicModel> GetInventoryByTemplateId(const std::string& templateId) const override;
    // Progress entries are keyed by their template id, so one map lookup is enough. SetProgress
    // and RemoveProgress use the same key and therefore expect a template id too.
    Ptr<ProgressDynamicModel> GetProgressByTemplateId(const std::string& templateId) const override { return _progress.Get(templateId); }
    int32_t GetProgressLevel(const std::string& templateId) const override;
    // Shares ownership with the model and may be null, since the inbox is made only when one is
    // first delivered; callers must test it.
    Ptr<InBoxModel> GetInbox() const override { return inbox; }
    // Looks up whatever main_player_id holds at the time of the call, so changing that member
    // redirects this lookup at once. The result is none when no character is stored under that id.
    Ptr<CharacterDynamicModel> GetMainCharacter() const override { return _characters.Get(main_player_id); }
    // The vector is the caller's own: sorting it or dropping elements from it leaves the map as it
    // was.
    std::vector<Ptr<BuildingDynamicModel>> GetBuildingsArray() const override { return _buildings.Records(); }
    void Save() override {}
    void Clear() override;

    // The main character as the map's record class (none when it is not one).
    Ptr<CharacterDynamicModel> main_player() const;

    // Assigning a whole map merges it: a given record of an existing id is written without its none
    // values and read onto the existing record, which keeps its identity; new ids are added; ids the
    // given map lacks stay.
    void AssignPlayers(const RecordMap<PlayerDynamicModel>::Map& given) { Merge(_players, given); }
    // The const and mutable accessors return the live map, not a copy, so the reference is valid
    // only as long as the model. Changes made through the mutable one skip Merge; a subclass can
    // use it to reach UseRecordType.
    const RecordMap<PlayerDynamicModel>& playersMap() const { return _players; }
    RecordMap<PlayerDynamicModel>& playersMap() { return _players; }
    void AssignCharacters(const RecordMap<CharacterDynamicModel>::Map& given) { Merge(_characters, given); }
    const RecordMap<CharacterDynamicModel>& charactersMap() const { return _characters; }
    RecordMap<CharacterDynamicModel>& charactersMap() { return _characters; }
    void AssignItems(const RecordMap<ItemDynamicModel>::Map& given) { Merge(_items, given); }
    const RecordMap<ItemDynamicModel>& itemsMap() const { return _items; }
    RecordMap<ItemDynamicModel>& itemsMap() { return _items; }
    void AssignBuildings(const RecordMap<BuildingDynamicModel>::Map& given) { Merge(_buildings, given); }
    const RecordMap<BuildingDynamicModel>& buildingsMap() const { return _buildings; }
    RecordMap<BuildingDynamicModel>& buildingsMap() { return _buildings; }
    void AssignInventories(const RecordMap<InventoryDynamicModel>::Map& given) { Merge(_inventories, given); }
    const RecordMap<InventoryDynamicModel>& inventoriesMap() const { return _inventories; }
    RecordMap<InventoryDynamicModel>& inventoriesMap() { return _inventories; }
    void AssignProgress(const RecordMap<ProgressDynamicModel>::Map& given) { Merge(_progress, given); }
    const RecordMap<ProgressDynamicModel>& progressMap() const { return _progress; }
    RecordMap<ProgressDynamicModel>& progressMap() { return _progress; }
    void AssignQuests(const RecordMap<QuestDynamicModel>::Map& given) { Merge(_quests, given); }
    const RecordMap<QuestDynamicModel>& questsMap() const { return _quests; }
    RecordMap<QuestDynamicModel>& questsMap() { return _quests; }
    void AssignQuestGroups(const RecordMap<QuestGroupDynamicModel>::Map& given) { Merge(_questGroups, given); }
    const RecordMap<QuestGroupDynamicModel>& questGroupsMap() const { return _questGroups; }
    RecordMap<QuestGroupDynamicModel>& questGroupsMap() { return _questGroups; }
    void AssignStatistics(const RecordMap<StatisticsDynamicModel>::Map& given) { Merge(_statistics, given); }
    const RecordMap<StatisticsDynamicModel>& statisticsMap() const { return _statistics; }
    RecordMap<StatisticsDynamicModel>& statisticsMap() { return _statistics; }
    // Assigning the sale map replaces it.
    void AssignIncrementalSales(const RecordMap<IncrementalSaleDynamicModel>::Map& given) { _incrementalSales.MutableEntries() = given; }
    // After AssignIncrementalSales this shows exactly the given entries: with a and b stored and b
    // and c given, a is gone and b is the given record, where Merge would have left a, b and c. A
    // sale pointer fetched before such a call no longer follows the map.
    const RecordMap<IncrementalSaleDynamicModel>& incrementalSalesMap() const { return _incrementalSales; }
    RecordMap<IncrementalSaleDynamicModel>& incrementalSalesMap() { return _incrementalSales; }
    void AssignPlayerChests(const RecordMap<ChestDynamicModel>::Map& given) { Merge(_playerChests, given); }
    // Player chests and free chests share one record class but live in two maps, so the same id
    // may appear in both, and each lookup sees only its own map.
    const RecordMap<ChestDynamicModel>& playerChestsMap() const { return _playerChests; }
    RecordMap<ChestDynamicModel>& playerChestsMap() { return _playerChests; }
    void AssignFreeChests(const RecordMap<ChestDynamicModel>::Map& given) { Merge(_freeChests, given); }
    const RecordMap<ChestDynamicModel>& freeChestsMap() const { return _freeChests; }
    RecordMap<ChestDynamicModel>& freeChestsMap() { return _freeChests; }

    // Public and mutable: GetMainCharacter depends on it, so it has to match the key under which
    // the main character is stored.
    std::string main_player_id = kMainPlayerId;
    // These three are filled in place once they exist, which keeps pointers held by other code
    // current. Putting a new object here instead would leave those holders with the old one.
    std::shared_ptr<InBoxModel> inbox;
    std::shared_ptr<FriendModel> friends;
    std::shared_ptr<SuggestedFriendsModel> suggested_friends;

    static void JsonFields(platform::json::FieldList<GameDynamicModel>& f);

protected:
    // Walks the given entries and leaves all others alone. Say the map holds a, and {a, b} is
    // given: for a both object pointers are found, so the given values are read onto the stored
    // object and its pointer stays the same; for b nothing is stored, so target is null and Set
    // adds the given record. The result holds a and b.
    template <class R>
    void Merge(RecordMap<R>& map, const typename RecordMap<R>::Map& given)
    {
        for (const auto& [id, record] : given) {
            // The local shared pointer keeps the stored record alive while the raw target pointer
            // below is in use.
            auto existing = map.Get(id);
            // RecordObject turns the record pointer into the untyped address that goes with
            // map.RecordType(). Both sides must come from the same map's RecordObject, because
            // PopulateValue gets one type for two void pointers and cannot tell if they differ.
            void* target = map.RecordObject(existing.get());
            const void* source = map.RecordObject(record.get());
            // In-place reading needs an object on both sides. If either is missing, the entry goes
            // through Set as it is, so a given null for a known id replaces the stored record
            // rather than being skipped.
            if (target != nullptr && source != nullptr)
                Json().PopulateValue(map.RecordType(), target, source);
            else
                map.Set(id, record);
        }
    }
    // Clears the maps a subclass adds; called by Clear.
    virtual void ClearAddedMaps() {}
    // Subclasses should reach the JSON service through this and not expect a set pointer, since a
    // model used without a container may never have been given one.
    kernel::IJsonSystem& Json();

    // Protected so that a subclass can switch a map's record class or merge into it directly. Such
    // a switch belongs before any records are stored, because Merge reads stored records by the
    // map's current RecordType.
    RecordMap<PlayerDynamicModel> _players;
    RecordMap<CharacterDynamicModel> _characters;
    RecordMap<ItemDynamicModel> _items;
    RecordMap<BuildingDynamicModel> _buildings;
    RecordMap<InventoryDynamicModel> _inventories;
    RecordMap<ProgressDynamicModel> _progress;
    RecordMap<QuestDynamicModel> _quests;
    RecordMap<QuestGroupDynamicModel> _questGroups;
    RecordMap<StatisticsDynamicModel> _statistics;
    RecordMap<IncrementalSaleDynamicModel> _incrementalSales;
    RecordMap<ChestDynamicModel> _playerChests;
    RecordMap<ChestDynamicModel> _freeChests;

private:
    // Null until SetJsonSystem or a container supplies a service, or Json() makes one. It is
    // private so that subclasses go through Json() and do not meet the null.
    std::shared_ptr<kernel::IJsonSystem> _jsonSystem;
};

} // namespace server::gamedata
