/*
 * Follows notifications from their dates and stored form to scheduling, taps and push tokens. The
 * LocalPush fixture joins an api with clocks the tests control, preferences in a temporary folder
 * and a package whose schedule and call log can be read back. A pause or quit schedules and a
 * return cancels, while a flag shared by all api instances stops a second pause from scheduling
 * again. The last tests start a messaging controller and poll it until the analytics client's
 * status is known.
 */
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/notifications/FirebaseMessagingController.h"
#include "server/notifications/LocalPushNotificationApi.h"
#include "server/notifications/LocalPushNotificationGenerator.h"
#include "server/notifications/PendingNotification.h"
#include "server/notifications/PushTokenRule.h"
#include "server/notifications/NotificationsReceived.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <thread>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace server::notifications;
using namespace std::chrono;
using platform::sdk::LocalNotificationPackage;

// Counts straight from the calendar date without applying a time zone, so the expected values are
// the same on every machine.
LocalTime At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0)
{
    return LocalTime(sys_days(year_month_day{year(y), month(mo), day(d)}).time_since_epoch() + hours(h) + minutes(mi) +
                     seconds(s));
}

struct QuietCase {
    LocalTime in, out;
};

TEST(NotificationQuietHours, NightDatesMoveToTheMorning)
{
    // Hours 23, 0, 3 and 7 fall in the night and become hour 8 with the minutes kept, so 03:20
    // gives 08:20 and 07:45 gives 08:45. From hour 23 the date also moves to the next day, in the
    // last row across the year's end. 08:00 and 22:59 are the edges that stay unchanged.
    const QuietCase cases[] = {
        {At(2026, 3, 10, 3, 20), At(2026, 3, 10, 8, 20)},  {At(2026, 3, 10, 23, 5), At(2026, 3, 11, 8, 5)},
        {At(2026, 3, 10, 8, 0), At(2026, 3, 10, 8, 0)},    {At(2026, 3, 10, 22, 59), At(2026, 3, 10, 22, 59)},
        {At(2026, 3, 10, 7, 45), At(2026, 3, 10, 8, 45)},  {At(2026, 3, 10, 0, 10), At(2026, 3, 10, 8, 10)},
        {At(2026, 12, 31, 23, 30), At(2027, 1, 1, 8, 30)},
    };
    for (const auto& c : cases) {
        // The constructor itself moves the date, so no further call is needed before reading it.
        EXPECT_EQ(PendingNotification("t", "s", "", "", c.in, -1, false).date, c.out) << FormatStoredDate(c.in);
    }
}

TEST(NotificationStoredDates, InvariantAndOlderDeviceFormsParse)
{
    EXPECT_EQ(ParseStoredDate("2026-03-10T08:20:05"), At(2026, 3, 10, 8, 20, 5));
    // The older form puts the month first. With a marker the hour is on the 12-hour clock, so 8 PM
    // is 20 and 12:01 AM is 00:01; without one, 18:01 is read as it stands.
    EXPECT_EQ(ParseStoredDate("3/10/2026 8:20:05 PM"), At(2026, 3, 10, 20, 20, 5));
    EXPECT_EQ(ParseStoredDate("03/10/2026 12:01:00 AM"), At(2026, 3, 10, 0, 1));
    EXPECT_EQ(ParseStoredDate("03/10/2026 18:01:00"), At(2026, 3, 10, 18, 1));
    // A date that doesn't exist, such as 30 February or hour 25, gives no result instead of
    // rolling over to a later one.
    for (const char* bad : {"", "tomorrow", "2026-02-30T08:00:00", "2026-03-10T25:00:00", "13/40/2026 8:00:00"})
        EXPECT_FALSE(ParseStoredDate(bad)) << bad;
    EXPECT_EQ(FormatStoredDate(At(2026, 3, 10, 8, 5, 9)), "2026-03-10T08:05:09");
}

// Hands out whatever list the test puts in made, so a test decides exactly what the api is
// offered.
class Generator : public LocalPushNotificationGenerator {
public:
    std::vector<PendingNotification> GenerateNotifications() override { return made; }
    std::vector<PendingNotification> made;
};

class LocalPush : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::Log::SetConsoleEnabled(false);
        folder = std::filesystem::temp_directory_path() /
                 ("services_push_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder);
        prefs = std::make_unique<platform::engine::Preferences>(folder.string());
        // The flag is shared by all instances and outlives each test. If it stayed set, the first
        // pause of the next test would schedule nothing.
        LocalPushNotificationApi::notificationsSent() = false;
        now = At(2026, 3, 10, 12, 0);
        // The package has its own clock in system time, apart from the api's local one. Both stand
        // still unless a test moves them, so fire times can be compared exactly.
        packageNow = system_clock::time_point(seconds(1'800'000'000));
        package = std::make_shared<LocalNotificationPackage>();
        package->SetClock([this] { return packageNow; });
        api = MakeApi();
    }
    void TearDown() override
    {
        // The api holds a bare pointer to the preferences, so it must be destroyed before them.
        api.reset();
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    // Every api made here shares the package, the preferences and the clocks. A second one
    // therefore acts like a later run of the app over the same stored data.
    std::unique_ptr<LocalPushNotificationApi> MakeApi()
    {
        auto a = std::make_unique<LocalPushNotificationApi>();
        a->package = package;
        a->messaging = std::make_shared<platform::sdk::AppAnalyticsClient>();
        a->prefs = prefs.get();
        a->localNow = [this] { return now; };
        a->utcOffset = seconds(0);
        // Returns the sheet and the key joined, so the expected "NATIVE:PLAY_TITLE" proves that
        // both were passed correctly.
        a->texts = [](const std::string& key, const std::string& sheet) { return sheet + ":" + key; };
        a->playNotifications = {{1, "PLAY_TITLE", "PLAY_TEXT", "COMEBACK_1"}};
        return a;
    }
    int Scheduled() const { return package->ScheduledCount(); }

    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Preferences> prefs;
    LocalTime now;
    system_clock::time_point packageNow;
    std::shared_ptr<LocalNotificationPackage> package;
    std::unique_ptr<LocalPushNotificationApi> api;
};

TEST_F(LocalPush, PauseSchedulesTheReminderWithIdZeroAndItsTexts)
{
    api->Start();
    api->OnApplicationPause(true);
    ASSERT_EQ(Scheduled(), 1);
    const auto& n = package->Scheduled()[0];
    EXPECT_EQ(n.id, 0);
    EXPECT_EQ(n.title, "NATIVE:PLAY_TITLE");
    EXPECT_EQ(n.text, "NATIVE:PLAY_TEXT");
    EXPECT_EQ(n.profile, "core_notification_profile");
    EXPECT_EQ(n.userData.at("TrackingType"), "COMEBACK_1");
    // The entry's leading 1 puts the reminder 24 hours ahead. Noon plus a day is noon again,
    // outside the quiet hours, so nothing is shifted.
    EXPECT_EQ(n.fireTime, packageNow + hours(24));
    EXPECT_EQ(api->playNotificationIds(), std::vector<int>{0});
}

TEST_F(LocalPush, TwoPausesScheduleOnceAndPauseReturnPauseSchedulesTwice)
{
    api->Start();
    api->OnApplicationPause(true);
    api->OnApplicationPause(true);
    // Counts in the call log and not in the schedule, because a cancelled reminder leaves the
    // schedule but its line stays in the log. Searching back from position 0 matches only at the
    // start of a line, and each match adds 1.
    auto schedules = [this] {
        int count = 0;
        for (const auto& line : package->Log().Calls()) count += line.rfind("Schedule ", 0) == 0;
        return count;
    };
    EXPECT_EQ(schedules(), 1);
    // The return cancels the reminder, empties the ids and lets the next pause or quit schedule
    // again, which makes the second line in the log.
    api->OnApplicationPause(false);
    EXPECT_EQ(Scheduled(), 0);
    EXPECT_TRUE(api->playNotificationIds().empty());
    api->OnApplicationQuit();
    EXPECT_EQ(schedules(), 2);
}

TEST_F(LocalPush, TheSentFlagIsSharedAcrossInstances)
{
    api->Start();
    api->OnApplicationPause(true);
    auto second = MakeApi();
    second->Start();  // its start cancels the package's schedule, but the shared flag stays set
    second->OnApplicationPause(true);
    EXPECT_EQ(Scheduled(), 0);
}

TEST_F(LocalPush, WakeUpReminders)
{
    // First session yesterday evening; reminder on day 1 at 07:00, moved to 08:00 by the quiet hours.
    api->wakeUpNotifications = {{1, 7, "WAKE_TITLE", "WAKE_TEXT", "WAKE_1"}};
    // The callback returns a bare count in LocalTime's own unit, so the value must be built from
    // the same type.
    const auto firstSession = At(2026, 3, 9, 20, 0).time_since_epoch().count();
    api->firstSession = [firstSession] { return firstSession; };
    now = At(2026, 3, 10, 6, 0);
    auto early = api->CreatePendingWakeUpNotification(api->wakeUpNotifications[0]);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->date, At(2026, 3, 10, 8, 0));
    // The shifted date of 08:00 is still ahead at 07:30, but the configured hour of 07:00 has
    // passed, and that is enough for no reminder to be made.
    now = At(2026, 3, 10, 7, 30);
    EXPECT_FALSE(api->CreatePendingWakeUpNotification(api->wakeUpNotifications[0]));
    // Zero stands for no known first session, so there is no day to count from. The clock is set
    // back to 06:00, where a reminder was made before, to show that zero alone is the cause.
    api->firstSession = [] { return std::int64_t{0}; };
    now = At(2026, 3, 10, 6, 0);
    EXPECT_FALSE(api->CreatePendingWakeUpNotification(api->wakeUpNotifications[0]));
}

TEST_F(LocalPush, StoredNotificationsSurviveARunAndQuotesReadBackUnchanged)
{
    api->Start();
    // Quotes and backslashes need escaping in the stored JSON, so this title would come back
    // changed if either step missed one.
    const std::string title = "Say \"hi\" \\ now";
    const int id = api->CreateNotification(title, "sub", "tick", "TRACK", 3 * 3600.0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(api->CreateNotification("second", "", "", "", 3600.0), 1);
    auto reloaded = MakeApi();
    // Start reads the stored notifications back. Ids begin at 0 and count up, so the first is
    // found at 0, and its date is noon plus three hours.
    reloaded->Start();
    ASSERT_EQ(reloaded->pendingNotifications().size(), 2u);
    const auto& n = reloaded->pendingNotifications().at(0);
    EXPECT_EQ(n.title, title);
    EXPECT_EQ(n.date, At(2026, 3, 10, 15, 0));
    EXPECT_TRUE(n.trackingType.empty());  // not stored
    EXPECT_TRUE(n.isInDictionary);
}

TEST_F(LocalPush, AStoreInTheOlderDeviceFormStillLoadsAndABadMemberIsSkipped)
{
    platform::engine::LogCapture capture;
    // The store is an object keyed by id whose values are themselves JSON texts, hence the doubled
    // escaping. Member 3 loads, 4 has an unreadable date and 5 isn't JSON; neither of these may
    // stop the good one from loading.
    prefs->SetString(LocalPushNotificationApi::PENDING_KEY,
                     R"({"3":"{\"title\":\"Old\",\"subTitle\":\"s\",\"tickerText\":\"\",\"date\":\"3/11/2026 9:15:00 AM\",\"dictionaryId\":\"3\"}",)"
                     R"("4":"{\"title\":\"Bad\",\"date\":\"someday\",\"dictionaryId\":\"4\"}","5":"not json"})");
    api->Start();
    ASSERT_EQ(api->pendingNotifications().size(), 1u);
    EXPECT_EQ(api->pendingNotifications().at(3).date, At(2026, 3, 11, 9, 15));
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Warning,
                                 "Notification can't be created because date = someday or dictionary id = 4"));
}

TEST_F(LocalPush, GeneratorsAreAskedAndPastNotificationsDropped)
{
    Generator generator;
    generator.made = {PendingNotification("gen", "g", "", "GEN", At(2026, 3, 10, 13, 0), -1, false),
                      PendingNotification("old", "o", "", "OLD", At(2026, 3, 10, 9, 0), -1, false)};
    // Connects the generator to the api, which asks it for its list when it schedules.
    generator.InjectDependencies(api.get());
    api->Start();
    api->CreateNotification("soon-gone", "", "", "", 60.0);
    // The notification due at 12:01 is past at 12:02 and is dropped, as is "old" from 09:00. What
    // remains is "gen" at 13:00 and the play reminder for the next day, hence 2.
    now += minutes(2);
    api->OnApplicationPause(true);
    ASSERT_EQ(Scheduled(), 2);
    EXPECT_EQ(package->Scheduled()[0].title, "gen");  // earliest first
    EXPECT_TRUE(api->pendingNotifications().empty());
}

class RecordingAnalytics : public server::analytics::IAnalyticsProvider {
public:
    using IAnalyticsProvider::SendEvent;
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        auto* design = dynamic_cast<const server::analytics::DesignEvent*>(&e);
        // Notes a design event as its first category and its name, so the categories must be
        // present and not empty.
        sent.push_back(design ? design->Categories()->at(0) + "/" + design->Name() : "other");
        return true;
    }
    std::vector<std::string> sent;
};

TEST_F(LocalPush, ATappedNotificationIsReportedByItsTrackingTypeAndRemembered)
{
    auto analytics = std::make_shared<RecordingAnalytics>();
    api->_analyticsProvider = analytics;
    api->Start();
    api->OnApplicationPause(true);
    // The id is 0 because the reminder scheduled by the pause is the first one. The tap is
    // reported under the tracking type the reminder carried in its user data.
    EXPECT_TRUE(package->Click(0));
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"NOTIFICATION_CLICK/COMEBACK_1"});
    ASSERT_TRUE(NotificationsReceived::clickedNotification());
    EXPECT_EQ(NotificationsReceived::clickedNotification()->id, 0);
}

struct TokenSends {
    int sends = 0;
    bool accept = true;
    // Answers through done before it returns, so a test sees the outcome at once. The returned
    // function keeps a pointer to this object, which must outlive the rule that uses it.
    PushTokenRule::Sender Sender()
    {
        return [this](const std::string&, const std::string&, std::function<void(bool)> done) {
            ++sends;
            done(accept);
        };
    }
};

TEST_F(LocalPush, TokenIsSentOncePerAppVersion)
{
    TokenSends server;
    PushTokenRule rule(*prefs, server.Sender());
    EXPECT_TRUE(rule.OnTokenReceived("tok-1", 1.0f, "English"));
    EXPECT_EQ(prefs->GetString("last_token"), "tok-1");
    EXPECT_FLOAT_EQ(prefs->GetFloat("last_token_version", -1), 1.0f);
    // The version decides, not the token: a new token under the same version isn't sent, while an
    // old token under a new version is.
    EXPECT_FALSE(rule.OnTokenReceived("tok-2", 1.0f, "English"));
    EXPECT_TRUE(rule.OnTokenReceived("tok-1", 1.1f, "English"));
    server.accept = false;
    // True means that a send was made, not that it was accepted; this one is refused.
    EXPECT_TRUE(rule.OnTokenReceived("tok-3", 1.2f, "English"));
    // A refusal removes the stored token but leaves the version at 1.1, so the next try under 1.2
    // is sent again. The sends are 1.0, 1.1, the refused 1.2 and the accepted 1.2, which makes
    // four.
    EXPECT_FALSE(prefs->HasKey("last_token"));
    EXPECT_FLOAT_EQ(prefs->GetFloat("last_token_version", -1), 1.1f);
    server.accept = true;
    EXPECT_TRUE(rule.OnTokenReceived("tok-3", 1.2f, "English"));
    EXPECT_EQ(server.sends, 4);
}

TEST_F(LocalPush, PushHandlersAttachOnceAndRetryAfterAFailure)
{
    TokenSends server;
    api->tokenSender = server.Sender();
    api->appVersion = 2.0f;
    // A refused attachment must not count as done, or the second call would skip it. The third
    // call then has to add nothing, since two handlers would each receive every token.
    api->messaging->SetRefuseHandlers(true);
    api->InitializePushManager();
    EXPECT_EQ(api->messaging->TokenHandlerCount(), 0u);
    api->messaging->SetRefuseHandlers(false);
    api->InitializePushManager();
    api->InitializePushManager();
    EXPECT_EQ(api->messaging->TokenHandlerCount(), 1u);
    // The first delivery is accepted and stored for version 2.0, so the second one causes no send.
    api->messaging->DeliverToken("abc-token");
    api->messaging->DeliverToken("abc-token");
    EXPECT_EQ(server.sends, 1);
}

} // namespace

namespace {

TEST(AppAnalyticsReadiness, TheAdapterIsReadyOnlyWhenTheClientReportsAvailable)
{
    platform::engine::Log::SetConsoleEnabled(false);
    using Status = platform::sdk::AppAnalyticsClient::DependencyStatus;
    for (Status status : {Status::Available, Status::UnavailableMissing}) {
        auto client = std::make_shared<platform::sdk::AppAnalyticsClient>();
        client->SetDependencyStatus(status);
        auto adapter = std::make_shared<server::analytics::FirebaseAnalyticsProvider>(client);
        server::notifications::FirebaseMessagingController controller;
        controller.client = client;
        controller.appAnalytics = adapter;
        controller.deviceId = "device-0001";
        // Start returns before the status is known. Poll gives true once the work has ended, and
        // the loop yields the thread until then.
        controller.Start();
        while (!controller.Poll()) std::this_thread::yield();
        EXPECT_EQ(adapter->IsInitialized(), status == Status::Available);
        // The set-up runs whatever the outcome.
        EXPECT_TRUE(client->Log().Has("SetAnalyticsCollectionEnabled true"));
        // The log masks the id, keeping its first two characters and its length: "device-0001" has
        // 11 characters.
        EXPECT_TRUE(client->Log().Has("SetUserId de***(11)"));
        EXPECT_TRUE(client->Log().Has("LogEvent login"));
    }
}

} // namespace

namespace {

TEST(AppAnalyticsReadiness, OnceAvailableEveryTokenHandlerGetsTheTokenOnceEvenWhenAttachedLater)
{
    platform::engine::Log::SetConsoleEnabled(false);
    using Status = platform::sdk::AppAnalyticsClient::DependencyStatus;
    for (Status status : {Status::Available, Status::UnavailableMissing}) {
        auto client = std::make_shared<platform::sdk::AppAnalyticsClient>();
        client->SetDependencyStatus(status);
        std::vector<std::string> early, late;
        // Attached before Start, whereas the second handler is attached after polling has ended.
        // Both must receive the token.
        client->AddTokenReceived([&](const std::string& t) { early.push_back(t); });
        server::notifications::FirebaseMessagingController controller;
        controller.client = client;
        controller.Start();
        while (!controller.Poll()) std::this_thread::yield();
        client->AddTokenReceived([&](const std::string& t) { late.push_back(t); });
        // The late handler can still get its token from these polls. There are two of them so that
        // a repeated delivery would show as a size above 1.
        controller.Poll();
        controller.Poll();
        // Without the service no handler may be called, early or late, and the size checks below
        // apply only to the available case.
        if (status != Status::Available) {
            EXPECT_TRUE(early.empty() && late.empty()) << "no token without the service";
            continue;
        }
        ASSERT_EQ(early.size(), 1u);
        ASSERT_EQ(late.size(), 1u);
        EXPECT_EQ(early[0], late[0]);
        EXPECT_EQ(early[0], client->StandInToken());
        EXPECT_NE(platform::sdk::AppAnalyticsClient().StandInToken(), early[0]) << "a new token at every start";
    }
}

} // namespace
