#pragma once

#include "meta/statistics/StatisticsSaveModel.h"

namespace meta::statistics::Secundary {

// Where the counters are kept between runs; the game puts them in its save model.
class IStatisticsPersistentDataService {
public:
    virtual ~IStatisticsPersistentDataService() = default;
    virtual Primary::StatisticsSaveModel LoadStatisticsPersistenceData() = 0;
    virtual void SaveStatisticsPersistentData(const Primary::StatisticsSaveModel& saveModel) = 0;
};

} // namespace meta::statistics::Secundary
