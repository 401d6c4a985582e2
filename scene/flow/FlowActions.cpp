/*
 * Carries out the flow graph's actions on buildings, districts and the prestige reset. Services
 * are resolved at injection and may be absent, so they are tested before use. Entering a state
 * does the work at once and then calls Finish, which lets the graph go on; the exception is a
 * building action whose building is not found, which returns without finishing. Results reach the
 * graph as an event or as an optional output parameter holding a building id.
 */
#include "scene/flow/BuildingBaseAction.h"
#include "scene/flow/DangerFlowActions.h"
#include "scene/flow/PrestigeResetGame.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/dangers/DangersSystems.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "game/resources/FireContainer.h"
#include "kernel/assertions/Debug.h"
#include "kernel/save/ISaveService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "scene/ICameraService.h"
#include "scene/ITravelService.h"

#include <glm/vec3.hpp>

namespace scene::flow {

// ---- building actions ----

void BuildingBaseAction::Inject(platform::di::Container& container)
{
    _buildingSystem = container.TryResolve<game::buildings::IBuildingsSystem>();
}

// The building is looked up again on every entry, and OnBuildingEnter runs only when one was
// found, so derived actions can use Building without a check. A missing buildings system is
// reported in the same way as an unknown id.
void BuildingBaseAction::OnEnter()
{
    const std::string& id = buildingId.Get();
    Building = _buildingSystem ? _buildingSystem->Find(id) : nullptr;
    if (!Building) {
        kernel::Debug::LogError("Unable to enter action " + TypeName() + ". No building with ID " + id + " found.");
        return;
    }
    OnBuildingEnter();
}

void ShouldShowDisasterCinematic::Inject(platform::di::Container& container)
{
    // The base call fetches the buildings system; without it no building would be found and
    // OnBuildingEnter would not run.
    BuildingBaseAction::Inject(container);
    _dangersService = container.TryResolve<game::IDangersService>();
}

void ShouldShowDisasterCinematic::OnBuildingEnter()
{
    // Without a dangers service the answer is no.
    const bool show = _dangersService && _dangersService->ShouldShowDisasterCinematic(Building->Id());
    const std::string& event = show ? yesEvent.Get() : noEvent.Get();
    // An event left empty in the graph is not sent, and the action just finishes.
    if (!event.empty()) SendEvent(event);
    Finish();
}

// ---- danger actions ----

void ForceDangerAction::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

std::shared_ptr<game::districts::DistrictController> ForceDangerAction::FindDistrict() const
{
    return _districtsSystem ? _districtsSystem->Find(districtId.Get()) : nullptr;
}

void ForceDisasterCreation::OnEnter()
{
    auto district = FindDistrict();
    // Unlike a missing building, this failure still finishes the action, so the graph moves on
    // with the output unwritten.
    if (!district || !district->Disasters()) {
        kernel::Debug::LogError("#Flowchart# ForceDisasterCreation - no district with id " + districtId.Get());
        Finish();
        return;
    }
    district->Disasters()->ForceStartDisaster();
    // Read only after the forced start, because the active disaster is what that call is meant to
    // produce. With no active disaster, or one without a building, the output keeps its earlier
    // value.
    if (affectedBuildingOutput.IsSet()) {
        const auto& disaster = district->Disasters()->ActiveDisaster();
        if (auto building = disaster ? disaster->Building() : nullptr) affectedBuildingOutput.Set(building->Id());
    }
    Finish();
}

void ForceFireCreation::OnEnter()
{
    // An unknown district, a district without fires and a fire that could not be started all end
    // as a null pointer here, so one check covers them.
    auto district = FindDistrict();
    std::shared_ptr<game::resources::FireContainer> fire =
        district && district->Fires() ? district->Fires()->ForceStartNewFire() : nullptr;
    if (!fire) {
        kernel::Debug::LogError("#Flowchart# ForceFireCreation - couldn't create fire");
    } else if (affectedBuildingOutput.IsSet()) {
        if (const auto& building = fire->AssociatedBuilding()) affectedBuildingOutput.Set(building->Id());
    }
    Finish();
}

void RefreshDisastersCreation::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void RefreshDisastersCreation::OnEnter()
{
    if (_districtsSystem) {
        // Asked every second: the walk goes through a filter that keeps no district, so no list is built.
        bool started = false;
        _districtsSystem->FindAll([&started](const game::districts::DistrictController& district) {
            // The predicate cannot stop the walk, so the flag makes the remaining districts drop
            // out at once. If district 1 declines and district 2 starts a disaster, district 3 is
            // visited but not asked.
            if (started || !district.IsUnlocked() || !district.Disasters()) return false;
            started = district.Disasters()->TryStartDisaster();
            return false;
        });
    }
    Finish();
}

// ---- prestige ----

void PrestigeResetGame::Inject(platform::di::Container& container)
{
    _saveService = container.TryResolve<kernel::ISaveService>();
    _prestigeResetService = container.TryResolve<game::IPrestigeResetService>();
    _prestigeService = container.TryResolve<game::IPrestigeService>();
    _travelService = container.TryResolve<ITravelService>();
    _statisticsSystem = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _cameraService = container.TryResolve<ICameraService>();
}

void PrestigeResetGame::OnEnter()
{
    if (_statisticsSystem && _prestigeService) _statisticsSystem->SetInt("PRESTIGE_LEVEL", _prestigeService->Level());
    if (_cameraService) _cameraService->FocusOnPoint(glm::vec3(0.0f));
    // The reset has to come before the save, or the stored game would still hold the old city.
    if (_prestigeResetService) _prestigeResetService->ResetGame();
    if (_saveService) _saveService->Save(nullptr);
    // The journey outlives this state: it is started here and left to run.
    if (_travelService) _travelService->TravelToNewCity();
    Finish();
}

} // namespace scene::flow
