// "User/UsePremium" on the local server: only a positive whole amount the session user can pay is spent.
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

using namespace localserver;
namespace fs = std::filesystem;

namespace {

const std::string kPremiumSecret = "test-secret";

// Owns one running server with its own folder and database, so tests cannot see each other's
// balances. Two users start with 50 gems each, and the second one shows whether a spend ever
// touches the wrong record.
struct PremiumServer {
    PremiumServer()
    {
        dir = fs::temp_directory_path() / ("fire-cur-premium-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        server = std::make_unique<LocalServer>(LocalServerOptions{0, (dir / "fire.sqlite").string(), "", kPremiumSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        std::string error;
        // A fatal ASSERT cannot be used in a constructor because it returns from the function. The
        // result is kept in a flag, and the tests assert it before they send anything.
        started = server->Start(error);
        EXPECT_TRUE(started) << error;
        user = UserStore::CreateUser(server->Db(), "EP", "device", 0);
        other = UserStore::CreateUser(server->Db(), "EP", "device", 0);
        UserStore::SetResource(server->Db(), user, "gems", 50);
        UserStore::SetResource(server->Db(), other, "gems", 50);
        session = server->Sessions().Issue(user);
    }
    ~PremiumServer()
    {
        // The server goes first because its database file lies in the folder. The error_code
        // overload reports a failed removal without throwing, which matters in a destructor.
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The amount is pasted in as raw JSON text, so a test can send types a normal client would
    // not: 2.5, null, or a quoted "10". An empty text leaves the key out altogether.
    nlohmann::json Spend(const std::string& amountJson, const std::string& sessionToken)
    {
        std::string data = "{\"session\":\"" + sessionToken + "\"";
        if (!amountJson.empty()) data += ",\"amount\":" + amountJson;
        data += "}";
        httplib::Client client("127.0.0.1", server->Port());
        client.set_read_timeout(5, 0);
        // The signature covers the exact characters of data, so the same string has to be both
        // signed and sent. Building the JSON twice could change the text and break the match.
        auto res = client.Post("/index.php/User/UsePremium",
                               platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kPremiumSecret)}}),
                               "application/x-www-form-urlencoded");
        // A failed connection yields an object without "result", so the expectations fail with a
        // readable value. A body that is not JSON becomes a discarded value instead of an
        // exception, and is_object() is then false.
        if (!res) return nlohmann::json{{"network", true}};
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    nlohmann::json Spend(const std::string& amountJson) { return Spend(amountJson, session); }

    // A record without gems reads as -1, which cannot be confused with a balance that was spent
    // down to 0.
    long long Gems(const std::string& id) { return UserStore::ResourceAmount(server->Db(), id, "gems").value_or(-1); }

    fs::path dir;
    std::unique_ptr<LocalServer> server;
    bool started = false;
    std::string user;
    std::string other;
    std::string session;
};

TEST(CurPremiumRoute, APayableSpendDeductsAndRepliesWithThePlayer)
{
    PremiumServer s;
    ASSERT_TRUE(s.started);
    nlohmann::json reply = s.Spend("25");
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["player"]["id_user"], s.user);
    EXPECT_EQ(reply["player"]["resources"]["gems"], 25);
    EXPECT_EQ(s.Gems(s.user), 25);
    // The first spend left 50 - 25 = 25, so this one asks for all that remains. It pins the
    // comparison: an amount equal to the balance is still payable.
    EXPECT_EQ(s.Spend("25")["result"], 1); // exactly the balance
    EXPECT_EQ(s.Gems(s.user), 0);
    EXPECT_EQ(s.Gems(s.other), 50);
}

struct RefusedCase {
    // Used as the suffix of the test's name, so it must be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* amount; // JSON text, empty for none
};

class CurPremiumRouteRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CurPremiumRouteRefusal, AnythingButAPayablePositiveWholeAmountFailsAndChangesNothing)
{
    PremiumServer s;
    ASSERT_TRUE(s.started);
    // The world is built anew for each case, so the balance checked below is always the initial
    // 50.
    nlohmann::json reply = s.Spend(GetParam().amount);
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["result"], 2);
    EXPECT_FALSE(reply.contains("player"));
    EXPECT_EQ(s.Gems(s.user), 50);
}

// The large values aim at narrowing and sign errors. 4294967346 is 2^32 + 50, which would become
// exactly the payable 50 if cut to 32 bits. -9223372036854775808 is the smallest 64-bit integer,
// and its negation does not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CurPremiumRouteRefusal,
    ::testing::Values(RefusedCase{"OverTheBalance", "51"}, RefusedCase{"Zero", "0"}, RefusedCase{"Negative", "-5"},
                      RefusedCase{"Fraction", "2.5"}, RefusedCase{"WholeFloat", "10.0"}, RefusedCase{"Text", "\"10\""},
                      RefusedCase{"Missing", ""}, RefusedCase{"Null", "null"}, RefusedCase{"Bool", "true"},
                      RefusedCase{"Beyond32Bits", "4294967346"}, RefusedCase{"HugeNegative", "-9223372036854775808"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(CurPremiumRoute, ASupersededOrUnknownSessionSpendsNothing)
{
    PremiumServer s;
    ASSERT_TRUE(s.started);
    // Issuing again for the same user replaces the earlier session, while s.session still holds
    // the old token. The server tells the two cases apart: 101 for a replaced session, 100 for one
    // it does not know.
    const std::string newer = s.server->Sessions().Issue(s.user);
    EXPECT_EQ(s.Spend("5")["errorCode"], 101);
    EXPECT_EQ(s.Spend("5", "no-such-session")["errorCode"], 100);
    EXPECT_EQ(s.Gems(s.user), 50);
    EXPECT_EQ(s.Spend("5", newer)["result"], 1);
    // Three requests asked for 5 gems, but just the one with the current session was paid: 50 - 5
    // = 45.
    EXPECT_EQ(s.Gems(s.user), 45);
}

TEST(CurPremiumRoute, ConcurrentSpendsNeverOverdraw)
{
    PremiumServer s;
    ASSERT_TRUE(s.started);
    // Eight threads ask for 10 gems each, 80 in all against a balance of 50, so exactly five can
    // succeed. If the balance check and the deduction were not one step, two threads could both
    // pass on the same gems. The counter is atomic because the threads raise it concurrently.
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            if (s.Spend("10")["result"] == 1) ++accepted;
        });
    }
    // The threads hold references to s and accepted, so they must finish before the results are
    // read and before those locals go away.
    for (auto& t : threads) t.join();
    EXPECT_EQ(accepted.load(), 5);
    EXPECT_EQ(s.Gems(s.user), 0);
}

} // namespace
