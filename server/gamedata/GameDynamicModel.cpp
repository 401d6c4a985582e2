/*
 * Implements the player's changing state as a set of record maps, with lookups, a JSON field list
 * and clearing over them. The JSON system comes from the container when it has one and is
 * otherwise created on first use.
 */
#include "server/gamedata/GameDynamicModel.h"

#include "kernel/json/JsonSystem.h"
#include "platform/di/Container.h"

namespace server::gamedata {

GameDynamicModel::GameDynamicModel() { _characters.Set(kMainPlayerId, std::make_shared<CharacterDynamicModel>()); }
GameDynamicModel::~GameDynamicModel() = default;

void GameDynamicModel::JsonFields(platform::json::FieldList<GameDynamicModel>& f)
{
    using G = GameDynamicModel;
    f.Field("main_player_id", &G::main_player_id);
    f.Field("players", &G::_players);
    f.Field("characters", &G::_characters);
    f.Field("items", &G::_items);
    f.Field("buildings", &G::_buildings);
    f.Field("inventories", &G::_inventories);
    f.Field("progress", &G::_progress);
    f.Field("quests", &G::_quests);
    f.Field("questGroups", &G::_questGroups);
    f.Field("statistics", &G::_statistics);
    f.Field("incrementalSales", &G::_incrementalSales);
    f.Field("playerChests", &G::_playerChests);
    f.Field("freeChests", &G::_freeChests);
    f.Field("inbox", &G::inbox);
    f.Field("friends", &G::friends);
    f.Field("suggested_friends", &G::suggested_friends);
}

platform::di::NeedList GameDynamicModel::Needs() { return {platform::di::Need::Optional<kernel::IJsonSystem>()}; }

void GameDynamicModel::Inject(platform::di::Container& container)
{
    // The dependency is optional: when the container has none, a system already held is kept.
    if (auto json = container.TryResolve<kernel::IJsonSystem>()) _jsonSystem = json;
}

kernel::IJsonSystem& GameDynamicModel::Json()
{
    // Created once and then reused; a later Inject may replace it, so callers should not hold on
    // to the returned reference.
    if (!_jsonSystem) _jsonSystem = std::make_shared<kernel::JsonSystem>(nullptr);
    return *_jsonSystem;
}

IGameDynamicModel::Ids GameDynamicModel::Characters() const
{
    Ids ids;
    ids.reserve(_characters.Count());
    // The record under kMainPlayerId, which the constructor adds, is left out of the list.
    for (const auto& [id, record] : _characters)
        if (id != kMainPlayerId) ids.push_back(id);
    return ids;
}

IGameDynamicModel::Ptr<InventoryDynamicModel> GameDynamicModel::GetInventoryByTemplateId(const std::string& templateId) const
{
    // A linear scan, since the map is not keyed by template id; with several matches the first in
    // iteration order wins, and null records are skipped.
    for (const auto& [id, record] : _inventories)
        if (record && record->templateId == templateId) return record;
    return nullptr;
}

int32_t GameDynamicModel::GetProgressLevel(const std::string& templateId) const
{
    auto record = _progress.Get(templateId);
    // -1 marks missing progress, which keeps it distinct from a record at level 0.
    return record ? record->currentLevel : -1;
}

IGameDynamicModel::Ptr<CharacterDynamicModel> GameDynamicModel::main_player() const
{
    auto record = _characters.Get(main_player_id);
    // A character stored under the id that fails the map's record type check is reported as none.
    return _characters.IsOfRecordType(record.get()) ? record : nullptr;
}

void GameDynamicModel::Clear()
{
    // The constructor's default character is cleared with the rest and not added again here.
    // main_player_id, inbox and the two friends members are not among the maps listed.
    _players.Clear();
    _characters.Clear();
    _items.Clear();
    _buildings.Clear();
    _inventories.Clear();
    _progress.Clear();
    _quests.Clear();
    _questGroups.Clear();
    _statistics.Clear();
    _incrementalSales.Clear();
    _playerChests.Clear();
    _freeChests.Clear();
    ClearAddedMaps();
}

} // namespace server::gamedata
