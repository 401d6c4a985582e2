/*
 * Checks the kernel's containers and map helpers on small hand-made data, with attention to empty,
 * duplicate and missing items. Each test builds its own container and walks it through a sequence
 * in which later expectations depend on earlier changes. Time comes from a clock set by hand, so
 * expiry is tested without waiting. Where error texts are compared they are part of the contract,
 * including their exact spacing.
 */
#include "kernel/collections/BinaryTree.h"
#include "kernel/collections/ExpirablePartialUniqueList.h"
#include "kernel/collections/LinkedQueue.h"
#include "kernel/collections/PriorityQueue.h"

#include <gtest/gtest.h>

using namespace kernel;

namespace {
// Starts at 100 and not at 0, so a lifetime of 60 ends at 160 and cannot be confused with the bare
// lifetime.
struct FixedTime : ITimeProvider {
    int now = 100;
    int Time() const override { return now; }
};
} // namespace

TEST(ExpirablePartialUniqueList, ExpiryMarksAndErrors)
{
    auto clock = std::make_shared<FixedTime>();
    ExpirablePartialUniqueList<std::string> list(clock, 60);
    list.Add("a");
    EXPECT_TRUE(list.IsPartial("a"));
    EXPECT_EQ(list.CalculateTimeToExpire("a"), 60);
    // The item was added at 100, so one unit remains at 159. At 160 nothing remains, and that
    // already counts as expired.
    clock->now = 159;
    EXPECT_FALSE(list.IsExpired("a"));
    clock->now = 160;
    EXPECT_TRUE(list.IsExpired("a"));
    list.SetAsComplete("a");
    EXPECT_TRUE(list.IsComplete("a"));

    try {
        // Asking about an unknown item throws instead of answering false. FAIL is reached only if
        // no exception comes.
        list.IsComplete("x");
        FAIL();
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Element x is not present in collection.");
    }
    // A completed and expired item still blocks its duplicate, and the refused calls leave the
    // count at 1.
    EXPECT_THROW(list.Add("a"), DuplicateItemException);
    EXPECT_THROW(list.Insert(0, "a"), DuplicateItemException);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("a"));
    EXPECT_THROW(list.IsPartial("a"), ItemNotFoundException);
}

TEST(PriorityQueue, HeapOrderGrowthAndClear)
{
    auto ascending = [](const int& a, const int& b) { return a - b; };
    PriorityQueue<int> q(ascending, 2);
    q.Enqueue(5);
    EXPECT_EQ(q.StorageSize(), 2);
    q.Enqueue(1);
    // Two items already take the storage past its initial two slots, so capacity and item count
    // are not the same thing.
    EXPECT_EQ(q.StorageSize(), 3);
    q.Enqueue(3);
    // The text follows dequeue order, not the heap's layout: after 5, 1, 3 a binary heap's array
    // would read 1, 5, 3.
    EXPECT_EQ(q.ToString(), "[1,3,5]");
    EXPECT_EQ(q.length(), 3); // ToString works on a clone
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_EQ(q.Dequeue(), 3);
    EXPECT_EQ(q.Dequeue(), 5);
    EXPECT_EQ(q.Dequeue(), std::nullopt);

    // Growth must work from nothing; merely doubling a capacity of 0 would leave it at 0.
    PriorityQueue<int> zero(ascending, 0);
    zero.Enqueue(2).Enqueue(1);
    EXPECT_EQ(zero.Peek(), 1);
    zero.Clear();
    zero.Enqueue(4);
    EXPECT_EQ(zero.Dequeue(), 4);
    EXPECT_EQ(PriorityQueue<int>(ascending, 1).ToString(), "[]");
}

TEST(BinaryTree, InsertRemoveFindAndErrors)
{
    BinaryTree<int> tree;
    for (int v : {5, 3, 8, 4}) tree.Insert(v);
    tree.Remove(3);
    // A missing value comes back as a default int, so in a tree of ints a stored 0 would look the
    // same as a miss.
    EXPECT_EQ(tree.Find(3), 0);
    EXPECT_EQ(tree.FindMin(), 4);
    EXPECT_EQ(tree.FindMax(), 8);
    EXPECT_EQ(tree.Count(), 3);
    try {
        tree.Insert(5);
        FAIL();
    } catch (const DuplicateItemException& e) {
        EXPECT_STREQ(e.what(), "Duplicated item 5");
    }
    tree.RemoveMin();
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.FindMin(), 5);
    try {
        tree.Remove(9);
        FAIL();
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not found9");
    }
    // The tree holds 5 and 8 here, and the new values fall on either side of 8. Removing 8 must
    // then keep both of them reachable.
    tree.Insert(7);
    tree.Insert(9);
    tree.Remove(8); // two children
    EXPECT_EQ(tree.Find(9), 9);
    EXPECT_EQ(tree.Find(7), 7);
    tree.Clear();
    try {
        tree.RemoveMin();
        FAIL();
    } catch (const ItemNotFoundException& e) {
        // Only the beginning of the message is compared; rfind with position 0 matches nowhere but
        // at the start.
        EXPECT_EQ(std::string(e.what()).rfind("Item Not found ", 0), 0u);
    }
}

TEST(LinkedQueue, RemoveFirstEqualAndEmptyDequeue)
{
    LinkedQueue<int> q;
    EXPECT_EQ(q.Dequeue(), std::nullopt);
    for (int v : {1, 2, 1, 3}) q.Enqueue(v);
    // Takes out only the first of the two ones: 1, 2, 1, 3 becomes 2, 1, 3.
    EXPECT_TRUE(q.Remove(1));
    EXPECT_EQ(q.Peek(), 2);
    EXPECT_EQ(q.Dequeue(), 2);
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_FALSE(q.Remove(7));
    EXPECT_EQ(q.Count(), 1);
}

#include "kernel/collections/CollectionExtensions.h"

#include <map>

TEST(CollectionExtensions, SearchesRandomPicksAndShuffle)
{
    std::map<int, std::string> byId{{0, "fire"}, {2, "water"}, {3, "fire"}};
    auto isWater = [](const std::string& v) { return v == "water"; };
    auto isFire = [](const std::string& v) { return v == "fire"; };
    EXPECT_EQ(FindKey(byId, isWater), 2);
    // No match yields the default key, 0, which is also a real key in this map, so the result
    // alone cannot tell the two apart.
    EXPECT_EQ(FindKey(byId, [](const std::string&) { return false; }), 0);
    ASSERT_NE(FindValue(byId, isWater), nullptr);
    EXPECT_EQ(FindValue(std::map<int, std::string>{{0, "fire"}}, isFire), nullptr); // key 0 never matches
    EXPECT_EQ(FindAllKeys(byId, isFire), (std::vector<int>{0, 3}));
    EXPECT_EQ(FindAllValues(byId, isFire).size(), 2u);

    std::map<std::string, int> one{{"only", 1}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetRandomKey(one), "only");
    EXPECT_EQ(GetRandomKey(std::map<std::string, int>{}), "");
    EXPECT_EQ(GetRandom(std::vector<int>{}), nullptr);

    platform::engine::Random rng(7);
    std::vector<int> source{1, 2, 3};
    // The result refers to the source and shuffles when enumerated, so the vector must outlive it.
    auto shuffled = Shuffle(source, rng);
    source.push_back(4); // added before enumeration: seen
    auto first = shuffled.Enumerate();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
    bool reshuffled = false;
    // A new order of four items equals the old one by chance once in 24, so several attempts are
    // allowed before the test fails.
    for (int i = 0; i < 10 && !reshuffled; ++i) reshuffled = shuffled.Enumerate() != first;
    EXPECT_TRUE(reshuffled);
}
