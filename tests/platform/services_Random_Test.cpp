/*
 * Checks a seeded random generator for repeatable sequences, pinned output, range limits and
 * separate state per instance, and checks how the shared generator is replaced. Limits are tested
 * by drawing many values from fixed seeds, so a failure repeats on each run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Random.h"

using platform::engine::Random;

namespace {

TEST(Random, SameSeedSameSequence)
{
    Random a(1234), b(1234), other(1235);
    std::vector<int> sa, sb, so;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.Range(0, 1000000));
        sb.push_back(b.Range(0, 1000000));
        so.push_back(other.Range(0, 1000000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, so);

    // Both generators have already drawn 100 numbers, so this shows that Seed restarts a used
    // generator.
    a.Seed(99);
    b.Seed(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Value(), b.Value());
}

TEST(Random, FixedAlgorithmGivesKnownOutput)
{
    // Pinned so a change of algorithm or range mapping is noticed: tests and replays rely on seeds
    // giving the same numbers on every machine.
    Random raw(42);
    EXPECT_EQ(raw.NextU64(), 1546998764402558742ull);
    EXPECT_EQ(raw.NextU64(), 6990951692964543102ull);
    EXPECT_EQ(raw.NextU64(), 12544586762248559009ull);
    // A fresh generator is needed, since raw has already advanced by three draws.
    Random ranged(42);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(ranged.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{42, 2, 9, 93, 76}));
}

TEST(Random, IntRangeExcludesTheTopAndAnswersAWhenEmpty)
{
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(r.Range(0, 1), 0);
        EXPECT_EQ(r.Range(5, 5), 5);
        EXPECT_EQ(r.Range(9, 3), 9);
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        seen.insert(v);
    }
    // The top is excluded, so -3 to 3 leaves seven values, and 2000 draws must meet each of them.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(100000, 2147483647);
        EXPECT_GE(v, 100000);
        EXPECT_LT(v, 2147483647);
    }
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder)
{
    Random r(11);
    for (int i = 0; i < 10000; ++i) {
        const float up = r.Range(0.7f, 1.0f);
        const float down = r.Range(1.0f, 0.7f);
        EXPECT_GE(up, 0.7f);
        EXPECT_LE(up, 1.0f);
        EXPECT_GE(down, 0.7f);
        EXPECT_LE(down, 1.0f);
    }
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ValueStaysInTheUnitInterval)
{
    Random r(3);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Staying within limits is not enough: the draws must also come close to both ends.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SeparateInstancesDoNotShareState)
{
    Random a(5), b(5);
    for (int i = 0; i < 10; ++i) a.NextU64();
    Random c(5);
    EXPECT_EQ(b.NextU64(), c.NextU64());
}

TEST(Random, SharedIsTheInstalledGenerator)
{
    Random mine(1);
    // The address is kept, not a copy, so mine has to be uninstalled before it goes out of scope.
    // After null, Shared answers with another generator.
    Random::SetShared(&mine);
    EXPECT_EQ(&Random::Shared(), &mine);
    Random::SetShared(nullptr);
    EXPECT_NE(&Random::Shared(), &mine);
}

} // namespace
