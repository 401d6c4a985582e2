#include "kernel/collections/BinaryTree.h"
#include "kernel/collections/ExpirablePartialUniqueList.h"
#include "kernel/collections/LinkedQueue.h"
#include "kernel/collections/PriorityQueue.h"

#include <gtest/gtest.h>

using namespace kernel;

namespace {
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
    clock->now = 159;
    EXPECT_FALSE(list.IsExpired("a"));
    clock->now = 160;
    EXPECT_TRUE(list.IsExpired("a"));
    list.SetAsComplete("a");
    EXPECT_TRUE(list.IsComplete("a"));

    try {
        list.IsComplete("x");
        FAIL();
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Element x is not present in collection.");
    }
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
    EXPECT_EQ(q.StorageSize(), 3);
    q.Enqueue(3);
    EXPECT_EQ(q.ToString(), "[1,3,5]");
    EXPECT_EQ(q.length(), 3); // ToString works on a clone
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_EQ(q.Dequeue(), 3);
    EXPECT_EQ(q.Dequeue(), 5);
    EXPECT_EQ(q.Dequeue(), std::nullopt);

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
        EXPECT_EQ(std::string(e.what()).rfind("Item Not found ", 0), 0u);
    }
}

TEST(LinkedQueue, RemoveFirstEqualAndEmptyDequeue)
{
    LinkedQueue<int> q;
    EXPECT_EQ(q.Dequeue(), std::nullopt);
    for (int v : {1, 2, 1, 3}) q.Enqueue(v);
    EXPECT_TRUE(q.Remove(1));
    EXPECT_EQ(q.Peek(), 2);
    EXPECT_EQ(q.Dequeue(), 2);
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_FALSE(q.Remove(7));
    EXPECT_EQ(q.Count(), 1);
}
