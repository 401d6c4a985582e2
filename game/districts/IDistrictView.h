#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace game::buildings {
class IBuildingView;
}
namespace game::squares {
class ISquareView;
}
namespace game::stations {
class IFireStationView;
}

namespace game::districts {

// The root view of a district scene.
class IDistrictView {
public:
    virtual ~IDistrictView() = default;
    virtual int Number() const = 0;
    virtual std::vector<buildings::IBuildingView*> Buildings() const = 0;
    virtual std::vector<squares::ISquareView*> Squares() const = 0;
    virtual stations::IFireStationView* FireStation() const = 0;
    virtual glm::vec3 NextDistrictUnlockPoint() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class DistrictController;

class IDistrictsEventsListener {
public:
    virtual ~IDistrictsEventsListener() = default;
    virtual void OnDistrictUnlocked(DistrictController& district) = 0;
    virtual void OnDistrictLocked(DistrictController& district) = 0;
    virtual void OnDistrictLevelUp(DistrictController& district) = 0;
};

// The unlock marker placed in the city in front of a locked district.
class IDistrictUnlockView {
public:
    virtual ~IDistrictUnlockView() = default;
    virtual DistrictController* District() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Show(DistrictController& district, const glm::vec3& point) = 0;
    virtual void Hide() = 0;
};

class IDistrictUnlockViewPool {
public:
    virtual ~IDistrictUnlockViewPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A marker from the pool, already initialised.
    virtual IDistrictUnlockView* Spawn() = 0;
    // Disposes the marker and puts it back.
    virtual void Despawn(IDistrictUnlockView* view) = 0;
};

// The marker in front of the next district to unlock.
class IDistrictsUnlockViewService {
public:
    virtual ~IDistrictsUnlockViewService() = default;
    virtual IDistrictUnlockView* View() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Refresh() = 0;
};

} // namespace game::districts
