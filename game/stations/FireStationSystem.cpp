/*
 * Keeps the registry of live fire stations and moves their saved state in and out. Create turns a
 * balance record into a building, initializes it and registers it; Remove undoes this in reverse.
 * The persistence service finds stations by id and holds back the records that have no station
 * yet. Create does not apply such a record itself, so ApplyPending has to be called once the
 * station exists.
 */
#include "game/stations/FireStationSystem.h"

#include "game/buildings/IBuildingsSystem.h"
#include "platform/di/Container.h"

namespace game::stations {

using platform::di::Need;

platform::di::NeedList FireStationSystem::Needs()
{
    return {Need::Of<buildings::IBuildingsSystem>(), Need::Of<IFireStationStaticModelService>()};
}

void FireStationSystem::Inject(platform::di::Container& container)
{
    _buildings = container.Resolve<buildings::IBuildingsSystem>();
    _records = container.Resolve<IFireStationStaticModelService>();
}

void FireStationSystem::Dispose()
{
    // The numbers are copied first because Remove erases from _fireStations, which must not happen
    // while a loop is walking it.
    std::vector<int32_t> numbers;
    for (const auto& [number, station] : _fireStations) numbers.push_back(number);
    for (int32_t number : numbers) Remove(number);
}

std::shared_ptr<FireStationController> FireStationSystem::Create(int32_t districtNumber)
{
    auto record = _records->FindFireStation(districtNumber);
    if (!record) return nullptr;
    auto station = _buildings->Create<FireStationController, FireStationModel>(record->id, record->districtNumber);
    // Null is turned away here, so the map never holds an empty pointer and the lookups can
    // dereference each station unchecked.
    if (!station) return nullptr;
    station->InitializeFireStation(record);
    // The key is the record's own number, not the argument. If district 3 is requested and its
    // record says 5, the station is stored under 5 and FindByDistrict(5) finds it.
    _fireStations.insert_or_assign(record->districtNumber, station);
    return station;
}

void FireStationSystem::Remove(int32_t districtNumber)
{
    // This local shared pointer keeps the station alive after the map entry is erased, so its id
    // can still be read for the building's removal.
    auto station = FindByDistrict(districtNumber);
    if (!station) return;
    station->DisposeFireStation();
    for (auto it = _fireStations.begin(); it != _fireStations.end(); ++it) {
        // Matched by pointer, so the entry goes whatever its key is; the loop then stops without
        // using the erased iterator.
        if (it->second == station) {
            _fireStations.erase(it);
            break;
        }
    }
    _buildings->Remove(station->Id());
}

std::shared_ptr<FireStationController> FireStationSystem::FindByDistrict(int32_t districtNumber) const
{
    for (const auto& [number, station] : _fireStations) {
        const auto& record = station->Model().staticModel;
        if (record && record->districtNumber == districtNumber) return station;
    }
    return nullptr;
}

std::vector<std::shared_ptr<FireStationController>> FireStationSystem::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<FireStationController>> out;
    for (const auto& [number, station] : _fireStations)
        if (!predicate || predicate(*station)) out.push_back(station);
    return out;
}

std::shared_ptr<FireStationController> FireStationSystem::FindById(const std::string& id) const
{
    for (const auto& [number, station] : _fireStations)
        if (station->Id() == id) return station;
    return nullptr;
}

platform::di::NeedList FireStationPersistenceService::Needs() { return {Need::Of<IFireStationsSystem>()}; }

void FireStationPersistenceService::Inject(platform::di::Container& container)
{
    _stations = container.Resolve<IFireStationsSystem>();
}

platform::json::OrderedMap<std::string, FireStationPersistentModel>
FireStationPersistenceService::GeneratePersistentData() const
{
    platform::json::OrderedMap<std::string, FireStationPersistentModel> out;
    // Live stations go in first, so a pending record with the same id cannot overwrite their
    // current state.
    for (const auto& station : _stations->FireStations()) out.insert_or_assign(station->Id(), *station->GetPersistentData());
    for (const auto& [id, record] : _pending)
        if (!out.contains(id)) out.insert_or_assign(id, record);
    return out;
}

void FireStationPersistenceService::LoadPersistentData(
    const platform::json::OrderedMap<std::string, FireStationPersistentModel>& records)
{
    for (const auto& [id, record] : records) {
        if (auto station = _stations->FindById(id)) station->LoadPersistentData(record);
        else _pending.insert_or_assign(id, record);
    }
}

void FireStationPersistenceService::ApplyPending(FireStationController& station)
{
    auto it = _pending.find(station.Id());
    if (it == _pending.end()) return;
    // Copied before the erase, which destroys the stored record. With the entry gone, a second
    // call for this station does nothing.
    FireStationPersistentModel record = it->second;
    _pending.erase(station.Id());
    station.LoadPersistentData(record);
}

} // namespace game::stations
