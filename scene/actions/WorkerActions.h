#pragma once

#include <memory>

#include "platform/fsm/FsmParam.h"
#include "scene/people/PersonActions.h"

namespace scene {

class IPointsSystem;
class WorkerController;

// An action of a crew member's machine; every one finishes at the end of its entry.
class BaseWorkerAction : public BasePersonAction {
protected:
    // The action's person as a crew member, or none when it is not one.
    WorkerController* Worker() const;
};

// Picks and reserves a free Work point: at the unit's parking point, else on the vehicle.
class SetFirePositionData final : public BaseWorkerAction {
public:
    platform::fsm::Vector3Param targetPosition{this, "targetPosition", platform::fsm::kOutput};
    platform::fsm::QuaternionParam targetRotation{this, "targetRotation", platform::fsm::kOutput};
    platform::fsm::StringParam targetAnimation{this, "targetAnimation", platform::fsm::kOutput | platform::fsm::kOptional};
    platform::fsm::StringParam pointId{this, "pointId", platform::fsm::kOutput};

protected:
    void OnEnterInternal() override;
};

// A people-road search and walk, or a straight walk from where the member stands.
class MoveFlamewardToPoint final : public BaseWorkerAction {
public:
    platform::fsm::Vector3Param targetPoint{this, "targetPoint"};
    platform::fsm::BoolParam usingNavigation{this, "usingNavigation", platform::fsm::kOptional, true};

protected:
    void OnEnterInternal() override;
};

class FindVehiclePosition final : public BaseWorkerAction {
public:
    platform::fsm::Vector3Param targetPosition{this, "targetPosition", platform::fsm::kOutput};

protected:
    void OnEnterInternal() override;
};

class EnterAssociatedPointAnimation final : public BaseWorkerAction {
protected:
    void OnEnterInternal() override;
};

class ExitAssociatedPointAnimation final : public BaseWorkerAction {
protected:
    void OnEnterInternal() override;
};

class EnterPointAnimation final : public BaseWorkerAction {
public:
    platform::fsm::StringParam pointId{this, "pointId"};
    void Inject(platform::di::Container& container) override;

protected:
    void OnEnterInternal() override;

private:
    std::shared_ptr<IPointsSystem> _pointsSystem;
};

class ExitPointAnimation final : public BaseWorkerAction {
public:
    platform::fsm::StringParam pointId{this, "pointId"};
    void Inject(platform::di::Container& container) override;

protected:
    void OnEnterInternal() override;

private:
    std::shared_ptr<IPointsSystem> _pointsSystem;
};

// Shows or hides the hose: the first child of the held point's marker.
class HoseEnabler final : public BaseWorkerAction {
public:
    platform::fsm::BoolParam active{this, "active"};

protected:
    void OnEnterInternal() override;
};

class UnassingPoint final : public BaseWorkerAction {
protected:
    void OnEnterInternal() override;
};

// Leaves the crew and the scene, then tells the unit.
class WorkerDespawn final : public BaseWorkerAction {
protected:
    void OnEnterInternal() override;
};

} // namespace scene
