/*
 * Registers the statistics save record with the default JSON registry, looking it up first so that
 * a second call adds nothing.
 */
#include "meta/statistics/RegisterStatisticsJsonTypes.h"

#include "meta/statistics/StatisticsSaveModel.h"
#include "platform/json/Registry.h"

namespace meta::statistics {

void RegisterStatisticsJsonTypes()
{
    auto& registry = platform::json::Registry::Default();
    if (registry.Find<Primary::StatisticsSaveModel>() == nullptr) {
        registry.Register<Primary::StatisticsSaveModel>("StatisticsSaveModel");
    }
}

} // namespace meta::statistics
