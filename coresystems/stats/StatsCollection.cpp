/*
 * Looks stats up by the address of their type and passes modifiers on to the stat found. The list
 * is scanned from the front, and AddStat keeps at most one entry per type.
 */
#include "coresystems/stats/StatsCollection.h"

#include "coresystems/stats/Stat.h"

namespace coresystems {

void StatsCollection::AddStat(const IStatPtr& stat)
{
    if (!stat) return;
    const StatType* type = &stat->Type();
    // A second stat of the same type takes over the first one's place, so order and count stay the
    // same.
    for (auto& entry : _stats)
        if (entry.first == type) {
            entry.second = stat;
            return;
        }
    _stats.emplace_back(type, stat);
}

IStat* StatsCollection::Find(const StatType* type) const
{
    for (const auto& entry : _stats)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

const IStatPtr& StatsCollection::GetStat(const StatType& type) const
{
    for (const auto& entry : _stats)
        if (entry.first == &type) return entry.second;
    return Stat::NullStat();
}

bool StatsCollection::HasStat(const StatType& type) const { return Find(&type) != nullptr; }

void StatsCollection::AddModifier(const StatModifierPtr& modifier)
{
    if (!modifier) return;
    // A modifier whose type has no stat here is dropped silently.
    if (IStat* stat = Find(modifier->type)) stat->AddModifier(modifier);
}

void StatsCollection::RemoveModifier(const StatModifierPtr& modifier)
{
    if (!modifier) return;
    if (IStat* stat = Find(modifier->type)) stat->DeleteModifier(modifier);
}

void StatsCollection::ClearModifiersOfStat(const StatType& type) { GetStat(type)->ClearModifiers(); }

} // namespace coresystems
