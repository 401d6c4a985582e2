#pragma once

#include <memory>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

namespace game::buildings {
class IBuildingsSystem;
}
namespace game::squares {
class ISquaresSystem;
}
namespace platform::engine {
class GameObject;
}

namespace scene {

class ICameraService;
class IPointController;
class IUnitSystem;
class PointsSubController;

// The base of the graph actions that drive the city camera. Every one finishes in the state it
// is entered in, so the graph goes on whatever the camera could do.
class CameraAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    // Zooms to a camera point's own factor over 1.3 s; other points do not zoom.
    void ZoomOnPoint(const IPointController& point);
    // Locks on the point's scene object and zooms on it; false when there is no such point.
    bool LockOnPoint(const PointsSubController* points, int pointType);

    std::shared_ptr<ICameraService> _cameraService;
};

class LockCamera final : public CameraAction {
public:
    void OnEnter() override;
};

class UnlockCamera final : public CameraAction {
public:
    void OnEnter() override;
};

class LockCameraOnElement final : public CameraAction {
public:
    platform::fsm::ObjectParam SceneObject{this, "SceneObject", platform::fsm::kOptional};
    // Kept for graphs that set it; the lock does not zoom.
    platform::fsm::FloatParam Zoom{this, "Zoom", platform::fsm::kOptional};
    void OnEnter() override;
};

class ZoomCamera final : public CameraAction {
public:
    platform::fsm::FloatParam zoomFactor{this, "zoomFactor"};
    platform::fsm::FloatParam zoomDuration{this, "zoomDuration"};
    platform::fsm::FloatParam variableToStorePreviousFactor{
        this, "variableToStorePreviousFactor", platform::fsm::kOptional | platform::fsm::kOutput};
    void OnEnter() override;
};

class LockCameraOnBuilding final : public CameraAction {
public:
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::FloatParam variableToStorePreviousZoomFactor{
        this, "variableToStorePreviousZoomFactor", platform::fsm::kOptional | platform::fsm::kOutput};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::buildings::IBuildingsSystem> _buildingsSystem;
};

class LockCameraOnSquare final : public CameraAction {
public:
    platform::fsm::StringParam squareId{this, "squareId"};
    platform::fsm::FloatParam variableToStorePreviousZoomFactor{
        this, "variableToStorePreviousZoomFactor", platform::fsm::kOptional | platform::fsm::kOutput};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::squares::ISquaresSystem> _squaresSystem;
};

class LockCameraOnUnit final : public CameraAction {
public:
    platform::fsm::IntParam vehicleId{this, "vehicleId"};
    platform::fsm::BoolParam zoom{this, "zoom", platform::fsm::kOptional};
    platform::fsm::FloatParam zoomFactor{this, "zoomFactor", platform::fsm::kOptional};
    platform::fsm::FloatParam zoomDuration{this, "zoomDuration", platform::fsm::kOptional};
    // For the graph editor: the zoom parameters mean nothing while the zoom is off.
    bool DoNotZoom() const { return !zoom.Get(); }
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<IUnitSystem> _unitSystem;
};

} // namespace scene
