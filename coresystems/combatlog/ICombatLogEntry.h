/*
 * Defines how the rest of the game reads a combat-log entry, and where the delivered records are
 * found. The container hands out records by id, an entry is associated with one of them, and
 * readers then use the entry without touching the record's layout.
 */
#pragma once

#include "coresystems/combatlog/CombatLogEntryDynamicModel.h"
#include "kernel/mvc/IModel.h"

#include <memory>
#include <string>
#include <vector>

namespace coresystems {

// One combat-log entry. Operations in slot order.
class ICombatLogEntry : public kernel::IModel {
public:
    virtual std::shared_ptr<CombatLogEntryDynamicModel> Data() const = 0;
    // Can be called again on an entry in use, which is how a refresh updates it.
    virtual void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> record) = 0;
    virtual int32_t Time() const = 0;
    virtual std::string OpponentId() const = 0;
    virtual std::string OpponentNick() const = 0;
    virtual int32_t OpponentElo() const = 0;
    virtual int32_t OpponentLevel() const = 0;
    virtual std::string OpponentClanId() const = 0;
    virtual std::string OpponentClanName() const = 0;
    // Gives the names that GetOpponentClanVisual() accepts; asking for a name outside this list
    // logs a warning in CombatLogEntry.
    virtual std::vector<std::string> OpponentClanVisualElements() const = 0;
    virtual std::string Context() const = 0;
    virtual bool IsVictory() const = 0;
    virtual bool IsDefeat() const = 0;
    virtual int32_t EloDelta() const = 0;
    virtual std::vector<std::string> ResourceIds() const = 0;
    virtual std::vector<std::string> ItemIds() const = 0;
    virtual bool IsDefense() const = 0;
    virtual bool IsAttack() const = 0;
    virtual bool IsRevenge() const = 0;
    virtual bool IsRevengeAvailable() const = 0;
    virtual std::string GetOpponentClanVisual(const std::string& element) const = 0;
    // Takes an id from ResourceIds(); CombatLogEntry answers zero for an unknown one.
    virtual int32_t GetResourceDelta(const std::string& resourceId) const = 0;
    virtual int32_t GetItemDelta(const std::string& itemId) const = 0;
};

// Where a dynamic model keeps the combat-log entries it was delivered ("combatLog").
class ICombatLogContainer {
public:
    virtual ~ICombatLogContainer() = default;
    virtual std::vector<std::string> CombatLogEntries() const = 0;
    // The result can be null even for a listed id, so callers check it, as the combat-log system
    // does.
    virtual std::shared_ptr<CombatLogEntryDynamicModel> GetCombatLogEntry(const std::string& id) const = 0;
};

} // namespace coresystems
