/*
 * Runs the parts of a district: station, buildings, squares, workshop bonuses, progress, fires and
 * disasters. The parts reach one another through the shared district pointer, and several of them
 * test for a part that is not there yet. The injected systems create and remove the objects, while
 * the maps and lists here keep the district's own share of them. Predicates decide which buildings
 * can burn, and the number of unlocked buildings feeds the fire limits and the delays. Some values
 * read every frame are cached against revision numbers, so code that changes their sources must
 * raise the revision.
 */
#include "game/districts/DistrictSubControllers.h"

#include "game/buildings/BuildingController.h"
#include "game/buildings/BuildingStatesRevision.h"
#include "game/buildings/BuildingsSystem.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/dangers/DangersSystems.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/models/StatisticConstants.h"
#include "meta/cards/CardBonus.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "meta/statistics/StatisticsRevision.h"
#include "game/resources/FireContainer.h"
#include "platform/engine/Random.h"
#include "scene/points/PointsSubController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "game/squares/ISquareView.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/FireStationSystem.h"
#include "game/stations/IFireStationView.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace game::districts {

using buildings::IBuildingController;
using platform::di::Need;

namespace {
// These words are searched for inside generator ids by IsWorkshopGenerator, so their spelling must
// match the ids.
std::string_view VehicleName(generators::eVehicleType vehicle)
{
    switch (vehicle) {
    case generators::eVehicleType::DecorationCar: return "DECORATIONCAR";
    case generators::eVehicleType::Truck: return "TRUCK";
    case generators::eVehicleType::Helicopter: return "HELICOPTER";
    case generators::eVehicleType::Plane: return "PLANE";
    // With no default label, a compiler that checks switches can report a vehicle type left out
    // here; Undefined and values outside the enum share the return below.
    case generators::eVehicleType::Undefined: break;
    }
    return "UNDEFINED";
}
} // namespace

// ---- fire station ----

platform::di::NeedList DistrictFireStationSubController::Needs() { return {Need::Of<stations::IFireStationsSystem>()}; }

void DistrictFireStationSubController::Inject(platform::di::Container& container)
{
    _stations = container.Resolve<stations::IFireStationsSystem>();
}

// Picks up a station the system already holds for this district. When there is none,
// CreateBuilding makes it once a station view is bound.
void DistrictFireStationSubController::Initialize() { _fireStation = _stations->FindByDistrict(district->Number()); }

std::shared_ptr<stations::FireStationController> DistrictFireStationSubController::Create()
{
    _fireStation = _stations->Create(district->Number());
    if (!_fireStation) {
        kernel::Debug::LogError(fmt::format("Failed to create fire station for district {}", district->Number()));
        return nullptr;
    }
    // Set before the caller loads saved data, so saved levels replace these and not the other way
    // round.
    _fireStation->SetInitialLevels();
    return _fireStation;
}

void DistrictFireStationSubController::Remove() { _stations->Remove(district->Number()); }

// ---- buildings ----

const BuildingPredicate DistrictBuildingsSubController::BUILDINGS_ON_FIRE = [](const IBuildingController& b) {
    // A building in transition is neither on fire nor intact for these two predicates; both leave
    // it out.
    return b.IsUnlocked() && !b.IsTransitioning() && b.IsOnFire();
};
const BuildingPredicate DistrictBuildingsSubController::BUILDINGS_INTACT = [](const IBuildingController& b) {
    return b.IsUnlocked() && !b.IsTransitioning() && !b.IsOnFire();
};

platform::di::NeedList DistrictBuildingsSubController::Needs()
{
    // The two persistence services are optional; without them CreateBuilding applies no saved
    // records.
    return {Need::Of<buildings::IBuildingsSystem>(), Need::Of<stations::IFireStationsSystem>(),
            Need::Optional<buildings::BuildingPersistenceService>(),
            Need::Optional<stations::FireStationPersistenceService>()};
}

void DistrictBuildingsSubController::Inject(platform::di::Container& container)
{
    _buildingsSystem = container.Resolve<buildings::IBuildingsSystem>();
    _stations = container.Resolve<stations::IFireStationsSystem>();
    _buildingRecords = container.TryResolve<buildings::BuildingPersistenceService>();
    _stationRecords = container.TryResolve<stations::FireStationPersistenceService>();
}

void DistrictBuildingsSubController::Dispose()
{
    // RemoveBuilding erases from _buildings, which would break a loop running over that map, so
    // the ids are copied first.
    std::vector<std::string> ids;
    for (const auto& [id, building] : _buildings) ids.push_back(id);
    for (const std::string& id : ids) RemoveBuilding(id);
}

// The type of the view decides what is made: a station, a special building or a plain one. In each
// case the view is bound before saved state is applied. Special and plain buildings are entered in
// _buildings; the station is kept by its own sub-controller and is only returned.
BuildingPtr DistrictBuildingsSubController::CreateBuilding(buildings::IBuildingView* buildingView)
{
    const std::string id = buildingView->Id();
    if (id.empty()) {
        kernel::Debug::LogError(fmt::format("#Districts# A building view of district {} has no name; no building is made.",
                                            district->Number()));
        return nullptr;
    }
    if (dynamic_cast<stations::IFireStationView*>(buildingView)) {
        auto* stations = district->FireStation();
        if (auto held = stations->FireStation()) {
            // Bound again while the station is held: its building went with the last unbinding, so the
            // station is made anew and keeps what it held.
            kernel::Debug::LogWarning("#Districts# The station of district " + std::to_string(district->Number()) +
                                      " is made again for a new binding.");
            // Taken before Remove, so the new station can carry on with the state of the old one.
            // Pending saved records are not applied on this path; the held state is used instead.
            auto record = held->GetPersistentData();
            stations->Remove();
            auto station = stations->Create();
            if (station) {
                station->BindView(buildingView);
                station->LoadPersistentData(*record);
            }
            return station;
        }
        auto station = stations->Create();
        if (!station) return nullptr;
        station->BindView(buildingView);
        // A station has a building's state as well as its own, so records from both services are
        // applied.
        if (_buildingRecords) _buildingRecords->ApplyPending(*station);
        if (_stationRecords) _stationRecords->ApplyPending(*station);
        return station;
    }
    BuildingPtr building;
    if (dynamic_cast<buildings::ISpecialBuildingView*>(buildingView)) {
        // That call also enters the building in the special list, so both lists hold the same
        // object.
        building = district->SpecialBuildings()->CreateBuilding(id);
    } else {
        building = _buildingsSystem->Create(id, district->Number());
    }
    if (!building) {
        kernel::Debug::LogError(fmt::format("#Districts# Building {} of district {} could not be made.", id,
                                            district->Number()));
        return nullptr;
    }
    building->BindView(buildingView);
    // A second binding under the same id replaces the earlier entry instead of being ignored, as
    // insert would do.
    _buildings.insert_or_assign(id, building);
    // Raised after the map has changed, so that a count cached earlier is worked out again.
    buildings::MarkBuildingStatesChanged();
    if (_buildingRecords) _buildingRecords->ApplyPending(*building);
    return building;
}

void DistrictBuildingsSubController::RemoveBuilding(const std::string& id)
{
    _buildingsSystem->Remove(id);
    // Erasing an id that is not held does nothing, which matters because UnbindView also passes
    // the station's id.
    _buildings.erase(id);
    buildings::MarkBuildingStatesChanged();
}

BuildingPtr DistrictBuildingsSubController::FindById(const std::string& id) const
{
    auto it = _buildings.find(id);
    return it == _buildings.end() ? nullptr : it->second;
}

BuildingPtr DistrictBuildingsSubController::FindFirst(const BuildingPredicate& filter) const
{
    // An empty filter accepts any building, and the first match in the map's order wins.
    for (const auto& [id, b] : _buildings)
        if (!filter || filter(*b)) return b;
    return nullptr;
}

std::vector<BuildingPtr> DistrictBuildingsSubController::FindAll(const BuildingPredicate& filter) const
{
    std::vector<BuildingPtr> out;
    FindAll(filter, out);
    return out;
}

void DistrictBuildingsSubController::FindAll(const BuildingPredicate& filter, std::vector<BuildingPtr>& out) const
{
    // clear keeps the capacity, so a list reused between calls stops allocating once it is large
    // enough.
    out.clear();
    for (const auto& [id, b] : _buildings)
        if (!filter || filter(*b)) out.push_back(b);
}

int32_t DistrictBuildingsSubController::UnlockedBuildingsCount() const
{
    // Asked every frame by the fire countdown: the count holds while no building's state was written and
    // this district took in or let go no building, both of which raise the revision.
    const std::uint64_t revision = buildings::BuildingStatesRevision();
    if (revision == _unlockedRevision) return _unlockedCount;
    int32_t count = 0;
    for (const auto& [id, b] : _buildings)
        if (!b->IsLocked()) ++count;
    _unlockedCount = count;
    // Stores the revision read before the count, so a change made while counting causes a new
    // count on the next call.
    _unlockedRevision = revision;
    return count;
}

// ---- special buildings ----

platform::di::NeedList DistrictSpecialBuildingsSubController::Needs() { return {Need::Of<buildings::IBuildingsSystem>()}; }

void DistrictSpecialBuildingsSubController::Inject(platform::di::Container& container)
{
    _buildingsSystem = container.Resolve<buildings::IBuildingsSystem>();
}

void DistrictSpecialBuildingsSubController::Tick(float deltaTime)
{
    for (const auto& [id, b] : _buildings) b->Tick(deltaTime);
}

DistrictSpecialBuildingsSubController::Special DistrictSpecialBuildingsSubController::CreateBuilding(const std::string& id)
{
    // The template arguments choose the special controller and model types, so the result needs no
    // cast and Tick can call it directly.
    auto building =
        _buildingsSystem->Create<buildings::SpecialBuildingController, buildings::SpecialBuildingModel>(id, district->Number());
    if (building) _buildings.insert_or_assign(id, building);
    return building;
}

void DistrictSpecialBuildingsSubController::RemoveBuilding(const std::string& id)
{
    _buildingsSystem->Remove(id);
    _buildings.erase(id);
}

DistrictSpecialBuildingsSubController::Special DistrictSpecialBuildingsSubController::FindById(const std::string& id) const
{
    auto it = _buildings.find(id);
    return it == _buildings.end() ? nullptr : it->second;
}

DistrictSpecialBuildingsSubController::Special
DistrictSpecialBuildingsSubController::FindFirst(const BuildingPredicate& filter) const
{
    for (const auto& [id, b] : _buildings)
        if (!filter || filter(*b)) return b;
    return nullptr;
}

std::vector<DistrictSpecialBuildingsSubController::Special>
DistrictSpecialBuildingsSubController::FindAll(const BuildingPredicate& filter) const
{
    std::vector<Special> out;
    FindAll(filter, out);
    return out;
}

void DistrictSpecialBuildingsSubController::FindAll(const BuildingPredicate& filter, std::vector<Special>& out) const
{
    out.clear();
    for (const auto& [id, b] : _buildings)
        if (!filter || filter(*b)) out.push_back(b);
}

// ---- squares ----

DistrictSquaresSubController::~DistrictSquaresSubController() = default;

platform::di::NeedList DistrictSquaresSubController::Needs()
{
    return {Need::Of<squares::ISquaresSystem>(), Need::Of<squares::ISquareBuildPool>()};
}

void DistrictSquaresSubController::Inject(platform::di::Container& container)
{
    _squaresSystem = container.Resolve<squares::ISquaresSystem>();
    _buildPool = container.Resolve<squares::ISquareBuildPool>();
}

void DistrictSquaresSubController::Dispose()
{
    while (!_squares.empty()) Remove(_squares.back());
}

void DistrictSquaresSubController::Tick(float deltaTime)
{
    if (_buildMarker) _buildMarker->Tick(deltaTime);
}

DistrictSquaresSubController::Square DistrictSquaresSubController::Create(int32_t number)
{
    // A number already held gives back the same square with its progress, so the list holds no
    // duplicates.
    if (auto existing = FindByNumber(number)) return existing;
    auto square = _squaresSystem->Create(district->Number(), number);
    if (square) _squares.push_back(square);
    return square;
}

void DistrictSquaresSubController::Remove(const Square& square)
{
    if (!square) return;
    // The argument may refer to an element of _squares itself, as it does when called from
    // Dispose. The copy keeps the square alive and gives erase a value that does not move while
    // the list closes up.
    const Square keep = square;
    _squaresSystem->Remove(district->Number(), keep->model->squareNumber);
    std::erase(_squares, keep);
}

DistrictSquaresSubController::Square DistrictSquaresSubController::FindById(const std::string& id) const
{
    return Find([&](const squares::SquareController& s) { return s.model->id == id; });
}

DistrictSquaresSubController::Square DistrictSquaresSubController::FindByNumber(int32_t number) const
{
    return Find([&](const squares::SquareController& s) { return s.model->squareNumber == number; });
}

DistrictSquaresSubController::Square DistrictSquaresSubController::Find(const Predicate& predicate) const
{
    // An empty predicate accepts the first square, in the order the squares were made.
    for (const auto& s : _squares)
        if (!predicate || predicate(*s)) return s;
    return nullptr;
}

std::vector<DistrictSquaresSubController::Square> DistrictSquaresSubController::FindAll(const Predicate& predicate) const
{
    std::vector<Square> out;
    for (const auto& s : _squares)
        if (!predicate || predicate(*s)) out.push_back(s);
    return out;
}

// Finds the locked square whose generator gives the lowest GetCost(1). A square without a
// generator counts as infinitely dear, yet it is still returned when no priced one is left,
// because the first candidate is taken whatever it costs. With costs of 300, none and 200 the
// third square is chosen; on equal costs the earlier one stays.
DistrictSquaresSubController::Square DistrictSquaresSubController::FindNextSquareToBuild() const
{
    Square best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const auto& s : _squares) {
        if (!s->Progress() || s->Progress()->IsUnlocked()) continue;
        auto* generator = s->Progress()->Generator();
        const double cost = generator ? generator->GeneratorCalculator()->GetCost(1) : std::numeric_limits<double>::infinity();
        if (!best || cost < bestCost) {
            best = s;
            bestCost = cost;
        }
    }
    return best;
}

// Keeps one marker on the square to build next. It spawns the marker when there is none, moves it
// when the target changes, and gives it back to the pool when no square is left to build. If the
// pool has no marker to give, the next refresh tries again.
void DistrictSquaresSubController::RefreshBuildIndicator()
{
    Square next = FindNextSquareToBuild();
    if (next && !_buildMarker) {
        _buildMarker = _buildPool->Spawn();
        if (_buildMarker) _buildMarker->Show(*next);
        return;
    }
    if (next && _buildMarker && (_buildMarker->Square() != next.get() || _pendingMoves > 0)) {
        // Every move shows the square asked for last, so a refresh during a move's half second wins
        // even when it asks for the square the marker still shows.
        _moveTarget = next;
        // A move is under way and has been called back. With the marker on A, a refresh for B
        // starts a move; a refresh for A then only changes the target, and the callback already
        // queued shows A.
        if (_buildMarker->Square() == next.get()) return;
        // Moves can overlap: going to B and then to C queues two sequences, and each closing
        // callback shows C because it reads _moveTarget. The count returns to 0 when the last one
        // ends.
        ++_pendingMoves;
        // A sequence can outlast this object. The weak pointer expires with _alive, and the
        // callbacks test it before they touch a member.
        std::weak_ptr<bool> alive = _alive;
        auto sequence = platform::tween::TweenManager::Current().NewSequence();
        sequence.AppendCallback([this, alive] {
            if (!alive.expired() && _buildMarker) _buildMarker->Hide();
        });
        sequence.AppendInterval(kMoveInterval);
        sequence.AppendCallback([this, alive] {
            if (alive.expired()) return;
            --_pendingMoves;
            // The target is held weakly, so a square destroyed during the move is neither kept
            // alive nor shown.
            auto square = _moveTarget.lock();
            if (_buildMarker && square) _buildMarker->Show(*square);
        });
        return;
    }
    if (!next && _buildMarker) {
        _buildPool->Despawn(_buildMarker);
        // Cleared so that a move still under way finds no marker to show, and so that a later
        // refresh spawns a new one.
        _buildMarker = nullptr;
    }
}

// ---- workshop ----

DistrictWorkshopSubController::~DistrictWorkshopSubController() { *_alive = false; }

platform::di::NeedList DistrictWorkshopSubController::Needs() { return {Need::Of<generators::IGeneratorsSystem>()}; }

void DistrictWorkshopSubController::Inject(platform::di::Container& container)
{
    _generators = container.Resolve<generators::IGeneratorsSystem>();
}

std::vector<std::shared_ptr<generators::IGeneratorController>>
DistrictWorkshopSubController::GetGenerators(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType) const
{
    const std::string_view vehicleName = VehicleName(vehicle);
    const std::string_view kindName = UpperName(upgradeType);
    const int32_t number = district->Number();
    return _generators->FindAll([&](const generators::IGeneratorController& g) {
        return IsWorkshopGenerator(g, vehicleName, kindName, number);
    });
}

bool DistrictWorkshopSubController::IsWorkshopGenerator(const generators::IGeneratorController& g,
                                                        std::string_view vehicleName, std::string_view kindName,
                                                        int32_t district)
{
    // Matches by the text of the id: an upgrade counts when its id contains both the vehicle name
    // and the kind name, at any position.
    auto model = g.GeneratorBaseModel();
    if (!model || model->category != generators::eGeneratorCategory::Upgrade) return false;
    const std::string& id = model->id;
    if (id.find(vehicleName) == std::string::npos || id.find(kindName) == std::string::npos) return false;
    const int32_t generatorDistrict = model->DistrictNumber();
    // -1 serves every district: for district 3, generators numbered 3 and -1 pass and one numbered
    // 4 does not.
    return generatorDistrict == district || generatorDistrict == -1;
}

// A unit reads the bonuses whenever it works out its speed: the sum walks the generators in place
// (the visitor holds one reference, so it fits in the function object) instead of listing them.
float DistrictWorkshopSubController::SumBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType,
                                              bool total) const
{
    struct Sum {
        std::string_view vehicleName, kindName;
        int32_t number;
        bool total;
        float sum;
    } acc{VehicleName(vehicle), UpperName(upgradeType), district->Number(), total, 0.0f};
    _generators->ForEach([&acc](generators::IGeneratorController& g) {
        if (!IsWorkshopGenerator(g, acc.vehicleName, acc.kindName, acc.number)) return;
        // Bonuses are added, not multiplied: two matching generators giving 0.25 and 0.5 make
        // 0.75, and no match leaves 0. The total takes each generator's level into account; the
        // base bonus does not.
        acc.sum += acc.total ? g.GeneratorCalculator()->GetTotalBonusForLevel(g.Level())
                             : g.GeneratorCalculator()->GetBaseBonus();
    });
    return acc.sum;
}

float DistrictWorkshopSubController::GetBaseBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType) const
{
    return SumBonus(vehicle, upgradeType, false);
}

float DistrictWorkshopSubController::GetTotalBonus(generators::eVehicleType vehicle, WorkshopUpgradeType upgradeType) const
{
    return SumBonus(vehicle, upgradeType, true);
}

// ---- progress ----

platform::di::NeedList DistrictProgressSubController::Needs()
{
    // All four are optional here: without statistics the fires put out count as 0, without
    // currencies CanLevelUp is false, and without a listener LevelUp tells nobody.
    return {Need::Optional<meta::statistics::Primary::IStatisticsSystem>(), Need::Optional<meta::ICardsService>(),
            Need::Optional<IDistrictsEventsListener>(), Need::Optional<currencies::ICurrenciesService>()};
}

void DistrictProgressSubController::Inject(platform::di::Container& container)
{
    _statistics = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _cards = container.TryResolve<meta::ICardsService>();
    _listener = container.TryResolve<IDistrictsEventsListener>();
    _currencies = container.TryResolve<currencies::ICurrenciesService>();
    _progressKey = {};
}

int32_t DistrictProgressSubController::Level() const { return district->Level(); }

int32_t DistrictProgressSubController::MaxLevel() const { return district->MaxLevel(); }

std::string DistrictProgressSubController::FireStatisticKey() const
{
    return StatisticConstants::DistrictFiresDown(district->Number());
}

const std::string& DistrictProgressSubController::CachedFireStatisticKey() const
{
    // The key is longer than a short string and the progress is read every frame the badges count.
    if (_fireStatisticKeyNumber != district->Number()) {
        // The number is kept beside the text, so a change of district number is noticed without
        // building the key again.
        _fireStatisticKey = FireStatisticKey();
        _fireStatisticKeyNumber = district->Number();
    }
    return _fireStatisticKey;
}

bool DistrictProgressSubController::IsProgressStatistic(const std::string& id) const
{
    return StatisticConstants::IsDistrictFiresDown(id, district->Number());
}

double DistrictProgressSubController::FiresOut() const
{
    return _statistics ? _statistics->GetDouble(CachedFireStatisticKey()) : 0.0;
}

namespace {

// The card that lowers every district's fire thresholds.
float NeighborhoodCollabBonus(const meta::ICardsService* cards)
{
    // Made once, so reading the bonus builds no string.
    static const std::string neighborhoodCollab = "NEIGHBORHOOD_COLLAB";
    return meta::CardBonus(cards, neighborhoodCollab);
}

// The threshold of `level` among `levels` (> 0) thresholds, lowered by the card's `bonus`.
int32_t FiresRequired(const DistrictController& district, int32_t levels, int32_t level, float bonus)
{
    // The record is read without a null test: a caller that has levels above 0 from MaxLevel also
    // has a record.
    const auto& required = district.model->staticModel->firesRequiredByLevel;
    // Levels outside the list use its ends: among five thresholds, level 7 reads the one at index
    // 4.
    const int32_t value = required[static_cast<size_t>(std::clamp(level, 0, levels - 1))];
    // The reduction is cut to a whole number: 50 fires with a bonus of 0.25 lose 12, not 12.5, and
    // 38 remain.
    return value - static_cast<int32_t>(std::trunc(bonus * static_cast<float>(value)));
}

// The level whose threshold starts the bar of a district at `level` among `levels` (> 0).
int32_t CurrentThresholdLevel(int32_t levels, int32_t level)
{
    // The bar starts at the threshold before the one at the current level. With five levels, level
    // 1 starts at index 0 and level 3 at index 2. Level 5 starts at index 3, because FiresRequired
    // clamps the end of the bar to index 4, so a district at its top level keeps its last stretch.
    // A single level gives -1, which FiresRequired raises to 0.
    return level >= levels ? levels - 2 : std::clamp(level - 1, 0, std::max(levels - 1, 0));
}

} // namespace

int32_t DistrictProgressSubController::GetFiresRequiredForLevel(int32_t level) const
{
    const int32_t n = MaxLevel();
    // No thresholds: nothing to read, so every level asks for none.
    if (n <= 0) return 0;
    return FiresRequired(*district, n, level, NeighborhoodCollabBonus(_cards.get()));
}

int32_t DistrictProgressSubController::NextFiresLevel() const { return GetFiresRequiredForLevel(Level()); }

int32_t DistrictProgressSubController::CurrentFiresLevel() const
{
    const int32_t n = MaxLevel();
    // CurrentThresholdLevel needs at least one level, so it is skipped when there is none; the
    // level passed instead does not matter, since the answer is then 0.
    return GetFiresRequiredForLevel(n <= 0 ? 0 : CurrentThresholdLevel(n, Level()));
}

float DistrictProgressSubController::FiresProgresss() const
{
    // The badges and the districts' widgets ask this of every district each time they count; it is two
    // lookups by name (the fires, the card), so it is worked out again only once one of its parts moved.
    const ProgressKey key{meta::statistics::StatisticsRevision(), idle::GeneratorsRevision(),
                          district->model->staticModel.get(), Level(), district->Number()};
    // The record is compared by address and not by content, so new thresholds are noticed at once
    // when the record is replaced, not when it is edited in place.
    if (!(key == _progressKey)) {
        _progress = ComputeFiresProgress();
        _progressKey = key;
        // The upgrade price is kept under the same key, so it is dropped together with the bar;
        // CanLevelUpFrom reads it again when it needs it.
        _upgradeCostKnown = false;
    }
    return _progress;
}

float DistrictProgressSubController::ComputeFiresProgress() const
{
    const int32_t level = Level();
    // Level 0 means locked, so the bar stays empty whatever the statistics say.
    if (level == 0) return 0.0f;
    // Both thresholds with one reading of the card: the badges ask this of every district each count.
    const int32_t n = MaxLevel();
    int32_t current = 0;
    int32_t next = 0;
    // Without thresholds both ends stay 0, and the test for a bar with no length settles the
    // result.
    if (n > 0) {
        const float bonus = NeighborhoodCollabBonus(_cards.get());
        current = FiresRequired(*district, n, CurrentThresholdLevel(n, level), bonus);
        next = FiresRequired(*district, n, level, bonus);
    }
    const double out = FiresOut();
    // A bar with no length (one level, or two equal thresholds) is either full or empty, never 0/0.
    if (next - current == 0) return out >= static_cast<double>(next) ? 1.0f : 0.0f;
    // With ends at 10 and 30, 25 fires out give 0.75. The value is not clamped: 40 fires give 1.5
    // and a count below the start is negative, so a caller that needs 0 to 1 has to limit it.
    return static_cast<float>(out - static_cast<double>(current)) / static_cast<float>(next - current);
}

bool DistrictProgressSubController::CanLevelUp() const
{
    // Code that already holds the money controller can call CanLevelUpFrom and skip this lookup.
    auto money = _currencies ? _currencies->Money() : nullptr;
    return money && CanLevelUpFrom(*money);
}

bool DistrictProgressSubController::CanLevelUpFrom(const currencies::ICurrencyController& money) const
{
    // The level is tested first, so a district at its top level needs no look at the bar or the
    // price.
    if (Level() >= MaxLevel() || FiresProgresss() < 1.0f) return false;
    // The bar's reading just above has checked the key the price is kept under.
    if (!_upgradeCostKnown) {
        _upgradeCost = district->model->GetUpgradeCost();
        _upgradeCostKnown = true;
    }
    return money.CanAffordCurrencyPrice(_upgradeCost);
}

void DistrictProgressSubController::LevelUp()
{
    // Tests no threshold and takes no money; the conditions are in CanLevelUp. The new level is
    // written first, so the refreshed buildings and the listener both see it.
    district->model->level += 1;
    RefreshBuildings();
    if (_listener) _listener->OnDistrictLevelUp(*district);
}

bool DistrictProgressSubController::HasLevelUpPendingToShow() const
{
    for (int32_t level = 0; level < MaxLevel(); ++level)
        if (!HasShownLevelUp(level)) return true;
    return false;
}

void DistrictProgressSubController::ShowLevelUpVisuals(int32_t level)
{
    if (auto* buildingsSub = district->Buildings()) {
        // Only unlocked buildings tied to exactly this square tier glow; those of earlier tiers
        // are passed over.
        for (const auto& building : buildingsSub->Buildings())
            if (building->IsUnlocked() && building->UnlockedAtSquareTier() == level && building->Glow())
                building->Glow()->ShowGlow();
    }
    // Marked even when no building glowed, so the level does not stay pending.
    SetAsLevelUpShown(level);
}

void DistrictProgressSubController::RefreshBuildings()
{
    auto* squaresSub = district->Squares();
    // The squares are missing until Initialize has made them, and there is then nothing to
    // refresh.
    if (!squaresSub) return;
    // Squares still at level 0 are left alone.
    for (const auto& square : squaresSub->Squares())
        if (square->Progress()->Level() > 0) square->Progress()->RefreshBuildings();
}

bool DistrictProgressSubController::HasShownLevelUp(int32_t level) const
{
    // Level 1 comes with the unlocking and not from a level-up, so it counts as shown without an
    // entry.
    if (level == 1) return true;
    auto it = _shown.find(level);
    return it != _shown.end() && it->second;
}


// ---- fires ----

namespace {
int32_t UnlockedCount(const DistrictController* district)
{
    // The sub-controllers are made before the buildings one, so the first countdowns see none.
    return district->Buildings() ? district->Buildings()->UnlockedBuildingsCount() : 0;
}
bool NothingToCollect(const IBuildingController& b)
{
    // Less than one unit is nothing to collect: 0.6 passes and 1.0 does not. A building without a
    // money or parts store passes for that store.
    return (!b.Money() || b.Money()->Amount() < 1.0) && (!b.Parts() || b.Parts()->Amount() < 1.0);
}
} // namespace

// An ordinary fire needs an unlocked building that is not in transition or burning, has been
// emptied of money and parts, and has at least one Vehicle point. Special buildings are kept out
// because the disasters pick from those.
const BuildingPredicate DistrictFiresSubController::NORMAL_BUILDINGS_INTACT = [](const IBuildingController& b) {
    return b.IsUnlocked() && !b.IsTransitioning() && !b.IsOnFire() &&
           !dynamic_cast<const buildings::SpecialBuildingController*>(&b) && NothingToCollect(b) && b.Points() &&
           b.Points()->FindFirstOfType(scene::ePointType::Vehicle) != nullptr;
};

platform::di::NeedList DistrictFiresSubController::Needs()
{
    return {Need::Of<IDangersService>(), Need::Of<IDangerDataProvider>(), Need::Optional<dangers::IFireEventsListener>()};
}

void DistrictFiresSubController::Inject(platform::di::Container& container)
{
    _dangersService = container.Resolve<IDangersService>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _firesGlobalListener = container.TryResolve<dangers::IFireEventsListener>();
}

void DistrictFiresSubController::Initialize()
{
    _activeFires.clear();
    // No district has -1 unlocked buildings, so the first MaxFiresCount call is sure to read the
    // tables.
    _maxFiresUnlocked = -1;
    _timeUntilNextFire = _dangerDataProvider->GetTimeBetweenFires(district->Number(), UnlockedCount(district));
    // The most fires the district can ever have at once, with every building unlocked.
    const int32_t most = _dangerDataProvider->GetMaxFiresOnDistrict(district->Number(), std::numeric_limits<int32_t>::max());
    // A negative limit would become a huge size in the cast, so it is raised to 0 first.
    _activeFires.reserve(static_cast<size_t>(std::max(most, 0)));
    if (_dangersService) _dangersService->ReserveFires(most);
}

int32_t DistrictFiresSubController::MaxFiresCount() const
{
    // The danger tables are fixed once loaded, so the answer moves only with the unlocked count.
    const int32_t unlocked = UnlockedCount(district);
    if (unlocked != _maxFiresUnlocked) {
        _maxFires = _dangerDataProvider->GetMaxFiresOnDistrict(district->Number(), unlocked);
        _maxFiresUnlocked = unlocked;
    }
    return _maxFires;
}

void DistrictFiresSubController::Tick(float deltaTime)
{
    RefreshFireTimer(deltaTime);
    for (const auto& fire : _activeFires) fire->Tick(deltaTime);
}

void DistrictFiresSubController::RefreshFireTimer(float deltaTime)
{
    // At the limit the countdown stands still and keeps its rest: if 4 seconds were left when the
    // last place was taken, 4 seconds are left once a fire is put out.
    if (static_cast<int32_t>(_activeFires.size()) >= MaxFiresCount()) return;
    _timeUntilNextFire -= deltaTime;
    if (_timeUntilNextFire > 0.0f) return;
    TryStartNewFire();
    // A new delay is taken whether or not a fire started, so a failed try waits a whole interval
    // instead of being repeated every frame.
    _timeUntilNextFire = _dangerDataProvider->GetTimeBetweenFires(district->Number(), UnlockedCount(district));
}

bool DistrictFiresSubController::TryStartNewFire()
{
    const int32_t max = MaxFiresCount();
    auto* disasters = district->Disasters();
    const int32_t disaster = disasters && disasters->ActiveDisaster() ? 1 : 0;
    // An active disaster takes one place: with a limit of 3, a disaster and two fires leave no
    // room. RefreshFireTimer counts the fires alone, so the countdown still runs in that case.
    if (disaster + static_cast<int32_t>(_activeFires.size()) >= max) return false;
    return StartNewFire() != nullptr;
}

std::shared_ptr<resources::FireContainer> DistrictFiresSubController::StartNewFire()
{
    auto* buildingsSub = district->Buildings();
    if (!buildingsSub) return nullptr;
    // The kept list is emptied once the building is picked, so it holds no building past the start.
    buildingsSub->FindAll(NORMAL_BUILDINGS_INTACT, _candidates);
    // The random pick below needs at least one entry to index.
    if (_candidates.empty()) return nullptr;
    // Copied and not referenced, because the list it comes from is cleared next.
    const BuildingPtr building =
        _candidates[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(_candidates.size())))];
    _candidates.clear();
    // Room for every building, taken on this frame, which starts a fire, rather than on later ones as
    // more buildings can burn (nor on a frame that finds none to set on fire).
    if (_candidates.capacity() < buildingsSub->Count()) _candidates.reserve(buildingsSub->Count());
    auto fire = _dangersService->CreateFire(district->Number(), UnlockedCount(district), this);
    if (!fire) return nullptr;
    fire->ShowInScene(FirePositionOf(*building), 1.0f, true);
    fire->SetBuildingReference(building);
    // OnFireStarted receives a plain reference, while _activeFires needs shared ownership.
    // _starting carries the shared pointer across that call and is emptied right after it.
    _starting = fire;
    OnFireStarted(*fire);
    _starting.reset();
    return fire;
}

void DistrictFiresSubController::OnFireStarted(resources::FireContainer& fire)
{
    // A fire other than the one being started is passed on to the global listener but not entered
    // in the list.
    if (_starting.get() == &fire) _activeFires.push_back(_starting);
    if (_firesGlobalListener) _firesGlobalListener->OnFireStarted(fire);
}

void DistrictFiresSubController::OnFireExtinguised(resources::FireContainer& fire)
{
    // Compared by address. A fire that is not in the list changes nothing here, and the global
    // listener is told all the same.
    std::erase_if(_activeFires, [&](const auto& f) { return f.get() == &fire; });
    if (_firesGlobalListener) _firesGlobalListener->OnFireExtinguised(fire);
}

// ---- disasters ----

const BuildingPredicate DistrictDisastersSubController::SPECIAL_BUILDINGS_INTACT = [](const IBuildingController& b) {
    // Asks for neither a Vehicle point nor the building's type, unlike the predicate for ordinary
    // fires, because it is run here on the list of special buildings.
    return b.IsUnlocked() && !b.IsTransitioning() && !b.IsOnFire() && NothingToCollect(b);
};

platform::di::NeedList DistrictDisastersSubController::Needs()
{
    return {Need::Of<IDangersService>(), Need::Of<IDangerDataProvider>()};
}

void DistrictDisastersSubController::Inject(platform::di::Container& container)
{
    _dangersService = container.Resolve<IDangersService>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
}

void DistrictDisastersSubController::Initialize()
{
    // Zero with nothing prepared means that no delay has been chosen yet: RefreshDisasterTime
    // leaves it alone, and TryStartDisaster picks the first one.
    _timeUntilNextDisaster = 0.0f;
    _nextDisasterPrepared = false;
    // A district has one disaster at a time.
    if (_dangersService) _dangersService->ReserveDisasters(1);
}

void DistrictDisastersSubController::ReserveCandidates(size_t buildings)
{
    _candidates.reserve(buildings);
    // The service is asked only for what exceeds the largest count so far: 4 buildings reserve 4,
    // a later 6 reserves 2 more and a later 3 reserves none. Binding the scene again therefore
    // does not pile up room, and the subtraction below cannot wrap round.
    if (buildings <= _affectedReserved) return;
    if (_dangersService) _dangersService->ReserveAffectedBuildings(static_cast<int32_t>(buildings - _affectedReserved));
    _affectedReserved = buildings;
}

bool DistrictDisastersSubController::CanHaveDisasters() const
{
    // An interval below one second stands for no disasters: 0.5 gives false and 1.0 gives true.
    return !(_dangerDataProvider->GetTimeBetweenDisasters(district->Number(), UnlockedCount(district)) < 1.0f);
}

void DistrictDisastersSubController::RefreshDisasterTime(float deltaTime)
{
    if (_activeDisaster || _timeUntilNextDisaster <= 0.0f) return;
    auto* specials = district->SpecialBuildings();
    // The wait runs only while at least one special building could be struck. With all of them
    // locked, burning or holding something to collect, the remaining time is held.
    if (!specials || !specials->FindFirst(SPECIAL_BUILDINGS_INTACT)) return;
    _timeUntilNextDisaster -= deltaTime;
}

bool DistrictDisastersSubController::TryStartDisaster()
{
    // Before the first disaster, a call chooses a delay and, with 60 seconds for instance, returns
    // false. RefreshDisasterTime runs that delay down, and a later call that finds it spent starts
    // the disaster.
    if (!CanHaveDisasters()) return false;
    if (!_activeDisaster && !_nextDisasterPrepared) SelectRandomDelayForNextDisaster();
    if (_timeUntilNextDisaster > 0.0f || _activeDisaster) return false;
    // A failed start leaves the delay spent and still marked as prepared, so the next call tries
    // again without a new wait.
    return StartDisaster();
}

bool DistrictDisastersSubController::StartDisaster()
{
    auto* specials = district->SpecialBuildings();
    if (!specials) return false;
    // The kept list is emptied once the building is picked, so it holds no building past the start.
    specials->FindAll(SPECIAL_BUILDINGS_INTACT, _candidates);
    if (_candidates.empty()) return false;
    // A shared copy, so the building stays held after the candidates are cleared and can be handed
    // to the service.
    const std::shared_ptr<buildings::SpecialBuildingController> building =
        _candidates[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(_candidates.size())))];
    _candidates.clear();
    _activeDisaster = _dangersService->CreateDisaster(district->Number(), UnlockedCount(district), building, this);
    return _activeDisaster != nullptr;
}

void DistrictDisastersSubController::OnDisasterFinished(DisasterController&)
{
    // The next wait is chosen when the disaster ends, and it starts to run once _activeDisaster is
    // cleared.
    SelectRandomDelayForNextDisaster();
    _activeDisaster.reset();
}

void DistrictDisastersSubController::SelectRandomDelayForNextDisaster()
{
    // Uses the number of unlocked buildings at this moment; one unlocked during the wait affects
    // only a later choice.
    SetDelayForNextDisaster(_dangerDataProvider->GetTimeBetweenDisasters(district->Number(), UnlockedCount(district)));
}

void DistrictDisastersSubController::SetDelayForNextDisaster(float seconds)
{
    kernel::Debug::Log(fmt::format("#Disasters# Next disaster in district {} will appear in {} seconds",
                                   district->Number(), seconds));
    _timeUntilNextDisaster = seconds;
    // Stops TryStartDisaster from choosing a delay over this one. A delay of 0 set here lets its
    // next call go straight to the start.
    _nextDisasterPrepared = true;
}

} // namespace game::districts
