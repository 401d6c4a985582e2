#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "scene/ICameraService.h"
#include "scene/camera/CameraController.h"

namespace scene {

// The city camera as the game uses it: zoom tweens, locks (the input off, the focus standing or
// chasing an element), jumps, camera switches and the camera limits of the last unlocked district.
class CameraService : public ICameraService, public platform::di::IInjectable {
public:
    CameraService(platform::engine::Handle<CameraController> cameraController,
                  platform::engine::Handle<platform::engine::Camera> worldCamera,
                  platform::engine::Handle<platform::engine::Camera> uiCamera);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Camera* WorldCamera() const override { return _worldCamera.get(); }
    platform::engine::Camera* UICamera() const override { return _uiCamera.get(); }
    float ZoomFactor() const override;
    // Writes the controller's zoom at once.
    void SetZoomFactor(float factor);
    glm::vec3 FocusedPoint() const override;
    void Initialize() override;
    void Dispose() override {}
    void Tick(float deltaTime) override;
    void TickPhysics(float deltaTime) override;
    void ZoomTo(float zoomFactor, float duration) override;
    void Lock() override;
    void LockOnElement(platform::engine::GameObject* element) override;
    void Unlock() override;
    void FocusOnPoint(const glm::vec3& point) override;
    void HideWorldCamera() override;
    void ShowWorldCamera() override;
    void HideUICamera() override;
    void ShowUICamera() override;
    void RefreshLimits(int lastUnlockedDistrictNumber) override;
    glm::vec2 CalculateScreenPoint(const glm::vec3& worldPoint) const override;

    // A locked-on element whose scene was unloaded counts as none.
    platform::engine::GameObject* ElementLockedOn() const { return _elementLockedOn.get(); }
    void SetElementLockedOn(platform::engine::GameObject* element);
    CameraController* Controller() const { return _cameraController.get(); }

private:
    platform::engine::Handle<CameraController> _cameraController;
    platform::engine::Handle<platform::engine::Camera> _worldCamera;
    platform::engine::Handle<platform::engine::Camera> _uiCamera;
    platform::engine::Handle<platform::engine::GameObject> _elementLockedOn;
    platform::engine::Handle<platform::engine::GameObject> _limitsParent;
};

} // namespace scene
