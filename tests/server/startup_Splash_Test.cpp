/*
 * Tests the splash screen and the startup tasks around it: login error popups, hiding the splash
 * and initialising controllers. The fixture starts an application with a fixed seed, loads the
 * shipped texts and binds a message bus, user and scene list in a container. Objects are put
 * together by hand and then injected from that container. Animations and timers advance only
 * through Step and RunFor, so the frame lengths chosen in a test decide when something becomes
 * visible or complete. Login errors arrive over the bus, just as they would from a real login.
 */
#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Random.h"
#include "platform/localization/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "server/UserModel.h"
#include "server/login/LoginErrorEvent.h"
#include "server/login/SplashScreen.h"
#include "server/login/TaskHideSplashScreen.h"
#include "server/login/TaskInitControllers.h"
#include "server/login/TaskRefreshSplashScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using platform::engine::GameObject;

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        // A fixed seed makes the random tips the same on every run.
        options.seed = 11;
        app = std::make_unique<platform::engine::Application>(options);
        texts = std::make_unique<platform::localization::Localization>(std::string(FIRE_CONTENT_DIR) + "/localization");
        // Only a raw pointer is shared, so the fixture must keep texts alive and withdraw the
        // pointer in TearDown before the object is destroyed.
        platform::localization::Localization::SetShared(texts.get());
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        user = std::make_shared<server::UserModel>();
        settings = std::make_shared<kernel::KernelSettings>();
        auto game = std::make_shared<kernel::SceneModel>();
        game->sceneName = "Ravi - Vezo";
        game->id = 1;
        // Index 0 holds an empty scene and index 1 the game scene. The splash takes its next scene
        // from index 1, so the order matters.
        settings->scenes = {std::make_shared<kernel::SceneModel>(), game};
        container = platform::di::Container::Create(nullptr, "splash test");
        // Bound under the subscriber interface, but it is the same object on which the tests call
        // Notify, so injected subscribers hear those events.
        container->Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        container->Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        container->Bind<server::UserModel>().FromInstance(user);
        container->Bind<kernel::KernelSettings>().FromInstance(settings);
        ASSERT_TRUE(container->Build());
    }
    void TearDown() override
    {
        // The shared pointer is cleared first, and the container is disposed while the application
        // still runs.
        platform::localization::Localization::SetShared(nullptr);
        container->Dispose();
        app->Quit();
        app.reset();
    }

    // Creates a named child object and returns the component of the wanted type on it.
    template <class T>
    T* Child(const std::string& name, GameObject* parent)
    {
        return GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    server::SplashScreen* NewSplash()
    {
        auto* object = GameObject::Create("Splash");
        // The CanvasGroup is added before the splash, so it is already there when the SplashScreen
        // component is created.
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* splash = object->AddComponent<server::SplashScreen>();
        splash->progressBarArea = Child<platform::ui::CanvasGroup>("Bar", object);
        splash->tipArea = Child<platform::ui::CanvasGroup>("Tip", object);
        splash->versionArea = Child<platform::ui::CanvasGroup>("Version", object);
        splash->tipLabel = Child<platform::ui::Text>("TipLabel", object);
        splash->userIdLabel = Child<platform::ui::Text>("UserId", object);
        splash->versionLabel = Child<platform::ui::Text>("VersionLabel", object);
        // AddComponent doesn't involve the container, so the bus, user and settings are injected
        // here, once the areas and labels are assigned.
        container->Inject(*splash);
        return splash;
    }
    // Builds a popup with just its content area. Labels that only one kind of popup has are added
    // by the test that needs them, and nothing is injected here.
    template <class Popup>
    Popup* NewPopup(const std::string& name)
    {
        auto* object = GameObject::Create(name);
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* popup = object->AddComponent<Popup>();
        popup->contentArea = Child<platform::ui::CanvasGroup>("Content", object);
        return popup;
    }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<platform::localization::Localization> texts;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<server::UserModel> user;
    std::shared_ptr<kernel::KernelSettings> settings;
    std::shared_ptr<platform::di::Container> container;
    platform::engine::LogCapture log;
};

TEST_F(SplashTest, TipsAreDrawnFromOneToTheirCountBothIncluded)
{
    server::SplashScreen* splash = NewSplash();
    std::set<int> seen;
    // Three seeds with 600 draws each give 1800 draws, about 106 for each of the 17 tips, so a tip
    // that never appears points to a wrong range and not to bad luck. The smallest and largest
    // values check both ends, and the size checks that there are no gaps.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        app->GetRandom().Seed(seed);
        for (int i = 0; i < 600; ++i) {
            splash->ShowRandomTip();
            seen.insert(splash->currentTip());
        }
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 17);
    EXPECT_EQ(seen.size(), 17u);
    const std::string key = "UI_TIP_" + std::to_string(splash->currentTip());
    EXPECT_EQ(splash->tipLabel.get()->text, texts->Get(key, "UI"));
    // If the lookup fell back to the key, the label would show the key itself, which this
    // comparison catches.
    EXPECT_NE(splash->tipLabel.get()->text, key) << "every tip has a text";
}

TEST_F(SplashTest, WithOneSecondFramesTheTipChangesOnEveryFifthFrame)
{
    server::SplashScreen* splash = NewSplash();
    splash->Initialize();
    // Initialize shows the first tip at once, so changes are counted from 1 and not from 0.
    ASSERT_EQ(splash->tipsShown(), 1);
    std::vector<int> changedAfter;
    int last = splash->tipsShown();
    // Frames last one second and a change begins every 5 seconds, at frames 5, 10 and 15. Each
    // becomes countable one frame later, so the loop needs 16 frames to see the third.
    for (int frame = 1; frame <= 16; ++frame) {
        app->Step(1.0f);
        if (splash->tipsShown() != last) changedAfter.push_back(frame);
        last = splash->tipsShown();
    }
    // The new tip is set once the old one has bounced out, in the frame after the change started.
    EXPECT_EQ(changedAfter, (std::vector<int>{6, 11, 16}));
}

TEST_F(SplashTest, InitialisationShowsTheUserAndVersionKnownThenAndLeadsToSceneOne)
{
    user->id_user = "index00000000000000000000aa";
    server::SplashScreen* splash = NewSplash();
    splash->Initialize();
    // The label must keep the id it was given during Initialize, so a later change to the model
    // doesn't show.
    user->id_user = "changed later";
    EXPECT_EQ(splash->userIdLabel.get()->text, "index00000000000000000000aa");
    EXPECT_EQ(splash->versionLabel.get()->text, app->Facts().version);
    ASSERT_TRUE(splash->sceneModel());
    EXPECT_EQ(splash->sceneModel()->sceneName, "Ravi - Vezo");
    EXPECT_EQ(splash->progressBarArea.get()->transform()->localScale(), glm::vec3(0.0f));

    // The splash reads the load progress while frames run, so one Step is needed before Progress
    // returns 0.4.
    splash->sceneModel()->loadProgress = 0.4f;
    app->Step(0.1f);
    EXPECT_FLOAT_EQ(splash->Progress(), 0.4f) << "the bar follows the next scene's load";
}

TEST_F(SplashTest, ShowingTheSplashKeepsItsBarAndEndsVisible)
{
    settings->scenes.resize(1);   // no next scene: nothing else moves the bar
    server::SplashScreen* splash = NewSplash();
    splash->Initialize();
    // Hiding first makes Show run its whole transition, instead of starting from a splash that is
    // already visible.
    splash->HideInstantly();
    // Set after the hide and before the show, so the value must survive the transition: Progress
    // is still 0.3 a second later.
    splash->SetProgress(0.3f);
    splash->Show();
    app->RunFor(1.0f, 0.05f);
    EXPECT_TRUE(splash->IsVisible());
    EXPECT_EQ(splash->Progress(), 0.3f);
    EXPECT_FLOAT_EQ(splash->tipArea.get()->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(splash->progressBarArea.get()->transform()->localScale().x, 1.0f);
}

// A login error code with the popup it must open. The messageKey is read only when error is true,
// so the other rows leave it empty.
struct ErrorCase {
    const char* name;
    int code;
    bool newVersion;
    bool error;
    const char* messageKey;
};

class SplashLoginErrorTest : public SplashTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SplashLoginErrorTest, ALoginFailureShowsTheRightPopup)
{
    auto* object = GameObject::Create("RefreshSplash");
    auto* task = object->AddComponent<server::TaskRefreshSplashScreen>();
    auto* newVersion = NewPopup<ui::NewVersionPopup>("NewVersionPopup");
    auto* error = NewPopup<ui::LoginErrorPopup>("LoginErrorPopup");
    error->errorMessageLabel = Child<platform::ui::Text>("Message", error->gameObject());
    error->errorCodeLabel = Child<platform::ui::Text>("Code", error->gameObject());
    task->_newVersionPopup = newVersion;
    task->_errorPopup = error;
    // Injection comes after the popups are assigned, because the checks right below expect them to
    // be initialised and hidden without a frame having run.
    container->Inject(*task);
    EXPECT_TRUE(newVersion->IsInitialized());
    EXPECT_FALSE(newVersion->IsVisible());
    EXPECT_FALSE(error->IsVisible());

    bus->Notify(server::LoginErrorEvent(0, GetParam().code));
    // Twenty steps of 0.05 s give the popup's opening animation time to finish before visibility
    // and focus are checked.
    app->RunFor(1.0f, 0.05f);
    EXPECT_EQ(newVersion->IsVisible(), GetParam().newVersion);
    EXPECT_EQ(newVersion->HasFocus(), GetParam().newVersion);
    EXPECT_EQ(error->IsVisible(), GetParam().error);
    if (GetParam().error) {
        EXPECT_EQ(error->errorMessageLabel.get()->text, texts->Get(GetParam().messageKey, "UI"));
        EXPECT_EQ(error->errorCodeLabel.get()->text, "Error code: " + std::to_string(GetParam().code));
    }

    // The destruction takes effect in the Step that follows. The error popup is then hidden, since
    // two of the cases left it open, and code 4 is sent because it would open that popup if the
    // task were still listening.
    platform::engine::Destroy(object);
    app->Step(0.05f);
    error->HideInstantly();
    bus->Notify(server::LoginErrorEvent(0, 4));
    app->RunFor(1.0f, 0.05f);
    EXPECT_FALSE(error->IsVisible()) << "a destroyed task shows nothing";
}

// Code 12 asks for a new version and code 99 opens nothing. Codes 4 and 7 share the error popup
// but differ in message, 7 having its own text for a proxy problem.
INSTANTIATE_TEST_SUITE_P(Codes, SplashLoginErrorTest,
                         ::testing::Values(ErrorCase{"NewVersion", 12, true, false, ""},
                                           ErrorCase{"Nothing", 99, false, false, ""},
                                           ErrorCase{"Connection", 4, false, true, "UI_LOGIN_ERROR_MESSAGE"},
                                           ErrorCase{"Proxy", 7, false, true, "UI_PROXY_ERROR"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, HidingTheSplashCompletesOneSecondLaterWithOrWithoutOne)
{
    // The second pass has no splash at all, and the task must take the same time and still
    // complete.
    for (bool withSplash : {true, false}) {
        server::SplashScreen* splash = nullptr;
        if (withSplash) {
            splash = NewSplash();
            splash->Initialize();
            splash->ShowInstantly();
        }
        auto* task = GameObject::Create("HideSplash")->AddComponent<server::TaskHideSplashScreen>();
        task->WaitDependencies();   // as a graph starts it: from inside the task's own routine
        // After 0.9 s the task is still waiting, and after 1.1 s in total it is complete, which
        // brackets the one second.
        app->RunFor(0.9f, 0.1f);
        EXPECT_FALSE(task->IsCompleted()) << withSplash;
        app->RunFor(0.2f, 0.1f);
        EXPECT_TRUE(task->IsCompleted()) << withSplash;
        if (splash) {
            EXPECT_FALSE(splash->IsVisible());
            // Removed so that the next pass really finds no splash. The Step at the end of the
            // loop lets both destructions take effect.
            platform::engine::Destroy(splash->gameObject());
        }
        platform::engine::Destroy(task->gameObject());
        app->Step(0.1f);
    }
}

TEST_F(SplashTest, ASplashStillComingInIsHiddenOnceItsShowHasFinished)
{
    server::SplashScreen* splash = NewSplash();
    splash->Initialize();
    splash->HideInstantly();
    // No frame runs between Show and DoStart, so the task meets a splash in the middle of its
    // transition.
    splash->Show();
    auto* task = GameObject::Create("HideSplash")->AddComponent<server::TaskHideSplashScreen>();
    task->DoStart();
    // Long enough for the show to finish, the hide to follow and the task's own wait to end.
    app->RunFor(2.5f, 0.05f);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(splash->IsVisible());
    // This message would mean that the hide was requested during the transition and dropped. Its
    // absence shows that the task waited for the show to finish.
    EXPECT_FALSE(log.Contains("is transitioning. Hide operation ignored."));
}

TEST_F(SplashTest, OnlyTheBaseGamesControllerTaskIsSkippedOnLaterRuns)
{
    // Both tasks complete inside DoStart, so they need neither a game object nor a frame. They
    // differ only in dontRunAgain: true for the core task, which later runs skip, and false for
    // the framework's, which runs again.
    server::core::TaskInitControllers core;
    core.DoStart();
    EXPECT_TRUE(core.IsCompleted());
    EXPECT_TRUE(core.dontRunAgain);
    server::ornavik_kernel::TaskInitControllers framework;
    framework.DoStart();
    EXPECT_TRUE(framework.IsCompleted());
    EXPECT_FALSE(framework.dontRunAgain);
}

} // namespace
