#pragma once

#include <memory>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

namespace game::districts {
class DistrictController;
class IDistrictsSystem;
} // namespace game::districts

namespace scene {

// An action about the district of a zero-based index; an unknown district logs and finishes.
class BaseDistrictAction : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;

protected:
    virtual void OnDistrict() = 0;
    std::shared_ptr<game::districts::DistrictController> District;
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

class GetDistrictFireStation final : public BaseDistrictAction {
public:
    platform::fsm::StringParam storeStationId{this, "storeStationId", platform::fsm::kOutput};

protected:
    void OnDistrict() override;
};

// A point of a kind that nobody holds, on a district's building, station or special building.
class SelectPointFromBuilding final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::EnumParam pointType;
    platform::fsm::BoolParam selectRandom{this, "selectRandom", platform::fsm::kOptional, false};
    platform::fsm::StringParam storePointId{this, "storePointId", platform::fsm::kOutput};
    platform::fsm::EventParam foundEvent{this, "foundEvent", platform::fsm::kOptional};
    platform::fsm::EventParam notFoundEvent{this, "notFoundEvent", platform::fsm::kOptional};

    SelectPointFromBuilding();
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    void NotFound();
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

} // namespace scene
