#pragma once

#include <cstdint>

namespace meta::statistics {

// A count raised by every write to a statistics system: a set or an add (also of the same value), a
// load, a clear. Readers that keep a statistic between frames (the districts' fires, which the badges
// ask of every district each count) compare it instead of looking the name up again; it only ever
// grows, and starts above 0 so that 0 can stand for "never read".
std::uint64_t StatisticsRevision();
void MarkStatisticsChanged();

} // namespace meta::statistics
