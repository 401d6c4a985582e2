#pragma once

namespace meta::statistics {

// Registers the statistics records with the JSON registry (idempotent).
void RegisterStatisticsJsonTypes();

} // namespace meta::statistics
