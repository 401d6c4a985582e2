/*
 * Checks which analytics adapters a record reaches, what each of them sends and how their answers
 * become one result. Routing builds the real controller through the installer and hooks an
 * observer into each adapter, all writing to one trace, so a test sees the calls and their order.
 * EveryRecord supplies one maker per record kind, and the route table states the outcome for each.
 * The remaining tests cover the on/off switch, an app service that is not ready, the enumeration
 * texts and the settings file.
 */
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "server/analytics/AchievementUnlockedEvent.h"
#include "server/analytics/AnalyticsController.h"
#include "server/analytics/AnalyticsRoutingInstaller.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/AppsFlyerAnalyticsProvider.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/EditorAnalyticsProvider.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/FacebookAnalyticsProvider.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/analytics/GameAnalyticsProvider.h"
#include "server/analytics/LevelAchievedEvent.h"
#include "server/analytics/LoginEvent.h"
#include "server/analytics/OpenedFromPushNotificationEvent.h"
#include "server/analytics/RateEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/analytics/SocialInviteEvent.h"
#include "server/analytics/SocialShareEvent.h"
#include "server/analytics/TutorialCompletionEvent.h"
#include "server/analytics/VideoAdEvent.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace server::analytics;

using MakeRecord = std::function<std::unique_ptr<IEvent>()>;

// A sender's own design-event kind.
class QuestDesignEvent : public DesignEvent {
public:
    // Derives from DesignEvent to show that a sender's own kind is routed like its base, while the
    // trace carries the derived name.
    QuestDesignEvent() : DesignEvent("QUEST", DesignEvent::ParameterMap{{"id", "q1"}}, std::vector<std::string>{"Quests"}) {}
};

// Holds makers and not records, since a unique_ptr cannot be copied out of an initializer list and
// each send needs a fresh record. The names must match both RouteCase::record and the names the
// adapters write in the trace. The last maker returns null.
std::vector<std::pair<std::string, MakeRecord>> EveryRecord()
{
    return {
        {"DesignEvent", [] { return std::make_unique<DesignEvent>("D"); }},
        {"ResourceEvent",
         [] { return std::make_unique<ResourceEvent>(ResourceEvent::EType::Addition, "shop", "pack", 5, "gems"); }},
        {"ErrorEvent", [] { return std::make_unique<ErrorEvent>("E", ErrorEvent::ESeverity::Warning, "m"); }},
        {"VideoAdEvent",
         [] { return std::make_unique<VideoAdEvent>(VideoAdEvent::VIDEO_AD_EVENT_ACTION::Saw, "Z", "P"); }},
        {"TutorialCompletionEvent", [] { return std::make_unique<TutorialCompletionEvent>("t1"); }},
        {"CompleteRegistrationEvent", [] { return std::make_unique<CompleteRegistrationEvent>(); }},
        {"LoginEvent", [] { return std::make_unique<LoginEvent>(); }},
        {"OpenedFromPushNotificationEvent", [] { return std::make_unique<OpenedFromPushNotificationEvent>(); }},
        {"LevelAchievedEvent", [] { return std::make_unique<LevelAchievedEvent>(3, 100); }},
        {"RateEvent", [] { return std::make_unique<RateEvent>(5.0f, 4.5f); }},
        {"AchievementUnlockedEvent", [] { return std::make_unique<AchievementUnlockedEvent>("a"); }},
        {"SocialShareEvent", [] { return std::make_unique<SocialShareEvent>("s"); }},
        {"SocialInviteEvent", [] { return std::make_unique<SocialInviteEvent>("i"); }},
        {"QuestDesignEvent", [] { return std::make_unique<QuestDesignEvent>(); }},
        {"null", [] { return std::unique_ptr<IEvent>(); }},
    };
}

// The controller with its adapters, built by the routing installer, and one ordered trace of what
// reached which adapter.
struct Routing {
    explicit Routing(std::shared_ptr<AnalyticsSettings> settings, bool appAnalyticsReady = true)
    {
        platform::engine::Log::SetConsoleEnabled(false);
        container = platform::di::Container::Create();
        AnalyticsRoutingInstaller::Install(*container, std::move(settings));
        // Bindings are installed first, then built, and only then resolved.
        EXPECT_TRUE(container->Build());
        controller = container->Resolve<AnalyticsController>();
        // The interface must lead to the same object as the concrete type; with two controllers,
        // records sent through the interface would miss the observers set below.
        EXPECT_EQ(container->Resolve<IAnalyticsProvider>().get(), static_cast<IAnalyticsProvider*>(controller.get()));
        controller->FirebaseAnalytics()->SetIsInitialized(appAnalyticsReady);
        // Captures this, so a Routing has to stay where it was built; the tests keep it as a
        // local. The observers come last, so the trace starts empty.
        auto observe = [this](const std::string& line) { trace.push_back(line); };
        controller->GameAnalytics()->SetObserver(observe);
        controller->FirebaseAnalytics()->SetObserver(observe);
        controller->FacebookAnalytics()->SetObserver(observe);
        controller->AppsFlyerAnalytics()->SetObserver(observe);
        controller->EditorAnalytics()->SetObserver(observe);
    }
    ~Routing() { container->Dispose(); }

    // The record is owned here and lives until SendEvent returns; the controller is given only a
    // plain pointer, which is null for the null maker.
    bool Send(const MakeRecord& make)
    {
        auto record = make();
        return controller->SendEvent(record.get());
    }

    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<AnalyticsController> controller;
    std::vector<std::string> trace;
};

// Not a development build, so analytics are on even though the second flag is false.
std::shared_ptr<AnalyticsSettings> ReleaseBuild() { return std::make_shared<AnalyticsSettings>(false, false); }

struct RouteCase {
    std::string record;
    // What each adapter sent; empty: not called.
    std::string game, app, social, attribution;
    bool answer = false;
    // Makes the app service refuse the event: the adapter is still called, but its text becomes
    // "refused" and the combined answer false.
    bool appServiceFails = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case in words instead of as
// raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.record << (c.appServiceFails ? " (service fails)" : ""); }

class AnalyticsRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(AnalyticsRouting, FansOutByRecordKindAndCombinesTheAnswers)
{
    const RouteCase& c = GetParam();
    MakeRecord make;
    for (auto& [name, maker] : EveryRecord())
        if (name == c.record) make = maker;
    // A name missing from EveryRecord leaves make empty, and calling an empty function would
    // throw.
    ASSERT_TRUE(make) << c.record;

    Routing routing(ReleaseBuild());
    routing.controller->FirebaseAnalytics()->SetServiceFails(c.appServiceFails);
    EXPECT_EQ(routing.Send(make), c.answer);

    std::vector<std::string> expected;
    // Builds the expected trace line, or none for an adapter that must not be called. For
    // DesignEvent that makes two lines, the first being "GameAnalyticsProvider:
    // SendEvent(DesignEvent): design event". The calls below follow the order in which the
    // controller goes through its adapters, as the traces are compared in order.
    auto reached = [&](const char* adapter, const std::string& sent) {
        if (!sent.empty()) expected.push_back(std::string(adapter) + ": SendEvent(" + c.record + "): " + sent);
    };
    reached("GameAnalyticsProvider", c.game);
    reached("FirebaseAnalyticsProvider", c.app);
    reached("FacebookAnalyticsProvider", c.social);
    reached("AppsFlyerAnalyticsProvider", c.attribution);
    EXPECT_EQ(routing.trace, expected);
}

// An empty text means the adapter was not called, while "nothing" means it was called and sent
// nothing. The answer cannot be read off the texts: ResourceEvent and ErrorEvent both go out
// through the first adapter alone, yet one answers false and the other true.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsRouting,
    ::testing::Values(
        RouteCase{"DesignEvent", "design event", "event D", "", "", true},
        RouteCase{"QuestDesignEvent", "design event", "event QUEST", "", "", true},
        RouteCase{"ResourceEvent", "resource event", "nothing", "nothing", "nothing", false},
        RouteCase{"ErrorEvent", "error event", "nothing", "nothing", "nothing", true},
        RouteCase{"VideoAdEvent", "design event", "event", "nothing", "nothing", true},
        RouteCase{"VideoAdEvent", "design event", "refused", "nothing", "nothing", false, true},
        RouteCase{"TutorialCompletionEvent", "nothing", "event TUTORIAL_COMPLETE", "tutorial event", "nothing", false},
        RouteCase{"CompleteRegistrationEvent", "nothing", "nothing", "registration event", "registration event", true},
        RouteCase{"LevelAchievedEvent", "nothing", "nothing", "nothing", "nothing", false},
        RouteCase{"RateEvent", "nothing", "nothing", "rate event", "rate event", true},
        RouteCase{"AchievementUnlockedEvent", "nothing", "nothing", "achievement event", "nothing", false},
        RouteCase{"SocialShareEvent", "nothing", "nothing", "nothing", "share event", true},
        RouteCase{"SocialInviteEvent", "nothing", "nothing", "nothing", "invite event", true},
        RouteCase{"LoginEvent", "nothing", "nothing", "nothing", "login event", true},
        RouteCase{"OpenedFromPushNotificationEvent", "nothing", "nothing", "nothing", "opened-from-push event", true},
        RouteCase{"null", "nothing", "nothing", "nothing", "nothing", true}),
    [](const ::testing::TestParamInfo<RouteCase>& info) {
        // Test names must be unique within the suite, and VideoAdEvent occurs twice, so the
        // failing case gets a suffix.
        return info.param.record + (info.param.appServiceFails ? "_ServiceFails" : "");
    });

TEST(AnalyticsRoutingSwitch, OffSendsNothingAndAnswersTrueWhileSetUpStillReachesTheAdapters)
{
    Routing routing(std::make_shared<AnalyticsSettings>(/*developmentBuild*/ true, /*inDevelopment*/ false));
    // Switched off, even ResourceEvent answers true, which is false when routing is on, so a
    // sender cannot mistake the switch for a failure.
    for (auto& [name, make] : EveryRecord()) EXPECT_TRUE(routing.Send(make)) << name;
    EXPECT_TRUE(routing.trace.empty());

    routing.controller->Initialize();
    routing.controller->SetUserId("u1");
    routing.controller->SetCurrencyCode("EUR");
    routing.controller->Resume();
    // Set-up calls ignore the switch. They reach only some of the adapters, and the one for
    // Firebase gets none of them.
    EXPECT_EQ(routing.trace, (std::vector<std::string>{
                                 "GameAnalyticsProvider: Initialize",
                                 "FacebookAnalyticsProvider: Initialize",
                                 "AppsFlyerAnalyticsProvider: Initialize",
                                 "AppsFlyerAnalyticsProvider: SetUserId(u1)",
                                 "AppsFlyerAnalyticsProvider: SetCurrencyCode(EUR)",
                                 "FacebookAnalyticsProvider: Resume",
                             }));
}

TEST(AnalyticsRoutingSwitch, EnabledInReleaseBuildsAndInDevelopmentBuildsThatAskForIt)
{
    // The second flag matters only in a development build, so just one of the four combinations is
    // off.
    EXPECT_TRUE(AnalyticsSettings(false, false).areAnalyticsEnabled());
    EXPECT_TRUE(AnalyticsSettings(false, true).areAnalyticsEnabled());
    EXPECT_FALSE(AnalyticsSettings(true, false).areAnalyticsEnabled());
    EXPECT_TRUE(AnalyticsSettings(true, true).areAnalyticsEnabled());

    Routing routing(std::make_shared<AnalyticsSettings>(true, true));
    EXPECT_FALSE(routing.Send([] {
        return std::make_unique<ResourceEvent>(ResourceEvent::EType::Substraction, "shop", "pack", 5, "gems");
    }));
    // One line from each of the four adapters that receive records, so a development build that
    // asks for analytics is routed like a release build.
    EXPECT_EQ(routing.trace.size(), 4u);
}

TEST(AnalyticsRoutingReadiness, NotReadyAnswersFalseForEveryRecordAndTheAppServiceGetsNothing)
{
    Routing routing(ReleaseBuild(), /*appAnalyticsReady*/ false);
    for (auto& [name, make] : EveryRecord()) {
        // Cleared for each record, so that the first line checked below belongs to this record and
        // not to an earlier one.
        routing.trace.clear();
        EXPECT_FALSE(routing.Send(make)) << name;
        // The adapter that is not ready is still called and says so in the trace; its false answer
        // decides the result, even for records that otherwise answer true, such as DesignEvent.
        const std::string appLine = "FirebaseAnalyticsProvider: SendEvent(" + name + "): nothing (not ready)";
        EXPECT_NE(std::find(routing.trace.begin(), routing.trace.end(), appLine), routing.trace.end()) << name;
        // Everything after a false answer still goes out.
        EXPECT_EQ(routing.trace.front().rfind("GameAnalyticsProvider:", 0), 0u) << name;
    }
    EXPECT_TRUE(routing.controller->EditorAnalytics()->Received().empty());
}

TEST(AnalyticsRoutingReadiness, TheLogAdapterIsHeldButNeverCalled)
{
    Routing routing(ReleaseBuild());
    routing.controller->Initialize();
    routing.controller->SetUserId("u");
    routing.controller->Resume();
    for (auto& [name, make] : EveryRecord()) routing.Send(make);
    EXPECT_NE(routing.controller->EditorAnalytics(), nullptr);
    EXPECT_TRUE(routing.controller->EditorAnalytics()->Received().empty());
    // Every record arrives at this adapter, the null one and those it sends nothing for included.
    // The count also shows that the three set-up calls above left nothing here.
    EXPECT_TRUE(routing.controller->FirebaseAnalytics()->Received().size() == EveryRecord().size());
}

struct EnumCase {
    std::string text;
    std::string expected;
};

// A value without a member name is written as its decimal number, sign included, so -2 becomes
// "-2" and no value leaves the text empty.
TEST(AnalyticsEnumerationText, MemberNamesAndDigitsOutsideTheEnumeration)
{
    using Action = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
    const std::vector<EnumCase> cases = {
        {ToString(Action::Saw), "Saw"},
        {ToString(Action::NoVideos), "NoVideos"},
        {ToString(Action::Printed), "Printed"},
        {ToString(Action::MaxVideos), "MaxVideos"},
        {ToString(static_cast<Action>(6)), "6"},
        {ToString(static_cast<Action>(-2)), "-2"},
        {ToString(ResourceEvent::EType::Substraction), "Substraction"},
        {ToString(static_cast<ResourceEvent::EType>(7)), "7"},
        {ToString(ErrorEvent::ESeverity::Debug), "Debug"},
        {ToString(static_cast<ErrorEvent::ESeverity>(12)), "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(AnalyticsRecords, FixedValues)
{
    EXPECT_EQ(VideoAdEvent(VideoAdEvent::VIDEO_AD_EVENT_ACTION::Saw, "Z", "P").Name(), "VIDEO");
    EXPECT_TRUE(TutorialCompletionEvent("t").success());
    const RateEvent rate(5.0f, 4.5f);
    // 5.0 and 4.5 have exact float representations, so plain equality is enough here.
    EXPECT_EQ(rate.maxRatingValue(), 5.0f);
    EXPECT_EQ(rate.ratingValue(), 4.5f);
    EXPECT_EQ(rate.contentId(), "APP_RATE");
    EXPECT_EQ(rate.contentType(), "APP_RATE");
}

class AnalyticsSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the fixture's address keep test processes that run at the same time
        // out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("analytics_settings_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root / "config");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be loaded right after. The config folder must already exist, as opening a file does
    // not create it.
    void Write(const std::string& text) { std::ofstream(root / "config" / "AnalyticsSettings.json") << text; }

    std::filesystem::path root;
};

TEST_F(AnalyticsSettingsFile, ReadsTheDevelopmentSwitch)
{
    Write(R"({"_analyticsInDevelopmentEnabled": true})");
    // The second argument marks a development build, the only kind in which the value from the
    // file decides the outcome.
    EXPECT_TRUE(AnalyticsSettings::Load(root.string(), true)->areAnalyticsEnabled());
}

TEST_F(AnalyticsSettingsFile, MalformedFileIsLoggedAndLeavesAnalyticsOffInDevelopment)
{
    platform::engine::LogCapture capture;
    // The literal breaks off at "tru", so parsing fails. The switch then stays off and the error
    // is logged instead of reaching the caller.
    Write(R"({"_analyticsInDevelopmentEnabled": tru)");
    EXPECT_FALSE(AnalyticsSettings::Load(root.string(), true)->areAnalyticsEnabled());
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "not a JSON object"));
}

TEST(AnalyticsSettingsContent, ShippedContentKeepsDevelopmentBuildsSilent)
{
    // Runs on the real content folder: its settings keep a development build silent, while a
    // release build sends regardless of them.
    EXPECT_FALSE(AnalyticsSettings::Load(FIRE_CONTENT_DIR, true)->areAnalyticsEnabled());
    EXPECT_TRUE(AnalyticsSettings::Load(FIRE_CONTENT_DIR, false)->areAnalyticsEnabled());
}

}  // namespace
