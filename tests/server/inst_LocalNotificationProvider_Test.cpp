// The kernel's notification service over the local-notification package.
#include "platform/engine/Log.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "server/notifications/LocalNotificationProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::sdk::LocalNotificationPackage;
using server::notifications::LocalNotificationProvider;
using server::notifications::NotificationArgs;

// Drives a LocalNotificationProvider over a LocalNotificationPackage whose clock is the plain
// member now, so no test waits for real time. A test builds a world and a provider, schedules what
// At returns, moves now forward and calls DeliverDue to hand out what has come due. Scheduling
// gives an id only after Initialize, and the results are read straight from the package or from
// the receiver callbacks.
struct ProviderWorld {
    ProviderWorld()
    {
        platform::engine::Log::SetConsoleEnabled(false);
        package->SetClock([this] { return now; });
    }
    NotificationArgs At(std::chrono::seconds later, std::string title)
    {
        NotificationArgs args;
        args.Title = std::move(title);
        args.SubTitle = "sub";
        args.TickerText = "ticker";
        args.Date = now + later;
        return args;
    }
    // The clock lambda set in the constructor reads this member through this, so a world has to
    // stay where it was built.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000s;
    std::shared_ptr<LocalNotificationPackage> package = std::make_shared<LocalNotificationPackage>();
};

} // namespace

TEST(InstLocalNotificationProvider, NothingIsScheduledOrCancelledBeforeInitialize)
{
    ProviderWorld w;
    LocalNotificationProvider provider(w.package);
    EXPECT_EQ(provider.ScheduleNotification(w.At(60s, "a")), -1);
    EXPECT_EQ(w.package->ScheduledCount(), 0);
    // Cancelling early must not initialize the package as a side effect, which the next check
    // confirms.
    provider.CancelAllNotifications();
    EXPECT_FALSE(w.package->IsInitialized());
}

TEST(InstLocalNotificationProvider, SchedulesAtTheDateWithTitleAndSubtitleOnly)
{
    ProviderWorld w;
    LocalNotificationProvider provider(w.package);
    provider.Initialize();
    ASSERT_TRUE(w.package->IsInitialized());
    const int id = provider.ScheduleNotification(w.At(60s, "Come back"));
    ASSERT_GE(id, 0);
    ASSERT_EQ(w.package->ScheduledCount(), 1);
    const auto& n = w.package->Scheduled().front();
    EXPECT_EQ(n.id, id);
    EXPECT_EQ(n.title, "Come back");
    EXPECT_EQ(n.text, "sub");
    EXPECT_TRUE(n.userData.empty());
    EXPECT_EQ(n.profile, "");
    EXPECT_EQ(n.badge, LocalNotificationPackage::kBadgeUnchanged);
    EXPECT_EQ(n.fireTime, w.now + 60s);
    provider.CancelNotification(id);
    EXPECT_EQ(w.package->ScheduledCount(), 0);
}

TEST(InstLocalNotificationProvider, EachReceivedNotificationIsToldOnceWithItsTitleUntilDestroy)
{
    ProviderWorld w;
    LocalNotificationProvider provider(w.package);
    std::vector<std::string> heard;
    // Added before Initialize on purpose: a receiver registered that early must still hear
    // deliveries.
    const int handle = provider.AddNotificationReceived([&](const std::string& title) { heard.push_back(title); });
    provider.Initialize();
    provider.ScheduleNotification(w.At(10s, "first"));
    provider.ScheduleNotification(w.At(20s, "second"));
    // Thirty seconds pass both due times, 10 s and 20 s, so a single DeliverDue has to report
    // both, earlier one first.
    w.now += 30s;
    w.package->DeliverDue();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    provider.RemoveNotificationReceived(handle);
    provider.ScheduleNotification(w.At(10s, "third"));
    w.now += 30s;
    w.package->DeliverDue();
    EXPECT_EQ(heard.size(), 2u);

    // A new receiver is added first, so the silence below comes from Destroy and not from the
    // removal above.
    provider.AddNotificationReceived([&](const std::string& title) { heard.push_back(title); });
    provider.Destroy();
    provider.ScheduleNotification(w.At(10s, "fourth"));
    w.now += 30s;
    w.package->DeliverDue();
    EXPECT_EQ(heard.size(), 2u);
}
