// What goes over the wire for a call: the "data" text, its signature, the address and the form.
#include "calls_Support.h"

#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

using namespace callstest;

namespace {

// Gives the value of the first form field with this name. A missing field gives a marker text, so
// a comparison fails with a readable message and the test goes on.
std::string Field(const platform::net::FakeHttpClient::Recorded& r, const std::string& name)
{
    for (const auto& f : r.fields)
        if (f.name == name) return f.value;
    return "<missing>";
}

} // namespace

TEST(CallsProtocol, EchoSendsTheExactDataAndSignature)
{
    CallsWorld world;
    // The reply is queued before the call starts, so it is ready when the engine posts.
    world.fake->QueueReply(200, R"({"result":1,"errorCode":99,"message":"abc"})");
    auto echo = world.Make<server::CallEcho>();
    ASSERT_NE(echo, nullptr);
    echo->SetVoice("abc");
    echo->Call(world.Ok(), world.Fail());
    world.Frames(3);

    ASSERT_EQ(world.fake->requests().size(), 1u);
    const auto& post = world.fake->requests()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "http://fake.test/index.php/echo");
    // Fatal, since the fields are then read by index; their order in the form, data before data2,
    // is part of what is checked.
    ASSERT_EQ(post.fields.size(), 2u);
    EXPECT_EQ(post.fields[0].name, "data");
    EXPECT_EQ(post.fields[1].name, "data2");
    // The call's own parameters come first and the common ones follow. The signature is made over
    // this exact text, so a change of order, spacing or number format changes data2 as well.
    EXPECT_EQ(post.fields[0].value,
              R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
    EXPECT_EQ(post.fields[1].value, "40f4e49f6bae99d60c4cacbd8808aef1");
    EXPECT_EQ(server::SignRequestData(post.fields[0].value, ""), "4a2c1e20ee5a2b5a212bfbeabcd79a9a");
    // The message is read back from the reply into the call object, which the test still holds
    // after the call has ended.
    EXPECT_EQ(echo->message, "abc");
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallSuccessEvent"}));
}

TEST(CallsProtocol, WithoutASecretTheDataAloneIsSignedAndOneWarningIsLogged)
{
    CallsWorld world;
    world.settings->SetSigningSecret("");
    // Two calls are sent because one could not show that the warning is logged once and not for
    // each call.
    for (int i = 0; i < 2; ++i) {
        auto echo = world.Make<server::CallEcho>();
        echo->SetVoice("abc");
        echo->Call();
    }
    // Queued calls are posted in separate frames, so two calls need more frames than one.
    world.Frames(4);
    ASSERT_EQ(world.fake->requests().size(), 2u);
    EXPECT_EQ(Field(world.fake->requests()[0], "data2"), "4a2c1e20ee5a2b5a212bfbeabcd79a9a");
    EXPECT_EQ(world.log.Count(platform::engine::LogLevel::Warning), 1u);
}

TEST(CallsProtocol, SessionGoesFirstWhenTakenAtCreationAndAfterOwnParametersWhenTakenAtStart)
{
    CallsWorld world;
    // The session has to be set before Make, because the first call reads it when it is created.
    world.settings->setSession("S1");
    auto atCreation = world.Make<CallSessionAtCreation>();
    atCreation->SetUser("u1");
    atCreation->Call();
    auto atStart = world.Make<CallSessionAtStart>();
    atStart->SetUser("u1");
    atStart->Call();
    world.Frames(4);
    ASSERT_EQ(world.fake->requests().size(), 2u);
    EXPECT_EQ(Field(world.fake->requests()[0], "data"),
              R"({"session":"S1","id_user":"u1","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
    // The same two parameters as in the first post, in the other order: here the user was set
    // before the session was added at the start. As the text differs, so does its signature.
    EXPECT_EQ(Field(world.fake->requests()[1], "data"),
              R"({"id_user":"u1","session":"S1","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
}

TEST(CallsProtocol, ALeadingSlashOfTheRouteIsDropped)
{
    CallsWorld world;
    // Both spellings must give the same address; a kept slash would show as
    // "index.php//Quests/Claim".
    for (const char* route : {"/Quests/Claim", "Quests/Claim"}) {
        auto call = world.Make<CallRoute>();
        call->Set(route);
        call->Call();
    }
    world.Frames(4);
    ASSERT_EQ(world.fake->requests().size(), 2u);
    EXPECT_EQ(world.fake->requests()[0].url, "http://fake.test/index.php/Quests/Claim");
    EXPECT_EQ(world.fake->requests()[1].url, world.fake->requests()[0].url);
}

// The address and form are kept between calls: a call after a longer one carries only its own.
TEST(CallsProtocol, ACallAfterALongerOneSendsOnlyItsOwnAddressAndData)
{
    CallsWorld world;
    // The long value goes first, so a buffer that was not cut back would leave part of it behind
    // the short value of the second call.
    const std::string longValue(300, 'x');
    for (const auto& [route, value] : std::vector<std::pair<std::string, std::string>>{
             {"/Quests/Claim/Every/Reward/Of/The/Day", longValue}, {"Q", "ab"}}) {
        auto call = world.Make<CallRoute>();
        call->Set(route);
        call->Param("v", value);
        call->Call();
    }
    world.Frames(4);
    ASSERT_EQ(world.fake->requests().size(), 2u);
    const auto& first = world.fake->requests()[0];
    const auto& second = world.fake->requests()[1];
    EXPECT_EQ(first.url, "http://fake.test/index.php/Quests/Claim/Every/Reward/Of/The/Day");
    EXPECT_EQ(second.url, "http://fake.test/index.php/Q");
    EXPECT_NE(Field(first, "data").find(longValue), std::string::npos);
    // No key or common value in the second post contains an x, so a single one found here would be
    // left over from the first.
    EXPECT_EQ(Field(second, "data").find('x'), std::string::npos);
    EXPECT_EQ(Field(second, "data").rfind(R"({"v":"ab",)", 0), 0u);
    // The signature is computed again from the data that was really posted, so it must cover the
    // current text and nothing of the call before.
    for (const auto* post : {&first, &second})
        EXPECT_EQ(Field(*post, "data2"), server::SignRequestData(Field(*post, "data"), kSecret));
}

TEST(CallsProtocol, TheBuildKindPicksTheServer)
{
    struct Case {
        bool developmentBuild;
        const char* url;
    };
    // The same settings are used for both rows and the build kind alone differs: a development
    // build posts to _selectedServer, any other to _productionServer.
    for (const Case& c : {Case{true, "http://selected.test/index.php/echo"}, Case{false, "http://production.test/index.php/echo"}}) {
        CallsWorld world(nullptr, c.developmentBuild);
        world.settings->_selectedServer = server::eSelectedServer::development;
        world.settings->_productionServer = server::eSelectedServer::production;
        world.settings->SetBaseAddress(server::eSelectedServer::development, "http://selected.test/");
        world.settings->SetBaseAddress(server::eSelectedServer::production, "http://production.test/");
        world.fake->QueueReply(200, R"({"result":1,"errorCode":99})");
        auto echo = world.Make<server::CallEcho>();
        echo->Call();
        world.Frames(3);
        ASSERT_EQ(world.fake->requests().size(), 1u);
        EXPECT_EQ(world.fake->requests()[0].url, c.url) << "development build: " << c.developmentBuild;
    }
}

TEST(CallsProtocol, OverLoopbackTheDataArrivesByteForByteAndItsSignatureVerifies)
{
    LoopbackServer loop;
    std::vector<localserver::ObservedRequest> seen;
    // The observer may run on a thread of the server while the test reads the list, so both sides
    // take this lock.
    std::mutex seenMutex;
    loop.server->SetRequestObserver([&](const localserver::ObservedRequest& r) {
        std::lock_guard lock(seenMutex);
        seen.push_back(r);
    });
    CallsWorld world(std::make_shared<platform::net::HttpClient>());
    world.settings->SetBaseAddress(server::eSelectedServer::local, loop.server->BaseUrl());
    // These characters are the ones form encoding can spoil: a plus could come back as a space, an
    // ampersand could end the field, "%20" could be decoded once too often, and the two bytes
    // \xc3\xa9 are one UTF-8 letter. There is no quote or backslash, so the text can be put into
    // the expected JSON as it is.
    const std::string voice = "a+b & c=d %20 \xc3\xa9 end";
    auto echo = world.Make<server::CallEcho>();
    echo->SetVoice(voice);
    echo->Call(world.Ok(), world.Fail());
    ASSERT_TRUE(world.StepUntil([&] { return world.Has("CallSuccessEvent") || world.Has("failure"); }));

    EXPECT_EQ(echo->message, voice);
    std::lock_guard lock(seenMutex);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].route, "echo");
    EXPECT_EQ(seen[0].data, R"({"voice":")" + voice + R"(","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
    // Checked against the data as the server received it, so a single byte changed on the way
    // would make the signature fail.
    EXPECT_TRUE(server::CheckRequestSignature(seen[0].data, kSecret, seen[0].data2));
}

TEST(CallsProtocol, AnAddressThatCannotBeParsedIsANetworkFailure)
{
    auto transport = std::make_shared<CountingClient>();
    CallsWorld world(transport);
    // This text has no scheme or host, so no connection can be opened.
    world.settings->SetBaseAddress(server::eSelectedServer::local, "not an address/");
    auto echo = world.Make<server::CallEcho>();
    echo->Call(world.Ok(), world.Fail());
    // The wait is for the bus event because it is the last entry of the trace; stopping at
    // "failure" could be too early.
    ASSERT_TRUE(world.StepUntil([&] { return world.Has("CallServerErrorEvent"); }));
    EXPECT_EQ(world.trace, (Trace{"analytics:RESULT 2 ON CALL echo", "failure 0/4", "CallServerErrorEvent 4"}));
    // A bad address uses up all three tries like a lost connection, although trying again cannot
    // help it.
    EXPECT_EQ(transport->posts.size(), 3u);
}
