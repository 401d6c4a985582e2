/*
 * Holds a character's stats as type and pointer pairs and routes modifiers to them by type. The
 * list methods handle their items one by one in order, and iteration gives the pairs read-only.
 */
#pragma once

#include "coresystems/stats/IStat.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace coresystems {

// Stats by type in insertion order. A type is its enumeration member, so a look-up compares addresses.
class StatsCollection {
public:
    using Entry = std::pair<const StatType*, IStatPtr>;

    StatsCollection() = default;
    explicit StatsCollection(const std::vector<IStatPtr>& stats) { AddStats(stats); }

    // Null stats are skipped, and of two stats with the same type the later one stays.
    void AddStats(const std::vector<IStatPtr>& stats)
    {
        for (const auto& s : stats) AddStat(s);
    }
    void AddStat(const IStatPtr& stat);
    // The stat, else the shared null stat.
    const IStatPtr& GetStat(const StatType& type) const;
    bool HasStat(const StatType& type) const;
    void AddModifier(const StatModifierPtr& modifier);
    void AddModifierList(const std::vector<StatModifierPtr>& list)
    {
        for (const auto& m : list) AddModifier(m);
    }
    void RemoveModifier(const StatModifierPtr& modifier);
    void RemoveModifierList(const std::vector<StatModifierPtr>& list)
    {
        for (const auto& m : list) RemoveModifier(m);
    }
    void ClearModifiersOfStat(const StatType& type);
    void Clear() { _stats.clear(); }

    // Adding a stat of a new type or calling Clear during iteration invalidates the iterators.
    std::vector<Entry>::const_iterator begin() const { return _stats.begin(); }
    std::vector<Entry>::const_iterator end() const { return _stats.end(); }
    std::size_t Count() const { return _stats.size(); }

private:
    // Null when the type is absent, where GetStat gives the null stat.
    IStat* Find(const StatType* type) const;
    // GetStat returns references into this vector, so copy the pointer to keep it across changes.
    std::vector<Entry> _stats;
};

} // namespace coresystems
