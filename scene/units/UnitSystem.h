#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"
#include "scene/units/IUnitPorts.h"
#include "scene/units/IUnitSystem.h"

namespace game::generators {
class IGeneratorsSystem;
}

namespace scene {

// The units by generator id, in creation order; a removal waits for the next tick, so a unit is
// never taken away under the machine step that asked for it.
class UnitSystem : public IUnitSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override {}
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::shared_ptr<UnitController> Create(const std::string& generatorId, int districtIndex) override;
    void Remove(const std::string& generatorId) override;
    std::shared_ptr<UnitController> FindById(const std::string& generatorId) const override;
    std::vector<std::shared_ptr<UnitController>> FindAll(const Predicate& filter) const override;
    std::shared_ptr<UnitController> FindFirst(const Predicate& filter) const override;

    int Count() const { return static_cast<int>(_units.size()); }
    // Units holding a parking point at a fire, or whose view is moving.
    int OnTheRoadCount() const;
    // Fires whose last water came from a unit's tank, since the system began.
    int FiresPutOut() const;

private:
    void RemoveNow(const std::string& generatorId);

    platform::json::OrderedMap<std::string, std::shared_ptr<UnitController>> _units;
    std::vector<std::string> _unitsToRemoveIds;
    std::shared_ptr<units::Secondary::IUnitFactory> _unitFactory;
    std::shared_ptr<units::Secondary::IUnitSettings> _unitSettings;
    std::shared_ptr<game::generators::IGeneratorsSystem> _generators;
    // Fires counted by units that have left since.
    int _firesPutOutByRemoved = 0;
};

} // namespace scene
