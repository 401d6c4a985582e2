#pragma once

#include "game/dangers/DangerPorts.h"
#include "game/dangers/DangersPersistentData.h"
#include "game/dangers/IDangersService.h"
#include "game/dangers/IFireEventsListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace game::resources {
class FireContainer;
class IResourcesSystem;
} // namespace game::resources
namespace game::buildings {
class IBuildingController;
}

namespace game {

using FirePtr = std::shared_ptr<resources::FireContainer>;

struct DisasterModel {
    int32_t id = 0;
    bool isFinished = false;
};

// One disaster: a big fire on a special building, finished when that fire is out.
class DisasterController final : public dangers::IFireEventsListener {
public:
    using Factory = platform::di::PlaceholderFactory<DisasterController, std::shared_ptr<DisasterModel>>;
    explicit DisasterController(std::shared_ptr<DisasterModel> disasterModel) : model(std::move(disasterModel)) {}

    void Initialize() { model->isFinished = false; }
    void Dispose() {}
    void SetListener(IDisasterEventsListener* listener) { _listener = listener; }
    void SetFire(FirePtr fire) { Fire = std::move(fire); }
    bool IsFinished() const;
    std::shared_ptr<buildings::IBuildingController> Building() const;
    void OnFireStarted(resources::FireContainer&) override {}
    void OnFireExtinguised(resources::FireContainer& fire) override;
    void SetAsFinished();

    std::shared_ptr<DisasterModel> model;
    FirePtr Fire;

private:
    IDisasterEventsListener* _listener = nullptr;
};

// The burning fires: ids, the extinguishing pass and the deferred removal.
class FiresSystem final : public dangers::IFireEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Reset();
    FirePtr CreateFire(int32_t districtNumber, int32_t buildingsCount, float fireMultiplier,
                       dangers::IFireEventsListener* listener);
    void OnFireStarted(resources::FireContainer& fire) override;
    void OnFireExtinguised(resources::FireContainer& fire) override;
    void RemoveFire(int32_t id);
    // Room for `fires` more fires burning at once (a district's most, asked when it is set up): their
    // containers made now, as spares, rather than on the frame a new number of them first burns. No id
    // is taken and no random number drawn: a fire gets its id when it starts, as without.
    void Reserve(int32_t fires);
    std::vector<FirePtr> FindAll(const std::function<bool(const resources::FireContainer&)>& predicate) const;
    FirePtr FindFirst(const std::function<bool(const resources::FireContainer&)>& predicate) const;
    void ExtinguishPass();
    void RemovalPass();
    size_t ActiveCount() const { return _activeFires.size() - _firesToRemove.size(); }
    int32_t LastId() const { return _generatedIds; }

private:
    std::shared_ptr<resources::IResourcesSystem> _resourcesSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<IDangersEventsListenerProxy> _globalListener;
    struct ActiveFire {
        int32_t id;
        FirePtr fire;
    };
    struct FireListener {
        const resources::FireContainer* fire;
        dangers::IFireEventsListener* listener;
    };
    // In lists that keep their room, so that a fire's start and end take no node from the heap: a few
    // fires burn at once. By id, as ids only grow.
    std::vector<ActiveFire> _activeFires;
    std::vector<ActiveFire>::iterator FindActive(int32_t id);
    std::vector<int32_t> _firesToRemove;
    std::vector<FireListener> _fireListeners;
    std::vector<FirePtr> _pass;
    // Removed fires, made again by the next ones once nobody else holds them: a fire's container and
    // its sub-controllers come from the heap otherwise, dozens of times a day.
    static constexpr size_t kSpareFires = 8;
    std::vector<FirePtr> _spareFires;
    FirePtr TakeSpareFire();
    int32_t _generatedIds = 0;
    // Made for the reservations, never burnt yet: taken after the spares, so that a fire let go of is
    // still the next one made.
    std::vector<FirePtr> _aheadFires;
    int32_t _reserved = 0;
};

class DisastersSystem final : public IDisasterEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Reset();
    void ForgetListeners() { _disasterListeners.clear(); }
    // Room for `disasters` more disasters at once, so that starting one takes no room of its own.
    void Reserve(int32_t disasters);
    std::shared_ptr<DisasterController> CreateDisaster(int32_t districtNumber, int32_t buildingsCount,
                                                       IDisasterEventsListener* listener);
    void OnDisasterFinished(DisasterController& disaster) override;
    void AddAffectedBuilding(const std::string& buildingId);
    // Room for `buildings` more buildings to be struck for the first time: their entries made now, as
    // spares, so that a building's first disaster takes no heap. Nothing is counted or saved before it.
    void ReserveAffectedBuildings(int32_t buildings);
    int32_t GetDisastersCountInBuilding(const std::string& buildingId) const;
    void Load(const DisastersPersistentModel& persistentData);
    DisastersPersistentModel Save() const { return DisastersPersistentModel{_affectedBuildings}; }
    int32_t LastId() const { return _generatedIds; }

private:
    std::shared_ptr<DisasterController::Factory> _disasterFactory;
    std::shared_ptr<FiresSystem> _firesSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<IDangersEventsListenerProxy> _listenerProxy;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::map<std::string, int32_t> _affectedBuildings;
    // A few at once (one a district): a list, searched, rather than a tree with a node per disaster.
    std::vector<std::pair<const DisasterController*, IDisasterEventsListener*>> _disasterListeners;
    // Each disaster lives while its fire burns; the district may drop its reference first.
    std::vector<std::shared_ptr<DisasterController>> _disasters;
    // Disasters made ahead or finished, taken again by the next ones when nothing else holds them.
    std::vector<std::shared_ptr<DisasterController>> _spares;
    std::vector<std::map<std::string, int32_t>::node_type> _spareAffected;
    int32_t _generatedIds = 0;
    int32_t _reserved = 0;
};

class DangersService final : public IDangersService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Load(const DangersPersistentData& persistentData) override;
    DangersPersistentData Save() const override;
    FirePtr CreateFire(int32_t districtNumber, int32_t buildingsCount, dangers::IFireEventsListener* listener) override;
    void ReserveFires(int32_t fires) override { _firesSystem->Reserve(fires); }
    void ReserveDisasters(int32_t disasters) override { _disastersSystem->Reserve(disasters); }
    void ReserveAffectedBuildings(int32_t buildings) override { _disastersSystem->ReserveAffectedBuildings(buildings); }
    std::shared_ptr<DisasterController> CreateDisaster(int32_t districtNumber, int32_t buildingsCount,
                                                       std::shared_ptr<buildings::IBuildingController> building,
                                                       IDisasterEventsListener* listener) override;
    void SetBuildingAsAffectedByDisaster(const std::string& buildingId) override;
    int32_t GetDisastersCountInBuilding(const std::string& buildingId) const override;
    bool ShouldShowDisasterCinematic(const std::string& buildingId) override;
    int32_t BurningFiresCount() const override { return static_cast<int32_t>(_firesSystem->ActiveCount()); }
    int32_t LastFireId() const override { return _firesSystem->LastId(); }

private:
    std::shared_ptr<FiresSystem> _firesSystem;
    std::shared_ptr<DisastersSystem> _disastersSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<IDisasterCinematicLockService> _disasterCinematicLockService;
};

} // namespace game

namespace game {
// Where a fire on this building is shown: its first WorldUI point, else the view's position, else the
// origin (each fallback logs a warning).
glm::vec3 FirePositionOf(const buildings::IBuildingController& building);
} // namespace game
