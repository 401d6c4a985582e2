/*
 * Keeps the buildings in scene by id, ticks them, and moves their saved records in and out.
 * Registering or removing a building marks the tick list stale, and the next tick rebuilds it from
 * the map. The loop runs over that copy, so the map may change during a tick. The persistence
 * service applies a record at once when its building exists and otherwise holds it until
 * ApplyPending is called for that building; records still held are written into the next save.
 */
#include "game/buildings/BuildingsSystem.h"
#include "game/buildings/BuildingStatesRevision.h"

#include "platform/di/Container.h"

namespace game::buildings {

using platform::di::Need;

namespace {
// Starts at 1, so a reader whose kept value begins at 0 sees a difference on its first comparison.
std::uint64_t buildingStatesRevision = 1;
} // namespace

std::uint64_t BuildingStatesRevision() { return buildingStatesRevision; }
void MarkBuildingStatesChanged() { ++buildingStatesRevision; }

platform::di::NeedList BuildingsSystem::Needs()
{
    return {Need::Of<IBuildingMoneyPool>(), Need::Of<IBuildingPartsPool>(), Need::Of<IBuildingGlowPoolService>()};
}

void BuildingsSystem::Inject(platform::di::Container& container)
{
    _moneyPool = container.Resolve<IBuildingMoneyPool>();
    _partsPool = container.Resolve<IBuildingPartsPool>();
    _glowPool = container.Resolve<IBuildingGlowPoolService>();
    _container = container.weak_from_this();
}

void BuildingsSystem::Initialize()
{
    _moneyPool->Initialize();
    _partsPool->Initialize();
    _glowPool->Initialize();
}

void BuildingsSystem::Tick(float deltaTime)
{
    if (_tickListStale) {
        _tickList.clear();
        for (auto& [id, building] : _buildingsInScene) _tickList.push_back(building);
        _tickListStale = false;
    }
    // While set, OnBuildingsChanged leaves the list alone, since clearing it would break the loop
    // below. A building removed mid-tick stays in the list and may still be visited after its
    // Dispose; one added waits for the next tick.
    _ticking = true;
    for (auto& building : _tickList)
        if (!building->TicksNothing()) building->Tick(deltaTime);
    _ticking = false;
    // A building removed meanwhile is released now, not at the next tick.
    if (_tickListStale) _tickList.clear();
}

void BuildingsSystem::OnBuildingsChanged()
{
    _tickListStale = true;
    if (!_ticking) _tickList.clear();
}

void BuildingsSystem::Dispose()
{
    // A separate list, so a building whose Dispose changes the map does not break the loop. The
    // pools go last, because disposing a building gives its markers and glow back to them.
    auto all = All();
    for (auto& building : all) building->Dispose();
    _buildingsInScene.clear();
    OnBuildingsChanged();
    _moneyPool->Dispose();
    _partsPool->Dispose();
    _glowPool->Dispose();
}

std::shared_ptr<IBuildingController> BuildingsSystem::Create(const std::string& id, int32_t districtNumber)
{
    return Create<NormalBuildingController, BuildingModel>(id, districtNumber);
}

void BuildingsSystem::Register(const std::string& id, std::shared_ptr<IBuildingController> building)
{
    _buildingsInScene.insert_or_assign(id, std::move(building));
    OnBuildingsChanged();
    // Money lands on a building when its fire is put out, and its marker stays up until collected: one
    // marker per building, made while the district loads instead of on the frame of each first reward.
    if (_moneyPool) _moneyPool->Reserve(static_cast<int>(_buildingsInScene.size()));
}

void BuildingsSystem::Remove(const std::string& id)
{
    auto it = _buildingsInScene.find(id);
    if (it == _buildingsInScene.end()) return;
    // Keeps the building alive through its Dispose and the erase. The erase goes by id and not by
    // the iterator, which could be invalid by then if Dispose led to a change of the map.
    std::shared_ptr<IBuildingController> building = it->second;
    building->Dispose();
    _buildingsInScene.erase(id);
    OnBuildingsChanged();
}

std::shared_ptr<IBuildingController> BuildingsSystem::Find(const std::string& id) const
{
    auto it = _buildingsInScene.find(id);
    return it == _buildingsInScene.end() ? nullptr : it->second;
}

// An empty predicate accepts every building, which is how All() works.
std::vector<std::shared_ptr<IBuildingController>> BuildingsSystem::Find(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<IBuildingController>> out;
    for (const auto& [id, building] : _buildingsInScene)
        if (!predicate || predicate(*building)) out.push_back(building);
    return out;
}

std::shared_ptr<IBuildingController> BuildingsSystem::FindFirst(const Predicate& predicate) const
{
    for (const auto& [id, building] : _buildingsInScene)
        if (!predicate || predicate(*building)) return building;
    return nullptr;
}

std::vector<std::shared_ptr<IBuildingController>> BuildingsSystem::All() const { return Find(Predicate{}); }

platform::di::NeedList BuildingPersistenceService::Needs() { return {Need::Of<IBuildingsSystem>()}; }

void BuildingPersistenceService::Inject(platform::di::Container& container)
{
    _buildingsSystem = container.Resolve<IBuildingsSystem>();
}

platform::json::OrderedMap<std::string, BuildingPersistentModel> BuildingPersistenceService::GeneratePersistentData() const
{
    platform::json::OrderedMap<std::string, BuildingPersistentModel> out;
    for (const auto& building : _buildingsSystem->All()) {
        if (auto record = building->GeneratePersistentData()) out.insert_or_assign(building->Id(), *record);
    }
    // A live building's record wins over a held one with the same id. Held ones are added so that
    // saving before a building is in the scene does not lose its data.
    for (const auto& [id, record] : _pending)
        if (!out.contains(id)) out.insert_or_assign(id, record);
    return out;
}

void BuildingPersistenceService::LoadPersistentData(
    const platform::json::OrderedMap<std::string, BuildingPersistentModel>& records)
{
    for (const auto& [id, record] : records) {
        if (auto building = _buildingsSystem->Find(id)) {
            building->LoadPersistentData(record);
        } else {
            _pending.insert_or_assign(id, record);
        }
    }
}

void BuildingPersistenceService::ApplyPending(IBuildingController& building)
{
    auto it = _pending.find(building.Id());
    if (it == _pending.end()) return;
    // Copied and erased before loading, so a second call does nothing and the amounts are not
    // added twice.
    BuildingPersistentModel record = it->second;
    _pending.erase(building.Id());
    building.LoadPersistentData(record);
}

} // namespace game::buildings
