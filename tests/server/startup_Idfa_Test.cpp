/*
 * Covers how the advertising id is chosen, the tracking task that finishes without asking, and the
 * confirmation menu. The device facts are one shared object, so a test writes the device's state
 * there and the code under test reads it back. The task and the system normally hand control on at
 * once. The menu test builds a small canvas by hand and follows one callback through showing,
 * clicking and hiding.
 */
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui_Support.h"
#include "server/login/CallAdvertisingTrackingRequest.h"
#include "server/login/DeviceIds.h"
#include "server/login/IdfaConfirmationMenu.h"
#include "server/login/IdfaSystem.h"
#include "server/login/TaskIDFATracking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::engine::GameObject;
using platform::sdk::DeviceFacts;

class IdfaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        facts = DeviceFacts::Shared();
        // The facts are shared by the whole process, so they are reset here and again in TearDown
        // to keep one test's device out of the next.
        facts->Reset();
        facts->SetDeviceModel("Pixel Test 7");
        facts->SetDeviceUniqueIdentifier("vendor-42");
    }
    void TearDown() override
    {
        facts->Reset();
        app->Quit();
        app.reset();
    }
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<DeviceFacts> facts;
    platform::engine::LogCapture log;
};

// A device's advertising state and the id expected from it. An empty failure text stands for a
// query that worked.
struct IdCase {
    const char* name;
    bool available;
    const char* id;
    bool limited;
    const char* failure;
    const char* sent;
};

class AdvertisingIdTest : public IdfaTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AdvertisingIdTest, TheDeviceModelStandsInWheneverTheIdCannotBeUsed)
{
    const IdCase& c = GetParam();
    facts->SetAdvertising(c.available, c.id, c.limited, c.failure);
    // GetIDFA may fall back to the device model, but GetIDFV returns the vendor id in all of these
    // cases.
    EXPECT_EQ(server::DeviceIds::GetIDFA(), c.sent);
    EXPECT_EQ(server::DeviceIds::GetIDFV(), "vendor-42");
}

// Only the first row returns ad-123. The other rows each change one condition (limited tracking,
// an empty id, no platform services or a failed query), and each change alone is enough to get the
// model "Pixel Test 7".
INSTANTIATE_TEST_SUITE_P(
    Devices, AdvertisingIdTest,
    ::testing::Values(IdCase{"Tracking", true, "ad-123", false, "", "ad-123"},
                      IdCase{"LimitedTracking", true, "ad-123", true, "", "Pixel Test 7"},
                      IdCase{"EmptyId", true, "", false, "", "Pixel Test 7"},
                      IdCase{"NoPlatformServices", false, "ad-123", false, "", "Pixel Test 7"},
                      IdCase{"QueryFails", true, "ad-123", false, "remote exception", "Pixel Test 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdfaTest, TheTrackingTaskCompletesAsItStartsAndAsksNothing)
{
    auto* task = GameObject::Create("IDFA")->AddComponent<server::TaskIDFATracking>();
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->_callFactory, nullptr) << "no call could have been made";
}

TEST_F(IdfaTest, ATrackingReplyCompletesTheTaskThroughTheSilentMenu)
{
    for (bool enabled : {false, true}) {
        auto* task = GameObject::Create("IDFA")->AddComponent<server::TaskIDFATracking>();
        // The reply handler works through this system, which the test assigns itself because no
        // container injects the task.
        task->_idfaSystem = std::make_shared<server::IdfaSystem>();
        server::CallAdvertisingTrackingRequest reply;
        reply.isEnabled = enabled;
        // The reply is handed over directly, with no request sent. Completion must not depend on
        // whether tracking is enabled, so both values are tried.
        task->OnServerResponsed(reply);
        EXPECT_TRUE(task->IsCompleted()) << enabled;
    }
}

TEST_F(IdfaTest, TheSystemNeverAsksAndHandsControlStraightBack)
{
    server::IdfaSystem system;
    EXPECT_FALSE(system.ShouldShowMenu());
    bool called = false;
    // The first argument ends up in AdvertisingTrackingEnabled. The callback runs inside the call,
    // so nothing remains pending afterwards.
    system.ShowMenu(true, [&] { called = true; });
    EXPECT_TRUE(called) << "before ShowMenu returns";
    EXPECT_TRUE(system.AdvertisingTrackingEnabled);
    EXPECT_FALSE(system.AdvertisingTrackingPending);
}

TEST_F(IdfaTest, TwoShowsAndOneClickRunTheCallbackOnceAndAfterHideNothing)
{
    uitest::MakeEventSystem();
    auto* root = uitest::MakeCanvas("IdfaMenu")->gameObject();
    auto* menu = root->AddComponent<server::IdfaConfirmationMenu>();
    auto* button = uitest::MakeElement("Ok", root->transform(), {0, 0}, {300, 120})->AddComponent<platform::ui::Button>();
    auto* background = GameObject::Create("Background", root->transform());
    auto* content = GameObject::Create("Content", root->transform());
    // The parts are wired before the first Step, after which the menu must be the live instance,
    // persist across scenes and have its content hidden.
    menu->_button = button;
    menu->_background = background;
    menu->_content = content;
    app->Step(0.1f);
    EXPECT_EQ(server::IdfaConfirmationMenu::Instance(), menu);
    EXPECT_TRUE(root->isPersistent());
    EXPECT_FALSE(content->activeSelf()) << "it starts hidden";

    int calls = 0;
    menu->SetCallback([&] { ++calls; });
    // Showing twice must not attach the click handler twice, or the single tap below would raise
    // calls to 2.
    menu->Show();
    menu->Show();
    EXPECT_TRUE(background->activeSelf());
    EXPECT_TRUE(content->activeSelf());
    platform::ui::UiDriver(*app).Tap("Ok");
    app->Step(0.1f);
    EXPECT_EQ(calls, 1);

    menu->Hide();
    EXPECT_FALSE(content->activeSelf());
    // InvokeClick fires the button itself instead of tapping the screen, so the unchanged count
    // shows that Hide detached the callback and didn't merely put the button out of reach.
    button->InvokeClick();
    EXPECT_EQ(calls, 1);

    server::IdfaSystem system;
    menu->Show();
    // The system was never given this menu, so it has to find the live instance by itself in order
    // to hide it.
    system.OnMenuOk();
    EXPECT_FALSE(content->activeSelf()) << "confirming hides the live menu";
}

} // namespace
