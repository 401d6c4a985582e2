// The size-classed pool behind components.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/SizeClassPool.h"

namespace platform::engine::detail {
namespace {

std::uintptr_t Address(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

class PoolSizes : public ::testing::TestWithParam<std::size_t> {};

// Every size, pooled or passed on to the heap, comes back aligned, usable to its last byte, and
// released without being told its size.
TEST_P(PoolSizes, BlocksAreAlignedWritableAndReleased)
{
    SizeClassPool pool;
    const std::size_t size = GetParam();
    std::vector<void*> blocks;
    for (int i = 0; i < 40; ++i) {
        void* p = pool.Allocate(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Address(p) % alignof(std::max_align_t), 0u) << size;
        std::memset(p, 0xA5, size);
        blocks.push_back(p);
    }
    for (std::size_t i = 1; i < blocks.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto a = Address(blocks[i]), b = Address(blocks[j]);
            EXPECT_TRUE(a + size <= b || b + size <= a) << "blocks " << i << " and " << j << " overlap";
        }
    for (void* p : blocks) SizeClassPool::Free(p);
    SizeClassPool::Free(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolSizes, ::testing::Values(1, 16, 31, 48, 100, 400, 496, 497, 4096));

// A scene populates objects and their transforms alternately; the components of one size must still
// end up side by side, each 48-byte one filling exactly one cache line, so the update loop walks
// memory in order.
TEST(SizeClassPoolTest, OneSizeStaysContiguousWhenOtherSizesAreMadeInBetween)
{
    SizeClassPool pool;
    std::vector<void*> small, large;
    for (int i = 0; i < 64; ++i) {
        large.push_back(pool.Allocate(128));
        small.push_back(pool.Allocate(48));
    }
    int adjacent = 0;
    for (std::size_t i = 1; i < small.size(); ++i)
        if (Address(small[i]) - Address(small[i - 1]) == 64) ++adjacent;
    EXPECT_GE(adjacent, 60);  // only a chunk boundary may break the run
    for (void* p : small) EXPECT_EQ((Address(p) - SizeClassPool::kHeader) % 64, 0u);
    for (void* p : small) SizeClassPool::Free(p);
    for (void* p : large) SizeClassPool::Free(p);
}

// Objects of more than four lines (a transform) lie across lines the same way in every block of
// their size, however other sizes are made in between, so the fields a hot loop reads together
// share a line in each of them; smaller ones keep their tight spacing.
TEST(SizeClassPoolTest, LargeBlocksStartAtTheSamePlaceInALine)
{
    SizeClassPool pool;
    struct Case {
        std::size_t size;
        std::size_t spacing;  // between blocks made one after another
    };
    for (const Case c : {Case{264, 320}, Case{300, 320}, Case{400, 448}, Case{100, 128}, Case{80, 96}}) {
        std::vector<void*> blocks, others;
        for (int i = 0; i < 40; ++i) {
            blocks.push_back(pool.Allocate(c.size));
            others.push_back(pool.Allocate(i % 2 ? 24 : 200));
        }
        int adjacent = 0;
        for (std::size_t i = 1; i < blocks.size(); ++i)
            if (Address(blocks[i]) - Address(blocks[i - 1]) == c.spacing) ++adjacent;
        EXPECT_GE(adjacent, 36) << c.size;  // only a chunk boundary may break the run
        if (c.spacing > 4 * 64) {
            for (void* p : blocks) EXPECT_EQ(Address(p) % 64, Address(blocks[0]) % 64) << c.size;
        }
        for (void* p : blocks) SizeClassPool::Free(p);
        for (void* p : others) SizeClassPool::Free(p);
    }
}

// A released block is handed out again before the pool grows.
TEST(SizeClassPoolTest, ReleasedBlocksAreReused)
{
    SizeClassPool pool;
    void* a = pool.Allocate(80);
    SizeClassPool::Free(a);
    void* b = pool.Allocate(70);  // the same size class
    EXPECT_EQ(a, b);
    SizeClassPool::Free(b);
}

} // namespace
} // namespace platform::engine::detail
