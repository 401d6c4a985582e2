/*
 * Creates the districts from the static records, drives them each tick, looks them up and converts
 * them to and from saved records. Initialize turns each id into a model, then a controller, and
 * stores it in one map that lookups, ticking and removal share. The persistence service works only
 * through the registry interface, so loading reaches just the districts that already exist and
 * must come after Initialize.
 */
#include "game/districts/DistrictsSystem.h"

#include "kernel/assertions/Debug.h"

#include "platform/di/Container.h"

#include <fmt/format.h>

namespace game::districts {

using platform::di::Need;

platform::di::NeedList DistrictsSystem::Needs()
{
    return {Need::Of<IDistrictsStaticModelService>(), Need::Of<DistrictModel::Factory>(),
            Need::Of<DistrictController::Factory>(), Need::Of<IDistrictsUnlockViewService>()};
}

void DistrictsSystem::Inject(platform::di::Container& container)
{
    _staticModels = container.Resolve<IDistrictsStaticModelService>();
    _modelFactory = container.Resolve<DistrictModel::Factory>();
    _controllerFactory = container.Resolve<DistrictController::Factory>();
    _unlockViewService = container.Resolve<IDistrictsUnlockViewService>();
}

void DistrictsSystem::Initialize()
{
    // The result of Create is ignored: an id that yields no district is skipped and the rest still
    // load.
    for (const std::string& id : _staticModels->DistrictsIds()) Create(id);
    // Needs the loop above to have finished, because the lookup goes through the filled map.
    // Without a district numbered 1 nothing is unlocked.
    if (auto first = FindByNumber(1)) first->UnlockFree();
    _unlockViewService->Initialize();
}

void DistrictsSystem::Dispose()
{
    // The marker service goes first because it keeps raw district pointers, which its Dispose
    // clears before the districts are released.
    _unlockViewService->Dispose();
    // The ids are copied out because Remove erases from the map, which must not happen while it is
    // being walked.
    std::vector<std::string> ids;
    for (const auto& [id, district] : _districts) ids.push_back(id);
    for (const std::string& id : ids) Remove(id);
}

void DistrictsSystem::Tick(float deltaTime)
{
    // Walks the live map, so a district must not create or remove districts from inside its own
    // Tick.
    for (const auto& [id, district] : _districts) district->Tick(deltaTime);
    _unlockViewService->Tick(deltaTime);
}

// Returns null when the id has no record or the factory gives no controller; in both cases the map
// is left untouched.
std::shared_ptr<DistrictController> DistrictsSystem::Create(const std::string& id)
{
    auto record = _staticModels->FindDistrictStaticModel(id);
    if (!record) return nullptr;
    auto model = _modelFactory->Create(record);
    auto district = _controllerFactory->Create(model);
    if (!district) return nullptr;
    district->Initialize();
    // Stored after Initialize, so Find does not yet return the district while it is initialising.
    // The key is the model's id, not the argument.
    _districts.insert_or_assign(model->id, district);
    return district;
}

void DistrictsSystem::Remove(const std::string& id)
{
    auto it = _districts.find(id);
    if (it == _districts.end()) return;
    // This copy keeps the controller alive until the function ends, past its own Dispose and the
    // erase.
    auto district = it->second;
    district->Dispose();
    // Erased by key, with a fresh lookup, so the iterator is not relied on after Dispose has run.
    _districts.erase(id);
}

std::shared_ptr<DistrictController> DistrictsSystem::Find(const std::string& id) const
{
    auto it = _districts.find(id);
    return it == _districts.end() ? nullptr : it->second;
}

// An empty filter accepts every district. The result is a separate list of shared pointers, so a
// caller may create or remove districts while walking it.
std::vector<std::shared_ptr<DistrictController>> DistrictsSystem::FindAll(const Predicate& filter) const
{
    std::vector<std::shared_ptr<DistrictController>> out;
    for (const auto& [id, district] : _districts)
        if (!filter || filter(*district)) out.push_back(district);
    return out;
}

// A linear search in map order: the first match wins, and null means no district has that number.
std::shared_ptr<DistrictController> DistrictsSystem::FindByNumber(int32_t number) const
{
    for (const auto& [id, district] : _districts)
        if (district->Number() == number) return district;
    return nullptr;
}

// Pads to at least two digits: 1 gives DISTRICT_01, 12 gives DISTRICT_12 and 100 gives
// DISTRICT_100.
std::string DistrictsSystem::GenerateDistrictId(int32_t index) const { return fmt::format("DISTRICT_{:02}", index); }

platform::di::NeedList DistrictsPersistenceService::Needs() { return {Need::Of<IDistrictsSystem>()}; }

void DistrictsPersistenceService::Inject(platform::di::Container& container)
{
    _districts = container.Resolve<IDistrictsSystem>();
}

platform::json::OrderedMap<std::string, DistrictPersistentModel> DistrictsPersistenceService::GeneratePersistentData() const
{
    platform::json::OrderedMap<std::string, DistrictPersistentModel> out;
    for (const auto& district : _districts->Districts())
        out.insert_or_assign(district->model->id, district->GeneratePersistentData());
    return out;
}

// Districts without a record are not touched and keep the state they had before loading.
void DistrictsPersistenceService::LoadPersistentData(
    const platform::json::OrderedMap<std::string, DistrictPersistentModel>& records)
{
    for (const auto& [id, record] : records) {
        if (auto district = _districts->Find(id)) district->LoadPersistentData(record);
        else kernel::Debug::LogWarning("#Save# Saved district " + id + " has no district; ignored");
    }
}

} // namespace game::districts
