#pragma once

#include "meta/goals/GoalsPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {
class ITimeService;
}
namespace server {
class UserModel;
namespace analytics {
class IAnalyticsProvider;
}
} // namespace server

namespace meta {

// The city never takes part in dimension experiments.
class DimensionBypassService final : public goals::IDimensionBypassService {
public:
    bool DimensionsEnabled() override { return false; }
};

// A reached goal becomes a design event: "A/B/C" is the event "C" under the categories "Goals", "A", "B",
// valued at the hours since the player registered.
class GoalsEventListener final : public IGoalsEventListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnGoalReached(const std::string& goalId) override;

    struct Event {
        std::string name;
        std::vector<std::string> categories;
    };
    static Event Split(const std::string& goalId);

private:
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<kernel::ITimeService> _timeService;
};

} // namespace meta
