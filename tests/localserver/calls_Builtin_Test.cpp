// The game's start of its built-in server, then calls through the engine to it.
#include "tests/server/calls_Support.h"

#include "server/calls/BuiltinServer.h"

using namespace callstest;

TEST(CallsBuiltinServer, TheGamesStartFunctionServesEchoAndSessionBoundCalls)
{
    // The folder is shared by both halves of the test and deleted at the end, after the server
    // that keeps its database in it has stopped.
    const std::string data = TempDir("builtin-data");
    auto transport = std::make_shared<CountingClient>();
    CallsWorld world(transport);
    {
        // The handle lives in this inner block while the world lives outside it. Leaving the block
        // stops the server but keeps the client side alive, which the late call at the end depends
        // on.
        server::BuiltinServer builtin = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, data, true);
        ASSERT_TRUE(builtin.ok);
        ASSERT_NE(builtin.server, nullptr);
        EXPECT_TRUE(std::filesystem::exists(data + "/localserver/fire.sqlite"));
        EXPECT_EQ(builtin.settings->serverURL(), builtin.server->BaseUrl() + "index.php/");
        EXPECT_EQ(builtin.settings->S3URL(), builtin.server->StorageUrl());
        EXPECT_EQ(world.app->GetService<server::CoreServerSettings>(), builtin.settings.get());
        // With a start position of 0, rfind can match only at the very beginning, so this checks
        // the loopback prefix and leaves the port open.
        EXPECT_EQ(builtin.server->BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
        // A session-bound route of the test, added before any request reaches the server.
        builtin.server->AddRoute({"Test/Bound", true, "id_user", [](localserver::RouteContext& ctx) {
                                      localserver::RouteReply r;
                                      r.fields["user"] = ctx.userId;
                                      return r;
                                  }});

        // The world has its own settings object, separate from the one the start function
        // returned. Address, signing secret and session must all be carried over before the first
        // call.
        world.settings->SetBaseAddress(server::eSelectedServer::local, builtin.settings->BaseAddress(builtin.settings->ChosenServer()));
        world.settings->SetSigningSecret(builtin.settings->serverHash());
        // The session is issued for "u7", and the bound route answers with the user the server
        // derived from it, so the id comes back in bound->user.
        world.settings->setSession(builtin.server->Sessions().Issue("u7"));

        auto echo = world.Make<server::CallEcho>();
        echo->SetVoice("hello");
        echo->Call(world.Ok(), world.Fail());
        auto bound = world.Make<CallSessionAtCreation>();
        bound->SetUser("u7");
        bound->Call(world.Ok(), world.Fail());
        // A successful call leaves three trace entries, so two calls make six. A smaller count
        // could end the wait before the second call is finished.
        ASSERT_TRUE(world.StepUntil([&] { return world.trace.size() >= 6; }));
        EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallSuccessEvent", "OnCallBaseOk", "success 1/99",
                                      "CallSuccessEvent"}));
        EXPECT_EQ(echo->message, "hello");
        EXPECT_EQ(bound->user, "u7");
    }
    // Stopped with the handle: nothing listens any more.
    auto late = world.Make<server::CallEcho>();
    late->Call(world.Ok(), world.Fail());
    // The trace still holds the six entries from the successful calls, so the wait looks for an
    // entry that those did not produce.
    ASSERT_TRUE(world.StepUntil([&] { return world.Has("failure"); }));
    EXPECT_EQ(world.trace.back(), "CallServerErrorEvent 4");
    std::filesystem::remove_all(data);
}

TEST(CallsBuiltinServer, AnotherConfiguredServerStartsNothing)
{
    // Environment variables belong to the whole process, so this one is set just around the start
    // call and does not reach tests that run later.
    setenv("FIRECITY_SERVER_URL", "http://127.0.0.1:9/", 1);
    server::BuiltinServer builtin = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, TempDir("unused"), true);
    unsetenv("FIRECITY_SERVER_URL");
    // A start that was not wanted still counts as ok. Code that needs the server has to check the
    // pointer as well as the flag.
    EXPECT_TRUE(builtin.ok);
    EXPECT_EQ(builtin.server, nullptr);
    EXPECT_EQ(builtin.settings->serverURL(), "http://127.0.0.1:9/index.php/");
}
