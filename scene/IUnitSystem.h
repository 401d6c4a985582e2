#pragma once

#include "scene/UnitController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scene {

// The fire units of the stations.
class IUnitSystem {
public:
    using Predicate = std::function<bool(const UnitController&)>;

    virtual ~IUnitSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // The new unit, registered, or none.
    virtual std::shared_ptr<UnitController> Create(const std::string&, int) { return nullptr; }
    // The unit leaves at the next Tick.
    virtual void Remove(const std::string&) {}
    virtual std::shared_ptr<UnitController> FindById(const std::string&) const { return nullptr; }
    virtual std::shared_ptr<UnitController> FindFirst(const Predicate&) const { return nullptr; }
    virtual std::vector<std::shared_ptr<UnitController>> FindAll(const Predicate&) const { return {}; }
};

} // namespace scene
