#pragma once

#include "game/away/AwayService.h"
#include "game/away/AwaySimulationResult.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace kernel {
class ITimeService;
class ISaveService;
} // namespace kernel
namespace meta::tutorials::Secondary {
class ITutorialProgressService;
} // namespace meta::tutorials::Secondary
namespace meta::video::Primary {
class IVideoService;
}
namespace meta::video::Secondary {
class IVideoProfitsService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace scene {
class IUnitSystem;
class UnitController;
} // namespace scene
namespace game::districts {
class IDistrictsSystem;
class DistrictController;
} // namespace game::districts
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::resources {
class ResourceContainerTansferService;
}
namespace game::currencies {
class IMoneyPerSecondService;
class ICurrenciesService;
} // namespace game::currencies

namespace game {

class IGlobalsService;
class IDangerDataProvider;

// The average drive of a vehicle to a fire, from the balance.
class IAvgVehicleTravelTimeProvider {
public:
    virtual ~IAvgVehicleTravelTimeProvider() = default;
    virtual std::int32_t GetAverageVehicleTravelTime() const = 0;
};

class AvgVehicleTravelTimeProvider final : public IAvgVehicleTravelTimeProvider, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // "SIMULATION_TRAVEL_TIME" to the nearest whole second, halves to the even one.
    std::int32_t GetAverageVehicleTravelTime() const override;

private:
    std::shared_ptr<IGlobalsService> _globalsService;
};

// What the city's vehicles take per fire while nobody watches: the drive there and back, the refill at
// the station and the pour. Shared by the accounting and the disasters.
struct AwayVehicleTimes {
    // The drive to a fire: t x (2 - g / b) with the district workshop's speed upgrades, never below 0;
    // 2t when the workshop has no speed upgrade for the vehicle (b <= 0).
    static float TravelTime(float averageTravel, float baseBonus, float totalBonus);
};

class AwayAccountingSimulatorService final : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The income of `seconds` at the current money per second, and the fires the stations put out meanwhile.
    void Simulate(std::int32_t seconds, AwaySimulationResult& result, bool saveStatistics);

    // The travel time of the unit in its district.
    float VehicleTravelTime(const scene::UnitController& unit, const districts::DistrictController& district) const;

private:
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _profitsService;
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<IAvgVehicleTravelTimeProvider> _avgVehicleTravelTimeProvider;
    std::shared_ptr<resources::ResourceContainerTansferService> _resourceContainerTransferService;
    std::shared_ptr<scene::IUnitSystem> _unitSystem;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<meta::video::Primary::IVideoService> _videoService;
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<currencies::IMoneyPerSecondService> _moneyPerSecond;
    bool _reportedBadFigure = false;
};

class AwayDisastersSimulatorService final : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The disasters the stations handled in `seconds`, once the first disaster has been played.
    void Simulate(std::int32_t seconds, AwaySimulationResult& result);

private:
    std::shared_ptr<districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<resources::ResourceContainerTansferService> _resourceContainerTransferService;
    std::shared_ptr<IAvgVehicleTravelTimeProvider> _avgVehicleTravelTimeProvider;
    std::shared_ptr<scene::IUnitSystem> _unitSystem;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
    std::shared_ptr<meta::tutorials::Secondary::ITutorialProgressService> _tutorialProgressService;
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    bool _reportedBadFigure = false;
};

class AwayCitySimulatorService final : public platform::di::IInjectable {
public:
    static constexpr float MIN_FIRE_PROBABILITY = 0.7f;
    static constexpr float MAX_FIRE_PROBABILITY = 1.0f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Each district comes back burning: 70 to 100 % of its most fires, started at once.
    void SimulateFires();
    void Simulate() { SimulateFires(); }

private:
    std::shared_ptr<districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<IDangerDataProvider> _dangerDataProvider;
};

// The whole time away, closed form: income and fires by the video timer's split, the city's fires on
// return and the day clock moved on.
class AwaySimulatorService final : public IAwaySimulatorService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;
    // The seconds with the video timer running, and those after it.
    static std::pair<std::int32_t, std::int32_t> CalculateMultiplierSeconds(std::int32_t seconds, std::int32_t remaining);

private:
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _profitsService;
    std::shared_ptr<meta::video::Primary::IVideoService> _videoService;
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<kernel::ISaveService> _saveService;
    // The away service holds this simulator; a weak reference keeps the pair from owning each other.
    std::weak_ptr<IAwayService> _awayService;
    std::shared_ptr<AwayAccountingSimulatorService> _accounting;
    std::shared_ptr<AwayDisastersSimulatorService> _disasters;
    std::shared_ptr<AwayCitySimulatorService> _city;
};

// Pays the income of a time away that no welcome-back screen showed.
class AwayApplierService final : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Apply(double money, std::shared_ptr<IAwaySimulationResult> result);
    const std::shared_ptr<IAwaySimulationResult>& LastResult() const { return _result; }

private:
    std::shared_ptr<currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<IAwaySimulationResult> _result;
};

} // namespace game
