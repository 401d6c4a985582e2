/*
 * Passes the parts of the loaded save model to the services that use them, then completes within
 * the same DoStart call. The model comes from the save service, so the load must be over before
 * this task starts. Needs and Inject name the same eleven services and have to be changed
 * together.
 */
#include "game/TaskLoadPersistentData.h"

#include "game/buildings/BuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictsSystem.h"
#include "game/generators/GeneratorPersistenceService.h"
#include "game/managers/ManagersService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "game/stations/FireStationSystem.h"
#include "kernel/save/ISaveService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"

namespace game {

using platform::di::Need;

platform::di::NeedList TaskLoadPersistentData::Needs()
{
    // Starting from the base list keeps whatever Task itself declares; a fresh list here would
    // drop it.
    auto needs = kernel::Task::Needs();
    for (auto need : {Need::Of<kernel::ISaveService>(), Need::Of<currencies::ICurrenciesService>(),
                      Need::Of<generators::GeneratorPersistenceService>(),
                      Need::Of<districts::DistrictsPersistenceService>(),
                      Need::Of<stations::FireStationPersistenceService>(),
                      Need::Of<buildings::BuildingPersistenceService>(), Need::Of<IPrestigeService>(),
                      Need::Of<meta::video::Secondary::IVideoProfitsService>(), Need::Of<IDangersService>(),
                      Need::Of<meta::tutorials::Secondary::ITutorialProgressService>(), Need::Of<managers::ManagersService>()})
        needs.push_back(need);
    return needs;
}

void TaskLoadPersistentData::Inject(platform::di::Container& container)
{
    // The base is injected too, as this override replaces its Inject and nothing else here would
    // call it.
    kernel::Task::Inject(container);
    _saveService = container.Resolve<kernel::ISaveService>();
    _currenciesService = container.Resolve<currencies::ICurrenciesService>();
    _generatorPersistenceService = container.Resolve<generators::GeneratorPersistenceService>();
    _districtsPersistenceService = container.Resolve<districts::DistrictsPersistenceService>();
    _fireStationPersistenceService = container.Resolve<stations::FireStationPersistenceService>();
    _buildingPersistenceService = container.Resolve<buildings::BuildingPersistenceService>();
    _prestigeService = container.Resolve<IPrestigeService>();
    _videoProfitsService = container.Resolve<meta::video::Secondary::IVideoProfitsService>();
    _dangersService = container.Resolve<IDangersService>();
    _tutorialProgressService = container.Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    _managerService = container.Resolve<managers::ManagersService>();
}

void TaskLoadPersistentData::DoStart()
{
    auto model = _saveService->GetPersistentModel<GamePersistentModel>();
    // Without a model there is nothing to apply, but the task still completes, so whatever waits
    // for it is not held up.
    if (!model) {
        Complete();
        return;
    }
    // One record of either kind is enough: a save with no stations and a single generator loads
    // all six parts. With both lists empty these services are not called, so they keep the state
    // they started with.
    if (!model->fireStations.empty() || !model->generators.empty()) {
        _currenciesService->LoadPersistentData(model->currenciesPersistentModel);
        _generatorPersistenceService->LoadPersistentData(model->generators);
        _districtsPersistenceService->LoadPersistentData(model->districts);
        _fireStationPersistenceService->LoadPersistentData(model->fireStations);
        _buildingPersistenceService->LoadPersistentData(model->buildings);
        _managerService->Load(model->managers);
    }
    // A converted save has no records; its converted money reaches the currencies here.
    if (model->gameVersion && *model->gameVersion == SaveExtensions::MPV_VERSION)
        _currenciesService->LoadPersistentData(model->currenciesPersistentModel);
    // These four parts do not depend on station or generator records, so they are passed on for a
    // new game as well.
    _videoProfitsService->Load(model->videoProfits);
    _prestigeService->LoadPersistentData(model->prestige);
    _dangersService->Load(model->dangers);
    _tutorialProgressService->LoadPersistentData(model->tutorial);
    // Comes last, so that whatever runs on completion finds the load calls already made.
    Complete();
}

} // namespace game
