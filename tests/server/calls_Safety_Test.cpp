// The engine stays sound when calls are dropped, callbacks fail or the server hangs.
#include "calls_Support.h"

using namespace callstest;

namespace {

const char* kOk = R"({"result":1,"errorCode":99})";

// A reply without a transport error: status 200 and the accepted codes as its body.
platform::net::HttpResponse OkReply() { return {false, {}, 200, kOk}; }

// Queues a call on the given route; nothing is sent until frames run. An empty callback is swapped
// for the one that just notes itself in the trace. The tests drop the returned pointer, so the
// call has to stay alive without them.
std::shared_ptr<CallRoute> Start(CallsWorld& world, const std::string& route, server::CallBase::Callback ok = {},
                                 server::CallBase::Callback fail = {})
{
    auto call = world.Make<CallRoute>();
    call->Set(route);
    call->Call(ok ? ok : world.Ok(), fail ? fail : world.Fail());
    return call;
}

} // namespace

TEST(CallsSafety, StopDropsTheCallInFlightAndTheQueuedOneForGood)
{
    CallsWorld world;
    // With answers held back, A stays in flight and B has to wait behind it, which gives one
    // request after two frames.
    world.fake->SetHold(true);
    world.fake->SetResponder([](const auto&) { return OkReply(); });
    Start(world, "A");
    Start(world, "B");
    world.Frames(2);
    ASSERT_EQ(world.fake->requests().size(), 1u);

    world.engine->Stop();
    world.fake->SetHold(false);
    // Six frames after the hold is lifted give a late answer to A, or a send of B, the chance to
    // show itself. Neither may happen.
    world.Frames(6);
    EXPECT_TRUE(world.trace.empty());
    EXPECT_EQ(world.fake->requests().size(), 1u);

    // Stopping drops the calls but must not disable the engine: a call started afterwards runs to
    // its end.
    Start(world, "C");
    world.Frames(4);
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallSuccessEvent"}));
}

TEST(CallsSafety, StopFromInsideASuccessCallbackEndsThatCallSilently)
{
    CallsWorld world;
    world.fake->SetResponder([](const auto&) { return OkReply(); });
    // The stop comes while the engine is still in the middle of handling A. The trace therefore
    // lacks the CallSuccessEvent that otherwise follows a success callback, and B is dropped
    // before it is sent.
    Start(world, "A", world.Ok([&](server::CallBase&) { world.engine->Stop(); }));
    Start(world, "B");
    world.Frames(6);
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99"}));
    EXPECT_EQ(world.fake->requests().size(), 1u);

    Start(world, "C");
    world.Frames(4);
    // The trace is not cleared in between, so its first two entries are still those of A.
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "OnCallBaseOk", "success 1/99", "CallSuccessEvent"}));
}

TEST(CallsSafety, ThrowingSuccessAndFailureCallbacksAreReportedOnceAndTheLoopGoesOn)
{
    CallsWorld world;
    world.fake->SetResponder([](const auto&) { return OkReply(); });
    // Both callbacks note themselves before they throw, which is why their entries are in the
    // trace. The throw on success turns the call into a client error and leads to the failure
    // callback, with result set to 0 and the reply's 99 kept: "failure 0/99". The second throw is
    // only logged; it causes no further event and no second failure callback.
    Start(world, "A", world.Ok([](server::CallBase&) { throw std::runtime_error("success failed"); }),
          world.Fail([](server::CallBase&) { throw std::runtime_error("failure failed"); }));
    Start(world, "B");
    world.Frames(6);
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallClientErrorEvent", "analytics:RESULT 2 ON CALL A",
                                  "failure 0/99", "OnCallBaseOk", "success 1/99", "CallSuccessEvent"}));
    EXPECT_TRUE(world.log.Contains(platform::engine::LogLevel::Error, "failure failed"));
}

TEST(CallsSafety, AThrowingFailureCallbackAfterTheLastTryIsCaughtAndTheLoopGoesOn)
{
    CallsWorld world;
    // The answer depends on the address, so A fails at transport level on each try while B
    // succeeds at once.
    world.fake->SetResponder([](const platform::net::FakeHttpClient::Recorded& r) {
        if (r.url.ends_with("/A")) return platform::net::HttpResponse{true, "refused", 0, {}};
        return OkReply();
    });
    Start(world, "A", {}, world.Fail([](server::CallBase&) { throw std::runtime_error("failure failed"); }));
    Start(world, "B");
    // Ten frames cover B and all tries of A. Transport failure shows as result 0 with code 4.
    // Because the failure callback throws, the closing event is CallClientErrorEvent; a failure
    // callback that returns normally is followed by CallServerErrorEvent, as the test of the hung
    // request shows.
    world.Frames(10);
    // A's retries go to the back of the queue, so B is served before A's last try.
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallSuccessEvent", "analytics:RESULT 2 ON CALL A",
                                  "failure 0/4", "CallClientErrorEvent"}));
    EXPECT_EQ(world.log.Count(platform::engine::LogLevel::Error), 1u);
}

TEST(CallsSafety, AHungRequestTimesOutAndTheNextQueuedCallIsServed)
{
    // The server stalls for 3 s and the client gives up after 0.3 s, so it is the client's
    // time-out that ends a hung request, not a late answer.
    LoopbackServer loop(/*stallSeconds*/ 3.0f);
    auto transport = std::make_shared<CountingClient>(0.3f);
    CallsWorld world(transport);
    world.settings->SetBaseAddress(server::eSelectedServer::local, loop.server->BaseUrl());
    loop.server->InjectFault("Test/Hang", localserver::Fault::Of(localserver::FaultKind::Stall, 3));
    auto hung = world.Make<CallRoute>();
    hung->Set("Test/Hang");
    hung->Call(world.Ok(), world.Fail());
    auto next = world.Make<server::CallEcho>();
    next->SetVoice("next");
    next->Call(world.Ok(), world.Fail());
    // The waited event is the last entry expected in the trace, so the comparison below sees the
    // finished sequence. Frames are stepped until it comes, since a real transport answers in its
    // own time.
    ASSERT_TRUE(world.StepUntil([&] { return world.Has("CallServerErrorEvent"); }));
    // The first time-out sends the hung call to the back of the queue: the next call is served.
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "CallSuccessEvent", "analytics:RESULT 2 ON CALL Test/Hang",
                                  "failure 0/4", "CallServerErrorEvent 4"}));
    EXPECT_EQ(next->message, "next");
    // One post belongs to the echo call and the other three are tries of the hung call.
    EXPECT_EQ(transport->posts.size(), 4u);
}

TEST(CallsSafety, NoLogLineOrAnalyticsRecordHoldsTheSessionTheSecretOrTheSignature)
{
    LoopbackServer loop;
    // The server itself issues this session, so the bound call for "u1" is accepted and sends a
    // real session value.
    const std::string session = loop.server->Sessions().Issue("u1");
    // A reply that carries a session too, as login replies do.
    std::mutex issuedMutex;
    std::vector<std::string> issued;
    loop.server->AddRoute({"Test/Relogin", false, {}, [&](localserver::RouteContext& ctx) {
                               localserver::RouteReply r;
                               std::string fresh = ctx.server.Sessions().Issue("u2");
                               {
                                   // The route handler runs on the server's side while the test
                                   // thread reads the list later, so both take the lock.
                                   std::lock_guard lock(issuedMutex);
                                   issued.push_back(fresh);
                               }
                               r.fields["session"] = fresh;
                               return r;
                           }});
    auto transport = std::make_shared<CountingClient>();
    CallsWorld world(transport, true, /*withEventsHandler*/ true);
    world.settings->SetBaseAddress(server::eSelectedServer::local, loop.server->BaseUrl());
    world.settings->setSession(session);

    auto bound = world.Make<CallSessionAtStart>();
    bound->SetUser("u1");
    bound->Call(world.Ok(), world.Fail());
    auto relogin = world.Make<CallRoute>();
    relogin->Set("Test/Relogin");
    relogin->Param("session", session);
    relogin->Call(world.Ok(), world.Fail());
    auto failing = world.Make<CallRoute>();   // a client failure report carries the reply too
    failing->Set("Test/Relogin");
    failing->Param("session", session);
    // The reply is good but the callback throws, which forces the client failure report, whose
    // text must not carry the new session either.
    failing->Call(world.Ok([](server::CallBase&) { throw std::runtime_error("cannot use the reply"); }), world.Fail());
    // Two success events stand for the bound call and the first relogin; the failure entry stands
    // for the third call. Waiting for both means that all three calls have ended before the texts
    // are searched.
    ASSERT_TRUE(world.StepUntil([&] { return std::count(world.trace.begin(), world.trace.end(), "CallSuccessEvent") == 2 &&
                                             world.Has("failure"); }));
    ASSERT_EQ(transport->posts.size(), 3u);

    std::vector<std::string> secrets{session, kSecret};
    // This relies on the order of the form fields: the second one holds the signature, which
    // differs from call to call and so is collected from each post.
    for (const auto& post : transport->posts) secrets.push_back(post.fields[1].value);   // every data2
    {
        std::lock_guard lock(issuedMutex);
        // Both relogin calls reached the route, so there are two fresh sessions to search for.
        ASSERT_EQ(issued.size(), 2u);
        secrets.insert(secrets.end(), issued.begin(), issued.end());
    }
    for (const auto& line : world.log.Texts())
        for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << line;
    // Without this check the loop below would pass on an empty list and prove nothing. The last
    // line of the test does the same for the log: it shows that the lines written around sending
    // were captured.
    ASSERT_FALSE(world.analytics->texts.empty());
    for (const auto& text : world.analytics->texts)
        for (const auto& s : secrets) EXPECT_EQ(text.find(s), std::string::npos) << text;
    EXPECT_TRUE(world.log.Contains("Pre send!"));
}

// A cut-off or malformed reply makes the parser quote the bare text it stopped at; neither that message
// nor the reply may carry a session into the log or an analytics record.
TEST(CallsSafety, MalformedRepliesNeverCarryASessionIntoTheLogOrAnalytics)
{
    // The two values differ so that a leak of the session held by the client and a leak of the one
    // received can be told apart.
    const std::string current = "c0ffee00c0ffee00c0ffee00c0ffee00";   // the session the client holds
    const std::string fresh = "0123456789abcdef0123456789abcdef";     // the session a login reply hands out
    struct Case {
        const char* route;
        std::string reply;
    };
    // The replies break at different points: inside the session value, after it, in a later
    // member, at a missing quote, at a stray comma and at a byte behind the closing brace. Others
    // place the current session in free text or under another name, where blanking the session
    // member alone would miss it.
    const std::vector<Case> cases = {
        {"User/Login", R"({"result":1,"errorCode":99,"session":")" + fresh},
        {"User/Login", R"({"result":1,"errorCode":99,"session":")" + fresh + "\""},
        {"User/Login", R"({"result":1,"errorCode":99,"session":")" + fresh + R"(","user":{"id_user":)"},
        {"User/Login", R"({"result":1,"errorCode":99,"session":)" + fresh + "}"},
        {"User/Login", R"({"result":1,"session":")" + fresh + R"(",})"},
        {"User/Register", R"({"session":")" + fresh + R"(","result":1,"errorCode":99,"id_user":"u1")" + "\x01"},
        {"User/Refresh", R"({"result":2,"errorCode":101,"detail":"superseded )" + current},
        {"User/Refresh", R"({"result":2,"errorCode":100,"session":")" + current + R"(","note":)" + current},
        {"Save/SaveData", R"({"result":1,"errorCode":99,"echo":")" + current + R"(",)"},
        {"Save/SaveData", current + " is not a reply"},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so its log, trace and analytics records start empty and a
        // leak is blamed on the right reply.
        CallsWorld world(nullptr, true, /*withEventsHandler*/ true);
        world.settings->setSession(current);
        world.fake->QueueReply(200, c.reply);
        auto call = world.Make<CallRoute>();
        call->Set(c.route);
        call->Param("session", current);
        call->Call(world.Ok(), world.Fail());
        // A reply may end in any of these three outcomes, so the wait accepts them all instead of
        // running into the time limit.
        ASSERT_TRUE(world.StepUntil([&] {
            return world.Has("failure") || world.Has("success") || world.Has("OnCallAnotherDeviceError");
        })) << c.reply;
        // Reports may follow the callback, so two more frames run before the texts are searched.
        world.Frames(2);
        ASSERT_FALSE(world.analytics->texts.empty()) << c.reply;
        for (const std::string& secret : {current, fresh}) {
            for (const auto& line : world.log.Texts()) EXPECT_EQ(line.find(secret), std::string::npos) << c.reply << "\n" << line;
            for (const auto& text : world.analytics->texts)
                EXPECT_EQ(text.find(secret), std::string::npos) << c.reply << "\n" << text;
        }
    }
}

// No frame runs after the quit: a call still queued then (the quit save's upload) is sent and answered
// during the quit, within the quit's time budget; one with no answer in time is logged and given up.
TEST(CallsSafety, TheQuitSendsTheQueuedCallsWithinItsBudget)
{
    for (bool answered : {true, false}) {
        CallsWorld world(nullptr, true);
        // A short budget keeps the unanswered run quick; the same 0.2 appears in the log line
        // expected below, so the two must be changed together.
        world.settings->setQuitFlushSeconds(0.2f);
        if (answered)
            world.fake->QueueReply(OkReply());
        else
            world.fake->SetHold(true);
        Start(world, "Save/SaveData");
        EXPECT_TRUE(world.fake->requests().empty()) << "queued until the next frame";
        // No frame has run since the call was queued, so the request counted below can only have
        // been sent by the quit itself.
        world.app->Quit();
        // The request goes out once in both runs. What differs is the outcome: a success entry
        // when answered, the log line when not.
        EXPECT_EQ(world.fake->requests().size(), 1u) << answered;
        EXPECT_EQ(world.Has("success 1/99"), answered);
        EXPECT_EQ(world.log.Contains("#Server# call Save/SaveData queued at quit was not answered within 0.2 s"), !answered);
    }
}
