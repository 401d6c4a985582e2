// The push token reaches the server as "User/UpdateToken" once the first login is heard, once per app version.
#include "calls_Support.h"

#include "kernel/GameSettings.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "server/login/CallUserUpdateToken.h"
#include "server/login/EventRequestToken.h"
#include "server/login/LoginOkEvent.h"
#include "server/notifications/LocalPushNotificationApi.h"
#include "server/notifications/PushTokenRule.h"

using namespace callstest;
using server::notifications::LocalPushNotificationApi;
using server::notifications::PushTokenRule;

namespace {

// Wires a LocalPushNotificationApi to the bus, settings and fake transport of CallsWorld, with its
// own container and preferences. A login event on the bus makes the api register a token handler
// with messaging; DeliverToken then triggers a post, and the reply is handled while Frames runs.
// The outcome shows in two places: the posts recorded by the fake and the token and version kept
// in the preferences, which decide whether a later token is sent.
class TokenWorld : public CallsWorld {
public:
    TokenWorld()
    {
        settings->setSession("S");
        calls = platform::di::Container::Create(container, "token");
        calls->BindFactory<server::CallUserUpdateToken::Factory>().NonLazy();
        auto game = std::make_shared<kernel::GameSettings>();
        game->APP_VERSION = 1.5f;
        calls->Bind<kernel::GameSettings>().FromInstance(game);
        EXPECT_TRUE(calls->Build());
        prefs = std::make_unique<platform::engine::Preferences>(TempDir("token-prefs"));
        messaging = std::make_shared<platform::sdk::AppAnalyticsClient>();
        api = std::make_unique<LocalPushNotificationApi>();
        api->package = std::make_shared<platform::sdk::LocalNotificationPackage>();
        api->messaging = messaging;
        api->prefs = prefs.get();
        // The three fields above are set by hand and the rest is injected; both have to be done
        // before Start, which works with them.
        calls->Inject(*api);
        api->Start();
    }
    ~TokenWorld()
    {
        // Teardown mirrors the setup: the api is ended and freed first, while the container that
        // injected it and the preferences it points to still exist.
        api->OnDestroy();
        api.reset();
        calls->Dispose();
    }
    // Collects the "data" field of each recorded token request, so the size of the result is the
    // number of payloads sent so far, not since the last call.
    std::vector<std::string> TokenPosts() const
    {
        std::vector<std::string> posts;
        for (const auto& r : fake->requests())
            if (r.url.find("User/UpdateToken") != std::string::npos)
                for (const auto& f : r.fields)
                    if (f.name == "data") posts.push_back(f.value);
        return posts;
    }

    std::shared_ptr<platform::di::Container> calls;
    std::unique_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<platform::sdk::AppAnalyticsClient> messaging;
    std::unique_ptr<LocalPushNotificationApi> api;
};

} // namespace

TEST(InstPushToken, NoTokenHandlerUntilTheFirstLoginThenOneForAnyNumberOfLogins)
{
    TokenWorld world;
    EXPECT_EQ(world.messaging->TokenHandlerCount(), 0u);
    world.bus->Notify(server::LoginOkEvent{});
    world.bus->Notify(server::LoginOkEvent{});
    // Two logins and one explicit token request must still leave a single handler; a second one
    // would send each token twice.
    world.bus->Notify(server::EventRequestToken{});
    EXPECT_EQ(world.messaging->TokenHandlerCount(), 1u);
}

TEST(InstPushToken, TheTokenIsSentAndRememberedWithTheAppVersion)
{
    TokenWorld world;
    world.bus->Notify(server::LoginOkEvent{});
    // Queued before the token is delivered, so the reply is ready when the request goes out.
    world.fake->QueueReply(200, R"({"result":1,"errorCode":99,"session":"S"})");
    world.messaging->DeliverToken("tok-1");
    world.Frames(3);
    const auto posts = world.TokenPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].find(R"("token":"tok-1")"), std::string::npos) << posts[0];
    EXPECT_NE(posts[0].find(R"("language":)"), std::string::npos) << posts[0];
    EXPECT_EQ(world.prefs->GetString(PushTokenRule::LAST_TOKEN_KEY, ""), "tok-1");
    EXPECT_FLOAT_EQ(world.prefs->GetFloat(PushTokenRule::LAST_TOKEN_VERSION, -1.0f), 1.5f);

    // Same version: a new token is not sent again.
    world.messaging->DeliverToken("tok-2");
    // The stored version 1.5 equals the running one, so the count stays at 1 although the token
    // differs.
    world.Frames(3);
    EXPECT_EQ(world.TokenPosts().size(), 1u);
}

TEST(InstPushToken, ARefusedSendForgetsTheTokenSoTheNextOneGoesOut)
{
    TokenWorld world;
    world.bus->Notify(server::LoginOkEvent{});
    // The reply arrives with status 200; it is the result of 2 in its body that makes it a
    // refusal.
    world.fake->QueueReply(200, R"({"result":2,"errorCode":11})");
    world.messaging->DeliverToken("tok-1");
    world.Frames(3);
    EXPECT_EQ(world.prefs->GetString(PushTokenRule::LAST_TOKEN_KEY, ""), "");
    world.fake->QueueReply(200, R"({"result":1,"errorCode":99})");
    world.messaging->DeliverToken("tok-2");
    world.Frames(3);
    // Both posts happen under version 1.5: the refused one did not use up the single send for that
    // version.
    EXPECT_EQ(world.TokenPosts().size(), 2u);
    EXPECT_EQ(world.prefs->GetString(PushTokenRule::LAST_TOKEN_KEY, ""), "tok-2");
}
