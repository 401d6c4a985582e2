#pragma once

namespace meta {

// The retention-day and notification goals. Neither source of days or notifications exists here,
// so the calls are only counted.
class CommonGoals {
public:
    virtual ~CommonGoals() = default;
    virtual void RefreshRetentionAnalytics() { ++retentionRefreshes; }
    virtual void CheckNotificationClicked() { ++notificationChecks; }
    int retentionRefreshes = 0;
    int notificationChecks = 0;
};

} // namespace meta
