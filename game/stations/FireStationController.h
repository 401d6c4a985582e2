/*
 * Declares the controller of a fire station and the two helpers it holds, one for the water
 * deposit and one for the units tied to generator ids. Each helper's factory takes a
 * FireStationController*, so a helper starts with a pointer back to its owner and receives its
 * services later through Inject. FireStationSystem drives the life cycle: Create calls
 * InitializeFireStation with the balance record, and Remove calls DisposeFireStation before the
 * building is removed. The raw pointers from the accessors are borrowed, since ownership stays in
 * the shared pointers of the class that returns them.
 */
#pragma once

#include "game/buildings/BuildingController.h"
#include "game/generators/eGeneratorType.h"
#include "game/stations/FireStationModel.h"
#include "game/stations/IFireStationView.h"
#include "platform/di/PlaceholderFactory.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
class IGlobalsService;
}
namespace game::resources {
class IResourcesSystem;
class WaterContainer;
} // namespace game::resources
namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators
namespace meta {
class ICardsService;
class ITimedBonusService;
} // namespace meta
namespace scene {
class IUnitSystem;
class UnitController;
} // namespace scene

namespace game::stations {

// Declared ahead because both helper factories name FireStationController* before the class itself
// is defined.
class FireStationController;

// The station's water deposit: its capacity and refill per second are the total bonuses of the
// station's capacity and generation generators.
class FireStationDepositSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<FireStationDepositSubController, FireStationController*>;
    static constexpr int32_t ContainerType = 0; // StationDeposit

    // Stores only the back pointer. The services and the container are still null here, so nothing
    // that needs them may run before Inject.
    explicit FireStationDepositSubController(FireStationController* owner) : fireStation(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    // The container's capacity and refill follow the two generators' levels.
    void Refresh();
    // Tops the deposit up to the share "INITIAL_FIRE_DEPOSIT" of its capacity; never lowers it.
    void FillWaterContainer();
    void OnViewBinded(IFireStationView* view);
    void OnViewUnbinded(IFireStationView* view);
    glm::vec3 GetUIPosition() const;

    float Capacity() const;
    float Generation() const;
    // What the water container holds (0 without one).
    float Amount() const;
    float ContainerCapacity() const;
    // Null while no container exists. The caller borrows the pointer and must not keep it beyond
    // the life of _water's object.
    resources::WaterContainer* Water() const { return _water.get(); }
    StationWaterRecord GetPersistentData() const;
    void LoadPersistentData(const StationWaterRecord& record);

    generators::IGeneratorController* CapacityGenerator() const { return _capacityGenerator.get(); }
    generators::IGeneratorController* GenerationGenerator() const { return _generationGenerator.get(); }

    FireStationController* fireStation;

private:
    std::shared_ptr<resources::IResourcesSystem> _resources;
    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<IGlobalsService> _globals;
    std::shared_ptr<meta::ITimedBonusService> _timedBonus;
    std::shared_ptr<generators::IGeneratorController> _capacityGenerator;
    std::shared_ptr<generators::IGeneratorController> _generationGenerator;
    std::shared_ptr<resources::WaterContainer> _water;
};

// Ties scene units to generator ids: spawning, despawning and lookup by generator take the same id
// string, while FindFirst and FindAll select by a test on the unit.
class FireStationUnitsSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<FireStationUnitsSubController, FireStationController*>;
    using Predicate = std::function<bool(const scene::UnitController&)>;

    explicit FireStationUnitsSubController(FireStationController* owner) : fireStation(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() {}
    void Refresh();
    bool IsUnitOfFireStation(const std::string& generatorId) const;
    std::shared_ptr<scene::UnitController> SpawnUnit(const std::string& generatorId);
    void DespawnUnit(const std::string& generatorId);
    std::shared_ptr<scene::UnitController> FindUnitForGenerator(const std::string& generatorId) const;
    std::shared_ptr<scene::UnitController> FindFirst(const Predicate& predicate) const;
    std::vector<std::shared_ptr<scene::UnitController>> FindAll(const Predicate& predicate) const;
    // Passes an empty predicate to mean "no filter". FindAll has to check for that before calling
    // it, because calling an empty std::function throws.
    std::vector<std::shared_ptr<scene::UnitController>> Units() const { return FindAll({}); }

    // Not owning: the station holds this helper by shared pointer, so a copy of that pointer kept
    // elsewhere must not be used after the station is gone.
    FireStationController* fireStation;

private:
    std::shared_ptr<scene::IUnitSystem> _unitSystem;
    // A vector of pairs keeps the order of insertion but does not itself stop an id from appearing
    // twice, so uniqueness depends on the code that adds entries.
    std::vector<std::pair<std::string, std::shared_ptr<scene::UnitController>>> _units;
};

// A district's fire station: a building with a water deposit, vehicles and a captain flag.
class FireStationController final : public buildings::BuildingController<FireStationModel> {
public:
    using Factory = platform::di::PlaceholderFactory<FireStationController, std::shared_ptr<FireStationModel>>;
    using BuildingController::BuildingController;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    IFireStationView* StationView() const { return _stationView; }
    generators::IGeneratorController* MainGenerator() const { return _mainGenerator.get(); }
    FireStationDepositSubController* Deposit() const { return _deposit.get(); }
    FireStationUnitsSubController* Units() const { return _units.get(); }
    // A reference to the live list, not a copy. Take a copy before doing anything in a loop that
    // could change the vehicles, or the iterators may become invalid.
    const std::vector<std::shared_ptr<generators::IGeneratorController>>& Vehicles() const { return _vehicles; }

    // Called by FireStationSystem::Create before the station is registered. The system's lookup by
    // district reads Model().staticModel, so a station whose model has no record can be neither
    // found by district nor removed.
    void InitializeFireStation(std::shared_ptr<FireStationStaticModel> record);
    // FireStationSystem::Remove calls this while the station is still registered and its building
    // still exists.
    void DisposeFireStation();
    // A free level for each of the three station generators still at 0, then the deposit refreshed and filled.
    void SetInitialLevels();
    void Refresh();
    platform::engine::Task<void> RefreshView();
    std::vector<generators::eGeneratorType> GetVehicleTypes() const;
    // The persistence service dereferences the result without a check, so this must not return
    // null.
    std::shared_ptr<FireStationPersistentModel> GetPersistentData() const;
    // This overload would hide the inherited ones of the same name, so the using-declaration after
    // it is what keeps them callable on a station.
    void LoadPersistentData(const FireStationPersistentModel& record);
    using BuildingController::LoadPersistentData;
    double GetCaptainPrice() const;
    void LoadVehicles();

protected:
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    platform::engine::Task<void> BindViewInternal(buildings::IBuildingView* view) override;
    platform::engine::Task<void> UnbindViewInternal() override;

private:
    // Not owned, and null until a view is set, so callers of StationView() must check it.
    IFireStationView* _stationView = nullptr;
    std::shared_ptr<generators::IGeneratorController> _mainGenerator;
    std::shared_ptr<FireStationDepositSubController> _deposit;
    std::shared_ptr<FireStationUnitsSubController> _units;
    std::vector<std::shared_ptr<generators::IGeneratorController>> _vehicles;
    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<FireStationDepositSubController::Factory> _depositFactory;
    std::shared_ptr<FireStationUnitsSubController::Factory> _unitsFactory;
    // The bool is shared, so a callback or task that holds a copy of this pointer can still read
    // it after the controller is destroyed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game::stations
