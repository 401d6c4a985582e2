#pragma once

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
};

} // namespace scene
