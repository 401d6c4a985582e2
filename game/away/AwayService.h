#pragma once

#include "game/away/IAwaySimulationResult.h"
#include "platform/di/IInjectable.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>

namespace game {

// The away module's port for the clock and the limit, which the game implements.
class IAwayTimeService {
public:
    virtual ~IAwayTimeService() = default;
    virtual std::int32_t GetCurrentTime() const = 0;
    virtual std::int32_t CalculateTimeAwayStartTime() const = 0;
    virtual std::int32_t CalculateTimeAwayLimit() const = 0;
    virtual bool HasUnlimitedTime() const = 0;
};

// The away module's port for the simulation, which the game implements.
class IAwaySimulatorService {
public:
    virtual ~IAwaySimulatorService() = default;
    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) = 0;
};

class IAwayService {
public:
    virtual ~IAwayService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual std::int32_t CalculateRealTimeAway() const = 0;
    virtual std::int32_t CalculateLimitedTimeAway() const = 0;
    virtual std::int32_t CalculateTimeAwayLimit() const = 0;
    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) = 0;
};

// Measures the time away through the game's clock port and hands the simulation to the game's simulator.
class AwayService final : public IAwayService, public platform::di::IInjectable {
public:
    // What the module reads of the game's away settings.
    class Settings {
    public:
        virtual ~Settings() = default;
        static void JsonFields(platform::json::FieldList<Settings>&) {}
    };

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override {}
    void Dispose() override {}
    std::int32_t CalculateRealTimeAway() const override;
    // The real time away up to the limit. A clock behind the save gives a negative time, kept as it is
    // so the caller does not simulate it.
    std::int32_t CalculateLimitedTimeAway() const override;
    std::int32_t CalculateTimeAwayLimit() const override;
    std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

    std::shared_ptr<IAwayTimeService> timeService;
    std::shared_ptr<IAwaySimulatorService> simulationService;
    std::shared_ptr<Settings> settings;
};

} // namespace game
