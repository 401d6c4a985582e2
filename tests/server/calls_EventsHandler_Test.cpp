// Call outcome events become analytics records.
#include "calls_Support.h"

using namespace callstest;

namespace {

// One row of the table: publish puts one event on the bus for a call with this route, and expected
// holds the analytics records that must follow, in order. An empty expected means that the event
// must leave no record.
struct HandlerCase {
    const char* name;
    std::string route;
    std::function<void(kernel::MessageBusController&, std::shared_ptr<server::CallBase>)> publish;
    Trace expected;
};

std::vector<HandlerCase> Cases()
{
    using namespace server;
    // Builds the publish step of a row for one error code. The inner lambda copies the code,
    // because the rows are run long after this function has returned and a reference to the
    // parameter would dangle.
    auto serverError = [](std::int32_t code) {
        return [code](kernel::MessageBusController& bus, std::shared_ptr<CallBase> call) {
            bus.Notify(CallServerErrorEvent(call, code, R"({"result":2})"));
        };
    };
    // In the design names the route loses its leading slash, is upper-cased and has its inner
    // slash turned into an underscore, so "/Quests/Refresh" gives QUESTS_REFRESH. Where an
    // assertion is expected, it comes before the design record.
    return {
        {"SuccessIsADesignEventNamedByTheRoute", "/Quests/Refresh",
         [](kernel::MessageBusController& bus, std::shared_ptr<CallBase> call) {
             bus.Notify(CallSuccessEvent(call, R"({"result":1})"));
         },
         {"design:QUESTS_REFRESH|Server|Calls|Success"}},
        {"ALinkCodeIsExempt", "Social/Link", serverError(ErrorCodes::SocialNetworkLinkAlreadyExists), {}},
        {"TheNoErrorCodeIsExempt", "Social/Link", serverError(ErrorCodes::None), {}},
        {"AnUnnamedCodeAssertsAndIsUnknown", "Social/Link", serverError(1903),
         {"analytics:ASSERTION_FAILED", "design:Unknown|Server|Calls|Server Failure|SOCIAL_LINK"}},
        {"AConnectionErrorCarriesTheRouteName", "/InBox/Claim", serverError(ErrorCodes::ConnectionError),
         {"analytics:ASSERTION_FAILED", "design:ConnectionError|Server|Calls|Server Failure|INBOX_CLAIM"}},
        {"AClientFailureIsAnErrorEventWithTheRawRoute", "/InBox/Claim",
         [](kernel::MessageBusController& bus, std::shared_ptr<CallBase> call) {
             // This event yields two records, and they spell the route differently: the error
             // event keeps "/InBox/Claim" as it was set, the design event uses INBOX_CLAIM.
             bus.Notify(CallClientErrorEvent(nullptr, "bad reply", "trace", call, "{"));
         },
         {"analytics:CLIENT_ERROR_/InBox/Claim", "design:INBOX_CLAIM|Server|Calls|Client Critical Failure"}},
        {"AProxyErrorAssertsWithCode4", "echo",
         [](kernel::MessageBusController& bus, std::shared_ptr<CallBase> call) { bus.Notify(CallProxyErrorEvent(call)); },
         {"analytics:ASSERTION_FAILED", "design:PROXY_ERROR|Server|Calls|Proxy Error|ECHO"}},
        {"AStartedCallSendsItsParameters", "GameData/Refresh",
         [](kernel::MessageBusController& bus, std::shared_ptr<CallBase> call) { bus.Notify(CallStartedEvent(call)); },
         {"design:GAMEDATA_REFRESH|Server|Calls|Started"}},
    };
}

class CallsEventsHandler : public ::testing::TestWithParam<HandlerCase> {};

} // namespace

TEST_P(CallsEventsHandler, SendsTheRecordsOfItsEvent)
{
    const HandlerCase& c = GetParam();
    // The call is not started here. Its events are published by hand, so the records depend on the
    // handler alone and not on a reply.
    CallsWorld world(nullptr, true, /*withEventsHandler*/ true);
    auto call = world.Make<CallRoute>();
    call->Set(c.route);
    // Drops whatever was traced during setup, so that the comparison covers the published event
    // alone.
    world.trace.clear();
    c.publish(*world.bus, call);
    // The trace also holds the bus events themselves; keep the analytics records.
    Trace records;
    // rfind with position 0 can match only at the start of the text, which makes it a prefix test:
    // "design:..." is kept and "CallSuccessEvent" is dropped.
    for (const auto& t : world.trace)
        if (t.rfind("analytics:", 0) == 0 || t.rfind("design:", 0) == 0) records.push_back(t);
    EXPECT_EQ(records, c.expected);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Events, CallsEventsHandler, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

TEST(CallsEventsHandlerRoutes, RouteNames)
{
    using H = server::WebCallJsonEngineEventsHandler;
    // With and without the leading slash the name is the same, so records of one route are not
    // split in two by the way it was written.
    EXPECT_EQ(H::RouteName("/InBox/Claim"), "INBOX_CLAIM");
    EXPECT_EQ(H::RouteName("InBox/Claim"), "INBOX_CLAIM");
    EXPECT_EQ(H::RouteName("GameData/Refresh"), "GAMEDATA_REFRESH");
}

TEST(CallsEventsHandlerRoutes, SessionValuesNeverReachTheRecordsAndDisposeUnsubscribes)
{
    CallsWorld world(nullptr, true, /*withEventsHandler*/ true);
    auto call = world.Make<CallRoute>();
    call->Set("Login/Login");
    // The session is planted as a call parameter as well as in the replies, because the started
    // event reports the parameters and the others report reply text.
    call->Param("session", "SECRET-SESSION");
    world.bus->Notify(server::CallSuccessEvent(call, R"({"result":1,"session":"SECRET-SESSION"})"));
    world.bus->Notify(server::CallStartedEvent(call));
    // This reply is cut off after a comma and has spaces around the colon, so the session must be
    // removed even from text that does not parse as JSON.
    world.bus->Notify(server::CallClientErrorEvent(nullptr, "x", "", call, R"({"session" : "SECRET-SESSION",)"));
    // Three events give four texts: one for the success, one for the start and two for the client
    // error. The check is fatal because texts[0] is read below.
    ASSERT_EQ(world.analytics->texts.size(), 4u);
    for (const auto& text : world.analytics->texts) EXPECT_EQ(text.find("SECRET-SESSION"), std::string::npos) << text;
    // The key stays in the record and its value is emptied, which shows that the reply was
    // reported and not simply left out.
    EXPECT_NE(world.analytics->texts[0].find(R"("session":"")"), std::string::npos);

    // After Dispose the bus still accepts events, but the handler must no longer hear them, so the
    // count stays at four.
    world.container->Dispose();
    world.bus->Notify(server::CallSuccessEvent(call, "{}"));
    EXPECT_EQ(world.analytics->texts.size(), 4u);
}

// The success record is one event refilled for every answer: each record reads as if made for its call
// alone, a long route and reply leaving nothing in a shorter one after it.
TEST(CallsEventsHandlerRoutes, EachSuccessRecordHoldsOnlyItsOwnCall)
{
    struct Case {
        const char* route;
        const char* reply;
        const char* expected;
    };
    // The order matters: the longest route and reply come first, then the shortest, then one in
    // between, so leftovers of an earlier record would show in a later one. "_Echo" also shows
    // that a leading underscore is dropped from the name.
    const std::vector<Case> cases = {
        {"/Save/UploadEverything", R"({"result":1,"session":"SECRET-SESSION","data":"a long answer"})",
         "SAVE_UPLOADEVERYTHING\nReceived={\"result\":1,\"session\":\"\",\"data\":\"a long answer\"}"},
        {"_Echo", "{}", "ECHO\nReceived={}"},
        {"Quests/Refresh", R"({"result":1})", "QUESTS_REFRESH\nReceived={\"result\":1}"},
    };
    // One world serves all the cases; a new one for each would have a fresh handler and could not
    // reveal text left from the call before.
    CallsWorld world(nullptr, true, /*withEventsHandler*/ true);
    for (const Case& c : cases) {
        auto call = world.Make<CallRoute>();
        call->Set(c.route);
        world.analytics->texts.clear();
        world.bus->Notify(server::CallSuccessEvent(call, c.reply));
        ASSERT_EQ(world.analytics->texts.size(), 1u) << c.route;
        EXPECT_EQ(world.analytics->texts[0], c.expected) << c.route;
    }
}
