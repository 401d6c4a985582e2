/*
 * Offers the combat log to the rest of the game: refresh it first, then query the registered
 * entries with filters.
 */
#pragma once

#include "coresystems/combatlog/ICombatLogEntry.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <functional>
#include <string>

namespace coresystems {

// None means no filtering on the outcome, not battles without one.
enum class EVictoryFilter { None = 0, Victory = 1, Defeat = 2 };
enum class ETypeFilter { None = 0, Attack = 1, Defense = 2 };

class ICombatLogSystem {
public:
    virtual ~ICombatLogSystem() = default;
    // The callback gets true after a successful refresh and false otherwise; it may be left out.
    virtual void RefreshData(std::function<void(bool)> callback = {}) = 0;
    // Walked lazily, in registry order, each time it is enumerated.
    virtual server::gamedata::FilteredEntities<ICombatLogEntry> FindEntries(const std::string& context,
                                                                            EVictoryFilter victory,
                                                                            ETypeFilter type) const = 0;
};

} // namespace coresystems
