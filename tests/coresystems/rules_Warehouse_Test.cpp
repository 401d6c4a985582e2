/*
 * Checks ResourcesWarehouse: the two price table lookups, the conversion to the premium resource,
 * storing and spending, and loading definitions. The lookups run as parameterized tests over
 * LookupCase rows, and the conversion test then shows that a definition selects which lookup
 * applies. The remaining tests pin down what a refused call or a malformed text leaves unchanged.
 */
#include "coresystems/rules/ResourcesWarehouse.h"
#include "coresystems/rules/RuleLog.h"
#include "rules_World.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using rules_test::Definition;
using ornavik::resources::ResourcesWarehouse;

// ranges holds ascending thresholds and values the price at the same index; price is the expected
// result for amount.
struct LookupCase {
    std::vector<int32_t> ranges;
    std::vector<int32_t> values;
    int32_t amount;
    int32_t price;
};

class StepLookup : public ::testing::TestWithParam<LookupCase> {};
// A fixture of its own, although it has the same parameter type, so that each lookup gets a
// separate table of cases.
class InterpolatedLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(StepLookup, TakesTheValueOfTheLargestThresholdNotAboveTheAmount)
{
    const auto& p = GetParam();
    ResourcesWarehouse store;
    EXPECT_EQ(p.price, store.ValueByRange(p.amount, p.ranges, p.values));
}

// The threshold itself belongs to its step: 100 gives 5, as 999 does. Amounts below the first
// threshold, and empty tables, give 0.
INSTANTIATE_TEST_SUITE_P(Table, StepLookup,
                         ::testing::Values(LookupCase{{0, 100, 1000}, {1, 5, 20}, 50, 1},
                                           LookupCase{{0, 100, 1000}, {1, 5, 20}, 100, 5},
                                           LookupCase{{0, 100, 1000}, {1, 5, 20}, 999, 5},
                                           LookupCase{{0, 100, 1000}, {1, 5, 20}, 5000, 20},
                                           LookupCase{{10, 100}, {1, 5}, 5, 0}, LookupCase{{10, 100}, {1, 5}, 0, 0},
                                           LookupCase{{}, {}, 50, 0}));

TEST_P(InterpolatedLookup, InterpolatesAndRoundsUp)
{
    const auto& p = GetParam();
    ResourcesWarehouse store;
    EXPECT_EQ(p.price, store.InterpolatedValueByRange(p.amount, p.ranges, p.values));
}

// 1830 lies halfway between 60 and 3600: 1 + 19 * 1770 / 3540 = 10.5, rounded up to 11. At 61 the
// price is just above 1 and already becomes 2. Beyond the table the last segment is extended: 7200
// gives about 39.3, so 40.
INSTANTIATE_TEST_SUITE_P(
    Table, InterpolatedLookup,
    ::testing::Values(LookupCase{{60, 3600}, {1, 20}, 0, 0}, LookupCase{{60, 3600}, {1, 20}, 30, 1},
                      LookupCase{{60, 3600}, {1, 20}, 60, 1}, LookupCase{{60, 3600}, {1, 20}, 61, 2},
                      LookupCase{{60, 3600}, {1, 20}, 1830, 11}, LookupCase{{60, 3600}, {1, 20}, 3600, 20},
                      LookupCase{{60, 3600}, {1, 20}, 7200, 40},
                      // a one-point table and equal thresholds leave no segment: the upper point's value
                      LookupCase{{60}, {5}, 100, 5}, LookupCase{{60, 60}, {5, 7}, 100, 7},
                      // lists of different lengths are read over their common length
                      LookupCase{{60, 3600, 7200}, {1, 20}, 1830, 11}));

// Both resources have the same table, but the last argument makes "time" interpolate. At 1830 it
// costs 11, while "wood" stays on the step of 60 and costs 1. Negative amounts and ids without a
// definition cost 0.
TEST(RulesWarehouse, ConversionUsesTheDefinitionsTableKind)
{
    ResourcesWarehouse store;
    store.InitWithArray({Definition("time", {60, 3600}, {1, 20}, false, true), Definition("wood", {60, 3600}, {1, 20})});
    EXPECT_EQ(11, store.CalculateConversionToPremium("time", 1830));
    EXPECT_EQ(1, store.CalculateConversionToPremium("wood", 1830));
    EXPECT_EQ(0, store.CalculateConversionToPremium("time", -1));
    EXPECT_EQ(0, store.CalculateConversionToPremium("none", 5000));
    EXPECT_EQ(0, store.CalculateConversionToPremium("undefined", 5000));
}

// A refused call returns false and leaves the amount as it was. Spending exactly what is there is
// allowed and leaves 0.
TEST(RulesWarehouse, SpendAndStoreRefuseWhatTheyCannotDo)
{
    ResourcesWarehouse store;
    store.Set("wood", 5);
    EXPECT_FALSE(store.Spend("wood", 6));
    EXPECT_EQ(5, store.Get("wood"));
    EXPECT_FALSE(store.Spend("wood", -1));
    EXPECT_TRUE(store.Spend("wood", 5));
    EXPECT_EQ(0, store.Get("wood"));
    EXPECT_FALSE(store.Store("wood", -1));

    // Storing 0 succeeds and still creates the entry, so Contains can be true for an amount of 0.
    EXPECT_TRUE(store.Store("stone", 0));
    EXPECT_TRUE(store.resources.Contains("stone"));
    EXPECT_EQ(0, store.Get("stone"));

    // Adding 2 would exceed the int32_t range, so it is refused whole, not clamped. Adding 1
    // reaches INT32_MAX exactly and is accepted.
    store.Set("gold", INT32_MAX - 1);
    EXPECT_FALSE(store.Store("gold", 2));
    EXPECT_EQ(INT32_MAX - 1, store.Get("gold"));
    EXPECT_TRUE(store.Store("gold", 1));
}

// Without a premium definition the amount reads as 0. When several definitions are marked premium,
// the later one wins, so the order of the array matters.
TEST(RulesWarehouse, PremiumIsTheLastPremiumDefinitionMet)
{
    ResourcesWarehouse store;
    store.InitWithArray({Definition("wood", {}, {})});
    EXPECT_EQ("", store.GetPremiumId());
    EXPECT_EQ(0, store.GetPremium());
    store.InitWithArray({Definition("gems", {}, {}, true), Definition("rubies", {}, {}, true)});
    store.Set("rubies", 7);
    EXPECT_EQ("rubies", store.GetPremiumId());
    EXPECT_EQ(7, store.GetPremium());
}

TEST(RulesWarehouse, InitResetsListedAmountsAndIgnoresMalformedText)
{
    std::vector<std::string> lines;
    ornavik::SetRuleLogSink([&](const std::string& line) { lines.push_back(line); });
    ResourcesWarehouse store;
    store.Set("wood", 50);
    store.Set("stone", 3);
    // A listed resource is overwritten with its initial amount, 50 becoming 10, while stone is not
    // listed and keeps its 3.
    store.Init(R"([{"id":"wood","initial":10,"premium":false}])");
    EXPECT_EQ(10, store.Get("wood"));
    EXPECT_EQ(3, store.Get("stone"));

    // A fractional amount is rejected for an integer field. The next text is cut off before its
    // closing bracket. Wood stays at 10, so neither text is applied in part, and each leaves one
    // log line.
    store.Init(R"([{"id":"wood","initial":1.5}])");
    store.Init(R"([{"id":"wood","initial":99},)");
    // Removed before the checks, since a failing ASSERT returns early and would leave the shared
    // sink pointing at the destroyed lines.
    ornavik::SetRuleLogSink(nullptr);
    EXPECT_EQ(10, store.Get("wood"));
    // This has to be an ASSERT, because lines[0] is read next.
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("ResourcesWarehouse.Init"));
    EXPECT_NE(std::string::npos, lines[0].find("initial"));
}

} // namespace
