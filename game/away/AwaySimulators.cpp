/*
 * Works out what happened in the city while the player was away. AwaySimulatorService splits the
 * time into a part with the video timer running and a part after it, and runs the accounting and
 * disaster simulators over each. Both add to one AwaySimulationResult and to the statistics; then
 * fires are started in the city and the game clock is moved. AwayTimeService gives the start and
 * the limit of the time away. AwayApplierService pays the money in a separate step, so until then
 * it is only a figure in the result.
 */
#include "game/away/AwaySimulators.h"

#include "game/away/AwaySettings.h"
#include "game/away/AwayTimeService.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/dangers/DangerPorts.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/managers/ManagersService.h"
#include "game/models/StatisticConstants.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/save/GamePersistentModel.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "kernel/save/ISaveService.h"
#include "kernel/time/ITimeService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/video/IVideoService.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "scene/IUnitSystem.h"
#include "scene/UnitController.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

using platform::di::Need;
using resources::eContainerType;
using Statistics = meta::statistics::Primary::IStatisticsSystem;

namespace {

// Both simulators add to this key, so the result holds one total of vehicle fires and handled
// disasters. The spelling is part of the key: a corrected one would make a different entry.
constexpr const char* kFiresPutOut = "FIRES_EXTINGUISED";

// The station's vehicles that drive: at level 1 or more.
bool Drives(const generators::IGeneratorController& vehicle) { return vehicle.Level() >= 1; }

// The id links a vehicle's generator to its unit in the unit system. A generator without a base
// model gives an empty one.
std::string VehicleId(const generators::IGeneratorController& vehicle)
{
    auto model = vehicle.GeneratorBaseModel();
    return model ? model->id : std::string();
}

// A district whose station handles fires while the player is away.
stations::FireStationController* WorkingStation(const districts::DistrictController& district)
{
    // Null tells the caller to skip the district: it is locked, has no station holder, or its
    // station is missing or locked. The pointer returned does not own the station, so it must not
    // be kept beyond the pass over the districts.
    if (!district.IsUnlocked() || !district.FireStation()) return nullptr;
    const auto& station = district.FireStation()->FireStation();
    if (!station || station->IsLocked()) return nullptr;
    return station.get();
}

std::int32_t UnlockedBuildings(const districts::DistrictController& district)
{
    // A district without a buildings controller counts as having none unlocked, so the danger
    // figures can still be asked for it.
    return district.Buildings() ? district.Buildings()->UnlockedBuildingsCount() : 0;
}

// A count of the time away whose divisor is not a positive time, or which is not finite, would put an
// undefined number into the statistics, the save and the districts' progress: it counts 0, told once.
float SafeCount(float seconds, float divisor, bool& reported, const std::string& what)
{
    // The division comes before the checks: in floating point a zero divisor gives infinity or
    // NaN, which the next line turns away. 600 s over a cycle of 40 s gives 15.
    const float count = seconds / divisor;
    if (divisor > 0.0f && std::isfinite(divisor) && std::isfinite(count)) return count;
    // Zero, negative and NaN divisors are logged. An infinite one, as from a transfer speed of
    // zero, makes the count a plain 0 and passes without a message.
    if (!(divisor > 0.0f) || !std::isfinite(count)) {
        if (!reported) {
            // The caller's flag is shared by all its vehicles or districts, so one lasting bad
            // figure does not fill the log on every pass.
            reported = true;
            kernel::Debug::LogError(fmt::format(
                "#Away# The time per fire of {} is {} s; its fires while away count 0.", what, divisor));
        }
    }
    return 0.0f;
}

} // namespace

// ---- travel time ----

platform::di::NeedList AvgVehicleTravelTimeProvider::Needs() { return {Need::Of<IGlobalsService>()}; }

void AvgVehicleTravelTimeProvider::Inject(platform::di::Container& container)
{
    _globalsService = container.Resolve<IGlobalsService>();
}

// The setting is read on each call and not kept here. A value of 12.5 is returned as 12 and one of
// 13.5 as 14.
std::int32_t AvgVehicleTravelTimeProvider::GetAverageVehicleTravelTime() const
{
    // std::nearbyint rounds halves to the even number in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(_globalsService->GetFloat("SIMULATION_TRAVEL_TIME")));
}

float AwayVehicleTimes::TravelTime(float averageTravel, float baseBonus, float totalBonus)
{
    // Without a positive base bonus there is nothing to measure the total against, and dividing by
    // it could give infinity or NaN. The time is then the plain way out and back: 20 s for an
    // average of 10 s. The negated test also catches a NaN base.
    if (!(baseBonus > 0.0f)) return averageTravel + averageTravel;
    // The share of total over base shortens one of the two ways. With an average of 10 s, a base
    // of 4 and a total of 2, the time is 10 - 5 + 10 = 15 s.
    const float travel = averageTravel - totalBonus * averageTravel / baseBonus + averageTravel;
    // A total above twice the base would give a negative time: 10 s with base 4 and total 10 comes
    // to -5, so 0 is returned.
    return travel > 0.0f ? travel : 0.0f;
}

// ---- accounting ----

platform::di::NeedList AwayAccountingSimulatorService::Needs()
{
    return {Need::Of<meta::video::Secondary::IVideoProfitsService>(), Need::Of<kernel::ITimeService>(),
            Need::Of<districts::IDistrictsSystem>(), Need::Of<IDangerDataProvider>(),
            Need::Of<IAvgVehicleTravelTimeProvider>(), Need::Of<resources::ResourceContainerTansferService>(),
            Need::Of<scene::IUnitSystem>(), Need::Of<Statistics>(), Need::Of<meta::video::Primary::IVideoService>(),
            Need::Of<generators::IGeneratorsSystem>(), Need::Of<currencies::IMoneyPerSecondService>()};
}

void AwayAccountingSimulatorService::Inject(platform::di::Container& container)
{
    _profitsService = container.Resolve<meta::video::Secondary::IVideoProfitsService>();
    _timeService = container.Resolve<kernel::ITimeService>();
    _districtsSystem = container.Resolve<districts::IDistrictsSystem>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _avgVehicleTravelTimeProvider = container.Resolve<IAvgVehicleTravelTimeProvider>();
    _resourceContainerTransferService = container.Resolve<resources::ResourceContainerTansferService>();
    _unitSystem = container.Resolve<scene::IUnitSystem>();
    _statisticsSystem = container.Resolve<Statistics>();
    _videoService = container.Resolve<meta::video::Primary::IVideoService>();
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
    _moneyPerSecond = container.Resolve<currencies::IMoneyPerSecondService>();
}

float AwayAccountingSimulatorService::VehicleTravelTime(const scene::UnitController& unit,
                                                        const districts::DistrictController& district) const
{
    const float t = static_cast<float>(_avgVehicleTravelTimeProvider->GetAverageVehicleTravelTime());
    auto* workshop = district.Workshop();
    // No workshop means no speed bonus, and the result is the same as TravelTime gives for a base
    // bonus of 0.
    if (!workshop) return t + t;
    const auto type = unit.unitModel().type();
    return AwayVehicleTimes::TravelTime(t, workshop->GetBaseBonus(type, districts::WorkshopUpgradeType::Speed),
                                        workshop->GetTotalBonus(type, districts::WorkshopUpgradeType::Speed));
}

void AwayAccountingSimulatorService::Simulate(std::int32_t seconds, AwaySimulationResult& result, bool saveStatistics)
{
    // Has to come before the rate is read: the video timer moves between the two passes, and the
    // second must not use the rate of the first.
    _moneyPerSecond->Refresh();
    // Adds to what the result already holds, because both passes share it. A rate of 50 for 300 s
    // and then 25 for 700 s makes 15000 + 17500 = 32500.
    result.SetMoneyGenerated(result.MoneyGenerated() + _moneyPerSecond->MoneyPerSecond() * seconds);

    for (const auto& district : _districtsSystem->Districts()) {
        auto* station = WorkingStation(*district);
        if (!station) continue;
        // Depends only on the district and its unlocked buildings, so it is asked for once and
        // used for all of the station's vehicles.
        const float fireAmount = _dangerDataProvider->GetFireAmount(district->Number(), UnlockedBuildings(*district));
        for (const auto& vehicle : station->Vehicles()) {
            if (!vehicle || !Drives(*vehicle)) continue;
            const std::string id = VehicleId(*vehicle);
            auto unit = _unitSystem->FindById(id);
            // A vehicle with no unit, or whose unit has no deposit, has no tank to work out times
            // from. It is left out without a message here, while the disaster simulator logs it.
            if (!unit || !unit->Deposit) continue;
            const eContainerType tank = unit->Deposit->ContainerType;
            // The unit model holds an index and the transfer service is asked with that index plus
            // one: index 0 asks for 1.
            const std::int32_t unitDistrict = unit->unitModel().districtIndex + 1;
            const float travel = VehicleTravelTime(*unit, *district);
            // The time to fill the tank at the station: a capacity of 100 at a speed of 20 takes 5
            // s. The next figure is worked out the same way, from the fire's amount and the speed
            // from tank to fire.
            const float transfer = unit->Deposit->Capacity() /
                _resourceContainerTransferService->CalculateTransferSpeed(eContainerType::StationDeposit, tank, unitDistrict);
            const float putOut = fireAmount /
                _resourceContainerTransferService->CalculateTransferSpeed(tank, eContainerType::FireDanger, unitDistrict);
            // With false the pass adds money only; the statistics and the fire count in the result
            // stay as they are.
            if (!saveStatistics) continue;
            // Each vehicle works through its own cycle, so its fires are the time over the length
            // of that cycle. Fractions are kept: 90 s with a cycle of 60 s counts 1.5.
            const float fires = SafeCount(static_cast<float>(seconds), travel + travel + transfer + putOut,
                                          _reportedBadFigure, id);
            // The same figure goes to the district's statistic and to the global one, which keeps
            // the two in step.
            _statisticsSystem->AddDouble(StatisticConstants::DistrictFiresDown(district->Number()), fires);
            _statisticsSystem->AddDouble(StatisticConstants::GlobalFiresDown, fires);
            // The welcome-back screen shows the fires put out from the result.
            result.AddAmountDelta(kFiresPutOut, static_cast<double>(fires));
        }
    }
}

// ---- disasters ----

platform::di::NeedList AwayDisastersSimulatorService::Needs()
{
    return {Need::Of<districts::IDistrictsSystem>(), Need::Of<resources::ResourceContainerTansferService>(),
            Need::Of<IAvgVehicleTravelTimeProvider>(), Need::Of<scene::IUnitSystem>(), Need::Of<Statistics>(),
            Need::Of<IDangerDataProvider>(), Need::Of<meta::tutorials::Secondary::ITutorialProgressService>(),
            Need::Of<generators::IGeneratorsSystem>()};
}

void AwayDisastersSimulatorService::Inject(platform::di::Container& container)
{
    _districtsSystem = container.Resolve<districts::IDistrictsSystem>();
    _resourceContainerTransferService = container.Resolve<resources::ResourceContainerTansferService>();
    _avgVehicleTravelTimeProvider = container.Resolve<IAvgVehicleTravelTimeProvider>();
    _unitSystem = container.Resolve<scene::IUnitSystem>();
    _statisticsSystem = container.Resolve<Statistics>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _tutorialProgressService = container.Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
}

void AwayDisastersSimulatorService::Simulate(std::int32_t seconds, AwaySimulationResult& result)
{
    // Until the first-disaster tutorial is completed this simulator changes nothing, neither the
    // result nor the statistics.
    if (!_tutorialProgressService->IsCompleted(meta::tutorials::ToString(meta::tutorials::eFireTutorial::FIRST_DISASTER))) return;
    const float t = static_cast<float>(_avgVehicleTravelTimeProvider->GetAverageVehicleTravelTime());
    for (const auto& district : _districtsSystem->Districts()) {
        auto* station = WorkingStation(*district);
        if (!station) continue;
        bool anyDriving = false;
        // A single vehicle at level 1 or more is enough; null entries in the list are passed over.
        for (const auto& vehicle : station->Vehicles()) anyDriving = anyDriving || (vehicle && Drives(*vehicle));
        if (!anyDriving) continue;
        auto* specials = district->SpecialBuildings();
        // A district takes part only with at least one unlocked special building.
        if (!specials || !specials->FindFirst([](const buildings::IBuildingController& b) { return !b.IsLocked(); }))
            continue;

        const std::int32_t number = district->Number();
        const std::int32_t unlocked = UnlockedBuildings(*district);
        const float between = _dangerDataProvider->GetTimeBetweenDisasters(number, unlocked);
        const float multiplier = _dangerDataProvider->GetDisasterFireMultiplier(number, unlocked);
        // The cast drops the fraction: a multiplier of 2.5 and a fire amount of 3.5 make 8.75,
        // used as 8.
        const auto disasterFire =
            static_cast<std::int32_t>(multiplier * _dangerDataProvider->GetFireAmount(number, unlocked));

        // The station handles a disaster as a whole, so the vehicles' times are summed and
        // averaged into one cycle for the district. The accounting pass gives each vehicle a cycle
        // of its own instead.
        float travelSum = 0.0f, transferSum = 0.0f, putOutSum = 0.0f;
        int counted = 0;
        for (const auto& vehicle : station->Vehicles()) {
            if (!vehicle || !Drives(*vehicle)) continue;
            const std::string id = VehicleId(*vehicle);
            auto unit = _unitSystem->FindById(id);
            if (!unit || !unit->Deposit) {
                kernel::Debug::LogError("Can't find speed generator for " + id);
                // Skipped before the sums and the count, so a vehicle without a usable unit does
                // not pull the averages down.
                continue;
            }
            const eContainerType tank = unit->Deposit->ContainerType;
            const std::int32_t unitDistrict = unit->unitModel().districtIndex + 1;
            auto* workshop = district->Workshop();
            const auto type = unit->unitModel().type();
            travelSum += workshop ? AwayVehicleTimes::TravelTime(
                                        t, workshop->GetBaseBonus(type, districts::WorkshopUpgradeType::Speed),
                                        workshop->GetTotalBonus(type, districts::WorkshopUpgradeType::Speed))
                                  : t + t;
            transferSum += unit->Deposit->Capacity() /
                _resourceContainerTransferService->CalculateTransferSpeed(eContainerType::StationDeposit, tank, unitDistrict);
            putOutSum += static_cast<float>(disasterFire) /
                _resourceContainerTransferService->CalculateTransferSpeed(tank, eContainerType::FireDanger, unitDistrict);
            ++counted;
        }
        std::int32_t handled = 0;
        // If no vehicle could be measured, the district handles no disasters, and the averages are
        // not divided by zero.
        if (counted > 0) {
            const float n = static_cast<float>(counted);
            const float avgTravel = travelSum / n;
            // One cycle holds the wait between disasters and the averaged times for travelling,
            // filling up and putting out.
            const float divisor = between + avgTravel + avgTravel + transferSum / n + putOutSum / n;
            // Only whole disasters count, and each pass drops its own fraction: 1000 s over a
            // cycle of 400 s gives 2.5, so 2 are handled.
            handled = static_cast<std::int32_t>(
                SafeCount(static_cast<float>(seconds), divisor, _reportedBadFigure, "the disasters of district " + std::to_string(number)));
        }
        _statisticsSystem->AddDouble(StatisticConstants::DistrictFiresDown(number), handled);
        _statisticsSystem->AddDouble(StatisticConstants::GlobalFiresDown, handled);
        // A handled disaster adds one to the same count as a vehicle's fire.
        result.AddAmountDelta(kFiresPutOut, static_cast<double>(handled));
        _statisticsSystem->AddDouble(StatisticConstants::DisastersCount, static_cast<std::int32_t>(multiplier));
    }
}

// ---- the city on return ----

platform::di::NeedList AwayCitySimulatorService::Needs()
{
    return {Need::Of<districts::IDistrictsSystem>(), Need::Of<IDangerDataProvider>()};
}

void AwayCitySimulatorService::Inject(platform::di::Container& container)
{
    _districtsSystem = container.Resolve<districts::IDistrictsSystem>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
}

void AwayCitySimulatorService::SimulateFires()
{
    auto* app = platform::engine::Application::TryCurrent();
    // Without a running application the shared generator is used, so the method does not depend on
    // one being there.
    auto& random = app ? app->GetRandom() : platform::engine::Random::Shared();
    for (const auto& district : _districtsSystem->Districts()) {
        // Districts are not filtered by WorkingStation here: the most fires a district may have
        // comes from the data provider alone.
        const std::int32_t most = _dangerDataProvider->GetMaxFiresOnDistrict(district->Number(), UnlockedBuildings(*district));
        const float k = random.Range(MIN_FIRE_PROBABILITY, MAX_FIRE_PROBABILITY);
        // Each district has its own random share, and the result is rounded down: a share of 0.35
        // with at most 10 fires starts 3. A small maximum can therefore give none.
        const auto fires = static_cast<std::int32_t>(std::floor(k * static_cast<float>(most)));
        // Comes after the draw, so a district without a fires controller still uses up one random
        // number and the later districts' draws do not shift.
        if (!district->Fires()) continue;
        for (std::int32_t i = 0; i < fires; ++i) district->Fires()->ForceStartNewFire();
    }
}

// ---- the whole simulation ----

platform::di::NeedList AwaySimulatorService::Needs()
{
    return {Need::Of<meta::video::Secondary::IVideoProfitsService>(),       Need::Of<meta::video::Primary::IVideoService>(),
            Need::Of<kernel::ITimeService>(),             Need::Of<kernel::ISaveService>(),
            Need::Of<IAwayService>(),                     Need::Of<AwayAccountingSimulatorService>(),
            Need::Of<AwayDisastersSimulatorService>(),    Need::Of<AwayCitySimulatorService>()};
}

void AwaySimulatorService::Inject(platform::di::Container& container)
{
    _profitsService = container.Resolve<meta::video::Secondary::IVideoProfitsService>();
    _videoService = container.Resolve<meta::video::Primary::IVideoService>();
    _timeService = container.Resolve<kernel::ITimeService>();
    _saveService = container.Resolve<kernel::ISaveService>();
    // Kept as a weak pointer: AwayService owns this simulator through a shared one, and two strong
    // pointers would keep both alive for good.
    _awayService = container.Resolve<IAwayService>();
    _accounting = container.Resolve<AwayAccountingSimulatorService>();
    _disasters = container.Resolve<AwayDisastersSimulatorService>();
    _city = container.Resolve<AwayCitySimulatorService>();
}

std::pair<std::int32_t, std::int32_t> AwaySimulatorService::CalculateMultiplierSeconds(std::int32_t seconds,
                                                                                     std::int32_t remaining)
{
    // The two parts always add up to the whole time. With 300 s left on the timer, an absence of
    // 1000 s splits into 300 and 700, and one of 200 s into 200 and 0.
    const std::int32_t doubled = seconds < remaining ? seconds : remaining;
    return {doubled, seconds < remaining ? 0 : seconds - remaining};
}

std::shared_ptr<IAwaySimulationResult> AwaySimulatorService::SimulateGame(std::int32_t seconds)
{
    auto result = std::make_shared<AwaySimulationResult>();
    // Records the real time away, which can be longer than the seconds simulated, since those may
    // have been cut to the limit. If the away service is gone, the elapsed time stays 0.
    if (auto away = _awayService.lock()) result->SetGameTimeElapsed(away->CalculateRealTimeAway());
    // The video timer holds at most six hours and never less than 0 (it is clamped when loaded).
    const auto remaining = static_cast<std::int32_t>(_profitsService->GetProfitsRemainingTime());
    // Must be read before the Tick below, which runs the timer down and would leave too little for
    // the first part.
    const auto [withVideo, rest] = CalculateMultiplierSeconds(seconds, remaining);

    // The money per second is worked out while the video timer still runs, then again after it.
    _accounting->Simulate(withVideo, *result, true);
    _disasters->Simulate(withVideo, *result);
    // Gets the whole time in one step and must stand between the two passes: earlier, the first
    // part would lose its bonus; later, the second part would still be worked out with it.
    _videoService->Tick(static_cast<float>(seconds));
    // Also runs when rest is 0. The money and the fires put out then grow by 0.
    _accounting->Simulate(rest, *result, true);
    _disasters->Simulate(rest, *result);
    // Called once and not per part, because it sets the fires the player finds on return and does
    // not depend on the length of the absence.
    _city->SimulateFires();

    // Whole game days are dropped; the hours and minutes carry.
    const int unified = _timeService->ConvertFromRealDurationToUnifiedDuration(static_cast<float>(seconds));
    // A duration of 5130 leaves 330 after the whole days, so a clock at 600 is set to 930. The sum
    // is not wrapped here: 2300 and 330 set 2630 before the advance by 0.
    _timeService->SetGameTime(unified % 2400 + _timeService->GameTime());
    _timeService->AdvanceGameTime(0);
    return result;
}

// ---- paying it ----

platform::di::NeedList AwayApplierService::Needs() { return {Need::Of<currencies::ICurrenciesService>()}; }

void AwayApplierService::Inject(platform::di::Container& container)
{
    _currenciesService = container.Resolve<currencies::ICurrenciesService>();
}

void AwayApplierService::Apply(double money, std::shared_ptr<IAwaySimulationResult> result)
{
    // Stored before the amount is checked, so the result is kept even when there is nothing to
    // pay.
    _result = std::move(result);
    // The amount is the caller's and is not compared with the money in the result, so the caller
    // decides how much of it is paid. Zero or less adds nothing.
    if (money <= 0) return;
    // Without a money currency nothing is paid and nothing is reported.
    if (auto currency = _currenciesService->Money()) currency->AddAmount(money, "WELCOME_BACK", "WELCOME_BACK", "");
}

// ---- the clock ----

platform::di::NeedList AwayTimeService::Needs()
{
    return {Need::Of<kernel::ITimeService>(), Need::Of<kernel::ISaveService>(), Need::Of<AwaySettings>(),
            Need::Of<managers::ManagersService>()};
}

void AwayTimeService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<kernel::ITimeService>(), container.Resolve<kernel::ISaveService>(),
                       container.Resolve<AwaySettings>(), container.Resolve<managers::ManagersService>());
}

// Sets all the dependencies in one call without a container; Inject goes through here as well.
void AwayTimeService::InjectDependencies(std::shared_ptr<kernel::ITimeService> timeService,
                                         std::shared_ptr<kernel::ISaveService> saveService,
                                         std::shared_ptr<AwaySettings> awaySettings,
                                         std::shared_ptr<managers::ManagersService> managersService)
{
    _timeService = std::move(timeService);
    _saveService = std::move(saveService);
    _awaySettings = std::move(awaySettings);
    _managersService = std::move(managersService);
}

std::int32_t AwayTimeService::GetCurrentTime() const { return _timeService->RealTime(); }

std::int32_t AwayTimeService::CalculateTimeAwayStartTime() const
{
    auto model = _saveService->PersistentModelBase();
    // 0 stands for having no save model, and TaskSimulateOffline skips the simulation on it.
    return model ? model->timestamp : 0;
}

std::int32_t AwayTimeService::CalculateTimeAwayLimit() const
{
    // Without a managers service the bonus is 0 and the base limit stands alone.
    const float bonus = _managersService ? _managersService->GetUnlockedManagerBonusByType(managers::ManagersService::OFFLINE_TYPE)
                                         : 0.0f;
    // The managers' bonus is in hours and only whole ones count: a bonus of 2.7 adds two hours to
    // the base, which is in seconds.
    return _awaySettings->baseOfflineTimeLimit + static_cast<std::int32_t>(std::floor(bonus)) * SECONDS_IN_HOUR;
}

} // namespace game
