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
        app->Quit();
        app.reset();
    }
    std::unique_ptr<platform::engine::Application> app;
};

struct ScriptCase {
    const char* name;
    const char* script;
    float answeredAfter;   // negative: never
    bool success;
};

class SignInScriptTest : public SdkStandInTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(SignInScriptTest, TheScriptDecidesTheAnswerAndWhenItComes)
{
    AndroidGameService service;
    service.ApplyScript(nlohmann::json::parse(GetParam().script));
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
        EXPECT_EQ(service.UserId(), GetParam().success ? "acct-9" : "");
        if (!GetParam().success) {
            EXPECT_EQ(message, "declined");
        }
    }
    EXPECT_EQ(service.Log().Calls().at(0), "Activate");
    EXPECT_EQ(service.Log().Calls().at(1), "Authenticate interactive");
}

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
    service.Authenticate({}, false);
    ASSERT_TRUE(service.IsAuthenticated());
    service.SignOut();
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.UserId(), "");
    for (const auto& line : service.Log().Calls()) EXPECT_EQ(line.find("account-123456"), std::string::npos) << line;
}

TEST_F(SdkStandInTest, DeviceFactsFollowTheirScriptAndTheAdvertisingClientCanBeMissing)
{
    platform::sdk::DeviceFacts facts;
    EXPECT_FALSE(facts.GetAdvertisingIdInfo().info) << "no platform services by default";
    facts.ApplyScript(nlohmann::json::parse(
        R"({"deviceModel":"Pixel 8","deviceUniqueIdentifier":"u-1","advertising":{"available":true,"id":"ad-1","limitAdTracking":true}})"));
    EXPECT_EQ(facts.deviceModel(), "Pixel 8");
    EXPECT_EQ(facts.deviceUniqueIdentifier(), "u-1");
    const auto answer = facts.GetAdvertisingIdInfo();
    ASSERT_TRUE(answer.info);
    EXPECT_EQ(answer.info->id, "ad-1");
    EXPECT_TRUE(answer.info->limitAdTracking);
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
    auto tap = [&] {
        driver.Tap("Button");
        app->Step(1.0f / 60.0f);
    };
    tap();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    button->RemoveListener(first);
    group->interactable = false;
    tap();
    group->interactable = true;
    button->interactable = false;
    tap();
    EXPECT_EQ(heard, (std::vector<int>{1, 2})) << "a group or the button itself not interactable";
    button->InvokeClick();
    button->RemoveAllListeners();
    button->InvokeClick();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

} // namespace
