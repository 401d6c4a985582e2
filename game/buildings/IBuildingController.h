#pragma once

#include "game/buildings/BuildingModel.h"
#include "game/buildings/BuildingPersistentModel.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace scene {
class PointsSubController;
}

namespace game::buildings {

class IBuildingView;
class IBuildingEventsListener;
class BuildingMoneySubController;
class BuildingPartsSubController;
class BuildingGlowSubController;

// One building of the city, of any kind.
class IBuildingController {
public:
    virtual ~IBuildingController() = default;

    virtual BuildingModel& BaseModel() const = 0;
    const std::string& Id() const { return BaseModel().id; }
    virtual int32_t DistrictNumber() const = 0;
    // The bound view's tier, or the largest int without a view (no square tier unlocks it).
    virtual int32_t UnlockedAtSquareTier() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsOnFire() const = 0;
    virtual bool IsGoingOnFire() const = 0;
    virtual bool IsPuttingDownFire() const = 0;
    virtual bool IsTransitioning() const = 0;
    virtual scene::PointsSubController* Points() const = 0;
    virtual BuildingMoneySubController* Money() const = 0;
    virtual BuildingPartsSubController* Parts() const = 0;
    virtual BuildingGlowSubController* Glow() const = 0;
    virtual IBuildingView* BaseView() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual platform::engine::Task<void> BindView(IBuildingView* view) = 0;
    virtual platform::engine::Task<void> UnbindView() = 0;
    virtual void SetExternalListener(IBuildingEventsListener* listener) = 0;
    virtual bool Lock() = 0;
    virtual bool Unlock() = 0;
    virtual bool SetOnFire() = 0;
    virtual bool TryPutDownFire() = 0;
    virtual std::shared_ptr<BuildingPersistentModel> GeneratePersistentData() = 0;
    virtual void LoadPersistentData(const BuildingPersistentModel& persistentData) = 0;

    // True while a tick would do nothing at all, as the building says whenever its view changes: the
    // buildings system then makes no call for it each frame.
    bool TicksNothing() const { return _ticksNothing; }

protected:
    bool _ticksNothing = false;
};

} // namespace game::buildings
