#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/resources/ResourceContainerBaseModel.h"
#include "platform/tween/Tween.h"
#include "scene/actions/BaseVehicleAction.h"

namespace meta {
class IGameplayEventsListener;
}

namespace scene {

class WorkerController;

class AllFlamewardsInVehicle final : public ConditionalUnitAction {
protected:
    bool Condition() override;
};

class ExistsDangerInDistict final : public ConditionalUnitAction {
protected:
    bool Condition() override;
};

class ExistsFire final : public ConditionalUnitAction {
public:
    platform::fsm::IntParam fireId{this, "fireId"};

protected:
    bool Condition() override;
};

class IsTankEmpty final : public ConditionalUnitAction {
public:
    platform::fsm::FloatParam minimumWater{this, "minimumWater", platform::fsm::kOptional, 0.2f};

protected:
    bool Condition() override;
};

class IsTankFull final : public ConditionalUnitAction {
protected:
    bool Condition() override;
};

// One try at a fire of the district (its disaster's first) with a free Vehicle point at its building.
class TryToAssignFire final : public BaseUnitAction {
public:
    platform::fsm::StringParam storeTargetPointId{this, "storeTargetPointId", platform::fsm::kOutput};
    platform::fsm::IntParam storeFireId{this, "storeFireId", platform::fsm::kOutput};
    platform::fsm::EventParam assignedEvent{this, "assignedEvent", platform::fsm::kOptional};
    platform::fsm::EventParam notAssignedEvent{this, "notAssignedEvent", platform::fsm::kOptional};

protected:
    void OnEnterInternal() override;
};

class SetDangerDataAerial final : public BaseUnitAction {
public:
    platform::fsm::EnumParam pointToFind;
    platform::fsm::Vector3Param targetPosition{this, "targetPosition", platform::fsm::kOutput};
    platform::fsm::QuaternionParam targetRotation{this, "targetRotation", platform::fsm::kOutput};
    platform::fsm::IntParam fireId{this, "fireId", platform::fsm::kOutput};

    SetDangerDataAerial();

protected:
    void OnEnterInternal() override;
};

// Backs out of the parking place along the way the vehicle came in.
class Unpark final : public BaseUnitAction {
public:
    platform::fsm::EnumParam ease;
    Unpark();
    void OnUpdate() override;
    void OnExit() override;

protected:
    void OnEnterInternal() override;

private:
    std::optional<glm::vec3> _previousWaypoint;
    std::optional<glm::vec3> _initialPoint;
    std::vector<glm::vec3> _path;
    platform::tween::Tween _tween;
};

class Park final : public BaseUnitAction {
public:
    platform::fsm::ObjectParam targetPoint{this, "targetPoint", platform::fsm::kOptional};
    platform::fsm::IntParam bezierPoints{this, "bezierPoints", platform::fsm::kOptional, 50};
    platform::fsm::FloatParam curveModule{this, "curveModule", platform::fsm::kOptional, 2.0f};
    platform::fsm::FloatParam baseDuration{this, "baseDuration", platform::fsm::kOptional, 2.5f};

protected:
    void OnEnterInternal() override { Finish(); }
};

class UnassignParking final : public BaseUnitAction {
protected:
    void OnEnterInternal() override;
};

class RefreshUnitSpeed final : public BaseUnitAction {
protected:
    void OnEnterInternal() override;
};

class ConfigureTankView final : public BaseUnitAction {
public:
    static constexpr float kHeightOffset = 7.0f;
    platform::fsm::BoolParam visible{this, "visible"};
    platform::fsm::FloatParam scale{this, "scale", platform::fsm::kOptional, 1.0f};

protected:
    void OnEnterInternal() override;
};

class SpawnFlamewards final : public BaseUnitAction {
protected:
    void OnEnterInternal() override;
};

class SendEventToFlamewards final : public BaseUnitAction {
public:
    // Room for the largest crew of the game's units (three) from the machine's build on.
    static constexpr std::size_t kCrewRoom = 4;

    SendEventToFlamewards() { _crew.reserve(kCrewRoom); }

    platform::fsm::StringParam eventName{this, "eventName"};

protected:
    void OnEnterInternal() override;

private:
    // The crew copied for the send, its capacity kept between entries.
    std::vector<std::shared_ptr<WorkerController>> _crew;
};

// Pours the unit's tank into its fire.
class TransferWater final : public TransferBaseAction<game::resources::WaterModel, game::resources::FireModel> {
public:
    platform::fsm::IntParam fireId{this, "fireId"};
    void Inject(platform::di::Container& container) override;

protected:
    game::resources::IResourceContainerController* Sender() override;
    std::shared_ptr<game::resources::IResourceContainerController> Receiver() override;
    void OnTransferStarted() override;
    void OnTransferFinishedInternal() override;

private:
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEvents;
};

// Fills the unit's tank from its district station's deposit.
class RefillWaterFromStation final : public TransferBaseAction<game::resources::WaterModel, game::resources::WaterModel> {
protected:
    game::resources::IResourceContainerController* Sender() override;
    std::shared_ptr<game::resources::IResourceContainerController> Receiver() override;
};

// Flies straight to the destination at the ground's height, turning toward it on the way.
class HelicopterMove final : public BaseUnitAction {
public:
    static constexpr float FLYING_HEIGHT = 0.0f;
    platform::fsm::Vector3Param destinationPoint{this, "destinationPoint"};
    void OnUpdate() override;
    void OnExit() override;

protected:
    void OnEnterInternal() override;

private:
    // False while the unit has no speed (its speed upgrade not yet built): it waits where it is,
    // asking again every SPEED_CHECK_INTERVAL seconds, since working out the speed walks the upgrades.
    bool TryStart();
    static constexpr float SPEED_CHECK_INTERVAL = 0.5f;

    platform::tween::Tween _move;
    platform::tween::Tween _look;
    bool _waitingForSpeed = false;
    float _sinceSpeedCheck = 0.0f;
};

} // namespace scene
