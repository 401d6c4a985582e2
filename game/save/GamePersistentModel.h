#pragma once

#include "game/buildings/BuildingPersistentModel.h"
#include "game/currencies/CurrenciesPersistentModel.h"
#include "game/dangers/DangersPersistentData.h"
#include "game/districts/DistrictModel.h"
#include "game/generators/GeneratorPersistentData.h"
#include "game/managers/ManagerServicePersistentModel.h"
#include "game/prestige/PrestigePersistentModel.h"
#include "game/stations/FireStationModel.h"
#include "kernel/save/GamePersistentModelBase.h"
#include "meta/tutorials/TutorialsPersistentData.h"
#include "meta/video/VideoProfitsSaveModel.h"
#include "meta/statistics/IStatisticsPersistentModelHolder.h"
#include "meta/statistics/StatisticsSaveModel.h"
#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <optional>
#include <string>

namespace game {

// All of the game's progress in one object; its keys are written in this order. Each part, and each
// entry of the id-keyed maps, is read on its own: a part that does not fit starts empty and the rest
// of the save still loads.
class GamePersistentModel : public kernel::GamePersistentModelBase, public meta::statistics::IStatisticsPersistentModelHolder {
public:
    // Absent in a save written before versions existed.
    std::optional<std::string> gameVersion;
    currencies::CurrenciesPersistentModel currenciesPersistentModel;
    platform::json::OrderedMap<std::string, generators::GeneratorPersistentData> generators;
    platform::json::OrderedMap<std::string, districts::DistrictPersistentModel> districts;
    platform::json::OrderedMap<std::string, stations::FireStationPersistentModel> fireStations;
    platform::json::OrderedMap<std::string, buildings::BuildingPersistentModel> buildings;
    PrestigePersistentModel prestige;
    meta::statistics::Primary::StatisticsSaveModel statistics;
    meta::video::Secondary::VideoProfitsSaveModel videoProfits;
    DangersPersistentData dangers;
    meta::tutorials::TutorialsPersistentData tutorial;
    managers::ManagerServicePersistentModel managers;

    meta::statistics::Primary::StatisticsSaveModel& StatisticsRecord() override { return statistics; }

    static void JsonFields(platform::json::FieldList<GamePersistentModel>& f)
    {
        using M = GamePersistentModel;
        f.Base<kernel::GamePersistentModelBase>();
        f.Field("gameVersion", &M::gameVersion).OnItsOwn();
        f.Field("currenciesPersistentModel", &M::currenciesPersistentModel).OnItsOwn();
        f.Field("generators", &M::generators).OnItsOwn().EntriesOnTheirOwn();
        f.Field("districts", &M::districts).OnItsOwn().EntriesOnTheirOwn();
        f.Field("fireStations", &M::fireStations).OnItsOwn().EntriesOnTheirOwn();
        f.Field("buildings", &M::buildings).OnItsOwn().EntriesOnTheirOwn();
        f.Field("prestige", &M::prestige).OnItsOwn();
        f.Field("statistics", &M::statistics).OnItsOwn();
        f.Field("videoProfits", &M::videoProfits).OnItsOwn();
        f.Field("dangers", &M::dangers).OnItsOwn();
        f.Field("tutorial", &M::tutorial).OnItsOwn();
        f.Field("managers", &M::managers).OnItsOwn();
    }
};

} // namespace game
