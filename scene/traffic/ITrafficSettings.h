#pragma once

namespace scene::traffic {
class TrafficAreaController;
}

namespace scene {

// The car and the people traffic area of each district, by zero-based district index.
class ITrafficSettings {
public:
    virtual ~ITrafficSettings() = default;
    // Null outside the table, or when the district's area is not loaded.
    virtual traffic::TrafficAreaController* GetCarTrafficController(int districtIndex) const = 0;
    virtual traffic::TrafficAreaController* GetPeopleTrafficController(int districtIndex) const = 0;
};

} // namespace scene
