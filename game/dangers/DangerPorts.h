/*
 * Separates fires and disasters from the services of the game through abstract ports: listeners
 * told of their start and end, a source of balance numbers, and a gate for the disaster cinematic.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game::resources {
// Forward declared: the ports pass fires and disasters by reference, so their definitions are not
// needed here.
class FireContainer;
}

namespace game {

class DisasterController;

class IDisasterEventsListener {
public:
    virtual ~IDisasterEventsListener() = default;
    virtual void OnDisasterFinished(DisasterController& disaster) = 0;
};

// The game's listener of every fire and disaster.
class IDangersEventsListenerProxy {
public:
    virtual ~IDangersEventsListenerProxy() = default;
    virtual void OnFireStarted(resources::FireContainer& fire) = 0;
    virtual void OnFireExtinguised(resources::FireContainer& fire) = 0;
    virtual void OnDisasterStarted(DisasterController& disaster) = 0;
    virtual void OnDisasterFinished(DisasterController& disaster) = 0;
};

// The numbers of a district's danger table, looked up by the district's count of unlocked buildings.
class IDangerDataProvider {
public:
    virtual ~IDangerDataProvider() = default;
    // Has to run before a number is asked: DangerDataProvider answers 0 before it and after
    // Dispose.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual int32_t GetMaxFiresOnDistrict(int32_t districtNumber, int32_t buildingsCount) = 0;
    // The times and the fire amount may be drawn at random, so a caller that needs a stable value
    // keeps the result instead of asking twice.
    virtual float GetTimeBetweenDisasters(int32_t districtNumber, int32_t buildingsCount) = 0;
    virtual float GetTimeBetweenFires(int32_t districtNumber, int32_t buildingsCount) = 0;
    virtual float GetFireAmount(int32_t districtNumber, int32_t buildingsCount) = 0;
    virtual float GetDisasterFireMultiplier(int32_t districtNumber, int32_t buildingsCount) = 0;
    virtual int32_t GetDecoPeople(int32_t districtNumber, int32_t buildingsCount) = 0;
    virtual int32_t GetDecoCars(int32_t districtNumber, int32_t buildingsCount) = 0;
};

class IDisasterCinematicLockService {
public:
    virtual ~IDisasterCinematicLockService() = default;
    virtual bool CanShowDisasterCinematicOnBuilding(const std::string& buildingId) = 0;
};

} // namespace game
