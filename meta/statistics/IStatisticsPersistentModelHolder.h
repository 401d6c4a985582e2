#pragma once

#include "meta/statistics/StatisticsSaveModel.h"

namespace meta::statistics {

// What the game's save model offers the statistics: the record its `statistics` field holds. The save
// model derives from it so the statistics never need the whole save model's type.
class IStatisticsPersistentModelHolder {
public:
    virtual ~IStatisticsPersistentModelHolder() = default;
    virtual Primary::StatisticsSaveModel& StatisticsRecord() = 0;
};

} // namespace meta::statistics
