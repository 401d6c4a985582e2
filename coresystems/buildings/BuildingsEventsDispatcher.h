#pragma once

#include "coresystems/buildings/BuildingEvents.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/ITickable.h"
#include "platform/di/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kernel {
class IMessageBus;
}
namespace server::gamedata {
template <class T>
class IWarehouse;
}

namespace coresystems {

class Building;
class BuildingSystem;

// What the last check saw of one building.
struct BuildingStateNode {
    std::string id;
    bool isBuilding = false;
};

// Turns what changed in the building registry into bus events, once per check cycle: a building not seen
// before is created, a construction that ended is finished. A construction whose time ran out with no one
// finishing it is finished here through the building system, spending its resources. A building seen first
// is never reported finished in the same check, and nodes of removed buildings stay.
class BuildingsEventsDispatcher : public platform::di::IInitializable,
                                  public platform::di::ITickable,
                                  public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<platform::di::IInitializable, platform::di::ITickable>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container.
    void SetServices(std::shared_ptr<server::gamedata::IWarehouse<Building>> registry,
                     std::shared_ptr<kernel::IMessageBus> bus, std::shared_ptr<BuildingSystem> buildingSystem);

    void Initialize() override;
    void Enable();
    void Disable() { _isEnabled = false; }
    void Tick(float deltaTime) override;

    bool IsEnabled() const { return _isEnabled; }
    bool IsInitialized() const { return _isInitialized; }
    const std::unordered_map<std::string, BuildingStateNode>& History() const { return _buildingsStateHistory; }
    // Checks run so far (for measurements).
    std::uint64_t CheckCount() const { return _checks; }

    float checkCycle = 1.0f;

private:
    void Check();
    void UpdateHistory();

    std::shared_ptr<server::gamedata::IWarehouse<Building>> _registry;
    std::shared_ptr<kernel::IMessageBus> _bus;
    std::shared_ptr<BuildingSystem> _buildingSystem;
    bool _isInitialized = false;
    float _timeElapsed = 0.0f;
    bool _isEnabled = false;
    std::unordered_map<std::string, BuildingStateNode> _buildingsStateHistory;
    std::uint64_t _checks = 0;
    std::vector<BuildingStateNode*> _seen;   // by registry position, during a check
};

} // namespace coresystems
