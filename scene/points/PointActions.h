#pragma once

#include <memory>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "scene/points/IPointsSystem.h"

namespace scene {

// A state action on one scene point, found by id. A missing point, or one without a marker,
// logs and finishes: the graph goes on as if the action had run.
class BasePointAction : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam pointId{this, "pointId"};
    std::shared_ptr<IPointsSystem> pointsSystem;

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

protected:
    virtual void OnPoint(IPointController& point) = 0;
    IPointController* Point = nullptr;
};

// Reserves the point for a text id, else for an integer id written in decimal.
class AssignPoint : public BasePointAction {
public:
    platform::fsm::StringParam idToAssign{this, "idToAssign", platform::fsm::kOptional};
    platform::fsm::IntParam intIdToAssign{this, "intIdToAssign", platform::fsm::kOptional};

protected:
    void OnPoint(IPointController& point) override;
};

class FreePoint : public BasePointAction {
protected:
    void OnPoint(IPointController& point) override { point.Free(); }
};

// The marker's world position and rotation.
class GetPointPositionAndRotation : public BasePointAction {
public:
    platform::fsm::Vector3Param storePosition{this, "storePosition", platform::fsm::kOutput | platform::fsm::kOptional};
    platform::fsm::QuaternionParam storeRotation{this, "storeRotation", platform::fsm::kOutput | platform::fsm::kOptional};

protected:
    void OnPoint(IPointController& point) override;
};

} // namespace scene
