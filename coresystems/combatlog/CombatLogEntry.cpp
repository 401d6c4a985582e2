/*
 * Implements the entry's lookups into the three maps of its record: clan visuals, resource deltas
 * and item deltas. Each one checks for a missing record first, so an entry that has not been
 * associated yet answers with empty lists, empty text or zero.
 */
#include "coresystems/combatlog/CombatLogEntry.h"

#include "platform/engine/Log.h"

namespace coresystems {

namespace {
// Lists the keys in the map's own order; a null map, which stands for a missing record, gives an
// empty list.
template <class Map>
std::vector<std::string> KeysOf(const Map* map)
{
    std::vector<std::string> keys;
    if (!map) return keys;
    keys.reserve(map->size());
    for (const auto& [key, value] : *map) keys.push_back(key);
    return keys;
}
} // namespace

std::vector<std::string> CombatLogEntry::OpponentClanVisualElements() const
{
    return KeysOf(_data ? &_data->opponentClanVisuals : nullptr);
}

std::vector<std::string> CombatLogEntry::ResourceIds() const { return KeysOf(_data ? &_data->resourceDeltas : nullptr); }

std::vector<std::string> CombatLogEntry::ItemIds() const { return KeysOf(_data ? &_data->itemDeltas : nullptr); }

// Logs a warning for an unknown element and also when there is no record, where Id() is empty in
// the message.
std::string CombatLogEntry::GetOpponentClanVisual(const std::string& element) const
{
    if (_data)
        if (auto it = _data->opponentClanVisuals.find(element); it != _data->opponentClanVisuals.end()) return it->second;
    platform::engine::Log::Warning("No visual element " + element + " found in combat log entry " + Id() +
                                   " for the opponents clan.");
    return {};
}

// Zero can mean no record, no such resource or a recorded delta of zero; ResourceIds() tells a
// recorded zero from an absent one.
int32_t CombatLogEntry::GetResourceDelta(const std::string& resourceId) const
{
    if (!_data) return 0;
    auto it = _data->resourceDeltas.find(resourceId);
    return it == _data->resourceDeltas.end() ? 0 : it->second;
}

int32_t CombatLogEntry::GetItemDelta(const std::string& itemId) const
{
    if (!_data) return 0;
    auto it = _data->itemDeltas.find(itemId);
    return it == _data->itemDeltas.end() ? 0 : it->second;
}

} // namespace coresystems
