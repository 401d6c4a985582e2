/*
 * Runs the sign-in task and the account link check that follows the login, using scripted replies
 * instead of a server. A test sets the outcome of the sign-in service, calls Start, and then
 * publishes LoginOkEvent on the bus to let the link check begin. The requests that reach the fake
 * transport show whether CheckLink and UpdateLink were sent. Stored preferences carry the memory
 * of earlier attempts from one Start to the next, while time moves only when a test runs frames.
 * The last tests call the authentication systems directly, without the task.
 */
#include "platform/engine/Preferences.h"
#include "platform/sdk/AndroidGameService.h"
#include "server/UserModel.h"
#include "server/login/AndroidAuthenticationSystem.h"
#include "server/login/AuthenticationPreferences.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/EditorAuthenticationSystem.h"
#include "server/login/IOsAuthenticationSystem.h"
#include "server/login/LoginOkEvent.h"
#include "server/login/TaskAuthenticate.h"
#include "tests/server/calls_Support.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using callstest::CallsWorld;
using platform::sdk::AndroidGameService;
using Prefs = server::AuthenticationPreferences;

constexpr const char* kAccount = "g-test-account-7";

// The call engine on a scripted transport, the user calls that the link check makes, and one start of
// TaskAuthenticate over a sign-in service of its own.
class AuthenticationTest : public ::testing::Test {
protected:
    // Prepares everything except the task itself, so a test can still change the outcome, the
    // delay, the settings or the preferences before it calls Start.
    void SetUp() override
    {
        world = std::make_unique<CallsWorld>();
        userModel = std::make_shared<server::UserModel>();
        userModel->id_user = "index0123456789abcdef01234567";
        // The user calls get a container of their own beneath the world's container, which lets
        // them use the world's bindings and still see this test's user model.
        calls = platform::di::Container::Create(world->container, "user calls");
        calls->Bind<server::UserModel>().FromInstance(userModel);
        // Nothing in the fixture resolves the two factories by hand, so they are bound NonLazy
        // instead of being left to wait for a first request.
        calls->BindFactory<server::CallCheckLink::Factory>().NonLazy();
        calls->BindFactory<server::CallUpdateLink::Factory>().NonLazy();
        ASSERT_TRUE(calls->Build());

        service = std::make_shared<AndroidGameService>();
        service->SetAccountId(kAccount);
        android = std::make_shared<server::AndroidAuthenticationSystem>();
        // The system and the fixture share one service object, so an outcome or sign-out set
        // through the fixture is what the system sees.
        android->service = service;
        android->_analyticsProvider = world->analytics;
    }
    void TearDown() override
    {
        // The child container is disposed while its parent, which belongs to the world, still
        // exists.
        calls->Dispose();
        world.reset();
    }

    // A new start of the task (a new object, as in a new run of the app).
    server::TaskAuthenticate* Start()
    {
        auto* object = platform::engine::GameObject::Create("Authenticate");
        auto* task = object->AddComponent<server::TaskAuthenticate>();
        // The task is created with AddComponent and not by the container, so its dependencies are
        // assigned by hand. They must all be in place before DoStart, which can complete the task
        // before it returns.
        task->_authenticateSystem = android;
        task->_userModel = userModel;
        task->_callFactory = world->container->Resolve<server::CallFactory>();
        task->_messageBus = world->bus;
        task->serverSettings = world->settings;
        task->DoStart();
        return task;
    }
    int SignInsAsked() const
    {
        int n = 0;
        // The whole line has to match, so other calls logged by the service don't count as asking
        // the player.
        for (const auto& line : service->Log().Calls()) n += line == "Authenticate interactive" ? 1 : 0;
        return n;
    }
    std::vector<std::string> Routes() const
    {
        std::vector<std::string> routes;
        // Keeps the text after the last slash, which is the route's name. For a URL without a
        // slash, npos + 1 wraps to 0 and the whole URL is kept.
        for (const auto& r : world->fake->requests()) routes.push_back(r.url.substr(r.url.rfind('/') + 1));
        return routes;
    }
    nlohmann::json Data(std::size_t request) const
    {
        // The JSON body travels as the value of the request's first form field. Both at calls
        // throw for a request or field that doesn't exist, so a wrong index fails the test instead
        // of reading stray memory.
        return nlohmann::json::parse(world->fake->requests().at(request).fields.at(0).value);
    }

    std::unique_ptr<CallsWorld> world;
    std::shared_ptr<server::UserModel> userModel;
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<AndroidGameService> service;
    std::shared_ptr<server::AndroidAuthenticationSystem> android;
};

// One server answer to CheckLink, with whether an UpdateLink must follow it. The name becomes the
// suffix of the generated test.
struct LinkCase {
    const char* name;
    const char* checkReply;
    bool updates;
};

class LinkCheckTest : public AuthenticationTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCheckTest, AfterTheLoginOnlyAMissingLinkIsCreated)
{
    server::TaskAuthenticate* task = Start();
    EXPECT_TRUE(task->IsCompleted()) << "signed in at once: no wait";
    EXPECT_TRUE(world->fake->requests().empty()) << "nothing is checked before the login";

    // Replies are consumed in order, so the CheckLink answer is queued first. The second one is
    // used only in the case that goes on to UpdateLink and otherwise stays in the queue.
    world->fake->QueueReply(200, GetParam().checkReply);
    world->fake->QueueReply(200, R"({"result":1,"errorCode":99,"player":{}})");
    world->bus->Notify(server::LoginOkEvent{});
    world->Frames(6);

    std::vector<std::string> expected{"CheckLink"};
    if (GetParam().updates) expected.push_back("UpdateLink");
    // ASSERT ends the test on a mismatch, so the Data calls below only run when the expected
    // requests exist.
    ASSERT_EQ(Routes(), expected);
    EXPECT_EQ(Data(0)["id"], kAccount);
    if (GetParam().updates) {
        const auto update = Data(1);
        EXPECT_EQ(update["idUser"], userModel->id_user);
        EXPECT_EQ(update["id"], kAccount);
        EXPECT_EQ(update["socialNetwork"], "GooglePlay");
    }

    // A second login event must not start another check, so the number of requests stays at 1 or
    // 2, depending on the case.
    world->bus->Notify(server::LoginOkEvent{});
    world->Frames(3);
    EXPECT_EQ(Routes().size(), expected.size()) << "the check runs once";
}

// Only error 1902 leads to an update. With 1901 the account has a link elsewhere and is left
// alone, and result 1 means that the link already exists, so both stop after CheckLink.
INSTANTIATE_TEST_SUITE_P(
    Replies, LinkCheckTest,
    ::testing::Values(LinkCase{"Unlinked", R"({"result":2,"errorCode":1902})", true},
                      LinkCase{"LinkedElsewhere", R"({"result":2,"errorCode":1901})", false},
                      LinkCase{"Linked", R"({"result":1,"errorCode":99,"player":{},"playerLevel":3})", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthenticationTest, AUserAlreadyLinkedIsNotCheckedAndASignedOutOneNeither)
{
    server::UserModel::SocialNetworkData link;
    // The stored link has the same account id and network name as the signed-in service, so there
    // is nothing to ask the server.
    link.id = kAccount;
    link.social_network = "GooglePlay";
    userModel->social_network_data.insert_or_assign("GooglePlay", link);
    Start();
    world->bus->Notify(server::LoginOkEvent{});
    world->Frames(3);
    EXPECT_TRUE(world->fake->requests().empty());

    userModel->social_network_data.clear();
    // The first Start has already left its mark in the preferences. Clearing the link and the
    // tried flag keeps that start from deciding the second half of the test.
    world->app->Prefs().SetInt(Prefs::HasTriedAuthentication, 0);
    Start();
    // The sign-out falls between the start of the task and the login event, so the sign-in has to
    // be looked at again when the login arrives.
    service->SignOut();
    world->bus->Notify(server::LoginOkEvent{});
    world->Frames(3);
    EXPECT_TRUE(world->fake->requests().empty()) << "signed out by the time of the login";
}

TEST_F(AuthenticationTest, AFirstStartAsksOnceAndACancelStopsTheAsking)
{
    // Set before Start, because the service answers during DoStart and the task is already
    // complete on the next line.
    service->SetOutcome(AndroidGameService::Outcome::Failure);
    server::TaskAuthenticate* first = Start();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_FALSE(Prefs::Get(Prefs::HasBeenAuthenticated));
    EXPECT_TRUE(Prefs::Get(Prefs::HasTriedAuthentication));
    EXPECT_EQ(SignInsAsked(), 1);
    EXPECT_TRUE(world->Has("design:Fail|Social|Google Play Game Services|Authentication"));

    // The preferences now say tried but never authenticated. That pair makes the second start
    // complete without asking, so the count stays at 1.
    server::TaskAuthenticate* second = Start();
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(SignInsAsked(), 1) << "a device that never signed in is asked once";
}

TEST_F(AuthenticationTest, NoAnswerWithinFiveSecondsCompletesByTheTimeOutAndALateSignInChecksNothing)
{
    // The sign-in answers after 8 seconds, later than the 5 second limit. At 4.9 s the task still
    // waits, at 5.1 s it has timed out, and the further 4 s bring the clock to 9.1 s, past the
    // late answer.
    service->SetDelaySeconds(8.0f);
    server::TaskAuthenticate* task = Start();
    world->app->RunFor(4.9f, 0.1f);
    EXPECT_FALSE(task->IsCompleted());
    world->app->RunFor(0.2f, 0.1f);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(task->_timeout);

    world->app->RunFor(4.0f, 0.1f);
    EXPECT_TRUE(service->IsAuthenticated());
    EXPECT_TRUE(Prefs::Get(Prefs::HasBeenAuthenticated)) << "the sign-in itself still counts";
    // After the time-out the task no longer waits for a login, so the event below sends no
    // CheckLink even though the service is signed in by then.
    EXPECT_FALSE(task->IsWaitingForLogin());
    world->bus->Notify(server::LoginOkEvent{});
    world->Frames(3);
    EXPECT_TRUE(world->fake->requests().empty());
}

TEST_F(AuthenticationTest, ADeviceSignedInBeforeButSignedOutNowIsAskedAtEveryStart)
{
    // Both flags are set, and the earlier success outweighs the earlier attempt. With only the
    // tried flag the task would not ask again, as the cancel test shows.
    world->app->Prefs().SetInt(Prefs::HasBeenAuthenticated, 1);
    world->app->Prefs().SetInt(Prefs::HasTriedAuthentication, 1);
    // The service never calls back, so each start can end only through the time-out, which 5.1 s
    // is just enough to pass.
    service->SetOutcome(AndroidGameService::Outcome::Never);
    for (int start = 1; start <= 2; ++start) {
        server::TaskAuthenticate* task = Start();
        EXPECT_FALSE(task->IsCompleted());
        world->app->RunFor(5.1f, 0.1f);
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(SignInsAsked(), start);
    }
}

TEST_F(AuthenticationTest, AvoidingSocialLinkingCompletesAtOnceAndAsksNothing)
{
    world->settings->_avoidSocialLinking = true;
    server::TaskAuthenticate* task = Start();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(SignInsAsked(), 0);
    // The tried flag stays unset, so a start that avoids linking isn't recorded as an attempt.
    EXPECT_FALSE(Prefs::Get(Prefs::HasTriedAuthentication));
}

TEST_F(AuthenticationTest, ASuccessfulSignInIsRememberedAndReported)
{
    std::string id;
    // The success callback runs before Authenticate returns, which is why the id can be compared
    // straight away. The failure callback is left empty because this outcome doesn't use it.
    android->Authenticate([&](const std::string& info) { id = info; }, {});
    EXPECT_EQ(id, kAccount);
    EXPECT_TRUE(android->IsAuthenticated());
    EXPECT_EQ(android->GetUserId(), kAccount);
    EXPECT_TRUE(Prefs::Get(Prefs::HasBeenAuthenticated));
    EXPECT_TRUE(world->Has("design:Success|Social|Google Play Game Services|Authentication"));
    EXPECT_TRUE(service->IsActivated());

    // Signing off also clears the remembered sign-in, not just the live one, and the user id
    // becomes an empty string.
    android->SignOff();
    EXPECT_FALSE(android->IsAuthenticated());
    EXPECT_EQ(android->GetUserId(), "");
    EXPECT_FALSE(Prefs::Get(Prefs::HasBeenAuthenticated));
}

TEST_F(AuthenticationTest, AFailureClearsTheRememberedSignInOnAndroidButNotOnIOs)
{
    struct Case {
        const char* name;
        std::shared_ptr<server::IAuthenticationSystem> system;
        bool keptAfterFailure;
    };
    auto ios = std::make_shared<server::IOsAuthenticationSystem>();
    ios->service->SetOutcome(AndroidGameService::Outcome::Failure);
    ios->service->SetFailureText("Game centre unavailable");
    service->SetOutcome(AndroidGameService::Outcome::Failure);
    service->SetFailureText("Google sign-in cancelled");
    for (const Case& c : {Case{"android", android, false}, Case{"ios", ios, true}}) {
        // Set again for each system, because the Android pass clears the flag. Without this the
        // iOS pass would start from 0 and could not show that the flag is kept.
        world->app->Prefs().SetInt(Prefs::HasBeenAuthenticated, 1);
        std::string error;
        c.system->Authenticate({}, [&](const std::string& info) { error = info; });
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(Prefs::Get(Prefs::HasBeenAuthenticated), c.keptAfterFailure) << c.name;
    }
    EXPECT_EQ(ios->SocialNetworkName(), "GameCenter");
    EXPECT_EQ(android->SocialNetworkName(), "GooglePlay");
}

TEST_F(AuthenticationTest, TheEditorSignInAlwaysFailsWithItsText)
{
    server::EditorAuthenticationSystem editor;
    std::string error;
    bool succeeded = false;
    editor.Authenticate([&](const std::string&) { succeeded = true; }, [&](const std::string& info) { error = info; });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, "Force user social is false, so authentication error");
    EXPECT_TRUE(world->log.Contains("Force user social is false, so authentication error"));
    EXPECT_FALSE(editor.IsAuthenticated());
    EXPECT_EQ(editor.GetUserId(), "");
    EXPECT_EQ(editor.SocialNetworkName(), "Editor");
    EXPECT_FALSE(world->Has("design:")) << "the editor reports nothing";

    // With the flag forced, the same object succeeds with a fixed id and then counts as
    // authenticated.
    editor._forceEditorSocial = true;
    std::string id;
    editor.Authenticate([&](const std::string& info) { id = info; }, {});
    EXPECT_EQ(id, "forcedSocialUserId000001");
    EXPECT_TRUE(editor.IsAuthenticated());
}

} // namespace
