// Every way a call can end, produced by a real fault of the local server on loopback: the one ordered
// trace of callbacks, bus events and analytics records, and the number of posts.
#include "calls_Support.h"

using namespace callstest;
using localserver::Fault;
using localserver::FaultKind;

namespace {

// One row: the faults to inject, the exact trace they must lead to and the posts it takes. The
// fields with defaults come last, so that ordinary rows can stop after the number of posts.
struct OutcomeCase {
    const char* name;
    std::vector<Fault> faults;       // injected on the route, in order
    Trace expected;
    // Counts every try, so a call that fails twice and then succeeds has 3.
    std::size_t posts;
    bool sessionBound = false;       // sent on a session that a newer login superseded (101)
    bool blockOnInvalidSession = true;
    bool throwInSuccess = false;
    // The transport's own limit. The time-out row lowers it to 0.3 so that three stalled tries end
    // quickly.
    float timeoutSeconds = 5.0f;
};

const std::string kResultOnCall = "analytics:RESULT 2 ON CALL ";

std::vector<OutcomeCase> OutcomeCases()
{
    const std::string echo = kResultOnCall + "echo";
    // The numbers after success and failure are the result and the error code: a reply with result
    // 2 and code 201 traces "failure 2/201". Lost connections and time-outs are tried up to three
    // times, while any reply that arrives, even an unusable one, ends the call after one post. The
    // order within a row counts too: for an unusable body the bus event precedes the failure
    // callback, for a readable error reply it follows.
    return {
        {"ResultOk", {}, {"OnCallBaseOk", "success 1/99", "CallSuccessEvent"}, 1},
        {"NetworkFailureThenSuccess", {Fault::Of(FaultKind::CloseBeforeReply, 2)},
         {"OnCallBaseOk", "success 1/99", "CallSuccessEvent"}, 3},
        {"NetworkFailureOnEveryTry", {Fault::Of(FaultKind::CloseBeforeReply, 3)},
         {echo, "failure 0/4", "CallServerErrorEvent 4"}, 3},
        {"TimeOutOnEveryTry", {Fault::Of(FaultKind::Stall, 3)}, {echo, "failure 0/4", "CallServerErrorEvent 4"}, 3,
         false, true, false, 0.3f},
        {"OkWithAnErrorCode", {Fault::WithResult(1, 201)}, {"OnCallBaseOk", "success 1/201", "CallSuccessEvent"}, 1},
        {"CallErrorWithTheNoErrorCode", {Fault::WithResult(2, 99)}, {echo, "failure 2/99", "CallSuccessEvent"}, 1},
        {"CallErrorWithAnErrorCode", {Fault::WithResult(2, 201)}, {echo, "failure 2/201", "CallServerErrorEvent 201"}, 1},
        {"NoResult", {Fault::WithBody(200, "{}")}, {echo, "failure 0/-1", "CallServerErrorEvent -1"}, 1},
        {"ErrorCodeWithoutResult", {Fault::WithBody(200, R"({"errorCode":5})")},
         {echo, "failure 0/5", "CallServerErrorEvent 5"}, 1},
        {"HtmlPageWith500", {Fault::Of(FaultKind::HtmlError)}, {"CallProxyErrorEvent 4", echo, "failure 0/7"}, 1},
        {"EmptyBody", {Fault::WithBody(200, "")}, {"CallServerErrorEvent 4", echo, "failure 0/4"}, 1},
        {"PlainText", {Fault::WithBody(502, "Bad gateway")}, {"CallServerErrorEvent 4", echo, "failure 0/4"}, 1},
        {"AnArray", {Fault::WithBody(200, "[1,2]")}, {"CallServerErrorEvent 4", echo, "failure 0/4"}, 1},
        {"MalformedObject", {Fault::WithBody(200, "{")}, {"CallClientErrorEvent", echo, "failure 0/-1"}, 1},
        {"WronglyTypedAfterAReadField", {Fault::WithBody(200, R"({"errorCode":201,"result":"yes"})")},
         {"CallClientErrorEvent", echo, "failure 0/201"}, 1},
        {"SuccessCallbackThrows", {},
         {"OnCallBaseOk", "success 1/99", "CallClientErrorEvent", echo, "failure 0/99"}, 1, false, true, true},
        {"AnotherDeviceWhileBlocking", {},
         {"OnCallAnotherDeviceError", "analytics:RESULT 2 ANOTHER DEVICE SESSION", "CallServerErrorEvent 101"}, 1, true},
        {"AnotherDeviceWithBlockingOff", {},
         {"OnCallAnotherDeviceError", "analytics:RESULT 2 ANOTHER DEVICE SESSION", "failure 2/101",
          "CallServerErrorEvent 101"},
         1, true, false},
    };
}

class CallsOutcome : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(CallsOutcome, EndsInTheTablesRow)
{
    const OutcomeCase& c = GetParam();
    // The server stalls for longer than the 0.3 seconds of the time-out row, so there the client
    // gives up before a reply can arrive.
    LoopbackServer loop(/*stallSeconds*/ 3.0f);
    auto transport = std::make_shared<CountingClient>(c.timeoutSeconds);
    CallsWorld world(transport);
    world.settings->SetBaseAddress(server::eSelectedServer::local, loop.server->BaseUrl());
    // The engine's limit is kept one second above the transport's, for example 1.3 against 0.3, so
    // that the transport is the first to report the time-out.
    world.settings->setRequestTimeoutSeconds(c.timeoutSeconds + 1.0f);
    world.kernelSettings->_blockCallOnInvalidSession = c.blockOnInvalidSession;

    // The exception leaves the success callback after "success" has been traced, which is why that
    // row shows both a success and a failure.
    auto ok = world.Ok([&](server::CallBase&) {
        if (c.throwInSuccess) throw std::runtime_error("success handling failed");
    });
    std::shared_ptr<server::CallBase> call;
    if (c.sessionBound) {
        // A second login of the same user supersedes the first session. The call is then given the
        // older one, so the server itself answers with code 101 and no fault is needed.
        const std::string older = loop.server->Sessions().Issue("u1");
        loop.server->Sessions().Issue("u1");
        world.settings->setSession(older);
        auto bound = world.Make<CallSessionAtStart>();
        bound->SetUser("u1");
        call = bound;
    } else {
        auto echo = world.Make<server::CallEcho>();
        echo->SetVoice("abc");
        call = echo;
        // The faults are queued on the route before the call starts, so the first try already
        // meets the first of them. A session-bound row does not inject any.
        for (const Fault& f : c.faults) loop.server->InjectFault("echo", f);
    }
    call->Call(ok, world.Fail());

    // With blocking on, the another-device row runs neither callback, so its bus event is the one
    // sign that it has ended.
    auto ended = [&] { return world.Has("success") || world.Has("failure") || world.Has("CallServerErrorEvent 101"); };
    ASSERT_TRUE(world.StepUntil(ended));
    world.Frames(3);   // nothing more may follow the ending

    // The whole trace is compared, so an extra, missing or swapped entry fails the row as well as
    // a wrong one.
    EXPECT_EQ(world.trace, c.expected);
    EXPECT_EQ(transport->posts.size(), c.posts);
}

INSTANTIATE_TEST_SUITE_P(Rows, CallsOutcome, ::testing::ValuesIn(OutcomeCases()),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });
