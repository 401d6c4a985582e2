#pragma once

#include "kernel/save/GamePersistentModelBase.h"
#include "meta/statistics/IStatisticsPersistentModelHolder.h"
#include "meta/statistics/StatisticsSaveModel.h"
#include "platform/json/FieldList.h"

#include <optional>
#include <string>

namespace game {

// All of the game's progress in one object. This build keeps the parts whose owners exist: the
// version and the statistics; every other part of a loaded save is kept as it was read.
class GamePersistentModel : public kernel::GamePersistentModelBase, public meta::statistics::IStatisticsPersistentModelHolder {
public:
    // Absent in a save written before versions existed.
    std::optional<std::string> gameVersion;
    meta::statistics::Primary::StatisticsSaveModel statistics;

    meta::statistics::Primary::StatisticsSaveModel& StatisticsRecord() override { return statistics; }

    static void JsonFields(platform::json::FieldList<GamePersistentModel>& f)
    {
        f.Base<kernel::GamePersistentModelBase>();
        f.Field("gameVersion", &GamePersistentModel::gameVersion);
        f.Field("statistics", &GamePersistentModel::statistics);
    }
};

} // namespace game
