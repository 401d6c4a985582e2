#pragma once

// The city's scene services while the city has no scene objects of theirs to drive: each answers its
// calls and does nothing (the unit system makes no unit, the fog refresh ends at once), so the game loop
// and the start-up tasks run unchanged around them.

#include "scene/ICameraService.h"
#include "scene/IDecorationService.h"
#include "scene/IFogOfWarService.h"
#include "scene/IPeopleSystem.h"
#include "scene/ISelectService.h"
#include "scene/units/IWorkersSystem.h"
#include "platform/engine/Camera.h"

namespace scene {

class EmptyPeopleSystem final : public IPeopleSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyDecorationService final : public IDecorationService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptyWorkersSystem final : public IWorkersSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptyFogOfWarService final : public IFogOfWarService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptySelectService final : public ISelectService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyCameraService final : public ICameraService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void Dispose() override {}
    void RefreshLimits(int lastUnlockedDistrictNumber) override { limitsDistrict = lastUnlockedDistrictNumber; }
    void FocusOnPoint(const glm::vec3& point) override
    {
        focusPoint = point;
        ++focusCount;
    }
    platform::engine::Camera* WorldCamera() const override { return platform::engine::Camera::main(); }
    glm::vec2 CalculateScreenPoint(const glm::vec3& worldPosition) const override
    {
        if (platform::engine::Camera* camera = WorldCamera()) {
            const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
            return glm::vec2(screen.x, screen.y);
        }
        return glm::vec2(worldPosition.x, worldPosition.y);
    }
    float ZoomFactor() const override { return zoomFactor; }
    void ZoomTo(float factor, float duration) override
    {
        zoomFactor = factor;
        zoomDuration = duration;
        ++zoomCount;
    }
    void Lock() override { locked = true; }
    void LockOnElement(platform::engine::GameObject* element) override
    {
        locked = true;
        lockedOn = element;
    }
    void Unlock() override
    {
        locked = false;
        lockedOn = nullptr;
    }
    int limitsDistrict = 0;
    glm::vec3 focusPoint{0.0f};
    int focusCount = 0;
    float zoomFactor = 0.0f;
    float zoomDuration = 0.0f;
    int zoomCount = 0;
    bool locked = false;
    platform::engine::GameObject* lockedOn = nullptr;
};

} // namespace scene
