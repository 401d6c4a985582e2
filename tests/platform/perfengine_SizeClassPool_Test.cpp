// The size-classed pool behind components and coroutine frames.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SizeClassPool.h"

namespace platform::engine::detail {
namespace {

std::uintptr_t Address(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

class PoolSizes : public ::testing::TestWithParam<std::size_t> {};

// Every size, pooled or passed on to the heap, comes back aligned, usable to its last byte, and
// released without being told its size; a released pooled block is the next one made of its size.
TEST_P(PoolSizes, BlocksAreAlignedWritableReleasedAndReused)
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
    for (void* p : blocks) pool.Free(p);
    pool.Free(nullptr);
    void* again = pool.Allocate(size);
    if (size <= SizeClassPool::kLargestPooled) {
        EXPECT_EQ(again, blocks.back()) << size;
    }
    pool.Free(again);
}

// Around each class edge, the largest pooled size and the first one sent to the heap.
INSTANTIATE_TEST_SUITE_P(Sizes, PoolSizes,
                         ::testing::Values(0, 1, 16, 17, 31, 48, 64, 80, 96, 100, 300, 400, 496, 497, 512, 513,
                                           4096));

// A scene populates objects and their transforms alternately; the components of one size must still
// end up side by side, each 64-byte one filling exactly one cache line, so the update loop walks
// memory in order.
TEST(SizeClassPoolTest, OneSizeStaysContiguousWhenOtherSizesAreMadeInBetween)
{
    SizeClassPool pool;
    std::vector<void*> small, large;
    for (int i = 0; i < 64; ++i) {
        large.push_back(pool.Allocate(128));
        small.push_back(pool.Allocate(64));
    }
    int adjacent = 0;
    for (std::size_t i = 1; i < small.size(); ++i)
        if (Address(small[i]) - Address(small[i - 1]) == 64) ++adjacent;
    EXPECT_GE(adjacent, 60);  // only a chunk boundary may break the run
    for (void* p : small) EXPECT_EQ(Address(p) % 64, 0u);
    for (void* p : small) pool.Free(p);
    for (void* p : large) pool.Free(p);
}

// Objects of more than four lines (a transform) start on a line in every block of their size,
// however other sizes are made in between, so the fields a hot loop reads together share a line
// in each of them; smaller ones keep their tight spacing.
TEST(SizeClassPoolTest, LargeBlocksStartOnALine)
{
    struct Case {
        std::size_t size;
        std::size_t spacing;  // between blocks made one after another
    };
    for (const Case c : {Case{264, 320}, Case{272, 320}, Case{300, 320}, Case{400, 448}, Case{100, 112},
                         Case{80, 80}}) {
        SizeClassPool pool;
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
            for (void* p : blocks) EXPECT_EQ(Address(p) % 64, 0u) << c.size;
        }
        for (void* p : blocks) pool.Free(p);
        for (void* p : others) pool.Free(p);
    }
}

// A released block is handed out again for any size of its class before the pool grows.
TEST(SizeClassPoolTest, ReleasedBlocksAreReused)
{
    SizeClassPool pool;
    void* a = pool.Allocate(80);
    pool.Free(a);
    void* b = pool.Allocate(70);  // the same size class
    EXPECT_EQ(a, b);
    pool.Free(b);
}

// Threads making and releasing blocks of several sizes at once never get a block another holds.
TEST(SizeClassPoolTest, ThreadsNeverShareABlock)
{
    SizeClassPool pool;
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &faults, t] {
            const auto mark = static_cast<unsigned char>(0x10 + t);
            for (int round = 0; round < kRounds; ++round) {
                std::vector<void*> held;
                for (const std::size_t size : {24, 80, 272, 700})
                    for (int i = 0; i < 8; ++i) {
                        void* p = pool.Allocate(size);
                        std::memset(p, mark, size);
                        held.push_back(p);
                    }
                std::size_t at = 0;
                for (const std::size_t size : {24, 80, 272, 700})
                    for (int i = 0; i < 8; ++i, ++at) {
                        const auto* bytes = static_cast<const unsigned char*>(held[at]);
                        for (std::size_t k = 0; k < size; ++k)
                            if (bytes[k] != mark) {
                                ++faults[static_cast<std::size_t>(t)];
                                break;
                            }
                    }
                for (void* p : held) pool.Free(p);
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

template <std::size_t Bytes>
struct Padded : Component {
    unsigned char pad[Bytes];
};
struct alignas(64) LineAligned : Component {
    unsigned char pad[100];
};
struct alignas(128) TwoLineAligned : Component {
    unsigned char pad[8];
};

// Components of any size and alignment (game code declares line-aligned ones) are made at their
// type's alignment, usable to their last byte, and deleted through the base; a deleted pooled one's
// block serves the next of its size.
TEST(SizeClassPoolTest, ComponentsOfEverySizeAndAlignmentAreServed)
{
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t alignment;
        std::function<Component*()> make;
    };
    const Case cases[] = {
        {"plain", sizeof(Padded<8>), alignof(Padded<8>), [] { return new Padded<8>; }},
        {"transform-sized", sizeof(Padded<208>), alignof(Padded<208>), [] { return new Padded<208>; }},
        {"largest pooled", sizeof(Padded<440>), alignof(Padded<440>), [] { return new Padded<440>; }},
        {"from the heap", sizeof(Padded<2000>), alignof(Padded<2000>), [] { return new Padded<2000>; }},
        {"line-aligned", sizeof(LineAligned), alignof(LineAligned), [] { return new LineAligned; }},
        {"two-line-aligned", sizeof(TwoLineAligned), alignof(TwoLineAligned), [] { return new TwoLineAligned; }},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Component>> made;
        for (int i = 0; i < 20; ++i) {
            Component* p = c.make();
            EXPECT_EQ(Address(p) % c.alignment, 0u) << c.name;
            // Past the base, whose fields the constructor set.
            std::memset(reinterpret_cast<unsigned char*>(p) + sizeof(Component), 0x5A, c.size - sizeof(Component));
            made.emplace_back(p);
        }
        const void* last = made.back().get();
        made.clear();
        std::unique_ptr<Component> again(c.make());
        if (kPoolAllocations && c.size <= SizeClassPool::kLargestPooled && c.alignment <= SizeClassPool::kAlignment) {
            EXPECT_EQ(again.get(), last) << c.name;
        }
    }
}

} // namespace
} // namespace platform::engine::detail
