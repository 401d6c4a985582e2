#pragma once

#include "platform/di/IInjectable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kernel {
class ITimeService;
}
namespace server {
class UserModel;
}

namespace meta {

class IGoalsSystem;

struct CommonGoalsHelper {
    static constexpr const char* ONLINE_DAYS = "D{0}";
    static constexpr const char* NOTIFICATION = "NOTIFICATION_{0}";
    static std::string GetOnlineDayGoalFormat(int day);
    static std::string GetNotificationFormat(int id);
};

// Retention days and notification taps, reached as goals at each start of the game scene.
class CommonGoals : public platform::di::IInjectable {
public:
    static constexpr std::array<int, 13> GOALS_RETENTION_DATES{1, 2, 3, 4, 5, 6, 7, 14, 21, 28, 60, 90, 180};

    ~CommonGoals() override = default;
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void RefreshRetentionAnalytics();
    virtual void CheckNotificationClicked();
    // Whole calendar days (UTC) from the first session's date to today's.
    int GetDaysSinceFirstSession() const;
    static int DaysBetweenDates(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds);

private:
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<IGoalsSystem> _goals;
};

} // namespace meta
