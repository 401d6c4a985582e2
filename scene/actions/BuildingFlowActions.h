#pragma once

#include "meta/tutorials/actions/TutorialAction.h"
#include "platform/engine/Task.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "scene/flow/BuildingBaseAction.h"

#include <memory>

namespace game::districts {
class IDistrictsSystem;
}
namespace game::squares {
class ISquaresSystem;
}
namespace game::stations {
class IFireStationsSystem;
}
namespace game::buildings {
class IBuildingsSystem;
}
namespace ui {
class FireUISystem;
}

namespace scene {
class ICameraService;
}

// The building, interface and general actions of the scene graphs. The interface actions share their
// names with the interface's own (which come with the interface), so they live apart and register
// under their qualified names.
namespace scene::actions {

// Plays the building view's out half again with the ends it stored last.
class StartAnimatorTransition final : public flow::BuildingBaseAction {
protected:
    void OnBuildingEnter() override;
};

class UIAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

// Finishes once the disaster overlay is hidden.
class HideDisasterCinematicMenu final : public UIAction {
public:
    void OnEnter() override;
};
class HideHeader final : public UIAction {
public:
    void OnEnter() override;
};
class HideMainMenu final : public UIAction {
public:
    void OnEnter() override;
};
class RefreshMainMenu final : public UIAction {
public:
    void OnEnter() override;
};
class ShowHeader final : public UIAction {
public:
    void OnEnter() override;
};
// Finishes once the main menu has been shown.
class ShowMainMenu final : public UIAction {
public:
    void OnEnter() override;
};

// Whether the station of a district holds at least `minFill` water (an amount, not a share).
class CheckIfWaterTankIsFull final : public meta::TutorialAction {
public:
    platform::fsm::IntParam districtNumber{this, "districtNumber"};
    platform::fsm::FloatParam minFill{this, "minFill"};
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::stations::IFireStationsSystem> _fireStationsSystem;
};

// One unlocked building of a square, drawn at random.
class GetRandomBuildingOnSquare final : public meta::TutorialAction {
public:
    platform::fsm::StringParam squareId{this, "squareId"};
    platform::fsm::StringParam buildingIdOutput{this, "buildingIdOutput", platform::fsm::kOutput | platform::fsm::kOptional};
    platform::fsm::StringParam buildingViewOutput{this, "buildingViewOutput",
                                                  platform::fsm::kOutput | platform::fsm::kOptional};
    platform::fsm::EventParam squareNotFound{this, "squareNotFound", platform::fsm::kOptional};
    platform::fsm::EventParam buildingNotFound{this, "buildingNotFound", platform::fsm::kOptional};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::squares::ISquaresSystem> _squaresSystem;
};

// The world position of one point of a district's regular building.
class GetBuildingPointPosition final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::StringParam pointId{this, "pointId"};
    platform::fsm::Vector3Param storePosition{this, "storePosition", platform::fsm::kOutput};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// A building of a district in a given state: the first, or one at random.
class SelectRandomBuilding final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};
    platform::fsm::EnumParam state;
    platform::fsm::BoolParam selectRandom{this, "selectRandom", platform::fsm::kOptional, false};
    platform::fsm::StringParam buildingId{this, "buildingId", platform::fsm::kOutput};
    platform::fsm::EventParam foundEvent{this, "foundEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noFoundEvent{this, "noFoundEvent", platform::fsm::kOptional};

    SelectRandomBuilding();
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// Sets off one explosion trigger of the machine's own subtree, drawn at random.
class TriggerExplosion final : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

// Locks the camera on a disaster building's camera points one after the other; the tour goes on
// after the action has finished.
class StartDisasterCameraAnimationOverBuilding final : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::FloatParam zoomDuration{this, "zoomDuration", platform::fsm::kOptional, 1.0f};
    platform::fsm::FloatParam delayBetweenCameraPoints{this, "delayBetweenCameraPoints", platform::fsm::kOptional, 0.0f};
    platform::fsm::IntParam maxCameraPoints{this, "maxCameraPoints", platform::fsm::kOptional, 1};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::buildings::IBuildingsSystem> _buildingsSystem;
    std::shared_ptr<ICameraService> _cameraService;
};

// Whether an object stands in front of the reference, far enough, and faces the same way.
class IsObjectInFront final : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam reference{this, "reference", platform::fsm::kOptional};
    platform::fsm::ObjectParam objectToCheck{this, "objectToCheck"};
    platform::fsm::FloatParam maxAngle{this, "maxAngle", platform::fsm::kOptional, 90.0f};
    platform::fsm::FloatParam distanceTreshold{this, "distanceTreshold", platform::fsm::kOptional, 0.2f};
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};

    void OnEnter() override;
};

// Counts up by one and tells whether the count has just reached its value.
class AddToCount final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam countVariable{this, "countVariable", platform::fsm::kOutput};
    platform::fsm::IntParam reachValue{this, "reachValue"};
    platform::fsm::EventParam valueReachedEvent{this, "valueReachedEvent", platform::fsm::kOptional};
    platform::fsm::EventParam repeatEvent{this, "repeatEvent", platform::fsm::kOptional};

    void OnEnter() override;
};

} // namespace scene::actions
