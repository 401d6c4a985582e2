/*
 * Wraps one combat-log record behind the entry interface, and adds the registry that holds the
 * entries and the factory that makes them. The entry stores nothing but a shared pointer to its
 * record, so each getter reads the record's current values. An entry starts without a record: the
 * factory makes it, the combat-log system associates it, and only then is it registered under its
 * id.
 */
#pragma once

#include "coresystems/combatlog/ICombatLogEntry.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace coresystems {

// The entity over one delivered record; a missing record reads as empty.
class CombatLogEntry : public ICombatLogEntry {
public:
    std::string Id() const override { return _data ? _data->id : std::string(); }
    // Writes through to the shared record, so every holder of that record sees the new id. Without
    // a record the id is dropped, and a key already used in a registry is not changed here.
    void SetId(const std::string& id) override
    {
        if (_data) _data->id = id;
    }
    std::shared_ptr<CombatLogEntryDynamicModel> Data() const override { return _data; }
    // Replaces the whole record at once. References to the entry stay valid and read the new
    // values from then on.
    void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> record) override { _data = std::move(record); }

    int32_t Time() const override { return _data ? _data->time : 0; }
    std::string OpponentId() const override { return _data ? _data->opponentId : std::string(); }
    std::string OpponentNick() const override { return _data ? _data->opponentNick : std::string(); }
    int32_t OpponentElo() const override { return _data ? _data->opponentElo : 0; }
    int32_t OpponentLevel() const override { return _data ? _data->opponentLevel : 0; }
    std::string OpponentClanId() const override { return _data ? _data->opponentClanId : std::string(); }
    std::string OpponentClanName() const override { return _data ? _data->opponentClanName : std::string(); }
    std::vector<std::string> OpponentClanVisualElements() const override;
    std::string Context() const override { return _data ? _data->context : std::string(); }
    bool IsVictory() const override { return _data && _data->isVictory; }
    // Defined as the opposite of victory, so there is no third outcome: an entry without a record
    // counts as a defeat.
    bool IsDefeat() const override { return !IsVictory(); }
    int32_t EloDelta() const override { return _data ? _data->eloDelta : 0; }
    std::vector<std::string> ResourceIds() const override;
    std::vector<std::string> ItemIds() const override;
    bool IsDefense() const override { return _data && _data->isDefense; }
    // The opposite of IsDefense() in the same way, so an entry without a record counts as an
    // attack.
    bool IsAttack() const override { return !IsDefense(); }
    bool IsRevenge() const override { return _data && _data->isRevenge; }
    bool IsRevengeAvailable() const override { return _data && _data->isRevengeAvailable; }
    std::string GetOpponentClanVisual(const std::string& element) const override;
    int32_t GetResourceDelta(const std::string& resourceId) const override;
    int32_t GetItemDelta(const std::string& itemId) const override;

private:
    // Null until AssociateWith() is called; shared with whoever delivered the record.
    std::shared_ptr<CombatLogEntryDynamicModel> _data;
};

// The combat-log registry; entries refer to nothing, so every one resolves.
class CombatLogEntryWarehouse : public server::gamedata::DataWarehouse<ICombatLogEntry> {
public:
    CombatLogEntryWarehouse() : DataWarehouse("CombatLogEntryWarehouse") {}
};

// Makes an empty entry; the caller then associates it with its record.
class CombatLogEntryFactory : public platform::di::PlaceholderFactory<ICombatLogEntry> {
public:
    CombatLogEntryFactory()
    {
        // The container argument is unused because an entry has no dependencies to resolve.
        SetMethod([](platform::di::Container&) {
            return std::static_pointer_cast<ICombatLogEntry>(std::make_shared<CombatLogEntry>());
        });
    }
};

} // namespace coresystems
