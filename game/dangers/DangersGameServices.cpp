/*
 * Turns danger tables and game state into the numbers and side effects of fires and disasters.
 * DangerDataProvider finds a district's table, blends its rows by building count and draws the
 * times and fire amounts at random. DangersEventsListenerProxy pays for fires put out, counts them
 * and refreshes quests and income, while FireEventsGlobalListener shows a new fire in the main
 * menu. DisasterCinematicLockService decides whether a building may show its cinematic. Services
 * resolved with TryResolve may be null and are tested before use.
 */
#include "game/dangers/DangersGameServices.h"

#include "game/buildings/BuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/dangers/DangersSystems.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/IDistrictsStaticModelService.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/globals/IGlobalsService.h"
#include "game/models/FireStaticModel.h"
#include "game/models/StatisticConstants.h"
#include "game/resources/FireContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "kernel/assertions/Debug.h"
#include "meta/IGameplayEventsListener.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Random.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

using platform::di::Need;

namespace {

// A position in a table: i is the index of the row, t the share of the way to the next row, from 0
// to 1.
struct Row {
    size_t i = 0;
    float t = 0.0f;
};

// The row of count c over thresholds T, and how far c lies towards the next row (lists of n entries).
Row FindRow(const std::vector<int32_t>& thresholds, size_t n, int32_t count, size_t& j)
{
    Row row;
    const size_t m = thresholds.size();
    // Row 0 is returned for an empty list too, so a caller has to rule out empty values before it
    // indexes with the result.
    if (m == 0 || n == 0) {
        j = 0;
        return row;
    }
    size_t i0 = m - 1;
    bool found = false;
    // Runs to the end without a break, so the last threshold reached wins: with 1, 5, 10 and a
    // count of 7, i0 ends at 1.
    for (size_t k = 0; k < m; ++k)
        if (count >= thresholds[k]) {
            i0 = k;
            found = true;
        }
    (void)found;
    // The values may be fewer than the thresholds, so both indices are held inside the n entries:
    // with n = 2 and i0 = 2, row.i and j are both 1 and nothing is blended.
    row.i = std::min(i0, n - 1);
    j = std::min(row.i + 1, n - 1);
    // The values may also be more than the thresholds. At the last threshold tj then equals ti,
    // and the test below leaves t at 0 instead of dividing by zero.
    const size_t ti = std::min(row.i, m - 1);
    const size_t tj = std::min(j, m - 1);
    if (thresholds[ti] != thresholds[tj]) {
        // With thresholds 5 and 10 and a count of 7, t is 2 / 5 = 0.4.
        row.t = static_cast<float>(count - thresholds[ti]) / static_cast<float>(thresholds[tj] - thresholds[ti]);
        row.t = std::clamp(row.t, 0.0f, 1.0f);
    }
    return row;
}

} // namespace

// ---- data provider ----

platform::di::NeedList DangerDataProvider::Needs()
{
    return {Need::Of<FireStaticModel>(), Need::Optional<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Of<IGlobalsService>()};
}

void DangerDataProvider::Inject(platform::di::Container& container)
{
    _gameStaticModel = container.Resolve<FireStaticModel>();
    _statistics = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _globals = container.Resolve<IGlobalsService>();
}

void DangerDataProvider::Initialize()
{
    // The two maps are cleared together: the second caches raw pointers to models that the first
    // one holds, and it may also remember misses from before the tables were loaded.
    _dangersByDistrict.clear();
    _tableByDistrict.clear();
    for (const std::string& id : _gameStaticModel->DangersIds())
        _dangersByDistrict[id] = DangerModel{id, _gameStaticModel->FindDangerDataStaticModel(id)};
}

void DangerDataProvider::Dispose()
{
    _dangersByDistrict.clear();
    _tableByDistrict.clear();
}

const DangerStaticModel* DangerDataProvider::GetDangerModel(int32_t districtNumber)
{
    if (districtNumber <= 0) return nullptr;
    if (auto cached = _tableByDistrict.find(districtNumber); cached != _tableByDistrict.end()) return cached->second;
    const DangerStaticModel* found = nullptr;
    // A district without a table of its own takes the nearest lower one: district 4 tries
    // DANGERS_D04, then DANGERS_D03, and so on down to 1. The first table present ends the search,
    // and one without thresholds leaves the district with none.
    for (int32_t n = districtNumber; n > 0; --n) {
        auto it = _dangersByDistrict.find(fmt::format("DANGERS_D{:02}", n));
        if (it != _dangersByDistrict.end() && it->second.staticModel) {
            const DangerStaticModel* table = it->second.staticModel.get();
            if (!table->buildingsCount.empty()) found = table;
            break;
        }
    }
    // A miss is stored as null as well, so the search and the error below happen once per district
    // until Initialize or Dispose clears the cache.
    _tableByDistrict[districtNumber] = found;
    if (!found)
        kernel::Debug::LogError(fmt::format(
            "#Dangers# District {} has no usable danger table at or below it; it gets no fires or disasters.",
            districtNumber));
    return found;
}

float DangerDataProvider::Interpolate(const std::vector<float>& values, const std::vector<int32_t>& thresholds, int32_t count)
{
    if (values.empty() || thresholds.empty()) return 0.0f;
    size_t j = 0;
    const Row row = FindRow(thresholds, values.size(), count, j);
    // Values of 10 and 20 at t = 0.4 give 14. On the last row j equals row.i, so the value stands
    // unblended.
    return values[row.i] + (values[j] - values[row.i]) * row.t;
}

int32_t DangerDataProvider::InterpolateInt(const std::vector<int32_t>& values, const std::vector<int32_t>& thresholds,
                                           int32_t count)
{
    if (values.empty() || thresholds.empty()) return 0;
    size_t j = 0;
    const Row row = FindRow(thresholds, values.size(), count, j);
    const float a = static_cast<float>(values[row.i]);
    const float b = static_cast<float>(values[j]);
    // Rounds down, so a whole step counts only once it is fully reached: 2 and 4 at t = 0.4 make
    // 2.8, which gives 2.
    return static_cast<int32_t>(std::floor(a + (b - a) * row.t));
}

int32_t DangerDataProvider::GetMaxFiresOnDistrict(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    return table ? InterpolateInt(table->maxFiresOnDistrict, table->buildingsCount, buildingsCount) : 0;
}

int32_t DangerDataProvider::GetDecoPeople(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    return table ? InterpolateInt(table->decoPeople, table->buildingsCount, buildingsCount) : 0;
}

int32_t DangerDataProvider::GetDecoCars(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    return table ? InterpolateInt(table->decoCars, table->buildingsCount, buildingsCount) : 0;
}

float DangerDataProvider::GetTimeBetweenFires(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    if (!table) return 0.0f;
    // Both bounds are blended for the building count first, then one value is drawn between them,
    // so repeated calls give different times.
    return platform::engine::Random::Shared().Range(
        Interpolate(table->minTimeBetweenFires, table->buildingsCount, buildingsCount),
        Interpolate(table->maxTimeBetweenFires, table->buildingsCount, buildingsCount));
}

float DangerDataProvider::GetFireAmount(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    if (!table) return 0.0f;
    const float lo = Interpolate(table->minFireAmount, table->buildingsCount, buildingsCount);
    const float hi = Interpolate(table->maxFireAmount, table->buildingsCount, buildingsCount);
    size_t j = 0;
    const Row row = FindRow(table->buildingsCount, table->buildingsCount.size(), buildingsCount, j);
    // The row's share is applied once more, to the width of the range. With lo 10, hi 20 and t =
    // 0.4 the draw lies between 10 and 14; with t = 0 the range shrinks to lo. The result is
    // rounded up to a whole amount.
    const float upper = lo + (hi - lo) * row.t;
    return std::ceil(platform::engine::Random::Shared().Range(lo, upper));
}

float DangerDataProvider::GetDisasterFireMultiplier(int32_t districtNumber, int32_t buildingsCount)
{
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    return table ? Interpolate(table->maxDisasterFireMultiplier, table->buildingsCount, buildingsCount) : 0.0f;
}

float DangerDataProvider::GetTimeBetweenDisasters(int32_t districtNumber, int32_t buildingsCount)
{
    // Answered before the table lookup, so a district with no unlocked buildings logs no missing
    // table.
    if (buildingsCount <= 0) return 0.0f;
    const DangerStaticModel* table = GetDangerModel(districtNumber);
    if (!table) return 0.0f;
    // Without the statistics service the count reads as 0, the same as in a game that has had no
    // disaster yet. In that state the delay can come from the globals as a fixed value instead of
    // the random draw below.
    const int32_t disasters = _statistics ? _statistics->GetInt(StatisticConstants::DisastersCount) : 0;
    if (disasters <= 0 && static_cast<size_t>(buildingsCount) <= table->minTimeBetweenDisasters.size()) {
        // Asked every second by the game flow: the key is made once, not on each call.
        static const std::string kFirstDisasterDelay = "FIRST_DISASTER_DELAY";
        return static_cast<float>(_globals->GetFloat(kFirstDisasterDelay));
    }
    return platform::engine::Random::Shared().Range(
        Interpolate(table->minTimeBetweenDisasters, table->buildingsCount, buildingsCount),
        Interpolate(table->maxTimeBetweenDisasters, table->buildingsCount, buildingsCount));
}

// ---- listener proxy ----

platform::di::NeedList DangersEventsListenerProxy::Needs()
{
    return {Need::Optional<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Optional<currencies::IMoneyPerSecondService>(), Need::Optional<squares::ISquaresSystem>(),
            Need::Of<IGlobalsService>(), Need::Optional<meta::IGameplayEventsListener>(),
            Need::Optional<meta::FireQuestSystem>(), Need::Optional<districts::IDistrictsStaticModelService>()};
}

// Both keys are built once here, so handling a fire does not build these strings again.
DangersEventsListenerProxy::DangersEventsListenerProxy()
    : _firesDownKey(StatisticConstants::GlobalFiresDown), _rewardMultiplierKey("FIRE_REWARD_MULTIPLIER")
{
}

void DangersEventsListenerProxy::Inject(platform::di::Container& container)
{
    _statisticsSystem = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _moneyPerSecond = container.TryResolve<currencies::IMoneyPerSecondService>();
    _squaresSystem = container.TryResolve<squares::ISquaresSystem>();
    _globals = container.Resolve<IGlobalsService>();
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
    _fireQuestSystem = container.TryResolve<meta::FireQuestSystem>();
    // Every district of the balance has its key written with the proxy; one the balance does not
    // name is written by its first fire put out.
    if (auto records = container.TryResolve<districts::IDistrictsStaticModelService>()) {
        const std::vector<std::string> ids = records->DistrictsIds();
        _districtFiresDownKeys.reserve(ids.size());
        for (const std::string& id : ids)
            if (auto record = records->FindDistrictStaticModel(id)) DistrictFiresDownKey(record->number);
    }
    // The first fire put out in a game writes these counters: their room is made with the proxy.
    if (_statisticsSystem) {
        _statisticsSystem->ExpectDouble(_firesDownKey);
        // Covers the keys gathered by the loop over the districts, so it has to come after it.
        for (const auto& [number, key] : _districtFiresDownKeys) _statisticsSystem->ExpectDouble(key);
    }
}

void DangersEventsListenerProxy::OnFireStarted(resources::FireContainer&)
{
    if (_moneyPerSecond) _moneyPerSecond->Refresh();
}

void DangersEventsListenerProxy::OnDisasterStarted(DisasterController&)
{
    if (_moneyPerSecond) _moneyPerSecond->Refresh();
}

// The reward is the multiplier times the production per unlocked building times the fire's
// capacity: a multiplier of 2, a production of 100, 4 unlocked buildings and a capacity of 3 give
// 2 * 25 * 3 = 150. A missing building, square or calculator gives 0, which the caller takes as
// nothing to pay.
double DangersEventsListenerProxy::CalculateMoneyRewardForFire(const resources::FireContainer& fire) const
{
    const double capacity = fire.Capacity();
    const auto& building = fire.AssociatedBuilding();
    if (!building || !_squaresSystem) return 0.0;
    // The square is found through its list of buildings. The comparison is by pointer, so the list
    // has to hold this very object, not another with the same id.
    auto square = _squaresSystem->FindFirst([&](const squares::SquareController& s) {
        const auto& list = s.Buildings()->Buildings();
        return std::find(list.begin(), list.end(), building) != list.end();
    });
    if (!square || !square->Progress() || !square->Progress()->Calculator()) return 0.0;
    const double production = square->Progress()->Calculator()->GetProduction(square->Progress()->Level());
    const auto& list = square->Buildings()->Buildings();
    // Locked buildings do not share in the production. With none unlocked the reward is 0, which
    // also keeps k from being a zero divisor.
    const auto k = std::count_if(list.begin(), list.end(), [](const auto& b) { return !b->IsLocked(); });
    if (k == 0) return 0.0;
    return _globals->GetFloat(_rewardMultiplierKey) * (production / static_cast<double>(k)) * capacity;
}

const std::string& DangersEventsListenerProxy::DistrictFiresDownKey(int32_t district)
{
    // A city has a handful of districts: each key is written once and then found again.
    for (const auto& [number, key] : _districtFiresDownKeys)
        if (number == district) return key;
    // District 3 gets the global key followed by "_DISTRICT_03". The reference points into the
    // vector, which may move its entries when another district is added, so use it at once and do
    // not store it.
    return _districtFiresDownKeys
        .emplace_back(district, fmt::format("{}_DISTRICT_{:02}", StatisticConstants::GlobalFiresDown, district))
        .second;
}

void DangersEventsListenerProxy::OnFireExtinguised(resources::FireContainer& fire)
{
    const double reward = CalculateMoneyRewardForFire(fire);
    const auto& building = fire.AssociatedBuilding();
    // A fire with no building or no reward skips the payment but is still counted and announced
    // below.
    if (reward > 0.0 && building && building->Money()) building->Money()->AddMoney(reward);
    if (_statisticsSystem) {
        // The counters grow by the fire's capacity, not by one: a capacity of 30 adds 30 to the
        // global counter and 30 to the district's.
        const double capacity = fire.Capacity();
        _statisticsSystem->AddDouble(_firesDownKey, capacity);
        // The building's district comes first; a fire without a building gives its own.
        const int32_t district = building ? building->DistrictNumber() : fire.DistrictNumber();
        _statisticsSystem->AddDouble(DistrictFiresDownKey(district), capacity);
    }
    // Comes after the counters are written, so a quest that reads them finds this fire included.
    if (_fireQuestSystem) _fireQuestSystem->RefreshAllGroups();
    if (_gameplayEventsListener) _gameplayEventsListener->OnFireExtinguised(fire.FireId());
    if (_moneyPerSecond) _moneyPerSecond->Refresh();
}

void DangersEventsListenerProxy::OnDisasterFinished(DisasterController&)
{
    if (_statisticsSystem) _statisticsSystem->AddInt("DISASTERS_EXTINGUISIED", 1);
    if (_fireQuestSystem) _fireQuestSystem->RefreshAllGroups();
}

// ---- fire events ----

platform::di::NeedList FireEventsGlobalListener::Needs()
{
    return {Need::Optional<currencies::IMoneyPerSecondService>(), Need::Optional<ui::FireUISystem>()};
}

void FireEventsGlobalListener::Inject(platform::di::Container& container)
{
    _moneyPerSecond = container.TryResolve<currencies::IMoneyPerSecondService>();
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void FireEventsGlobalListener::OnFireStarted(resources::FireContainer&)
{
    if (_moneyPerSecond) _moneyPerSecond->Refresh();
    // Both the UI system and its main menu may be missing; the fire then starts without feedback.
    if (ui::FireMainMenu* main = _uiSystem ? _uiSystem->MainMenu() : nullptr) main->ShowFireStartedFeedback();
}

void FireEventsGlobalListener::OnFireExtinguised(resources::FireContainer&)
{
    if (_moneyPerSecond) _moneyPerSecond->Refresh();
}

// ---- cinematic lock ----

platform::di::NeedList DisasterCinematicLockService::Needs()
{
    return {Need::Optional<buildings::IBuildingsSystem>()};
}

void DisasterCinematicLockService::Inject(platform::di::Container& container)
{
    _buildingsSystem = container.TryResolve<buildings::IBuildingsSystem>();
    // Kept weak because the container holds this service as a single instance: a shared pointer
    // back would make the two keep each other alive. It needs a container that is itself owned by
    // a shared pointer.
    _container = container.weak_from_this();
}

bool DisasterCinematicLockService::CanShowDisasterCinematicOnBuilding(const std::string& buildingId)
{
    auto building = _buildingsSystem ? _buildingsSystem->Find(buildingId) : nullptr;
    // An unknown id, a missing buildings system and a building that is not a special one all end
    // in false.
    if (!building || !dynamic_cast<buildings::SpecialBuildingController*>(building.get())) return false;
    auto container = _container.lock();
    // Resolved at each question and not in Inject, so the dangers service is absent from Needs and
    // may be bound or created later than this lock.
    auto dangers = container ? container->TryResolve<IDangersService>() : nullptr;
    // The cinematic is allowed only while the building has no disaster counted, so ask before the
    // new disaster is registered. If the container or the service is gone, the answer is false.
    return dangers && dangers->GetDisastersCountInBuilding(buildingId) == 0;
}

} // namespace game
