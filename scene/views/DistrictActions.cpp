#include "scene/views/DistrictActions.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/BuildingModel.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Random.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"

namespace scene {

void BaseDistrictAction::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void BaseDistrictAction::OnEnter()
{
    District = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    if (District) OnDistrict();
    else kernel::Debug::LogError("Unable to find district with index " + std::to_string(districtIndex.Get()));
    Finish();
}

void GetDistrictFireStation::OnDistrict()
{
    auto* station = District->FireStation();
    if (station && station->FireStation()) storeStationId.Set(station->FireStation()->BaseModel().id);
}

namespace {

platform::fsm::EnumTable PointTypes()
{
    platform::fsm::EnumTable table;
    for (int i = 0; i <= static_cast<int>(ePointType::Plane); ++i) table.emplace_back(PointTypeName(i), i);
    return table;
}

} // namespace

SelectPointFromBuilding::SelectPointFromBuilding()
    : pointType(this, "pointType", "ePointType", PointTypes(), platform::fsm::kRequired, 0)
{
}

void SelectPointFromBuilding::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void SelectPointFromBuilding::NotFound()
{
    if (!notFoundEvent.Get().empty()) SendEvent(notFoundEvent.Get());
    Finish();
}

void SelectPointFromBuilding::OnEnter()
{
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    if (!district) {
        kernel::Debug::LogError("Unable to find district with index " + std::to_string(districtIndex.Get()));
        NotFound();
        return;
    }
    const std::string id = buildingId.Get();
    PointsSubController* points = nullptr;
    if (auto building = district->Buildings() ? district->Buildings()->FindById(id) : nullptr) {
        points = building->Points();
    } else if (auto* station = district->FireStation();
               station && station->FireStation() && station->FireStation()->BaseModel().id == id) {
        points = station->FireStation()->Points();
    } else if (auto special = district->SpecialBuildings() ? district->SpecialBuildings()->FindById(id) : nullptr) {
        points = special->Points();
    } else {
        kernel::Debug::LogError("Unable to find building, fire station or special building with id " + id);
        NotFound();
        return;
    }
    const int32_t type = pointType.Value();
    std::vector<IPointController*> candidates =
        points ? points->FindAll([type](IPointController* p) { return p && p->PointType() == type && p->IsAvailable(); })
               : std::vector<IPointController*>{};
    if (candidates.empty()) {
        NotFound();
        return;
    }
    IPointController* chosen = candidates.front();
    if (selectRandom.Get())
        chosen = candidates[static_cast<size_t>(
            platform::engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    storePointId.Set(chosen->Id());
    if (!foundEvent.Get().empty()) SendEvent(foundEvent.Get());
    Finish();
}

} // namespace scene
