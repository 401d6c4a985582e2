#pragma once

#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationStaticModelService.h"
#include "game/stations/IFireStationsSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

namespace game::buildings {
class IBuildingsSystem;
}

namespace game::stations {

class FireStationSystem : public IFireStationsSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IFireStationsSystem>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::vector<std::shared_ptr<FireStationController>> FireStations() const override { return FindAll({}); }
    void Initialize() override {}
    void Dispose() override;
    void Tick(float) override {}
    std::shared_ptr<FireStationController> Create(int32_t districtNumber) override;
    void Remove(int32_t districtNumber) override;
    std::shared_ptr<FireStationController> FindByDistrict(int32_t districtNumber) const override;
    std::vector<std::shared_ptr<FireStationController>> FindAll(const Predicate& predicate) const override;
    bool Any(const Predicate& test) const override
    {
        for (const auto& [number, station] : _fireStations)
            if (station && test(*station)) return true;
        return false;
    }
    std::shared_ptr<FireStationController> FindById(const std::string& id) const override;

private:
    platform::json::OrderedMap<int32_t, std::shared_ptr<FireStationController>> _fireStations;
    std::shared_ptr<buildings::IBuildingsSystem> _buildings;
    std::shared_ptr<IFireStationStaticModelService> _records;
};

// The saved captain and water of every station. Records for stations that do not exist yet stay
// pending until the station is created, and are written back into every save meanwhile.
class FireStationPersistenceService : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    platform::json::OrderedMap<std::string, FireStationPersistentModel> GeneratePersistentData() const;
    void LoadPersistentData(const platform::json::OrderedMap<std::string, FireStationPersistentModel>& records);
    // Applies and drops the pending record of the station, if any.
    void ApplyPending(FireStationController& station);
    size_t PendingCount() const { return _pending.size(); }
    // A reset city or a disposed game has no station left to wait for.
    void ClearPending() { _pending.clear(); }

private:
    std::shared_ptr<IFireStationsSystem> _stations;
    platform::json::OrderedMap<std::string, FireStationPersistentModel> _pending;
};

} // namespace game::stations
