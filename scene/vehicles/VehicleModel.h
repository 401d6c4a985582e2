#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "game/generators/eVehicleType.h"

namespace scene {

using game::generators::eVehicleType;

// What a vehicle is and where it was last sent.
class VehicleModel {
public:
    // The way into the parking place keeps this many points; their room comes with the vehicle, not with
    // its first drive.
    static constexpr std::size_t kParkingPoints = 3;
    // An ordinary drive's points (a search's room and its repairs): their room comes with the vehicle
    // too, so that its first drives through the city do not grow the buffer step by step.
    static constexpr std::size_t kPathPoints = 144;

    VehicleModel(int id, eVehicleType type) : _id(id), _type(type)
    {
        LastParkingPath.reserve(kParkingPoints);
        lastCalculatedPath.reserve(kPathPoints);
    }
    virtual ~VehicleModel() = default;

    int id() const { return _id; }
    eVehicleType type() const { return _type; }

    int districtIndex = 0;
    glm::vec3 targetPoint{0.0f};
    // Empty when the last search found nothing (or is still running).
    std::vector<glm::vec3> lastCalculatedPath;
    // The last points of the way into the parking place, in driving order.
    std::vector<glm::vec3> LastParkingPath;

private:
    int _id;
    eVehicleType _type;
};

} // namespace scene
