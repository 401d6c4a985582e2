/*
 * Gathers the running game's state into one model object and hands it back for saving. Inject
 * stores weak references to the services that own the parts, so a part is refreshed only if its
 * owner can still be locked at the moment of the save. GeneratePersistentModel starts from the
 * save service's current model, or from CreateNewPersistentModel when there is none, and
 * overwrites it part by part. Inject has to run first: before it the references are empty, and the
 * result would be a new model with only the version filled in.
 */
#include "game/save/PersistentModelGeneratorService.h"

#include "game/buildings/BuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictsSystem.h"
#include "game/generators/GeneratorPersistenceService.h"
#include "game/managers/ManagersService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/stations/FireStationSystem.h"
#include "kernel/save/ISaveService.h"
#include "kernel/time/ITimeService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Version.h"

namespace game {

using platform::di::Need;

platform::di::NeedList PersistentModelGeneratorService::Needs()
{
    // Inject resolves exactly these types, so a service added there belongs in this list too.
    return {Need::Of<kernel::ITimeService>(),
            Need::Of<kernel::ISaveService>(),
            Need::Of<currencies::ICurrenciesService>(),
            Need::Of<generators::GeneratorPersistenceService>(),
            Need::Of<districts::DistrictsPersistenceService>(),
            Need::Of<stations::FireStationPersistenceService>(),
            Need::Of<buildings::BuildingPersistenceService>(),
            Need::Of<IPrestigeService>(),
            Need::Of<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Of<meta::video::Secondary::IVideoProfitsService>(),
            Need::Of<IDangersService>(),
            Need::Of<meta::tutorials::Secondary::ITutorialProgressService>(),
            Need::Of<managers::ManagersService>()};
}

void PersistentModelGeneratorService::Inject(platform::di::Container& container)
{
    // The shared pointer from Resolve is gone at the end of each statement, so these references do
    // not extend a service's lifetime; something else has to keep it alive.
    _timeService = container.Resolve<kernel::ITimeService>();
    _saveService = container.Resolve<kernel::ISaveService>();
    _currenciesService = container.Resolve<currencies::ICurrenciesService>();
    _generatorPersistenceService = container.Resolve<generators::GeneratorPersistenceService>();
    _districtsPersistenceService = container.Resolve<districts::DistrictsPersistenceService>();
    _fireStationPersistenceService = container.Resolve<stations::FireStationPersistenceService>();
    _buildingPersistenceService = container.Resolve<buildings::BuildingPersistenceService>();
    _prestigeService = container.Resolve<IPrestigeService>();
    _statisticsSystem = container.Resolve<meta::statistics::Primary::IStatisticsSystem>();
    _videoProfitsService = container.Resolve<meta::video::Secondary::IVideoProfitsService>();
    _dangersService = container.Resolve<IDangersService>();
    _tutorialProgressService = container.Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    _managerService = container.Resolve<managers::ManagersService>();
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::GeneratePersistentModel()
{
    std::shared_ptr<GamePersistentModel> model;
    if (auto save = _saveService.lock()) model = save->GetPersistentModel<GamePersistentModel>();
    // Covers two cases: the save service is gone, or it answers with no model. From here on the
    // model is not null, so the lines below use it unchecked.
    if (!model) model = CreateNewPersistentModel();
    // A part whose owner is gone (the game scene going away) keeps what the model holds.
    if (auto time = _timeService.lock()) model->timestamp = time->RealTime();
    // Needs no owner, so it is written on each call; it also replaces the marker that
    // SaveExtensions::RemovePersistentData leaves in the model.
    model->gameVersion = platform::engine::kVersionString;
    // Each lock lives for one statement and each assignment replaces the whole part, so a live
    // owner must return its complete state, not just what changed.
    if (auto owner = _currenciesService.lock()) model->currenciesPersistentModel = owner->GeneratePersistentData();
    if (auto owner = _generatorPersistenceService.lock()) model->generators = owner->GeneratePersistentData();
    if (auto owner = _districtsPersistenceService.lock()) model->districts = owner->GeneratePersistentData();
    if (auto owner = _fireStationPersistenceService.lock()) model->fireStations = owner->GeneratePersistentData();
    if (auto owner = _buildingPersistenceService.lock()) model->buildings = owner->GeneratePersistentData();
    if (auto owner = _prestigeService.lock()) model->prestige = owner->GeneratePersistenData();
    if (auto owner = _videoProfitsService.lock()) model->videoProfits = owner->Save();
    if (auto owner = _dangersService.lock()) model->dangers = owner->Save();
    if (auto owner = _tutorialProgressService.lock()) model->tutorial = owner->GeneratePersistentData();
    if (auto owner = _managerService.lock()) model->managers = owner->Save();
    // The statistics write their counters into the model the save service holds.
    if (auto owner = _statisticsSystem.lock()) owner->Save();
    return model;
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::CreateNewPersistentModel()
{
    return std::make_shared<GamePersistentModel>();
}

} // namespace game
