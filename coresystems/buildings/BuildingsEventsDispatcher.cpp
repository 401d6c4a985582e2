/*
 * Polls the building registry on a timer and compares each building with a remembered state,
 * sending created and finished events where the two differ. Tick counts time and starts Check;
 * Check sends the events and then has UpdateHistory store the state that the next check compares
 * against. Initialize fills the history without sending anything, so buildings already registered
 * by then are not announced as new. Ticks do nothing until both Initialize and Enable have run, in
 * either order.
 */
#include "coresystems/buildings/BuildingsEventsDispatcher.h"

#include "coresystems/buildings/Building.h"
#include "coresystems/systems/BuildingSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "server/gamedata/warehouses/IWarehouse.h"

namespace coresystems {

using platform::di::Need;

platform::di::NeedList BuildingsEventsDispatcher::Needs()
{
    return {Need::Optional<server::gamedata::IWarehouse<Building>>(), Need::Optional<kernel::IMessageBus>(),
            Need::Optional<BuildingSystem>()};
}

void BuildingsEventsDispatcher::Inject(platform::di::Container& container)
{
    // Any of the three may stay null. Without a registry a check only counts itself, without a bus
    // the history is still kept but nothing is sent, and without the building system only
    // constructions ended elsewhere are noticed.
    _registry = container.TryResolve<server::gamedata::IWarehouse<Building>>();
    _bus = container.TryResolve<kernel::IMessageBus>();
    _buildingSystem = container.TryResolve<BuildingSystem>();
}

void BuildingsEventsDispatcher::SetServices(std::shared_ptr<server::gamedata::IWarehouse<Building>> registry,
                                            std::shared_ptr<kernel::IMessageBus> bus,
                                            std::shared_ptr<BuildingSystem> buildingSystem)
{
    _registry = std::move(registry);
    _bus = std::move(bus);
    _buildingSystem = std::move(buildingSystem);
}

void BuildingsEventsDispatcher::Initialize()
{
    // A second call must not clear the history: changes since the last check would be absorbed
    // without an event.
    if (_isInitialized) return;
    _timeElapsed = 0.0f;
    _isInitialized = true;
    _buildingsStateHistory.clear();
    UpdateHistory();
}

void BuildingsEventsDispatcher::Enable()
{
    _isEnabled = true;
    _timeElapsed = 0.0f;
}

void BuildingsEventsDispatcher::Tick(float deltaTime)
{
    if (!_isEnabled || !_isInitialized) return;
    // The time is tested before this tick's delta is added, and the delta of a checking tick is
    // dropped. With a cycle of 1.0 and ticks of 0.4 the sum reaches 1.2 on the third tick, and the
    // fourth one checks.
    if (_timeElapsed >= checkCycle) {
        _timeElapsed = 0.0f;
        Check();
        return;
    }
    _timeElapsed += deltaTime;
}

void BuildingsEventsDispatcher::Check()
{
    ++_checks;
    if (!_registry) return;
    const auto& entities = _registry->Entities();
    // The node each building had at the start of the check, so the history update after the events
    // needs no second lookup. Node addresses survive insertions into the history.
    _seen.clear();
    _seen.reserve(entities.size());
    // By index: a subscriber may register buildings while the events are delivered.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const std::shared_ptr<Building>& building = (entities.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (!building || !building->Data) {
            _seen.push_back(nullptr);
            continue;
        }
        auto node = _buildingsStateHistory.find(building->Data->id);
        if (node == _buildingsStateHistory.end()) {
            // A null keeps _seen aligned with the registry positions; UpdateHistory then adds the
            // node by id.
            _seen.push_back(nullptr);
            if (_bus) _bus->Notify(BuildingCreatedEvent(building));
            continue;
        }
        _seen.push_back(&node->second);
        const bool isBuilding = building->IsBuilding();
        // The construction ended outside this class since the last check, so only the event is
        // due.
        if (node->second.isBuilding && !isBuilding) {
            if (_bus) _bus->Notify(BuildingFinishedEvent(building));
        } else if (isBuilding && _buildingSystem &&
                   _buildingSystem->CalculateBuildRemainingTime(building->Data->id, building->Level()) <= 0) {
            // A copy: the building keeps its entity alive while the system and the subscribers work on it.
            auto held = building;
            _buildingSystem->FinishBuild(held->Data->id, true);
            if (_bus) _bus->Notify(BuildingFinishedEvent(held));
        }
    }
    UpdateHistory();
}

void BuildingsEventsDispatcher::UpdateHistory()
{
    if (!_registry) return;
    const auto& entities = _registry->Entities();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const std::shared_ptr<Building>& building = (entities.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (!building || !building->Data) continue;
        // During Initialize _seen is empty, so each building takes the lookup path.
        BuildingStateNode* node = i < _seen.size() ? _seen[i] : nullptr;
        // Buildings seen first, and any registered during the events, are looked up (and added when missing).
        if (!node || node->id != building->Data->id) {
            const std::string& id = building->Data->id;
            auto found = _buildingsStateHistory.find(id);
            if (found == _buildingsStateHistory.end()) found = _buildingsStateHistory.emplace(id, BuildingStateNode{id, false}).first;
            node = &found->second;
        }
        // Read after the events, so a construction finished during this check is stored as ended
        // and not announced again.
        node->isBuilding = building->IsBuilding();
    }
    _seen.clear();
}

} // namespace coresystems
