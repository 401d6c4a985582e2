#pragma once

#include "meta/statistics/IStatisticsEventsListener.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace meta::statistics {

class IStatisticsScreens;

// Keeps the fire progress on screen current: district fire counters refresh the alerts and the
// districts screen, the all-fires counter the prestige screen.
class StatisticsEventsListener : public Secundary::IStatisticsEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<Secundary::IStatisticsEventsListener>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IStatisticsScreens> screens);

    void OnStatisticIntValueChanged(const std::string& id, std::int32_t value) override;
    void OnStatisticDoubleValueChanged(const std::string& id, double value) override;
    void OnStatisticFloatValueChanged(const std::string& id, float value) override;

private:
    std::shared_ptr<IStatisticsScreens> _screens;
};

} // namespace meta::statistics
