#pragma once

#include "game/dangers/DangerPorts.h"
#include "game/dangers/IFireEventsListener.h"
#include "game/districts/WorkshopUpgradeType.h"
#include "game/generators/eVehicleType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Task.h"
#include "platform/json/OrderedMap.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace meta {
class ICardsService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace game::buildings {
class IBuildingController;
class IBuildingView;
class IBuildingsSystem;
class BuildingPersistenceService;
class SpecialBuildingController;
} // namespace game::buildings
namespace game::squares {
class ISquareBuildPool;
class ISquareBuildView;
class ISquaresSystem;
class SquareController;
} // namespace game::squares
namespace game::stations {
class FireStationController;
class FireStationPersistenceService;
class IFireStationsSystem;
} // namespace game::stations
namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators
namespace game::currencies {
class ICurrencyController;
class ICurrenciesService;
}
namespace game::resources {
class FireContainer;
}
namespace game {
class IDangersService;
class DisasterController;
} // namespace game

namespace game::districts {

class DistrictController;
class IDistrictsEventsListener;

using BuildingPtr = std::shared_ptr<buildings::IBuildingController>;
using BuildingPredicate = std::function<bool(const buildings::IBuildingController&)>;

// The district's station, created on the first binding of its scene and kept until the stations system
// removes it.
class DistrictFireStationSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictFireStationSubController, DistrictController*>;
    explicit DistrictFireStationSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() { _fireStation.reset(); }
    std::shared_ptr<stations::FireStationController> Create();
    void Remove();
    const std::shared_ptr<stations::FireStationController>& FireStation() const { return _fireStation; }

    DistrictController* district;

private:
    std::shared_ptr<stations::IFireStationsSystem> _stations;
    std::shared_ptr<stations::FireStationController> _fireStation;
};

// The district's ordinary and special buildings (never its station), by id.
class DistrictBuildingsSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictBuildingsSubController, DistrictController*>;
    static const BuildingPredicate BUILDINGS_ON_FIRE;
    static const BuildingPredicate BUILDINGS_INTACT;

    explicit DistrictBuildingsSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose();
    // Completes at once: the building is made and its view bound; a saved record waiting for it is applied.
    BuildingPtr CreateBuilding(buildings::IBuildingView* buildingView);
    void RemoveBuilding(const std::string& id);
    BuildingPtr FindById(const std::string& id) const;
    BuildingPtr FindFirst(const BuildingPredicate& filter) const;
    std::vector<BuildingPtr> FindAll(const BuildingPredicate& filter) const;
    // The same into `out` (emptied first), reusing its room.
    void FindAll(const BuildingPredicate& filter, std::vector<BuildingPtr>& out) const;
    std::vector<BuildingPtr> Buildings() const { return FindAll({}); }
    int32_t UnlockedBuildingsCount() const;
    size_t Count() const { return _buildings.size(); }

    DistrictController* district;

private:
    platform::json::OrderedMap<std::string, BuildingPtr> _buildings;
    std::shared_ptr<buildings::IBuildingsSystem> _buildingsSystem;
    std::shared_ptr<stations::IFireStationsSystem> _stations;
    std::shared_ptr<buildings::BuildingPersistenceService> _buildingRecords;
    std::shared_ptr<stations::FireStationPersistenceService> _stationRecords;
    // The unlocked count as of a buildings::BuildingStatesRevision (0: never counted).
    mutable int32_t _unlockedCount = 0;
    mutable std::uint64_t _unlockedRevision = 0;
};

class DistrictSpecialBuildingsSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictSpecialBuildingsSubController, DistrictController*>;
    using Special = std::shared_ptr<buildings::SpecialBuildingController>;

    explicit DistrictSpecialBuildingsSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() {}
    void Tick(float deltaTime);
    Special CreateBuilding(const std::string& id);
    void RemoveBuilding(const std::string& id);
    Special FindById(const std::string& id) const;
    Special FindFirst(const BuildingPredicate& filter) const;
    std::vector<Special> FindAll(const BuildingPredicate& filter) const;
    // The same into a kept list, emptied first, for readers that keep its room.
    void FindAll(const BuildingPredicate& filter, std::vector<Special>& out) const;
    size_t Count() const { return _buildings.size(); }

    DistrictController* district;

private:
    platform::json::OrderedMap<std::string, Special> _buildings;
    std::shared_ptr<buildings::IBuildingsSystem> _buildingsSystem;
};

// The district's squares and the one build marker over the next square to build.
class DistrictSquaresSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictSquaresSubController, DistrictController*>;
    using Square = std::shared_ptr<squares::SquareController>;
    using Predicate = std::function<bool(const squares::SquareController&)>;
    static constexpr float kMoveInterval = 0.5f;

    explicit DistrictSquaresSubController(DistrictController* owner) : district(owner) {}
    ~DistrictSquaresSubController() override;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose();
    void Tick(float deltaTime);
    void RefreshBuildIndicator();
    Square Create(int32_t number);
    void Remove(const Square& square);
    Square FindById(const std::string& id) const;
    Square FindByNumber(int32_t number) const;
    Square Find(const Predicate& predicate) const;
    std::vector<Square> FindAll(const Predicate& predicate) const;
    Square FindNextSquareToBuild() const;
    const std::vector<Square>& Squares() const { return _squares; }
    squares::ISquareBuildView* BuildMarker() const { return _buildMarker; }

    DistrictController* district;

private:
    std::vector<Square> _squares;
    squares::ISquareBuildView* _buildMarker = nullptr;
    std::weak_ptr<squares::SquareController> _moveTarget;
    int _pendingMoves = 0;
    std::shared_ptr<squares::ISquaresSystem> _squaresSystem;
    std::shared_ptr<squares::ISquareBuildPool> _buildPool;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Sums of the workshop upgrades that apply to one vehicle type and upgrade kind in the district.
class DistrictWorkshopSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictWorkshopSubController, DistrictController*>;
    explicit DistrictWorkshopSubController(DistrictController* owner) : district(owner) {}
    ~DistrictWorkshopSubController() override;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() {}
    std::vector<std::shared_ptr<generators::IGeneratorController>> GetGenerators(generators::eVehicleType vehicle,
                                                                                 WorkshopUpgradeType upgradeType) const;
    float GetBaseBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType) const;
    float GetTotalBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType) const;
    // Reads true while this workshop lives and false once it is gone, for whoever keeps what it
    // worked out of the workshop without holding the district. Only the district holds its workshop,
    // so a workshop that lives is a district that lives.
    std::shared_ptr<const bool> Alive() const { return _alive; }

    DistrictController* district;

private:
    static bool IsWorkshopGenerator(const generators::IGeneratorController& g, std::string_view vehicleName,
                                    std::string_view kindName, int32_t district);
    float SumBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType, bool total) const;

    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Levels by fires put out, and which level-ups have had their visuals shown.
class DistrictProgressSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictProgressSubController, DistrictController*>;
    explicit DistrictProgressSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() {}
    int32_t Level() const;
    int32_t MaxLevel() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    std::string FireStatisticKey() const;
    double FiresOut() const;
    float FiresProgresss() const;
    // Below the last level, the bar full and the price affordable.
    bool CanLevelUp() const;
    // The same test paid from `money`, for readers that hold the balance already (the badges count
    // every district at once).
    bool CanLevelUpFrom(const currencies::ICurrencyController& money) const;
    int32_t GetFiresRequiredForLevel(int32_t level) const;
    int32_t CurrentFiresLevel() const;
    int32_t NextFiresLevel() const;
    // Pays nothing: the districts screen spends the price first.
    void LevelUp();
    // For every unlocked square of the district, in the district's order, the square's building refresh.
    void RefreshBuildings();
    bool HasShownLevelUp(int32_t level) const;
    void SetAsLevelUpShown(int32_t level) { _shown[level] = true; }
    bool HasLevelUpPendingToShow() const;
    void ShowLevelUpVisuals(int32_t level);
    bool IsProgressStatistic(const std::string& id) const;
    const std::map<int32_t, bool>& ShownLevelUps() const { return _shown; }

    DistrictController* district;

private:
    const std::string& CachedFireStatisticKey() const;

    float ComputeFiresProgress() const;

    std::map<int32_t, bool> _shown;
    mutable std::string _fireStatisticKey;
    mutable int32_t _fireStatisticKeyNumber = -1;
    // The bar as last computed, while none of what it is made of has moved: the level, the district's
    // record, the fires (no statistic written since, meta::statistics::StatisticsRevision) and the
    // threshold card (no card nor generator changed since, game::idle::GeneratorsRevision). A statistics
    // revision of 0 computes it again. The level-up price, made of the level, the record and a card, is
    // kept under the same key once asked.
    struct ProgressKey {
        std::uint64_t statistics = 0;
        std::uint64_t generators = 0;
        const void* record = nullptr;
        int32_t level = 0;
        int32_t number = 0;
        bool operator==(const ProgressKey&) const = default;
    };
    mutable ProgressKey _progressKey;
    mutable float _progress = 0.0f;
    mutable double _upgradeCost = 0.0;
    mutable bool _upgradeCostKnown = false;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statistics;
    std::shared_ptr<meta::ICardsService> _cards;
    std::shared_ptr<IDistrictsEventsListener> _listener;
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
};

// Counts down to the district's next ordinary fire and starts it on a random eligible building.
class DistrictFiresSubController : public platform::di::IInjectable, public dangers::IFireEventsListener {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictFiresSubController, DistrictController*>;
    // Unlocked, steady, not burning, not special, nothing waiting to be collected, and a Vehicle point.
    static const BuildingPredicate NORMAL_BUILDINGS_INTACT;

    explicit DistrictFiresSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() { _activeFires.clear(); }
    void Tick(float deltaTime);
    void RefreshFireTimer(float deltaTime);
    bool TryStartNewFire();
    std::shared_ptr<resources::FireContainer> StartNewFire();
    std::shared_ptr<resources::FireContainer> ForceStartNewFire() { return StartNewFire(); }
    // Room for every building of the district to be a fire's candidate, taken when the district binds
    // its buildings rather than by its first fires.
    void ReserveCandidates(size_t buildings) { _candidates.reserve(buildings); }
    void OnFireStarted(resources::FireContainer& fire) override;
    void OnFireExtinguised(resources::FireContainer& fire) override;
    const std::vector<std::shared_ptr<resources::FireContainer>>& ActiveFires() const { return _activeFires; }
    int32_t MaxFiresCount() const;
    float TimeUntilNextFire() const { return _timeUntilNextFire; }

    DistrictController* district;

private:
    std::shared_ptr<IDangersService> _dangersService;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<dangers::IFireEventsListener> _firesGlobalListener;
    std::vector<std::shared_ptr<resources::FireContainer>> _activeFires;
    std::shared_ptr<resources::FireContainer> _starting;
    std::vector<BuildingPtr> _candidates;
    float _timeUntilNextFire = 0.0f;
    // The most fires at once for the unlocked count it was asked with (-1: not asked yet).
    mutable int32_t _maxFires = 0;
    mutable int32_t _maxFiresUnlocked = -1;
};

// Counts down to the district's next disaster, which starts when the game flow asks for one.
class DistrictDisastersSubController : public platform::di::IInjectable, public IDisasterEventsListener {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictDisastersSubController, DistrictController*>;
    static const BuildingPredicate SPECIAL_BUILDINGS_INTACT;

    explicit DistrictDisastersSubController(DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() { _activeDisaster.reset(); }
    void Tick(float deltaTime) { RefreshDisasterTime(deltaTime); }
    void RefreshDisasterTime(float deltaTime);
    bool TryStartDisaster();
    bool StartDisaster();
    void ForceStartDisaster() { StartDisaster(); }
    // Room for every special building of the district to be a disaster's candidate, and to be struck a
    // first time, taken when the district binds its buildings rather than by its first disasters.
    void ReserveCandidates(size_t buildings);
    void OnDisasterFinished(DisasterController& disaster) override;
    void SelectRandomDelayForNextDisaster();
    void SetDelayForNextDisaster(float seconds);
    const std::shared_ptr<DisasterController>& ActiveDisaster() const { return _activeDisaster; }
    bool CanHaveDisasters() const;
    float TimeUntilNextDisaster() const { return _timeUntilNextDisaster; }
    bool NextDisasterPrepared() const { return _nextDisasterPrepared; }

    DistrictController* district;

private:
    std::shared_ptr<IDangersService> _dangersService;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<DisasterController> _activeDisaster;
    // The kept list StartDisaster picks from, empty between starts.
    std::vector<std::shared_ptr<buildings::SpecialBuildingController>> _candidates;
    // The buildings asked room for so far: a second binding asks only for those it adds.
    size_t _affectedReserved = 0;
    float _timeUntilNextDisaster = 0.0f;
    bool _nextDisasterPrepared = false;
};

} // namespace game::districts
