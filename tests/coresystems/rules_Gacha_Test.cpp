/*
 * Drives GachaController with scripted random numbers, so every draw has a known result, and
 * checks how prizes and definitions pass through the JSON service. A test queues answers in
 * Script, hands its Source to the controller, loads text made by Definition, and parses what
 * Launch returns. Random answers are queued by the width of the range asked for, so one queue can
 * serve several purposes if their widths are equal. The controller keeps state between launches,
 * because rows use up their quantity until SetDefinition runs again.
 */
#include "coresystems/gacha/EventGachaCallSuccessful.h"
#include "coresystems/gacha/GachaPrizesModel.h"
#include "coresystems/rules/BuildingsController.h"
#include "coresystems/rules/GachaController.h"
#include "coresystems/rules/RuleLog.h"

#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "kernel/json/JsonSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <string>

namespace {

using ornavik::gacha::GachaController;

// Scripted answers per range: source(n) takes the next value queued for n, 0 once they run out.
struct Script {
    // The key is the n passed to the source: 10000 for probability rolls, the number of prizes for
    // a category pick, and max - min + 1 for a value.
    std::map<int32_t, std::deque<int32_t>> queued;
    // Counts requests even after the queue has run dry, which lets a test measure retries.
    std::map<int32_t, int> calls;

    // The returned function holds a pointer to this Script, so the Script has to outlive the
    // controller and stay where it is. The tests declare it first for that reason.
    ornavik::gacha::RandomSource Source()
    {
        return [this](int32_t n) {
            ++calls[n];
            auto& q = queued[n];
            // 0 selects the first prize or the lowest value, and passes a roll for any probability
            // above 0.
            if (q.empty())
                return 0;
            const int32_t v = q.front();
            q.pop_front();
            return v;
        };
    }
};

// One gacha "g" with one chest whose rows are given; categories "abc" (A, B, C), "two" (X, Y), "one" (Z).
std::string Definition(const std::string& rows, const std::string& chestExtra = "")
{
    // chestExtra is inserted straight after the weight, so it must begin with its own comma. rows
    // is a comma-separated run of objects placed inside the prizes array.
    return R"({"categories":{"abc":[{"type":"card","json":"A"},{"type":"card","json":"B"},{"type":"card","json":"C"}],)"
           R"("two":[{"type":"card","json":"X"},{"type":"card","json":"Y"}],"one":[{"type":"gem"}]},)"
           R"("gachas":{"g":[{"id":"chest","weight":1)" +
        chestExtra + R"(,"prizes":[)" + rows + "]}]}}";
}

nlohmann::json Launch(GachaController& g, const std::string& name = "g")
{
    const auto text = g.Launch(name);
    // A non-void function cannot use ASSERT_TRUE, so a missing answer is reported here and a null
    // value is returned, whose size() is 0.
    EXPECT_TRUE(text.has_value());
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

// A draw succeeds when its roll is below probability * 10000: for 0.5, 4999 wins and 5000 misses.
// The comparison is strict, so probability 0 misses even on a roll of 0. The miss also ends the
// row, since a third roll would read 0 from the empty queue and win a second prize.
TEST(RulesGacha, ProbabilityDecidesEachDrawOfARow)
{
    struct Case {
        std::string row;
        std::deque<int32_t> rolls;
        std::size_t prizes;
    };
    const Case cases[] = {
        {R"({"category":"abc","qty":3,"force_qty":"1"})", {}, 3},
        {R"({"category":"abc","qty":3,"force_qty":"1","probability":0})", {}, 0},
        {R"({"category":"abc","qty":3,"force_qty":"1","probability":0.5})", {4999, 5000}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        Script script;
        script.queued[10000] = k.rolls;
        script.queued[3] = {0, 1, 2};
        GachaController g(script.Source());
        g.SetDefinition(Definition(k.row));
        EXPECT_EQ(k.prizes, Launch(g).size());
    }
}

// A won prize lowers the row's quantity, a missed roll does not. The first launch wins one and
// misses, leaving 2 of 3; the second wins both on rolls of 0; the third finds nothing left.
// Setting the same text again restores all 3.
TEST(RulesGacha, ALaunchSpendsTheRowsQtyUntilTheDefinitionIsSetAgain)
{
    Script script;
    script.queued[10000] = {0, 5000};
    // Six picks, one for each prize won over the four launches (1 + 2 + 0 + 3).
    script.queued[3] = {0, 1, 2, 0, 1, 2};
    GachaController g(script.Source());
    const auto definition = Definition(R"({"category":"abc","qty":3,"force_qty":"1","probability":0.5})");
    g.SetDefinition(definition);
    EXPECT_EQ(1u, Launch(g).size());
    EXPECT_EQ(2u, Launch(g).size());
    EXPECT_EQ(0u, Launch(g).size());
    g.SetDefinition(definition);
    EXPECT_EQ(3u, Launch(g).size());
}

// With two prizes and three draws, the third cannot be new. The controller looks for an unused one
// up to 15 times and then accepts the repeat.
TEST(RulesGacha, RepeatsAreKeptButNotAdjustedByTheForcedTotal)
{
    Script script;
    script.queued[2] = {0, 1}; // then every draw picks X again
    GachaController g(script.Source());
    // No answers are queued for width 5, so all three values start at 1 and sum to 3, which is 12
    // short of 15. Y and X can each rise by 4 to their maximum of 5; the last 4 are left
    // undistributed.
    g.SetDefinition(Definition(R"({"category":"two","qty":3,"force_qty":"1-5"})",
                               R"(,"force_total":15,"force_total_columns":[1])"));
    const auto prizes = Launch(g);
    ASSERT_EQ(3u, prizes.size());
    EXPECT_EQ("X", prizes[0]["json"]);
    EXPECT_EQ("Y", prizes[1]["json"]);
    EXPECT_EQ("X", prizes[2]["json"]);
    // The row's distinct prizes, the most recent first, take the difference; the repeat keeps its value.
    EXPECT_EQ(5, prizes[0]["value"]);
    EXPECT_EQ(5, prizes[1]["value"]);
    EXPECT_EQ(1, prizes[2]["value"]);
    EXPECT_EQ(1 + 1 + 15, script.calls[2]); // the third prize tried 15 times
}

// The values 3 and 4 sum to 7. For 10, the later prize rises by 1 and the earlier by 2, which
// meets the total exactly. For 20, both stop at 5 and the rest is dropped, so the two totals end
// alike. Column 7 matches no row and has no effect.
TEST(RulesGacha, TheForcedTotalIsOnePassBoundedByEachRange)
{
    for (int total : {10, 20}) {
        SCOPED_TRACE(total);
        Script script;
        script.queued[5] = {2, 3}; // values 3 and 4
        GachaController g(script.Source());
        g.SetDefinition(Definition(R"({"category":"abc","qty":1,"force_qty":"1-5"},)"
                                   R"({"category":"two","qty":1,"force_qty":"1-5"})",
                                   R"(,"force_total":)" + std::to_string(total) + R"(,"force_total_columns":[1,2,7])"));
        const auto prizes = Launch(g);
        ASSERT_EQ(2u, prizes.size());
        EXPECT_EQ(5, prizes[0]["value"]);
        EXPECT_EQ(5, prizes[1]["value"]);
    }
}

// A value is the minimum plus a pick from the range's width: "2-6" has width 5, and a pick of 4
// gives 6. A single number is both minimum and maximum, and text that is not a number gives 0 for
// all three.
TEST(RulesGacha, ValueRangesAndAlternatives)
{
    struct Case {
        std::string forceQty;
        std::deque<int32_t> picks; // for the range's width
        int value, min, max;
    };
    const Case cases[] = {{"3", {}, 3, 3, 3}, {"2-6", {4}, 6, 2, 6}, {"x", {}, 0, 0, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.forceQty);
        Script script;
        script.queued[k.max - k.min + 1] = k.picks;
        GachaController g(script.Source());
        g.SetDefinition(Definition(R"({"category":"one","qty":1,"force_qty":")" + k.forceQty + R"("})"));
        const auto prizes = Launch(g);
        ASSERT_EQ(1u, prizes.size());
        EXPECT_EQ(k.value, prizes[0]["value"]);
        EXPECT_EQ(k.min, prizes[0]["min"]);
        EXPECT_EQ(k.max, prizes[0]["max"]);
    }

    // A json starting with % is a comma-separated list of alternatives. Three of them ask for a
    // number below 3, and the answer 1 takes B.
    Script script;
    script.queued[3] = {1};
    GachaController g(script.Source());
    g.SetDefinition(R"({"categories":{"p":[{"type":"card","json":"%A,B,C"}]},)"
                    R"("gachas":{"g":[{"id":"c","weight":1,"prizes":[{"category":"p","qty":1,"force_qty":"1"}]}]}})");
    EXPECT_EQ("B", Launch(g)[0]["json"]);
}

TEST(RulesGacha, TheAnswerIsCompactWithItsOwnKeyOrder)
{
    Script script;
    GachaController g(script.Source());
    g.SetDefinition(Definition(R"({"category":"abc","qty":1,"force_qty":"2","hightlight":true})"));
    // The raw text is compared, not the parsed value, because parsing into nlohmann::json sorts
    // the keys and would hide a changed order. The row's key is read as "hightlight" and written
    // as "highlight".
    EXPECT_EQ(R"([{"min":2,"max":2,"json":"A","highlight":true,"value":2,"type":"card"}])", g.Launch("g").value());
}

// A name that is not defined gives no answer at all, while a known gacha without a usable draw
// gives an empty list. That covers no chests, a chest of weight 0, and rows whose category is
// missing or empty.
TEST(RulesGacha, NothingToDrawAnswersAnEmptyList)
{
    Script script;
    GachaController g(script.Source());
    g.SetDefinition(R"({"categories":{"e":[]},"gachas":{"none":[],"light":[{"id":"c","weight":0,"prizes":[]}],)"
                    R"("odd":[{"id":"c","weight":1,"prizes":[{"category":"missing","qty":2,"force_qty":"1"},)"
                    R"({"category":"e","qty":2,"force_qty":"1"}]}]}})");
    EXPECT_FALSE(g.Launch("unknown").has_value());
    EXPECT_EQ("[]", g.Launch("none").value());
    EXPECT_EQ("[]", g.Launch("light").value());
    EXPECT_EQ("[]", g.Launch("odd").value());
}

// The whole json string has to match. Both plain A entries go, wherever they stand, but "%A,B"
// stays although A is among its alternatives.
TEST(RulesGacha, RemovingAJsonKeepsTheOtherPrizesInOrder)
{
    Script script;
    GachaController g(script.Source());
    g.SetDefinition(R"({"categories":{"c":[{"type":"t","json":"A"},{"type":"t","json":"%A,B"},)"
                    R"({"type":"t","json":"B"},{"type":"t","json":"A"}]},"gachas":{}})");
    g.RemoveJsonFromCategoriesPrizes("A");
    auto& prizes = (*g.categories.Find("c"))->prizes;
    ASSERT_EQ(2u, prizes.size());
    EXPECT_EQ("%A,B", prizes[0].json);
    EXPECT_EQ("B", prizes[1].json);
}

TEST(RulesGacha, AMalformedDefinitionLogsAndChangesNothing)
{
    std::vector<std::string> lines;
    ornavik::SetRuleLogSink([&](const std::string& line) { lines.push_back(line); });
    Script script;
    GachaController g(script.Source());
    g.SetDefinition(Definition(R"({"category":"abc","qty":1,"force_qty":"1"})"));
    // This text parses as JSON and lists an empty abc before the wrongly typed weight. If
    // categories were stored as they were read, abc would already be empty when the error appears.
    g.SetDefinition(R"({"categories":{"abc":[]},"gachas":{"g":[{"id":"c","weight":"heavy"}]}})");
    g.SetDefinition("{");
    // The sink is shared by the whole program and refers to the local lines, so it must be removed
    // before the test ends.
    ornavik::SetRuleLogSink(nullptr);
    EXPECT_EQ(2u, lines.size());
    EXPECT_EQ(3u, (*g.categories.Find("abc"))->prizes.size());
    EXPECT_EQ(1u, Launch(g).size());
}

// Names are matched without regard to case, and unknown or empty text reads as NONE. SetType
// writes the member's upper-case name.
TEST(RulesGachaPrize, TypeReadsAnyLetterCaseOfAMemberName)
{
    using coresystems::GachaType;
    const std::pair<const char*, GachaType> cases[] = {
        {"ITEMS", GachaType::ITEMS}, {"items", GachaType::ITEMS}, {"Items", GachaType::ITEMS},
        {"", GachaType::NONE},       {"xyz", GachaType::NONE},     {"skins", GachaType::SKINS}};
    for (const auto& [text, type] : cases) {
        coresystems::GachaPrizesModel prize;
        prize.type = text;
        EXPECT_EQ(type, prize.Type()) << text;
    }
    coresystems::GachaPrizesModel prize;
    prize.SetType(GachaType::CHARACTERS);
    EXPECT_EQ("CHARACTERS", prize.type);
}

// An absent items_created stays without a value, while [] becomes a present but empty list.
// Callers can tell the two apart, so a default of an empty list would lose information.
TEST(RulesGachaPrize, TheJsonServiceKeepsAMissingListMissing)
{
    kernel::JsonSystem json{std::make_shared<coresystems::ClanMemberJsonCreationConverter>()};
    auto bare = json.DeserializeObject<coresystems::GachaPrizesModel>(R"({"type":"ITEMS","json":"sword","value":2})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->items_created.has_value());
    EXPECT_EQ(coresystems::GachaType::ITEMS, bare->Type());

    auto listed = json.DeserializeObject<coresystems::GachaPrizesModel>(R"({"items_created":[],"extraGems":3})");
    ASSERT_TRUE(listed);
    ASSERT_TRUE(listed->items_created.has_value());
    EXPECT_TRUE(listed->items_created->empty());
    EXPECT_EQ(3, listed->extraGems);

    coresystems::EventGachaCallSuccessful event({*bare, *listed});
    EXPECT_EQ(2u, event.prizes.size());
}

// A template can be read by the JSON service or by the controller's Init. Both results are
// serialized and compared as text, so a serialized field handled by just one of them makes the
// test fail.
TEST(RulesGachaPrize, TheJsonServiceReadsATemplateAsInitDoes)
{
    const std::string text =
        R"({"id":"MINE","build_cost_1":[5,6],"main_building_requeriment":[1],"boost_factor":2,"produce_when_full":true})";
    kernel::JsonSystem json{std::make_shared<coresystems::ClanMemberJsonCreationConverter>()};
    auto read = json.DeserializeObject<ornavik::buildings::BuildingStaticModel>(text);
    ornavik::buildings::BuildingsController c;
    // Init expects an array of templates, so the single object is wrapped in brackets.
    c.Init("[" + text + "]");
    auto init = c.GetTemplate("MINE");
    ASSERT_TRUE(read);
    ASSERT_TRUE(init);
    EXPECT_EQ(json.SerializeObject(*read), json.SerializeObject(*init));
    EXPECT_EQ(2.0, init->boost_factor);
    EXPECT_EQ(std::vector<int32_t>{1}, init->main_building_requeriment);
    // Loading a template does not create a building of it.
    EXPECT_EQ(0, c.QuantityOf("MINE"));
}

} // namespace
