#pragma once

#include "platform/engine/Task.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace game::buildings {

class IBuildingController;
class IBuildingView;

// The money or parts marker above a building.
class IBuildingMarkerView {
public:
    virtual ~IBuildingMarkerView() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void ShowAmount(double amount) = 0;
    virtual void Hide() = 0;
};
class IBuildingMoneyView : public IBuildingMarkerView {};
class IBuildingPartsView : public IBuildingMarkerView {};

template <class VIEW>
class IBuildingMarkerPool {
public:
    virtual ~IBuildingMarkerPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual VIEW* Spawn() = 0;
    virtual void Despawn(VIEW* view) = 0;
    // Room for `count` markers out at once, made now rather than on the frame each is first needed.
    virtual void Reserve(int count) { (void)count; }
};
class IBuildingMoneyPool : public IBuildingMarkerPool<IBuildingMoneyView> {};
class IBuildingPartsPool : public IBuildingMarkerPool<IBuildingPartsView> {};

// A building's glow effect.
class IBuildingGlowView {
public:
    virtual ~IBuildingGlowView() = default;
    virtual platform::engine::Task<void> ShowGlow() = 0;
    virtual platform::engine::Task<void> HideGlow() = 0;
};
class IBuildingGlowPoolService {
public:
    virtual ~IBuildingGlowPoolService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual IBuildingGlowView* SpawnGlow(IBuildingController& building) = 0;
    virtual void DespawnGlow(IBuildingGlowView* glow) = 0;
};

// Every building view of the loaded scenes (never consulted by the module).
class IBuildingViewProvider {
public:
    virtual ~IBuildingViewProvider() = default;
    virtual std::vector<IBuildingView*> FindBuildingViewsInScene() = 0;
};

} // namespace game::buildings
