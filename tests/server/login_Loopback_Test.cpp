// Registration and login against the local server on loopback, over two starts of one data folder.
#include "tests/server/login_Support.h"

using namespace logintest;

namespace {

// Runs a LoginWorld client against a local server on loopback and checks what each side saw: the
// posts the server received, and the client's trace, log and models. The data folder belongs to
// the fixture, so a second World in the same test acts as the next start of the same installation.
// A run registers or logs in, then takes gamedata.json from the cache or the bucket, or falls back
// to "GameData/Refresh", and ends in a loaded user or a LoginErrorEvent. Faults are set up before
// Run.
class LoginLoopback : public ::testing::Test {
protected:
    // Declared before the server, which is constructed from content.root; members are built in
    // this order.
    ServerContent content{kBundle};
    Server server{content.root};
    std::string data = callstest::TempDir("login-data");
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    // The world refers to the fixture's server and shares its data folder, so tests that start
    // twice end the first world in an inner block before making the second.
    std::unique_ptr<LoginWorld> World(bool signedIn = false)
    {
        return std::make_unique<LoginWorld>(*server.server, data, signedIn);
    }
};

TEST_F(LoginLoopback, FirstStartRegistersDownloadsTheBundleAndTellsInOrder)
{
    auto world = World();
    ASSERT_TRUE(world->Run());

    auto registers = server.Posts("User/Register");
    ASSERT_EQ(registers.size(), 1u);
    const auto& sent = registers[0].second;
    // A new installation has only its device to show; the user id and session come from the
    // server's reply.
    EXPECT_TRUE(sent.contains("device"));
    EXPECT_FALSE(sent.contains("id_user"));
    EXPECT_FALSE(sent.contains("session"));
    EXPECT_EQ(world->http->GetsEndingWith("/gamedata.json"), 1);
    EXPECT_TRUE(server.Posts("GameData/Refresh").empty());

    const std::string id = world->User()->id_user;
    EXPECT_EQ(world->StaticModel()->LocalUserId(), id);
    EXPECT_TRUE(world->User()->isfirstSessionOfDay);
    // The order is the point here: session, clock and bundle are in place at OnCallBaseOk, the
    // starting gems are reported before the registration is, and the login task is still open at
    // LoginOkEvent but complete at EventUserLoaded.
    EXPECT_EQ(world->trace, (Trace{"OnCallBaseOk session=1 clock=1 bundle=1", "resource gems 50 START",
                                   "CompleteRegistration", "LoginOkEvent task=0", "EventUserLoaded task=1"}));
    EXPECT_TRUE(world->task->IsCompleted());
    EXPECT_TRUE(world->log.Contains("New game data used and saved for next boot ups gamedata.json"));
}

TEST_F(LoginLoopback, SecondStartLogsInAsTheSameUserAndUsesTheCache)
{
    std::string id;
    {
        auto first = World();
        ASSERT_TRUE(first->Run());
        // Copied out because the first world, and the user in it, are gone at the end of this
        // block.
        id = first->User()->id_user;
    }
    auto second = World();
    ASSERT_TRUE(second->Run());
    auto logins = server.Posts("User/Login");
    ASSERT_EQ(logins.size(), 1u);
    const auto& sent = logins[0].second;
    EXPECT_EQ(sent.value("id_user", ""), id);
    // A returning user is identified by id_user, so none of these keys may be sent along.
    for (const char* key : {"device", "socialNetworkId", "socialNetwork", "session"}) EXPECT_FALSE(sent.contains(key)) << key;
    EXPECT_EQ(second->http->GetsEndingWith("/gamedata.json"), 0);
    EXPECT_TRUE(server.Posts("GameData/Refresh").empty());
    EXPECT_EQ(second->User()->id_user, id);
    // Compared with a first start, the entries for the starting gems and CompleteRegistration are
    // missing; they must not be reported again.
    EXPECT_EQ(second->trace, (Trace{"OnCallBaseOk session=1 clock=1 bundle=1", "LoginOkEvent task=0", "EventUserLoaded task=1"}));
    EXPECT_TRUE(second->log.Contains("Using GameData from cache! gamedata.json"));
}

TEST_F(LoginLoopback, ABundleChangedOnTheServerIsDownloadedAndCachedAgain)
{
    {
        auto first = World();
        ASSERT_TRUE(first->Run());
    }
    content.SetBundle(R"({"gameData":{"resources":{"gems":{"id":"gems","initial":50,"premium":true},)"
                      R"("water":{"id":"water","initial":5}},"config":{"config":{"required_version":0.1}}}})");
    // The restart comes after the bundle is replaced and before the second client starts, so that
    // client meets the changed content.
    server.Restart();
    auto second = World();
    ASSERT_TRUE(second->Run());
    // The count belongs to the second world's own client, so 1 means the copy cached by the first
    // start was not used.
    EXPECT_EQ(second->http->GetsEndingWith("/gamedata.json"), 1);
    EXPECT_NE(second->StaticModel()->GetResource("water"), nullptr);
    EXPECT_TRUE(second->log.Contains("New game data used and saved for next boot ups gamedata.json"));
}

// How the bundle fetch goes wrong, and how the login ends.
struct BucketCase {
    const char* name;
    int networkFailures;       // GETs of the bundle that fail at the network level
    int errorPages;            // GETs that answer a 404 page
    int refreshFailures;       // "GameData/Refresh" requests the server drops
    std::vector<std::string> lines;   // log lines expected, in order
    bool refreshed;            // a refresh reached the server (dropped requests are not seen)
    Trace ending;
};

// LoginLoopback is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LoginBucket : public LoginLoopback, public ::testing::WithParamInterface<BucketCase> {};

TEST_P(LoginBucket, FallsBackToTheRefreshCallAndEndsAsExpected)
{
    const auto& c = GetParam();
    auto world = World();
    if (c.networkFailures) world->http->FailGets("/gamedata.json", c.networkFailures);
    if (c.errorPages) world->http->AnswerGets("/gamedata.json", 404, "<html>Not found</html>", c.errorPages);
    if (c.refreshFailures)
        server.server->InjectFault("GameData/Refresh", localserver::Fault::Of(localserver::FaultKind::CloseBeforeReply, c.refreshFailures));
    ASSERT_TRUE(world->Run());
    const std::string bucket = world->settings->S3URL() + "gamedata.json";
    // Kept across the expected lines, so each search starts just after the previous match. Other
    // lines may lie between matches, but a line that only occurs earlier counts as missing.
    std::size_t from = 0;
    const auto& lines = world->log.Texts();
    for (const auto& expected : c.lines) {
        std::string text = expected;
        // The bucket address is known only at run time, so the cases write a placeholder, 8
        // characters long, which is replaced here wherever it occurs.
        for (std::size_t at; (at = text.find("<bucket>")) != std::string::npos;) text.replace(at, 8, bucket);
        bool found = false;
        for (; from < lines.size() && !found; ++from) found = lines[from].find(text) != std::string::npos;
        EXPECT_TRUE(found) << "missing, or out of order: " << text;
    }
    EXPECT_EQ(!server.Posts("GameData/Refresh").empty(), c.refreshed);
    if (c.refreshed) {
        // Registration came before the refresh, so the refresh must already carry a session.
        EXPECT_FALSE(server.Posts("GameData/Refresh")[0].second.value("session", "").empty());
    }
    // Compares only the end of the trace. The smaller of the two sizes is used so that the start
    // never falls before begin: with five entries and an ending of two, entries 3 and 4 are taken.
    std::vector<std::string> tail(world->trace.end() - static_cast<long>(std::min(world->trace.size(), c.ending.size())),
                                  world->trace.end());
    EXPECT_EQ(tail, c.ending);
    EXPECT_EQ(world->task->IsCompleted(), c.ending.back() == "EventUserLoaded task=1");
}

// Three network failures use up the download's tries, and the fatal line then carries code 0. A
// 404 page counts as a finished download, so no retry is logged; its text cannot be read as a
// bundle, which gives code 5. Either way the refresh is asked next, and the login fails with 0/5
// only if that is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBucket,
    ::testing::Values(
        BucketCase{"refusedThrice", 3, 0, 0,
                   {"ERROR DOWNLOADING <bucket> Pending retries: 3", "ERROR DOWNLOADING <bucket> Pending retries: 2",
                    "ERROR DOWNLOADING <bucket> Pending retries: 1"},
                   true, {"LoginOkEvent task=0", "EventUserLoaded task=1"}},
        BucketCase{"errorPage", 0, 1, 0, {}, true, {"LoginOkEvent task=0", "EventUserLoaded task=1"}},
        BucketCase{"bucketAndRefreshFail", 3, 0, 3,
                   {"ERROR DOWNLOADING <bucket> Pending retries: 1",
                    "FATAL ERROR: Unable to download gameData bundle <bucket> error code 0 and unable to get from server"},
                   false, {"LoginErrorEvent 0/5"}},
        BucketCase{"unreadablePageAndRefreshFail", 0, 1, 3,
                   {"FATAL ERROR: Unable to download gameData bundle <bucket> error code 5 and unable to get from server"},
                   false, {"LoginErrorEvent 0/5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault for "User/Register" and the event it must end in, written as result/error code.
struct RefusalCase {
    const char* name;
    localserver::Fault fault;
    std::string event;
};

class LoginRefused : public LoginLoopback, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoginRefused, AFailedRegistrationIsPublishedAndKeepsNoSession)
{
    auto world = World();
    server.server->InjectFault("User/Register", GetParam().fault);
    ASSERT_TRUE(world->Run());
    EXPECT_EQ(world->trace.back(), GetParam().event);
    EXPECT_FALSE(world->Has("LoginOkEvent"));
    EXPECT_FALSE(world->task->IsCompleted());
    // A failed registration must leave neither a session nor a local user id behind.
    EXPECT_TRUE(world->settings->session().empty());
    EXPECT_EQ(world->StaticModel()->LocalUserId(), "");
}

// Dropping the connection three times ends as 0/4, with no server result to report. The other
// cases do get an answer, and its two numbers reach the event unchanged: WithResult(2, 12) becomes
// 2/12.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRefused,
    ::testing::Values(RefusalCase{"network", localserver::Fault::Of(localserver::FaultKind::CloseBeforeReply, 3),
                                  "LoginErrorEvent 0/4"},
                      RefusalCase{"newVersion", localserver::Fault::WithResult(2, 12), "LoginErrorEvent 2/12"},
                      RefusalCase{"proxy", localserver::Fault::WithResult(2, 7), "LoginErrorEvent 2/7"},
                      RefusalCase{"generic", localserver::Fault::WithResult(2, 99), "LoginErrorEvent 2/99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginLoopback, ASignedInRegistrationWithoutGeolocationSendsItsLinkAndTheBareLanguage)
{
    platform::localization::Localization localization(std::string(FIRE_CONTENT_DIR) + "/localization");
    std::string error;
    localization.SetLanguage(platform::localization::LanguageCode::ZH_TW, error);
    auto* previous = platform::localization::Localization::Shared();
    platform::localization::Localization::SetShared(&localization);
    {
        auto world = World(true);
        // The lookup fails here, so the registration has to go out with the default country "ND"
        // instead of waiting or failing.
        world->geoIp->url = "http://127.0.0.1:9/json.gp";   // nothing listens there
        ASSERT_TRUE(world->Run());
        auto registers = server.Posts("User/Register");
        ASSERT_EQ(registers.size(), 1u);
        const auto& sent = registers[0].second;
        EXPECT_EQ(sent.value("socialNetworkId", ""), "g-account-1");
        EXPECT_EQ(sent.value("socialNetwork", ""), "GooglePlay");
        // SetLanguage can report an error, so the language is checked only if the switch took
        // place. ZH_TW must be sent as "ZH", without its region.
        if (localization.CurrentLanguage() == platform::localization::LanguageCode::ZH_TW) {
            EXPECT_EQ(sent.value("lang", ""), "ZH");
        }
        EXPECT_EQ(sent.value("country", ""), "ND");
        EXPECT_TRUE(world->User()->IsUserModelLinked());
    }
    // Reached after the inner block has ended the world, while the local localization object it
    // used still exists.
    platform::localization::Localization::SetShared(previous);
}

TEST_F(LoginLoopback, TheCountryOfTheGeolocationReplyGoesWithTheRegistration)
{
    auto world = World();
    ASSERT_TRUE(world->Run());
    // Counterpart of the "ND" case above: here the lookup succeeds, so its country has to be known
    // before the registration is sent.
    EXPECT_EQ(server.Posts("User/Register")[0].second.value("country", ""), "ES");
}

TEST_F(LoginLoopback, TheLoginReplyCarriesTheTimeOfTheLastSaveCopy)
{
    std::string id;
    {
        auto first = World();
        ASSERT_TRUE(first->Run());
        id = first->User()->id_user;
        // Zero stands for no save copy yet, the state of a newly registered user.
        EXPECT_EQ(first->User()->data_save_time, 0);
    }
    {
        // The lock covers only this insert and is released at the end of the block, before the
        // second login needs the database.
        auto lock = server.server->Db().Lock();
        server.server->Db()
            .Prepare("INSERT INTO save_times (user_id, data_save_time) VALUES (?1, ?2)")
            .Bind(1, id)
            .Bind(2, std::int64_t{1700000123})
            .Run();
    }
    auto second = World();
    ASSERT_TRUE(second->Run());
    // The time comes back exactly as inserted, so the login reply passes it on without conversion.
    EXPECT_EQ(second->User()->data_save_time, 1700000123);
}

} // namespace
