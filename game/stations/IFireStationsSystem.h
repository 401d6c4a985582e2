#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::stations {

class FireStationController;

// The fire stations of the districts whose scenes were bound, by district number.
class IFireStationsSystem {
public:
    using Predicate = std::function<bool(const FireStationController&)>;

    virtual ~IFireStationsSystem() = default;
    virtual std::vector<std::shared_ptr<FireStationController>> FireStations() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual std::shared_ptr<FireStationController> Create(int32_t districtNumber) = 0;
    virtual void Remove(int32_t districtNumber) = 0;
    virtual std::shared_ptr<FireStationController> FindByDistrict(int32_t districtNumber) const = 0;
    virtual std::vector<std::shared_ptr<FireStationController>> FindAll(const Predicate& predicate) const = 0;
    virtual std::shared_ptr<FireStationController> FindById(const std::string& id) const = 0;
    // Whether any station satisfies `test`, in order, stopping at the first; makes no list.
    virtual bool Any(const Predicate& test) const
    {
        for (const auto& station : FireStations())
            if (test(*station)) return true;
        return false;
    }
};

} // namespace game::stations
