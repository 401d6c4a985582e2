#pragma once

#include "meta/quests/QuestPorts.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"

#include <limits>
#include <memory>
#include <string>

namespace meta {

// A goal measured by a statistic, whichever of its three kinds holds a value: int first, then float,
// then double, the last two truncated toward zero.
class GoalStatisticChecker final : public IGoalChecker, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<statistics::Primary::IStatisticsSystem>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        _statisticsSystem = container.Resolve<statistics::Primary::IStatisticsSystem>();
    }
    void SetStatistics(std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics) { _statisticsSystem = std::move(statistics); }

    int GetActualValue(const std::string& parameter) override
    {
        if (!_statisticsSystem) return 0;
        if (const int value = _statisticsSystem->GetInt(parameter); value != 0) return value;
        if (const float value = _statisticsSystem->GetFloat(parameter); value != 0.0f) return Truncate(value);
        return Truncate(_statisticsSystem->GetDouble(parameter));
    }

private:
    // Out-of-range and non-finite values would make the conversion undefined; they saturate instead.
    static int Truncate(double value)
    {
        if (!(value == value)) return 0;
        if (value >= 2147483647.0) return std::numeric_limits<int>::max();
        if (value <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }

    std::shared_ptr<statistics::Primary::IStatisticsSystem> _statisticsSystem;
};

} // namespace meta
