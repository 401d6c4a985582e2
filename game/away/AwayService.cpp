/*
 * Measures how long the player was away and passes the simulation on, both through ports that must
 * be injected first.
 */
#include "game/away/AwayService.h"

#include "platform/di/Container.h"

namespace game {

platform::di::NeedList AwayService::Needs()
{
    // The settings are optional, as none of the calculations here read them.
    return {platform::di::Need::Of<IAwayTimeService>(), platform::di::Need::Of<IAwaySimulatorService>(),
            platform::di::Need::Optional<Settings>()};
}

void AwayService::Inject(platform::di::Container& container)
{
    timeService = container.Resolve<IAwayTimeService>();
    simulationService = container.Resolve<IAwaySimulatorService>();
    settings = container.TryResolve<Settings>();
}

std::int32_t AwayService::CalculateRealTimeAway() const
{
    // 32-bit seconds as saved; the difference wraps instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(
        static_cast<std::int64_t>(timeService->GetCurrentTime()) - timeService->CalculateTimeAwayStartTime()));
}

std::int32_t AwayService::CalculateLimitedTimeAway() const
{
    const std::int32_t real = CalculateRealTimeAway();
    // Checked before the limit is worked out, so with unlimited time the limit is not asked for at
    // all.
    if (timeService->HasUnlimitedTime()) return real;
    const std::int32_t limit = CalculateTimeAwayLimit();
    // With a limit of 7200, an absence of 10000 s gives 7200 and one of -50 s stays -50.
    return real <= limit ? real : limit;
}

std::int32_t AwayService::CalculateTimeAwayLimit() const { return timeService->CalculateTimeAwayLimit(); }

std::shared_ptr<IAwaySimulationResult> AwayService::SimulateGame(std::int32_t seconds)
{
    return simulationService->SimulateGame(seconds);
}

} // namespace game
