#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui_Support.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::sdk::AndroidGameService;

class SdkStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
    }
    void TearDown() override
    {
        // The application is told to quit while it still exists, and only then destroyed.
        app->Quit();
        app.reset();
    }
    std::unique_ptr<platform::engine::Application> app;
};

struct ScriptCase {
    const char* name;
    const char* script;
    // Zero means the callback runs before Authenticate returns; a positive value is the delay in
    // seconds.
    float answeredAfter;   // negative: never
    bool success;
};

class SignInScriptTest : public SdkStandInTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(SignInScriptTest, TheScriptDecidesTheAnswerAndWhenItComes)
{
    AndroidGameService service;
    service.ApplyScript(nlohmann::json::parse(GetParam().script));
    // Counting the answers, rather than keeping a flag, also catches a callback that runs twice.
    int answers = 0;
    bool success = false;
    std::string message;
    service.Activate();
    service.Authenticate(
        [&](bool ok, const std::string& text) {
            ++answers;
            success = ok;
            message = text;
        },
        false);
    if (GetParam().answeredAfter == 0.0f) {
        EXPECT_EQ(answers, 1) << "answered inside the call";
    } else {
        EXPECT_EQ(answers, 0);
        // For a delay of 3 this runs 2.5 seconds and expects silence, then one more second takes
        // it past the delay to 3.5. A script that never answers is watched for 30 seconds.
        app->RunFor(GetParam().answeredAfter > 0 ? GetParam().answeredAfter - 0.5f : 30.0f, 0.25f);
        EXPECT_EQ(answers, 0);
        if (GetParam().answeredAfter > 0) {
            app->RunFor(1.0f, 0.25f);
            EXPECT_EQ(answers, 1);
        }
    }
    if (answers == 1) {
        EXPECT_EQ(success, GetParam().success);
        EXPECT_EQ(service.IsAuthenticated(), GetParam().success);
        // The scripts name an account even when sign-in fails, so an empty user id here shows that
        // it is exposed only after success.
        EXPECT_EQ(service.UserId(), GetParam().success ? "acct-9" : "");
        if (!GetParam().success) {
            EXPECT_EQ(message, "declined");
        }
    }
    EXPECT_EQ(service.Log().Calls().at(0), "Activate");
    // The false passed as the last argument is what gets recorded as interactive.
    EXPECT_EQ(service.Log().Calls().at(1), "Authenticate interactive");
}

// The name function turns each case's name into part of the test name, so names must be unique and
// use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SignInScriptTest,
    ::testing::Values(
        ScriptCase{"AtOnce", R"({"outcome":"success","accountId":"acct-9"})", 0.0f, true},
        ScriptCase{"Declined", R"({"outcome":"failure","failureText":"declined","accountId":"acct-9"})", 0.0f, false},
        ScriptCase{"AfterThreeSeconds", R"({"outcome":"success","delaySeconds":3,"accountId":"acct-9"})", 3.0f, true},
        ScriptCase{"Never", R"({"outcome":"never","accountId":"acct-9"})", -1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkStandInTest, SigningOutClearsTheUserAndTheRecordMasksTheAccount)
{
    AndroidGameService service;
    service.SetAccountId("account-123456");
    // An empty callback is accepted, and with no script the sign-in succeeds inside the call.
    service.Authenticate({}, false);
    ASSERT_TRUE(service.IsAuthenticated());
    service.SignOut();
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.UserId(), "");
    // No recorded line may hold the full account id, including those written by signing in and
    // out.
    for (const auto& line : service.Log().Calls()) EXPECT_EQ(line.find("account-123456"), std::string::npos) << line;
}

TEST_F(SdkStandInTest, DeviceFactsFollowTheirScriptAndTheAdvertisingClientCanBeMissing)
{
    platform::sdk::DeviceFacts facts;
    // An answer carries either the info or an error, so the info has to be checked before it is
    // read.
    EXPECT_FALSE(facts.GetAdvertisingIdInfo().info) << "no platform services by default";
    facts.ApplyScript(nlohmann::json::parse(
        R"({"deviceModel":"Pixel 8","deviceUniqueIdentifier":"u-1","advertising":{"available":true,"id":"ad-1","limitAdTracking":true}})"));
    EXPECT_EQ(facts.deviceModel(), "Pixel 8");
    EXPECT_EQ(facts.deviceUniqueIdentifier(), "u-1");
    const auto answer = facts.GetAdvertisingIdInfo();
    ASSERT_TRUE(answer.info);
    EXPECT_EQ(answer.info->id, "ad-1");
    EXPECT_TRUE(answer.info->limitAdTracking);
    // A second script replaces the earlier advertising answer with a failure, whose text comes
    // back as the error.
    facts.ApplyScript(nlohmann::json::parse(R"({"advertising":{"failure":"service died"}})"));
    EXPECT_EQ(facts.GetAdvertisingIdInfo().error, "service died");
}

TEST_F(SdkStandInTest, ATapReachesTheListenersOnlyWhenTheButtonAndTheGroupsAboveTakeInput)
{
    uitest::MakeEventSystem();
    auto* panel = uitest::MakeCanvas("Panel")->gameObject();
    auto* group = panel->AddComponent<platform::ui::CanvasGroup>();
    auto* button = uitest::MakeElement("Button", panel->transform(), {0, 0}, {200, 100})->AddComponent<platform::ui::Button>();
    platform::ui::UiDriver driver(*app);
    std::vector<int> heard;
    const auto first = button->AddListener([&] { heard.push_back(1); });
    button->AddListener([&] { heard.push_back(2); });
    // The tap is only taken up when the application steps, so both belong together.
    auto tap = [&] {
        driver.Tap("Button");
        app->Step(1.0f / 60.0f);
    };
    tap();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The second listener stays registered, so a tap that got through either block below would add
    // a 2 to the list.
    button->RemoveListener(first);
    group->interactable = false;
    tap();
    group->interactable = true;
    button->interactable = false;
    tap();
    EXPECT_EQ(heard, (std::vector<int>{1, 2})) << "a group or the button itself not interactable";
    // The button is still not interactable here, yet InvokeClick reaches the remaining listener:
    // it bypasses the input checks that stop a tap. After RemoveAllListeners the same call adds
    // nothing, leaving 1, 2, 2.
    button->InvokeClick();
    button->RemoveAllListeners();
    button->InvokeClick();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

} // namespace

namespace {

// The achievements of the game-service stand-in: how reports change the stored achievement, and what is refused.
TEST_F(SdkStandInTest, AchievementReportsFollowTheirRules)
{
    struct Case {
        const char* name;
        std::function<void(AndroidGameService&, AndroidGameService::ReportCallback)> report;
        bool success;
        // Compared only for the incremental achievement; the other cases leave it 0.
        int steps;
        double percent;
        bool completed;
    };
    using S = AndroidGameService;
    // Expected values start from the script below, with "plain" at 20 percent and "ten" at 2 of 10
    // steps. Adding 3 steps gives 5 of 10, or 50 percent; adding 30 would give 32 and is held to
    // 10, which completes it. A report of 5 or -3 percent succeeds but leaves 20 in place.
    const Case cases[] = {
        {"percent raises", [](S& s, auto cb) { s.ReportProgress("plain", 40.0, cb); }, true, 0, 40.0, false},
        {"percent never lowers", [](S& s, auto cb) { s.ReportProgress("plain", 5.0, cb); }, true, 0, 20.0, false},
        {"percent held to 100", [](S& s, auto cb) { s.ReportProgress("plain", 250.0, cb); }, true, 0, 100.0, true},
        {"negative percent", [](S& s, auto cb) { s.ReportProgress("plain", -3.0, cb); }, true, 0, 20.0, false},
        {"steps add", [](S& s, auto cb) { s.IncrementSteps("ten", 3, cb); }, true, 5, 50.0, false},
        {"steps capped at the total", [](S& s, auto cb) { s.IncrementSteps("ten", 30, cb); }, true, 10, 100.0, true},
        {"plain is not incremental", [](S& s, auto cb) { s.IncrementSteps("plain", 1, cb); }, false, 0, 20.0, false},
        {"unknown id", [](S& s, auto cb) { s.ReportProgress("nope", 50.0, cb); }, false, 0, 20.0, false},
    };
    const char* script = R"({"achievements":[{"id":"plain","percent":20},{"id":"ten","totalSteps":10,"steps":2,"percent":20}]})";
    for (const Case& c : cases) {
        // A new service for each case keeps one report from changing the starting progress of the
        // next.
        AndroidGameService service;
        service.ApplyScript(nlohmann::json::parse(script));
        service.Authenticate({}, false);
        std::vector<bool> answers;
        c.report(service, [&](bool ok) { answers.push_back(ok); });
        // Comparing the whole list demands exactly one answer as well as the right one.
        EXPECT_EQ(answers, std::vector<bool>{c.success}) << c.name;
        // The case name selects which achievement is checked: names containing "step" look at
        // "ten", the rest at "plain". Renaming a case can therefore change what it tests. The
        // unknown id case checks that "plain" was not touched.
        const std::string id = std::string(c.name).find("step") != std::string::npos ? "ten" : "plain";
        for (const auto& a : service.Achievements()) {
            if (a.id != id) continue;
            if (id == "ten") {
                EXPECT_EQ(a.steps, c.steps) << c.name;
            }
            EXPECT_DOUBLE_EQ(a.percentCompleted, c.percent) << c.name;
            EXPECT_EQ(a.completed, c.completed) << c.name;
        }
    }
}

TEST_F(SdkStandInTest, AchievementCallsAreRefusedSignedOutOrUnderTheFailureOutcomeAndAnswerAfterTheDelay)
{
    AndroidGameService service;
    service.ApplyScript(nlohmann::json::parse(
        R"({"delaySeconds":1,"achievements":[{"id":"plain"}],"achievementsOutcome":"failure"})"));
    std::vector<std::string> heard;
    auto load = [&] {
        // A refused load passes an empty result, heard as "none", which is distinct from a list
        // with no entries.
        service.LoadAchievements([&](auto list) { heard.push_back(list ? "list " + std::to_string(list->size()) : "none"); });
    };
    // The delay is dropped for the signed-out call and then restored, so that the sign-in and the
    // later calls have to wait 1 second.
    service.SetDelaySeconds(0);
    load();   // signed out
    service.SetDelaySeconds(1);
    service.Authenticate({}, false);
    // Sign-in is delayed too, so time must pass before the next calls; otherwise they would be
    // refused for being signed out and not for the failure outcome.
    app->RunFor(1.5f, 0.25f);
    load();   // the failure outcome
    service.ReportProgress("plain", 100.0, [&](bool ok) { heard.push_back(ok ? "ok" : "refused"); });
    app->RunFor(1.5f, 0.25f);
    service.SetAchievementsOutcome(AndroidGameService::Outcome::Success);
    load();
    // The three refusals have arrived, but the successful load is still waiting for its delay.
    EXPECT_EQ(heard.size(), 3u) << "not before the delay";
    app->RunFor(1.5f, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "none", "refused", "list 1"}));
    // The refused report of 100 percent must not have completed the achievement.
    EXPECT_FALSE(service.Achievements()[0].completed);
    // The first call is recorded even though it was refused.
    EXPECT_EQ(service.Log().Calls().front(), "LoadAchievements");
}

TEST_F(SdkStandInTest, TheAchievementsScreenClosesAtOnceUnlessHeld)
{
    AndroidGameService service;
    int closed = 0;
    service.ShowAchievements([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    service.HoldAchievementsScreen(true);
    service.ShowAchievements([&] { ++closed; });
    EXPECT_TRUE(service.IsAchievementsScreenOpen());
    EXPECT_EQ(closed, 1);
    service.CloseAchievementsScreen();
    // Closing a screen that is already closed must not run the callback again: the count goes from
    // 1 to 2, not 3.
    service.CloseAchievementsScreen();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(service.IsAchievementsScreenOpen());
}

} // namespace
