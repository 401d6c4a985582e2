// How the engine orders, sends and retries queued calls, with the scripted transport.
#include "calls_Support.h"

using namespace callstest;
using Priority = server::CallBase::ePriority;

namespace {

// The reply of a successful call, traced as "success 1/99".
const char* kOk = R"({"result":1,"errorCode":99})";

// Starts a call whose callbacks add "ok" or "fail" with its route to the trace, after the world's
// own entry. The route is captured by value because the callbacks run after this function has
// returned; the world is captured by reference and must outlive the call.
std::shared_ptr<CallRoute> Start(CallsWorld& world, const std::string& route, Priority priority = Priority::PRIORITY_NORMAL)
{
    auto call = world.Make<CallRoute>();
    // The priority has to be set before Call(), which uses it to decide where the call goes.
    call->Set(route, priority);
    call->Param("name", route);
    call->Call(world.Ok([&world, route](server::CallBase&) { world.trace.push_back("ok " + route); }),
               world.Fail([&world, route](server::CallBase&) { world.trace.push_back("fail " + route); }));
    return call;
}

std::vector<std::string> PostedRoutes(const CallsWorld& world)
{
    std::vector<std::string> routes;
    for (const auto& r : world.fake->requests()) routes.push_back(r.url.substr(r.url.rfind('/') + 1));
    return routes;
}

} // namespace

TEST(CallsQueue, TwoCallsQueuedInOneFrameArePostedInTwoFramesInOrder)
{
    CallsWorld world;
    world.fake->SetResponder([](const auto&) { return platform::net::HttpResponse{false, {}, 200, kOk}; });
    Start(world, "A");
    Start(world, "B");
    world.Frames(6);
    ASSERT_EQ(PostedRoutes(world), (std::vector<std::string>{"A", "B"}));
    // Strictly smaller: the second post has to wait for a later frame even though both calls were
    // ready in the first.
    EXPECT_LT(world.fake->requests()[0].frame, world.fake->requests()[1].frame);
}

TEST(CallsQueue, AnUrgentCallQueuedAfterANormalOneGoesFirst)
{
    CallsWorld world;
    world.fake->SetResponder([](const auto&) { return platform::net::HttpResponse{false, {}, 200, kOk}; });
    Start(world, "Normal");
    // Both calls are queued before a frame runs, so the urgent one can still overtake; it does not
    // interrupt a call already posted.
    Start(world, "Urgent", Priority::PRIORITY_URGENT);
    world.Frames(6);
    EXPECT_EQ(PostedRoutes(world), (std::vector<std::string>{"Urgent", "Normal"}));
}

TEST(CallsQueue, ANetworkFailureRetriesFromTheBackOfTheQueueWithTheSameSignedData)
{
    CallsWorld world;
    int failuresLeft = 2;
    world.fake->SetResponder([&](const platform::net::FakeHttpClient::Recorded& r) {
        // The first two posts of A fail and the third succeeds, while B succeeds at once.
        if (r.url.ends_with("/A") && failuresLeft > 0) {
            --failuresLeft;
            return platform::net::HttpResponse{true, "connection reset", 0, {}};
        }
        return platform::net::HttpResponse{false, {}, 200, kOk};
    });
    auto a = Start(world, "A");
    Start(world, "B");
    world.Frames(12);

    // The failed A goes behind B and is not retried at once, so one failing call does not hold up
    // the others.
    ASSERT_EQ(PostedRoutes(world), (std::vector<std::string>{"A", "B", "A", "A"}));
    const auto& posts = world.fake->requests();
    // Posts 2 and 3 are the retries of A. Their data and signature must equal those of post 0, so
    // a retry sends the first text again and does not build a new one.
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(posts[i].fields[0].value, posts[0].fields[0].value);
        EXPECT_EQ(posts[i].fields[1].value, posts[0].fields[1].value);
    }
    EXPECT_EQ(world.trace, (Trace{"OnCallBaseOk", "success 1/99", "ok B", "CallSuccessEvent", "OnCallBaseOk",
                                  "success 1/99", "ok A", "CallSuccessEvent"}));
    // A try is used up by a failure and not by the success: 3 tries less 2 failures leave 1.
    EXPECT_EQ(a->leftTries(), 1);
}

TEST(CallsQueue, APriorityNowCallIsPostedWhileAQueuedCallStalls)
{
    CallsWorld world;
    // While the hold is on, posts are recorded but their replies are kept back, which makes "Slow"
    // stay in flight.
    world.fake->SetHold(true);
    world.fake->SetResponder([](const auto&) { return platform::net::HttpResponse{false, {}, 200, kOk}; });
    Start(world, "Slow");
    world.Frames(2);
    ASSERT_EQ(PostedRoutes(world), (std::vector<std::string>{"Slow"}));
    Start(world, "Now", Priority::PRIORITY_NOW);
    // No frame has run since the call was started, so a PRIORITY_NOW call is posted within Call()
    // itself.
    EXPECT_EQ(PostedRoutes(world), (std::vector<std::string>{"Slow", "Now"}));
    Start(world, "Queued");
    world.Frames(3);
    // "Queued" has to wait although frames pass: the queue does not send its next call while its
    // last one is unanswered.
    EXPECT_EQ(PostedRoutes(world), (std::vector<std::string>{"Slow", "Now"}));
    EXPECT_TRUE(world.trace.empty());

    world.fake->SetHold(false);
    world.Frames(4);
    EXPECT_EQ(PostedRoutes(world), (std::vector<std::string>{"Slow", "Now", "Queued"}));
    // The successes are counted and not compared in order, so the test does not fix which held
    // reply is handled first.
    EXPECT_EQ(std::count(world.trace.begin(), world.trace.end(), "CallSuccessEvent"), 3);
}

TEST(CallsQueue, CallingAgainResetsTheTries)
{
    CallsWorld world;
    world.fake->SetResponder([](const auto&) { return platform::net::HttpResponse{true, "refused", 0, {}}; });
    auto call = Start(world, "A");
    world.Frames(10);
    EXPECT_EQ(world.fake->requests().size(), 3u);
    // Each of the three failed posts took one try, and at zero the engine stops posting.
    EXPECT_EQ(call->leftTries(), 0);
    call->Call();
    // Read before another frame runs, so it is Call() that restores the three tries and not the
    // next post.
    EXPECT_EQ(call->leftTries(), 3);
}

TEST(CallsQueue, CallsArePendingFromTheirQueueingUntilTheirReplyIsHandled)
{
    CallsWorld world;
    world.fake->SetHold(true);
    world.fake->SetResponder([](const auto&) { return platform::net::HttpResponse{false, {}, 200, kOk}; });
    EXPECT_FALSE(world.engine->HasPendingCalls());
    Start(world, "A");
    EXPECT_TRUE(world.engine->HasPendingCalls()) << "queued";
    world.Frames(3);
    ASSERT_EQ(PostedRoutes(world), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(world.engine->HasPendingCalls()) << "in flight";
    // Sent past the queue, so that two replies are outstanding and one handled reply is not enough
    // to make the engine idle.
    Start(world, "B", Priority::PRIORITY_NOW);
    world.fake->SetHold(false);
    // Frame by frame: never idle while a reply is still to be handled.
    int frames = 0;
    // The limit of 20 frames keeps a call that stays pending from hanging the test; the check
    // after the loop then reports it.
    while (world.engine->HasPendingCalls() && frames < 20) {
        world.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(world.engine->HasPendingCalls());
    // The loop stopped when the engine called itself idle, so by then both callbacks must already
    // have run.
    EXPECT_TRUE(world.Has("ok A"));
    EXPECT_TRUE(world.Has("ok B"));
}
