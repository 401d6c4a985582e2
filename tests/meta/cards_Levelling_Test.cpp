// The rule by which won fragments level a card, and the clamped table read it stands on.
#include "meta/cards/CardLevelling.h"

#include <gtest/gtest.h>

namespace {

// Entry n is the cost of going from level n to n + 1, so five entries lead exactly to level 5.
const std::vector<int32_t> kTable{1, 4, 8, 16, 32};

TEST(CardLevelling, WonFragmentsLevelTheCardUntilTheTableOrItsLastLevelStopsIt)
{
    // `expected` lists level, tokens left, fragments taken and fragments recycled. From level 4
    // with 30 tokens, 5 won fragments meet a cost of 32: two are taken and three recycled. With
    // the table {1, 2}, level 2 and 5 fragments, the last cost 2 is paid twice, giving level 4
    // with 1 left.
    struct Case {
        const char* name;
        int32_t level, tokens, won;
        std::vector<int32_t> table;
        int32_t max;
        meta::CardLevelling expected;
    };
    const Case cases[] = {
        {"a first fragment gives level 1", 0, 0, 1, kTable, 5, {1, 0, 1, 0}},
        {"five over 1 and 4 give level 2", 0, 0, 5, kTable, 5, {2, 0, 5, 0}},
        {"short of the next level the fragments wait", 1, 1, 2, kTable, 5, {1, 3, 2, 0}},
        {"at the last level everything won is recycled", 5, 0, 4, kTable, 5, {5, 0, 0, 4}},
        {"reaching the last level inside a prize splits it", 4, 30, 5, kTable, 5, {5, 0, 2, 3}},
        {"a zero entry stops the levelling and keeps the fragments", 1, 0, 9, {1, 0, 8}, 5, {1, 9, 9, 0}},
        {"an empty table never levels", 0, 0, 3, {}, 5, {0, 3, 3, 0}},
        {"past the table's end its last entry is asked", 2, 0, 5, {1, 2}, 5, {4, 1, 5, 0}},
        {"tokens held at the last level stay; only the prize is recycled", 5, 7, 2, kTable, 5, {5, 7, 0, 2}},
    };
    for (const Case& c : cases) {
        const meta::CardLevelling got = meta::LevelCard(c.level, c.tokens, c.won, c.table, c.max);
        EXPECT_EQ(got.level, c.expected.level) << c.name;
        EXPECT_EQ(got.tokens, c.expected.tokens) << c.name;
        EXPECT_EQ(got.taken, c.expected.taken) << c.name;
        EXPECT_EQ(got.recycled, c.expected.recycled) << c.name;
        // Nothing won may be lost or doubled: the taken and the recycled parts add up to the
        // prize.
        EXPECT_EQ(got.taken + got.recycled, c.won) << c.name;
    }
}

// An index past either end reads the nearest entry, and an empty table gives 0, which LevelCard
// treats as a stop.
TEST(CardLevelling, TheRequiredFragmentsAreClampedToTheTable)
{
    EXPECT_EQ(meta::RequiredFragmentsForLevel({1, 4}, 3), 4);
    EXPECT_EQ(meta::RequiredFragmentsForLevel({1, 4}, -1), 1);
    EXPECT_EQ(meta::RequiredFragmentsForLevel({}, 0), 0);
}

} // namespace
