#pragma once

#include "kernel/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server {
class UserModel;
}

namespace server::analytics {

class IAnalyticsProvider;

// Sets the analytics user id and, on the day's first session, reports a "SESSION" design event with
// the player's amount of every resource. The event goes through the analytics controller, so it
// reaches the services that take design events.
class TaskTrackAppLaunch : public kernel::Task {
public:
    using ResourceAmounts = std::vector<std::pair<std::string, std::int64_t>>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<IAnalyticsProvider> _analyticsController;
    std::shared_ptr<server::UserModel> _userModel;
    // The game's data where they exist: the local user id (default: the user model's id_user), whether
    // this is the day's first session (default: false) and the resource names with the user's amounts.
    std::function<std::string()> localUserId;
    std::function<bool()> isFirstSessionOfDay;
    std::function<ResourceAmounts()> resourceAmounts;

    static void JsonFields(platform::json::FieldList<TaskTrackAppLaunch>& f) { f.Base<kernel::Task>(); }
};

} // namespace server::analytics
