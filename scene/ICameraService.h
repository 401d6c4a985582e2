#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform::engine {
class Camera;
class GameObject;
} // namespace platform::engine

namespace scene {

// The city camera.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void TickPhysics(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // Shows only the camera limits of that district.
    virtual void RefreshLimits(int lastUnlockedDistrictNumber) = 0;
    // Centres the camera on a world position.
    virtual void FocusOnPoint(const glm::vec3& point) = 0;
    // The camera that draws the city: the scene's main camera, or none.
    virtual platform::engine::Camera* WorldCamera() const { return nullptr; }
    // The controller's zoom factor (0 near, 1 far).
    virtual float ZoomFactor() const { return 0.0f; }
    // Starts a zoom towards the factor over the duration and returns at once.
    virtual void ZoomTo(float zoomFactor, float duration)
    {
        (void)zoomFactor;
        (void)duration;
    }
    // Input off; a followed object stays followed.
    virtual void Lock() {}
    // Input off, and the focus follows the element.
    virtual void LockOnElement(platform::engine::GameObject* element) { (void)element; }
    // Input on, nothing followed.
    virtual void Unlock() {}
    // The screen point of a world position; without a camera, the world x and y.
    virtual glm::vec2 CalculateScreenPoint(const glm::vec3& worldPosition) const
    {
        return glm::vec2(worldPosition.x, worldPosition.y);
    }
};

} // namespace scene
