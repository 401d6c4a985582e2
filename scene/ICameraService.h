#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform::engine {
class Camera;
class GameObject;
} // namespace platform::engine

namespace scene {

// The game's one access to the city camera. The slots past the frame calls answer as a camera that
// does nothing, so stand-ins need only what they trace.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    // The camera that draws the city, or none.
    virtual platform::engine::Camera* WorldCamera() const { return nullptr; }
    virtual platform::engine::Camera* UICamera() const { return nullptr; }
    virtual float ZoomFactor() const { return 0.0f; }
    // The point of the movement plane at the centre of the view; the origin when there is none.
    virtual glm::vec3 FocusedPoint() const { return glm::vec3(0.0f); }
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void TickPhysics(float deltaTime) = 0;
    // Starts a zoom tween and returns at once.
    virtual void ZoomTo(float /*zoomFactor*/, float /*duration*/) {}
    // Input off and the focus standing; a followed element stays followed.
    virtual void Lock() {}
    // Input off and the focus chasing the element.
    virtual void LockOnElement(platform::engine::GameObject* /*element*/) {}
    // Input on, nothing followed.
    virtual void Unlock() {}
    // Centres the camera on a world position at once.
    virtual void FocusOnPoint(const glm::vec3& point) = 0;
    virtual void HideWorldCamera() {}
    virtual void ShowWorldCamera() {}
    virtual void HideUICamera() {}
    virtual void ShowUICamera() {}
    // Shows only the camera limits of that district.
    virtual void RefreshLimits(int lastUnlockedDistrictNumber) = 0;
    // The screen point of a world position; without a camera, the world x and y.
    virtual glm::vec2 CalculateScreenPoint(const glm::vec3& worldPosition) const
    {
        return glm::vec2(worldPosition.x, worldPosition.y);
    }
};

} // namespace scene
