// Goals: reached once per installation through the preferences, reported with the reach call, told to
// analytics with their path split into categories; dimensions; retention days and notification taps.
#include "meta/goals/GoalsGameInstaller.h"

#include "kernel/time/ITimeService.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallFactory.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"
#include "server/notifications/NotificationsReceived.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace {

// One log for all scripted calls, in sending order, each entry being the route, a space and the
// parameters as JSON. It outlives a test, so SetUp clears it, and a test clears it again when it
// wants to look at later calls only.
std::vector<std::string> g_calls;

// Stands in for a server call while deriving from the real class, so the JSON recorded is built by
// that class's own parameters. Its constructor has to set the command from kRoute, because the log
// entry begins with it.
template <class Base>
class Scripted final : public Base {
public:
    Scripted() { this->setCommand(Base::kRoute); }
    // Neither handler is ever run, so no call gets an answer. Whatever the tests see marked as
    // reached was therefore marked without waiting for the server.
    void Call(server::CallBase::Callback, server::CallBase::Callback) override
    {
        g_calls.push_back(this->command() + " " + this->ParametersWithoutSessionAsJson());
    }
};

// The factory is registered under the real call type, and this creator hands it a new scripted
// object for each request.
template <class Call>
class Creator final : public server::ICallCreator {
public:
    std::shared_ptr<server::CallBase> CreateCall() override { return std::make_shared<Scripted<Call>>(); }
};

class Analytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    using IAnalyticsProvider::SendEvent;
    // Keeps a copy of each design event, so a test can inspect it after the sender has dropped its
    // own. Other kinds of event are accepted and not recorded.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* d = dynamic_cast<const server::analytics::DesignEvent*>(&e)) events.push_back(*d);
        return true;
    }
    std::vector<server::analytics::DesignEvent> events;
};

// Only RealTime carries a value, the one a test writes into now; the remaining methods do nothing
// or return zero or an empty text.
class Clock final : public kernel::ITimeService {
public:
    std::int32_t now = 0;
    std::int32_t RealTime() const override { return now; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(kernel::ITimeScheduled*) override {}
    void Unregister(kernel::ITimeScheduled*) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Gives a new, empty folder on each call. The process id keeps parallel runs apart and the counter
// keeps calls within one run apart; the folder is removed first in case an earlier process with
// the same id left one behind.
std::string FreshFolder()
{
    static std::atomic<int> n{0};
    auto path = std::filesystem::temp_directory_path() / ("fire_goals_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

constexpr std::int32_t kRegistered = 1767225540; // 2025-12-31 23:59:00 UTC

// SetUp prepares the preferences, the call factory and the user, but no container. A test first
// adjusts the clock, the user or the preferences and then calls Build, since building already
// reads them: dimension calls, for example, are sent during Build. The goal system is reachable
// through goals only after that.
class Goals : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        folder = FreshFolder();
        prefs = std::make_unique<platform::engine::Preferences>(folder);
        // This hands over a plain pointer while the fixture keeps ownership, so the pointer must
        // be replaced or cleared whenever prefs is.
        meta::goals::SetGoalPreferences(prefs.get());
        factory->Add<meta::goals::CallReach>(std::make_shared<Creator<meta::goals::CallReach>>(), true);
        factory->Add<meta::goals::CallSetupDimension>(std::make_shared<Creator<meta::goals::CallSetupDimension>>(), true);
        user->first_session = kRegistered;
        // One minute after registration is 00:00:00 on the next UTC date, and still within the
        // five minutes in which dimensions can be set up.
        clock->now = kRegistered + 60;
        // The tapped notification is static state and would carry over from an earlier test.
        server::notifications::NotificationsReceived::clickedNotification().reset();
    }
    // The order matters: the container is disposed of while the preferences still exist, then the
    // shared pointer is cleared, and only then is the object it pointed to freed. The container
    // may be null here, because some tests release it themselves.
    void TearDown() override
    {
        if (container) container->Dispose();
        meta::goals::SetGoalPreferences(nullptr);
        prefs.reset();
        std::filesystem::remove_all(folder);
    }

    // The game's goals; with `dimensions`, the module's own bypass over settings that list them.
    void Build(std::vector<std::string> dimensions = {}, bool enabled = false)
    {
        const auto root = std::filesystem::path(folder) / "content";
        std::filesystem::create_directories(root / "resources");
        nlohmann::json settings{{"dimensionsEnabled", enabled}, {"dimensions", dimensions}};
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the settings are complete on disk before an installer gets the root path.
        std::ofstream(root / "resources" / "GoalsSettings.json") << settings.dump();
        container = platform::di::Container::Create(nullptr, "goals");
        auto& c = *container;
        c.Bind<server::CallFactory>().FromInstance(factory);
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::ITimeService>().FromInstance(std::static_pointer_cast<kernel::ITimeService>(clock));
        c.Bind<server::UserModel>().FromInstance(user);
        // This clock takes the value of clock->now at this moment. A test that changes now after
        // Build moves the time service but not the server time, so the change belongs before
        // Build.
        serverTime = std::make_shared<server::ServerTimeController>(
            nullptr, std::make_shared<server::FakeDeviceClock>(std::chrono::system_clock::from_time_t(clock->now)));
        serverTime->SetServerReferenceTime(clock->now);
        c.Bind<server::ServerTimeController>().FromInstance(serverTime);
        // Without dimensions the game's own installer makes all the goal bindings. With dimensions
        // the module installer is used, and the bypass service and CommonGoals, which the tests
        // resolve, are bound by hand.
        if (dimensions.empty()) {
            meta::GoalsGameInstaller game(root.string(), false);
            c.Install(game);
        } else {
            meta::goals::GoalsInstaller module(root.string(), false);
            c.Install(module);
            c.Bind<meta::goals::IDimensionBypassService>().To<meta::goals::DummyDimensionBypassService>().AsSingle();
            c.Bind<meta::CommonGoals>().AsSingle();
        }
        // An ASSERT returns from the function it stands in, which is why Build has to return void.
        // On failure the container's validation result is printed.
        ASSERT_TRUE(c.Build()) << ::testing::PrintToString(c.Validate());
        goals = c.Resolve<meta::IGoalsSystem>();
    }

    platform::engine::LogCapture log;
    std::string folder;
    std::unique_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<server::CallFactory> factory = std::make_shared<server::CallFactory>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<server::ServerTimeController> serverTime;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<meta::IGoalsSystem> goals;
};

// The second Reach returns false and adds neither a call nor an event. The mark behind that is the
// preference "goal-" plus the whole id, set to 1.
TEST_F(Goals, AGoalIsReachedOnceWithOneCallAndOneEvent)
{
    Build();
    EXPECT_FALSE(goals->HasReached("District_2/Unlocked"));
    EXPECT_TRUE(goals->Reach("District_2/Unlocked"));
    EXPECT_FALSE(goals->Reach("District_2/Unlocked"));
    EXPECT_TRUE(goals->HasReached("District_2/Unlocked"));
    EXPECT_EQ(prefs->GetInt("goal-District_2/Unlocked"), 1);
    EXPECT_EQ(g_calls, std::vector<std::string>{R"(/Goal/Reach {"goal_id":"District_2/Unlocked"})"});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].Name(), "Unlocked");
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(*analytics->events[0].Categories(), (std::vector<std::string>{"Goals", "District_2"}));
}

// A/B/C becomes the name C with the categories Goals, A and B. An id without a slash, such as D7,
// gets no categories at all, not even Goals, and the event sent for it then has none set instead
// of an empty list.
TEST_F(Goals, TheEventNameIsTheLastPartAndTheRestAreCategories)
{
    struct Case {
        std::string id;
        std::string name;
        std::vector<std::string> categories;
    } cases[] = {{"A/B/C", "C", {"Goals", "A", "B"}}, {"D7", "D7", {}}, {"Prestige_1/Global/X_TIER_2", "X_TIER_2", {"Goals", "Prestige_1", "Global"}}};
    for (const auto& c : cases) {
        const auto event = meta::GoalsEventListener::Split(c.id);
        EXPECT_EQ(event.name, c.name) << c.id;
        EXPECT_EQ(event.categories, c.categories) << c.id;
    }
    Build();
    goals->Reach("D7");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_FALSE(analytics->events[0].Categories().has_value());
}

TEST_F(Goals, TheEventsValueIsTheHoursSinceRegistration)
{
    // 5400 seconds are one and a half hours, which gives the 1.5 expected below.
    clock->now = kRegistered + 5400;
    Build();
    goals->Reach("D1");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_FLOAT_EQ(*analytics->events[0].Value(), 1.5f);
}

// The player's variant is read from the preference named after the dimension. DIM_B has no such
// entry, so it gets no setup call and adds no call to the reach: one variant plus the plain call
// makes two.
TEST_F(Goals, WithDimensionsOnAReachSendsOneCallPerVariantAndOnePlain)
{
    prefs->SetString("DIM_A", "B_VARIANT");
    Build({"DIM_A", "DIM_B"}, true);
    EXPECT_EQ(g_calls, std::vector<std::string>{R"(/Goal/SetupDimension {"dimension":"DIM_A","variant":"B_VARIANT"})"});
    EXPECT_EQ(prefs->GetInt("goal-DIM_A-dimension-setup"), 1);
    // Drops the setup call made during Build, so that what follows lists the calls of the reach
    // alone.
    g_calls.clear();
    goals->Reach("G");
    const std::vector<std::string> expected{R"(/Goal/Reach {"goal_id":"G","dimension":"DIM_A","variant":"B_VARIANT"})",
                                            R"(/Goal/Reach {"goal_id":"G"})"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Goals, MoreThanFiveMinutesAfterTheFirstSessionNoDimensionIsSetUp)
{
    prefs->SetString("DIM_A", "B_VARIANT");
    // The limit is 300 seconds, so 301 is the first whole second past it. The variant is stored
    // and dimensions are on, which leaves the time as the reason for the empty log.
    clock->now = kRegistered + 301;
    Build({"DIM_A"}, true);
    EXPECT_TRUE(g_calls.empty());
}

// What counts is the change of date, not 24 elapsed hours: two minutes after 23:59 is already D1,
// while 23 hours earlier is 00:59 on the same date. After 200 days every listed goal is reached in
// one pass, in ascending order, up to D180.
TEST_F(Goals, RetentionDaysCountUtcCalendarDates)
{
    struct Case {
        std::int32_t now;
        std::vector<std::string> reached;
    } cases[] = {
        {kRegistered + 120, {"D1"}},  // 23:59 -> 00:01 the next day
        {kRegistered - 23 * 3600, {}}, // the same date
        {kRegistered + 200 * 86400,
         {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D14", "D21", "D28", "D60", "D90", "D180"}},
    };
    for (const auto& c : cases) {
        // Each case needs fresh preferences, or the D1 mark of the first case would keep D1 out of
        // the third. The framework calls SetUp and TearDown only once per test, so the loop runs
        // them itself.
        SetUp();
        clock->now = c.now;
        Build();
        container->Resolve<meta::CommonGoals>()->RefreshRetentionAnalytics();
        std::vector<std::string> reached;
        for (const auto& e : analytics->events) reached.push_back(e.Name());
        EXPECT_EQ(reached, c.reached) << c.now;
        TearDown();
        // Leaves nothing for the framework's final TearDown to dispose of a second time.
        container.reset();
        // The analytics object belongs to the fixture and SetUp does not renew it, so its events
        // would run on into the next case.
        analytics->events.clear();
    }
}

TEST_F(Goals, NoFirstSessionReachesNoRetentionGoalAndWarns)
{
    // Zero stands for no known first session. Counting days from it would reach every retention
    // goal, so the refresh sends nothing and logs a warning.
    user->first_session = 0;
    clock->now = kRegistered;
    Build();
    container->Resolve<meta::CommonGoals>()->RefreshRetentionAnalytics();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "#Goals# the player has no first session time"));
}

// The goal id is NOTIFICATION_ plus the notification's id. The first check empties the shared
// record, so the second finds nothing to report.
TEST_F(Goals, ANotificationTapIsReachedOnceAndTheRecordCleared)
{
    Build();
    platform::sdk::LocalNotificationPackage::Notification tapped;
    tapped.id = 42;
    server::notifications::NotificationsReceived::clickedNotification() = tapped;
    auto common = container->Resolve<meta::CommonGoals>();
    common->CheckNotificationClicked();
    EXPECT_FALSE(server::notifications::NotificationsReceived::clickedNotification().has_value());
    common->CheckNotificationClicked();
    EXPECT_EQ(g_calls, std::vector<std::string>{R"(/Goal/Reach {"goal_id":"NOTIFICATION_42"})"});
}

// Plays a second start of the game over the same folder: the goal system and the preferences
// object are both new, so the refusal can come only from what was written to disk.
TEST_F(Goals, ReachedMarksOutliveTheRun)
{
    Build();
    goals->Reach("D1");
    container->Dispose();
    container.reset();
    // The flush has to come first, because the new Preferences is constructed before the
    // assignment destroys the old one.
    prefs->FlushIfChanged();
    prefs = std::make_unique<platform::engine::Preferences>(folder);
    // The assignment above freed the object the goals pointed to, so the pointer has to be moved
    // to its successor before the next Build.
    meta::goals::SetGoalPreferences(prefs.get());
    g_calls.clear();
    Build();
    EXPECT_FALSE(goals->Reach("D1"));
    EXPECT_TRUE(g_calls.empty());
}

} // namespace
