#pragma once

#include "game/stations/FireStationStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::stations {

// The fire stations module's view of the balance.
class IFireStationStaticModelService {
public:
    virtual ~IFireStationStaticModelService() = default;
    virtual std::vector<std::string> FireStationIds() const = 0;
    virtual std::shared_ptr<FireStationStaticModel> FindFireStation(const std::string& id) const = 0;
    // The first record, in map order, whose own id is "D{0:00}_STATION" for the district.
    virtual std::shared_ptr<FireStationStaticModel> FindFireStation(int32_t districtNumber) const = 0;
};

} // namespace game::stations
