// The sale routes: configured sales given once per user, delivered until their end, on the server's clock.
#include "tests/localserver/generic_Support.h"

#include "platform/engine/LogCapture.h"

#include <fstream>

namespace {

using namespace generictest;
using nlohmann::json;
using nlohmann::ordered_json;

// The keys stay in the order delivered, so comparisons with this list also check the order of the
// sales.
std::vector<std::string> Keys(const ordered_json& object)
{
    std::vector<std::string> keys;
    if (object.is_object())
        for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

using SalesRoutes = GenericRoutes;

TEST_F(SalesRoutes, SalesAreGivenOnceAndDeliveredUntilTheyEnd)
{
    auto [alice, aliceSession] = NewUser();
    auto [bob, bobSession] = NewUser();
    // Each advance is added to the clock left by the step before, and noKey names the flag that
    // belongs to the route being called.
    struct Step {
        int advance;                      // seconds before the request
        const char* route;
        const char* noKey;
        std::vector<std::string> alice;   // the sales delivered to alice
        bool none;
    };
    // The steps fall at 0, 59, 60, 120 and 3720 seconds. SALE_SHORT is still there at 59 and gone
    // at 60, so a sale's end second is already outside it; SALE_LONG ends the same way at 120. The
    // two routes share one set of sales and differ in the name of their flag.
    const Step steps[] = {
        {0, "Sales/Refresh", "noSales", {"SALE_SHORT", "SALE_LONG"}, false},
        {59, "IncrementalSales/Refresh", "noIncrementalSales", {"SALE_SHORT", "SALE_LONG"}, false},
        {1, "Sales/Refresh", "noSales", {"SALE_LONG"}, false},
        {60, "IncrementalSales/Refresh", "noIncrementalSales", {}, true},
        // An ended sale is never given again.
        {3600, "Sales/Refresh", "noSales", {}, true},
    };
    for (const Step& s : steps) {
        now += s.advance;
        Reply r = Post(s.route, json::object(), aliceSession);
        ASSERT_EQ(r.Codes(), Ok()) << s.route << " at +" << now - kStart;
        const ordered_json& sales = r.body["dynamicData"]["incrementalSales"];
        EXPECT_EQ(Keys(sales), s.alice) << "at +" << now - kStart;
        EXPECT_EQ(r.body[s.noKey], s.none) << "at +" << now - kStart;
        EXPECT_EQ(r.body["player"]["id_user"], alice);
    }
    // Each user's sales run from that user's first refresh.
    Reply b = Post("Sales/Refresh", json::object(), bobSession);
    ASSERT_EQ(b.Codes(), Ok());
    const ordered_json& sales = b.body["dynamicData"]["incrementalSales"];
    EXPECT_EQ(Keys(sales), (std::vector<std::string>{"SALE_SHORT", "SALE_LONG"}));
    // The clock stands 3720 seconds past the start, so Bob's short sale ends at 3780, long after
    // Alice's ended at 60.
    EXPECT_EQ(sales["SALE_SHORT"]["end_time"], now + 60);
    EXPECT_EQ(sales["SALE_LONG"]["amount"], 50);
    EXPECT_EQ(sales["SALE_LONG"]["base_price"], 400);
    // The configured duration is turned into an end time and is not itself sent to the client.
    EXPECT_FALSE(sales["SALE_LONG"].contains("durationSeconds"));
    EXPECT_EQ(Post("Sales/Refresh", json::object(), "no-such-session").Codes(), std::make_pair(2, 100));
}

TEST_F(SalesRoutes, MalformedEntriesAreLoggedAtStartAndSkipped)
{
    // The sales file must be in place when a server starts, so the fixture's server is dropped and
    // another is started on the new content.
    server.reset();
    const auto content = dir / "content";
    std::filesystem::create_directories(content / "config");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server starts.
    std::ofstream(content / "config" / "LocalServerSettings.json") << R"({"sales": [
        {"id": "ENDLESS", "amount": 1},
        {"id": ""},
        "text",
        {"id": "BAD_AMOUNT", "amount": "ten"},
        {"id": "BAD_DURATION", "durationSeconds": -5},
        {"id": "ENDLESS"},
        {"id": "TIMED", "durationSeconds": 30}]})";
    // The capture has to exist before the server starts, because the messages are written during
    // the start.
    platform::engine::LogCapture log;
    StartServer(content.string());
    // Entries are numbered from 0. Skipped are 1 with an empty id, 2 that is no object, 3 with a
    // text amount, 4 with a negative duration and 5 that repeats an id; 0 and 6 stay.
    for (int entry : {1, 2, 3, 4, 5})
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error,
                                 "skipped sale entry " + std::to_string(entry) + " of LocalServerSettings.json"))
            << entry;
    auto [user, session] = NewUser();
    Reply r = Post("Sales/Refresh", json::object(), session);
    ASSERT_EQ(r.Codes(), Ok());
    EXPECT_EQ(Keys(r.body["dynamicData"]["incrementalSales"]), (std::vector<std::string>{"ENDLESS", "TIMED"}));
    // Without a duration the end time is 0, which means no end: after a million seconds this sale
    // is still delivered while the 30-second one is gone.
    EXPECT_EQ(r.body["dynamicData"]["incrementalSales"]["ENDLESS"]["end_time"], 0);
    now += 1'000'000;
    r = Post("Sales/Refresh", json::object(), session);
    EXPECT_EQ(Keys(r.body["dynamicData"]["incrementalSales"]), (std::vector<std::string>{"ENDLESS"}));
    EXPECT_EQ(r.body["noSales"], false);
}

} // namespace
