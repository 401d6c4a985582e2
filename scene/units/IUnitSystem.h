#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/units/UnitController.h"

namespace scene {

// The fire units of the stations, one per levelled vehicle generator, by generator id.
class IUnitSystem {
public:
    using Predicate = std::function<bool(const UnitController&)>;

    virtual ~IUnitSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The new unit, registered, or none (logged).
    virtual std::shared_ptr<UnitController> Create(const std::string& generatorId, int districtIndex) = 0;
    // The unit leaves at the next Tick.
    virtual void Remove(const std::string& generatorId) = 0;
    virtual std::shared_ptr<UnitController> FindById(const std::string& generatorId) const = 0;
    virtual std::vector<std::shared_ptr<UnitController>> FindAll(const Predicate& filter) const = 0;
    virtual std::shared_ptr<UnitController> FindFirst(const Predicate& filter) const = 0;
};

} // namespace scene

// The module's offered port, as the other modules name theirs.
namespace scene::units::Primary {
using scene::IUnitSystem;
}
