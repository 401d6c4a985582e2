/*
 * Runs the analytics start-up tasks and the installer's choice of settings against a provider that
 * notes the calls it gets as lines of text. A test assigns the provider and callbacks straight to
 * a task's fields, calls DoStart and then compares the whole list, so an extra, missing or
 * reordered line fails as surely as a wrong one.
 */
#include "platform/engine/Log.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/DIAnalyticsControllerInstaller.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/SettingsHack.h"
#include "server/analytics/TaskInitAnalytics.h"
#include "server/analytics/TaskTrackAppLaunch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace server::analytics;

class Recording : public IAnalyticsProvider {
public:
    using IAnalyticsProvider::SendEvent;
    void Initialize() override { calls.push_back("Initialize"); }
    void SetUserId(const std::string& id) override { calls.push_back("SetUserId " + id); }
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override { calls.push_back("Resume"); }
    bool SendEvent(const IEvent& e) override
    {
        // An event of another type adds no line but still returns true. The value is cut to an
        // int, so 0.9 would read as value=0.
        if (auto* d = dynamic_cast<const DesignEvent*>(&e)) {
            std::string line = "Design " + d->Name();
            if (d->Parameters())
                for (const auto& [k, v] : *d->Parameters()) line += " " + k + "=" + v;
            if (d->Value()) line += " value=" + std::to_string(static_cast<int>(*d->Value()));
            calls.push_back(line);
        }
        return true;
    }
    std::vector<std::string> calls;
};

TEST(AnalyticsStartTasks, InitOnceAndResumeOnReturnFromPause)
{
    platform::engine::Log::SetConsoleEnabled(false);
    auto provider = std::make_shared<Recording>();
    TaskInitAnalytics task;
    task._analyticsController = provider;
    task.DoStart();
    EXPECT_TRUE(task.dontRunAgain);
    EXPECT_TRUE(task.IsCompleted());
    // The pause itself adds no line; the return from it adds Resume. Comparing the full list also
    // shows that Initialize ran once.
    task.OnApplicationPause(true);
    task.OnApplicationPause(false);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"Initialize", "Resume"}));
}

TEST(AnalyticsStartTasks, TrackLaunchSetsTheUserIdAndReportsTheDaysFirstSession)
{
    platform::engine::Log::SetConsoleEnabled(false);
    // A new provider and task in each pass keep the two lists apart.
    for (bool firstOfDay : {true, false}) {
        auto provider = std::make_shared<Recording>();
        TaskTrackAppLaunch task;
        task._analyticsController = provider;
        task.localUserId = [] { return std::string("U7"); };
        task.isFirstSessionOfDay = [firstOfDay] { return firstOfDay; };
        task.resourceAmounts = [] {
            return TaskTrackAppLaunch::ResourceAmounts{{"gems", 12}, {"coins", 3400}, {"tickets", 0}};
        };
        task.DoStart();
        EXPECT_TRUE(task.IsCompleted());
        std::vector<std::string> expected{"SetUserId U7"};
        // Amounts keep the order in which the callback lists them, and a zero amount such as
        // tickets is still reported.
        if (firstOfDay) expected.push_back("Design SESSION gems=12 coins=3400 tickets=0 value=0");
        EXPECT_EQ(provider->calls, expected);
    }
}

TEST(AnalyticsInstallerSettings, ASceneOverrideCountsInDevelopmentBuildsOnly)
{
    auto own = std::make_shared<AnalyticsSettings>(true, false);
    SettingsHack hack;
    hack.hasAnalyticsSettings = true;
    hack.analyticsInDevelopmentEnabled = true;
    hack.Awake();
    // Comparing shared pointers compares addresses, so the very same object must come back, not an
    // equal copy. The own settings win when the flag is false, the hack is null or the hack
    // carries no settings.
    EXPECT_EQ(DIAnalyticsControllerInstaller::ChooseSettings(own, &hack, true), hack.analyticsSettings);
    EXPECT_TRUE(DIAnalyticsControllerInstaller::ChooseSettings(own, &hack, true)->areAnalyticsEnabled());
    EXPECT_EQ(DIAnalyticsControllerInstaller::ChooseSettings(own, &hack, false), own);
    SettingsHack empty;
    EXPECT_EQ(DIAnalyticsControllerInstaller::ChooseSettings(own, &empty, true), own);
    EXPECT_EQ(DIAnalyticsControllerInstaller::ChooseSettings(own, nullptr, true), own);
}

} // namespace
