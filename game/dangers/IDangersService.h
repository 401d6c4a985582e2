#pragma once

#include "game/dangers/DangersPersistentData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game::resources {
class FireContainer;
}
namespace game::buildings {
class IBuildingController;
}
namespace game::dangers {
class IFireEventsListener;
}

namespace game {

class DisasterController;
class IDisasterEventsListener;

// The fires and disasters of the city.
class IDangersService {
public:
    virtual ~IDangersService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The extinguishing pass, then the removal of the fires put out.
    virtual void Tick(float deltaTime) = 0;
    virtual void Load(const DangersPersistentData& persistentData) = 0;
    virtual DangersPersistentData Save() const = 0;
    virtual std::shared_ptr<resources::FireContainer> CreateFire(int32_t districtNumber, int32_t buildingsCount,
                                                                 dangers::IFireEventsListener* listener) = 0;
    virtual std::shared_ptr<DisasterController> CreateDisaster(int32_t districtNumber, int32_t buildingsCount,
                                                               std::shared_ptr<buildings::IBuildingController> building,
                                                               IDisasterEventsListener* listener) = 0;
    // Room for `fires` more fires at once, made ahead (see FiresSystem::Reserve).
    virtual void ReserveFires(int32_t fires) { (void)fires; }
    // Room for `disasters` more disasters at once (see DisastersSystem::Reserve).
    virtual void ReserveDisasters(int32_t disasters) { (void)disasters; }
    // Room for `buildings` more buildings struck for the first time (see DisastersSystem::ReserveAffectedBuildings).
    virtual void ReserveAffectedBuildings(int32_t buildings) { (void)buildings; }
    virtual void SetBuildingAsAffectedByDisaster(const std::string& buildingId) = 0;
    virtual int32_t GetDisastersCountInBuilding(const std::string& buildingId) const = 0;
    virtual bool ShouldShowDisasterCinematic(const std::string& buildingId) = 0;
    // Fires held, ordinary and disaster, and the last fire id given (for the report).
    virtual int32_t BurningFiresCount() const = 0;
    virtual int32_t LastFireId() const = 0;
};

} // namespace game
