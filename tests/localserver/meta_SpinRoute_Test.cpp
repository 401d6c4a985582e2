// The spin route: its checks in order with nothing charged on a refusal, a launch on a scripted draw that
// charges the price and levels the user's cards by the shared rule, recycling past the last level into gems.
#include "tests/localserver/generic_Support.h"

#include <fstream>

namespace {

using namespace generictest;
using nlohmann::json;

// Builds its own server over a small content folder, with a fixed draw and the test's clock, so
// every prize and balance below can be worked out by hand.
class SpinRoute : public GenericRoutes {
protected:
    void SetUp() override
    {
        const auto root = dir / "content";
        std::filesystem::create_directories(root / "gamedata");
        std::filesystem::create_directories(root / "localserver");
        std::filesystem::create_directories(root / "config");
        auto spin = [](bool active, std::int64_t start, std::int64_t end, const char* gacha) {
            return json{{"active", active}, {"start_date", start}, {"end_date", end}, {"gacha", gacha},
                        {"resource", "gems"}, {"amount", 20}};
        };
        // Each spin but PACK and STARTS_NOW departs from a plain launch in one respect or more.
        // STARTS_NOW and ENDS_NOW mark the edges of the date window: a start equal to kStart is
        // already open, an end equal to kStart is already closed.
        json spins{{"PACK", spin(true, kStart - 100, kStart + 1000, "G")},
                   {"STARTS_NOW", spin(true, kStart, kStart + 1000, "G")},
                   {"ENDS_NOW", spin(true, kStart - 100, kStart, "G")},
                   {"NO_DATES", json{{"active", true}, {"gacha", "G"}, {"resource", "gems"}, {"amount", 20}}},
                   {"OFF", spin(false, kStart + 100, kStart + 1000, "G")},
                   {"NO_GACHA", spin(true, kStart - 100, kStart + 1000, "")},
                   {"UNKNOWN_GACHA", spin(true, kStart - 100, kStart + 1000, "NOPE")},
                   {"EMPTY_GACHA", spin(true, kStart - 100, kStart + 1000, "EMPTY")},
                   {"GHOST", spin(true, kStart - 100, kStart + 1000, "GHOSTS")}};
        // The map key is copied into each record so that the two cannot disagree.
        for (auto& [id, record] : spins.items()) record["id"] = id;
        // Level 1 costs 1 fragment and level 2 costs 4, so 5 fragments fill the card and anything
        // beyond them is recycled.
        json cards{{"A", {{"id", "A"}, {"maxLevel", 2}, {"fragmentsToLevelUp", {1, 4}}}}};
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the server is started. The two files written below rely on the same thing.
        std::ofstream(root / "gamedata" / "gamedata.json") << json{{"gameData", {{"spins", spins}, {"cards", cards}}}}.dump();
        auto row = [](const char* category, int qty, const char* force) {
            return json{{"category", category}, {"qty", qty}, {"force_qty", force}, {"probability", 1}, {"hightlight", false}};
        };
        auto chest = [](json rows) {
            return json::array({{{"id", "c"}, {"weight", 1}, {"force_total", -1}, {"force_total_columns", json::array()}, {"prizes", rows}}});
        };
        // Each category holds a single entry, which leaves the draw no choice of prize. NOBODY
        // names an item that is absent from the cards above.
        json gacha{{"categories",
                    {{"CARDS", json::array({{{"type", "ITEMS"}, {"json", "A"}}})},
                     {"GEMS", json::array({{{"type", "RESOURCES"}, {"json", "gems"}}})},
                     {"NOBODY", json::array({{{"type", "ITEMS"}, {"json", "NOT_A_CARD"}}})}}},
                   {"gachas",
                    {{"G", chest(json::array({row("CARDS", 1, "3")}))},
                     {"EMPTY", json::array()},
                     {"GHOSTS", chest(json::array({row("NOBODY", 1, "2"), row("GEMS", 1, "5")}))}}}};
        std::ofstream(root / "localserver" / "gacha.json") << gacha.dump();
        std::ofstream(root / "config" / "LocalServerSettings.json") << json{{"gemsPerRecycledFragment", 1}}.dump();

        std::filesystem::create_directories(dir);
        localserver::LocalServerOptions options{0, (dir / "fire.sqlite").string(), root.string(), kSecret, 0.5f, true};
        // Every draw returns 0, so launches repeat exactly.
        options.gachaRandom = [](std::int32_t) { return 0; };
        server = std::make_unique<localserver::LocalServer>(options);
        // The clock and the routes are in place before Start, so no request can be served against
        // the real time or without its route.
        server->SetClock([this] { return now.load(); });
        localserver::RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        std::tie(al, alS) = NewUser("al");
        std::tie(bo, boS) = NewUser("bo");
        // 50 gems pay for two launches at 20 but not for a third.
        localserver::UserStore::SetResource(server->Db(), al, "gems", 50);
        localserver::UserStore::SetResource(server->Db(), bo, "gems", 50);
    }
    std::optional<json> Card(const std::string& user, const std::string& id)
    {
        auto text = localserver::FrameworkStore::Get(server->Db(), user, "cards", id);
        return text ? std::optional<json>(json::parse(*text)) : std::nullopt;
    }
    std::string al, alS, bo, boS;
};

TEST_F(SpinRoute, ChecksRunInOrderAndARefusalChargesNothing)
{
    // One refusal code per failed check: 703 for an unknown spin, 705 inactive, 706 outside its
    // dates or without any, 702 for a gacha that is unnamed, unknown or empty, and 11 for a
    // missing or mistyped parameter.
    const std::pair<json, int> cases[] = {
        {json{{"spin", "NO_SUCH_SPIN"}}, 703},
        {json{{"spin", "OFF"}}, 705},          // inactive and out of date: the activity first
        {json{{"spin", "ENDS_NOW"}}, 706},
        {json{{"spin", "NO_DATES"}}, 706},
        {json{{"spin", "NO_GACHA"}}, 702},
        {json{{"spin", "UNKNOWN_GACHA"}}, 702},
        {json{{"spin", "EMPTY_GACHA"}}, 702},
        {json::object(), 11},
        {json{{"spin", 7}}, 11},
    };
    for (const auto& [data, code] : cases) EXPECT_EQ(Post("Spin/Launch", data, alS).Codes(), std::make_pair(2, code)) << data.dump();
    EXPECT_EQ(Amount(al, "gems"), 50);
    EXPECT_FALSE(Card(al, "A"));

    // STARTS_NOW draws from the same gacha as PACK, so both launches feed card A with 3 fragments
    // each. The gems go 50, 30, 10, and the one fragment beyond the 5 the card can use adds 1.
    EXPECT_EQ(Post("Spin/Launch", {{"spin", "STARTS_NOW"}}, alS).Codes(), Ok());
    EXPECT_EQ(Post("Spin/Launch", {{"spin", "PACK"}}, alS).Codes(), Ok());
    // 10 gems left: short of the price.
    EXPECT_EQ(Post("Spin/Launch", {{"spin", "PACK"}}, alS).Codes(), std::make_pair(2, 704));
    // The second launch took the card to its last level and recycled one fragment into a gem.
    EXPECT_EQ(Amount(al, "gems"), 11);
}

TEST_F(SpinRoute, ALaunchChargesAndLevelsTheCardsByTheRule)
{
    Reply first = Post("Spin/Launch", {{"spin", "PACK"}}, alS);
    ASSERT_EQ(first.Codes(), Ok());
    ASSERT_EQ(first.body["prizes"].size(), 1u);
    const auto& prize = first.body["prizes"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : prize.items()) keys.push_back(key);
    // Compares the names as a sequence, so a reordered field fails just as a missing one does.
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "json", "value", "highlight", "items_created", "characters_created",
                                              "extraValue", "extraGems"}));
    EXPECT_EQ(prize["json"], "A");
    // The amount comes from the row's force_qty of "3", and nothing is recycled while the card
    // still has room for all of it.
    EXPECT_EQ(prize["value"], 3);
    EXPECT_EQ(prize["extraValue"], 0);
    // 3 fragments: the first gives level 1, the other 2 wait for the 4 of level 2.
    EXPECT_EQ(first.body["dynamicData"]["cards"]["A"].dump(), R"({"id":"A","templateId":"A","level":1,"tokens":2})");
    EXPECT_EQ(first.body["player"]["resources"]["gems"], 30);
    EXPECT_EQ(Amount(al, "gems"), 30);

    // 2 + 3: 4 make the last level, and of this prize's fragments the one left over is recycled into a gem.
    Reply second = Post("Spin/Launch", {{"spin", "PACK"}}, alS);
    ASSERT_EQ(second.Codes(), Ok());
    // Value is what the card absorbed, not what was drawn: 2 of the 3 fragments complete the 4
    // needed, and the third moves to extraValue.
    EXPECT_EQ(second.body["prizes"][0]["value"], 2);
    EXPECT_EQ(second.body["prizes"][0]["extraValue"], 1);
    EXPECT_EQ(second.body["prizes"][0]["extraGems"], 1);
    // Card parses into a plain json, which sorts its keys, hence "level" before "templateId" here,
    // unlike the reply's own order checked above.
    EXPECT_EQ(Card(al, "A")->dump(), R"({"id":"A","level":2,"templateId":"A","tokens":0})");
    // 30 gems less the price of 20, plus 1 for the recycled fragment.
    EXPECT_EQ(Amount(al, "gems"), 11);
    EXPECT_FALSE(Card(bo, "A")) << "another user's cards are untouched";
    EXPECT_EQ(Amount(bo, "gems"), 50);
}

TEST_F(SpinRoute, APrizeNamingNoCardIsDeliveredWithoutARecord)
{
    Reply reply = Post("Spin/Launch", {{"spin", "GHOST"}}, alS);
    ASSERT_EQ(reply.Codes(), Ok());
    // The GHOSTS chest has two rows and yields a prize for each, in row order: the unknown card
    // first, then the gems.
    ASSERT_EQ(reply.body["prizes"].size(), 2u);
    EXPECT_EQ(reply.body["prizes"][0]["json"], "NOT_A_CARD");
    // The unknown card is still shown as a prize, but with no static data it gets no entry in the
    // reply and no row in the store.
    EXPECT_TRUE(reply.body["dynamicData"]["cards"].empty());
    EXPECT_FALSE(Card(al, "NOT_A_CARD"));
    // The unknown card does not stop the rest of the launch: the price is charged and the 5 gems
    // of the second row are credited.
    EXPECT_EQ(Amount(al, "gems"), 50 - 20 + 5);
}

} // namespace
