#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "scene/flow/BuildingBaseAction.h"

#include <memory>

namespace game {
class IDangersService;
}
namespace game::districts {
class DistrictController;
class IDistrictsSystem;
} // namespace game::districts

namespace scene::flow {

// Sends its yes event when the disaster cinematic may be shown on the building, else its no event.
class ShouldShowDisasterCinematic final : public BuildingBaseAction {
public:
    platform::fsm::EventParam yesEvent{this, "yesEvent"};
    platform::fsm::EventParam noEvent{this, "noEvent"};

    void Inject(platform::di::Container& container) override;

protected:
    void OnBuildingEnter() override;

private:
    std::shared_ptr<game::IDangersService> _dangersService;
};

// The two force actions name their district by its text id ("DISTRICT_01") and may write the building hit.
class ForceDangerAction : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam districtId{this, "districtId"};
    platform::fsm::StringParam affectedBuildingOutput{this, "affectedBuildingOutput",
                                                      platform::fsm::kOutput | platform::fsm::kOptional};

    void Inject(platform::di::Container& container) override;

protected:
    std::shared_ptr<game::districts::DistrictController> FindDistrict() const;

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// Starts a disaster in the district at once, bypassing its countdown.
class ForceDisasterCreation final : public ForceDangerAction {
public:
    void OnEnter() override;
};

// Starts a fire in the district at once.
class ForceFireCreation final : public ForceDangerAction {
public:
    void OnEnter() override;
};

// Asks the unlocked districts, in the system's order, for a disaster; the first that starts one ends the round.
class RefreshDisastersCreation final : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

} // namespace scene::flow
