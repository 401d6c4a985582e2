#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform::engine {
class Camera;
}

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
    // The screen point of a world position; without a camera, the world x and y.
    virtual glm::vec2 CalculateScreenPoint(const glm::vec3& worldPosition) const
    {
        return glm::vec2(worldPosition.x, worldPosition.y);
    }
};

} // namespace scene
