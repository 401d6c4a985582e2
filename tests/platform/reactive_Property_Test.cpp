/*
 * Checks how an observable value reaches its subscribers: callbacks record what they are told, and
 * each test compares the whole recorded sequence, so a missing, extra or misplaced call shows. The
 * simple cases subscribe, set values from outside and dispose. The harder ones act on the property
 * from inside its own callbacks, where the result depends on when Value() changes, who belongs to
 * the running notification and how further values wait their turn. Everything runs on one thread,
 * so the order of the records is the order of the calls.
 */
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::reactive::IntReactiveProperty;
using platform::reactive::ReactiveProperty;
using platform::reactive::StringReactiveProperty;
using platform::reactive::Subscription;

// One behaviour over every value kind: the current value at once, a change once, an equal value never.
template <class T>
struct ReactiveKinds : ::testing::Test {};

// The primary template is left undefined, so a type added to Kinds without its own pair fails to
// compile. First and Second must differ, or the typed test would have no change to observe.
template <class T>
struct Values;
template <>
struct Values<int32_t> {
    static int32_t First() { return 3; }
    static int32_t Second() { return -7; }
};
template <>
struct Values<float> {
    static float First() { return 0.1f; }
    static float Second() { return 2.5f; }
};
template <>
struct Values<bool> {
    static bool First() { return false; }
    static bool Second() { return true; }
};
template <>
struct Values<std::string> {
    static std::string First() { return "gems"; }
    static std::string Second() { return ""; }
};

using Kinds = ::testing::Types<int32_t, float, bool, std::string>;
TYPED_TEST_SUITE(ReactiveKinds, Kinds);

// For int32_t the calls deliver 3 on subscribing, nothing for the repeated 3, -7 for the change
// and nothing for the second -7, so seen is {3, -7}.
TYPED_TEST(ReactiveKinds, SubscribeGetsTheCurrentValueThenEachChangeButNoEqualValue)
{
    ReactiveProperty<TypeParam> property(Values<TypeParam>::First());
    std::vector<TypeParam> seen;
    // The returned Subscription is dropped here, yet the later change must still arrive: losing
    // the handle does not unsubscribe.
    property.Subscribe([&](const TypeParam& v) { seen.push_back(v); });
    property.SetValue(Values<TypeParam>::First());
    property.SetValue(Values<TypeParam>::Second());
    property.SetValue(Values<TypeParam>::Second());
    EXPECT_EQ(seen, (std::vector<TypeParam>{Values<TypeParam>::First(), Values<TypeParam>::Second()}));
    EXPECT_EQ(property.Value(), Values<TypeParam>::Second());
}

TEST(ReactiveProperty, SubscribersAreToldInSubscriptionOrder)
{
    IntReactiveProperty property(0);
    std::vector<std::string> seen;
    property.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    property.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    property.SetValue(5);
    // "a0" precedes "b0" because each Subscribe delivers the current value before it returns; the
    // 5 then goes round in subscription order.
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0", "a5", "b5"}));
}

TEST(ReactiveProperty, DisposeStopsDeliveryAndCanBeRepeated)
{
    IntReactiveProperty property(1);
    int calls = 0;
    Subscription s = property.Subscribe([&](int) { ++calls; });
    s.Dispose();
    s.Dispose();
    property.SetValue(2);
    // The single call is the delivery of 1 on subscribing; the 2 comes after the disposal.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.IsDisposed());
    EXPECT_EQ(property.SubscriberCount(), 0u);
}

TEST(ReactiveProperty, DisposeAfterTheObservableIsGoneIsHarmless)
{
    // Declared outside the block so that the handle outlives the test's shared pointer to the
    // property, which goes at the closing brace.
    Subscription s;
    {
        auto property = std::make_shared<StringReactiveProperty>("x");
        s = property->Subscribe([](const std::string&) {});
    }
    s.Dispose();
    EXPECT_TRUE(s.IsDisposed());
}

TEST(ReactiveProperty, SubscriptionDisposedDuringANotificationReceivesNothingMore)
{
    IntReactiveProperty property(0);
    // Declared before the first callback, which captures it by reference. That callback first runs
    // with 0, while this is still empty, and touches it only on 1, after the assignment below.
    Subscription second;
    std::vector<std::string> seen;
    property.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.Dispose();
        }
    });
    second = property.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    // Subscribed during the notification: not part of this notification's snapshot.
    property.Subscribe([&](int v) {
        if (v == 1) {
            // The new subscriber gets the 1 from its own Subscribe call. If it also joined the
            // running notification, "late 1" would be recorded twice.
            property.Subscribe([&](int w) { seen.push_back("late " + std::to_string(w)); });
        }
    });
    property.SetValue(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1"}));
}

TEST(ReactiveProperty, WhereFiltersWithCapturedState)
{
    auto property = std::make_shared<IntReactiveProperty>(10);
    // A stateful filter: only decreases pass.
    auto last = std::make_shared<int>(property->Value());
    // The predicate keeps its state behind a shared pointer, so copies of it compare against the
    // same last value. It updates that value even when it rejects: 10 is not below 10, 7 passes, 9
    // is rejected but remembered, 4 passes.
    auto decreased = property->Where([last](const int& v) {
        const bool passes = v < *last;
        *last = v;
        return passes;
    });
    std::vector<int> seen;
    decreased->Subscribe([&](int v) { seen.push_back(v); });
    property->SetValue(7);
    property->SetValue(9);
    property->SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{7, 4}));
}

TEST(ReactiveProperty, EmptyCompletesWithoutAValue)
{
    auto empty = platform::reactive::Empty<float>();
    int values = 0;
    int completions = 0;
    // Completion has to arrive through the second callback during Subscribe itself, since nothing
    // later drives the observable.
    empty->Subscribe([&](float) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 1);
}

// Values set by subscribers while a notification runs: every subscriber sees every value in the
// order set, each notification finishing before the next starts.
struct NestedCase {
    const char* name;
    // What subscriber `who` (0, 1 or 2) sets when it is told `value`; 0 sets nothing.
    int (*reaction)(int who, int value);
    // Each entry reads subscriber, value told, slash, Value() at that moment; "b1/2" means b was
    // told 1 while the property already held 2.
    std::vector<std::string> expected;
};

class ReactiveNested : public ::testing::TestWithParam<NestedCase> {};

TEST_P(ReactiveNested, EverySubscriberSeesEveryValueInOrder)
{
    const NestedCase& c = GetParam();
    IntReactiveProperty property(0);
    std::vector<std::string> seen;
    for (int who = 0; who < 3; ++who) {
        property.Subscribe([&, who](int v) {
            // Recorded before reacting, so a subscriber's own set never shows in its entry for the
            // value that caused it.
            seen.push_back(std::string(1, static_cast<char>('a' + who)) + std::to_string(v) + "/" +
                           std::to_string(property.Value()));
            if (const int next = c.reaction(who, v)) property.SetValue(next);
        });
    }
    // Drops the records made while subscribing. In the chain case the second subscriber already
    // reacts to the initial 0 and climbs to 3, so the 1 set next is still a change.
    seen.clear();
    property.SetValue(1);
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_EQ(property.SubscriberCount(), 3u);
}

// Value() changes at once while delivery waits. In "two sets", a sets 2 and c sets 3 during the
// round for 1, so the whole round for 2 reads 3: "a2/3", "b2/3", "c2/3".
INSTANTIATE_TEST_SUITE_P(
    Sets, ReactiveNested,
    ::testing::Values(
        NestedCase{"none", [](int, int) { return 0; }, {"a1/1", "b1/1", "c1/1"}},
        // The first subscriber sets 2 on 1: the others still see 1 (the latest value reads 2), then all see 2.
        NestedCase{"first sets once", [](int who, int v) { return who == 0 && v == 1 ? 2 : 0; },
                   {"a1/1", "b1/2", "c1/2", "a2/2", "b2/2", "c2/2"}},
        // A chain: each value set inside the previous notification, 1 -> 2 -> 3.
        NestedCase{"chain", [](int who, int v) { return who == 1 && v < 3 ? v + 1 : 0; },
                   {"a1/1", "b1/1", "c1/2", "a2/2", "b2/2", "c2/3", "a3/3", "b3/3", "c3/3"}},
        // Two subscribers set during one notification: queued in the order set.
        NestedCase{"two sets", [](int who, int v) { return v == 1 ? (who == 0 ? 2 : who == 2 ? 3 : 0) : 0; },
                   {"a1/1", "b1/2", "c1/2", "a2/3", "b2/3", "c2/3", "a3/3", "b3/3", "c3/3"}},
        // A value set while a queued value is told goes after it.
        NestedCase{"set during a queued value",
                   [](int who, int v) { return who == 0 && v == 1 ? 2 : who == 1 && v == 2 ? 3 : 0; },
                   {"a1/1", "b1/2", "c1/2", "a2/2", "b2/2", "c2/3", "a3/3", "b3/3", "c3/3"}}),
    [](const ::testing::TestParamInfo<NestedCase>& info) {
        // GoogleTest rejects spaces in parameter names, so "two sets" becomes "two_sets".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(ReactiveProperty, CompletingInsideANotificationEndsItCleanly)
{
    StringReactiveProperty property("a");
    std::vector<std::string> seen;
    property.Subscribe([&](const std::string& v) {
        seen.push_back("first " + v);
        // Completion takes effect within the running notification: the second subscriber never
        // hears "b", the later "c" reaches nobody, and the subscriber count falls to 0.
        if (v == "b") property.Complete();
    });
    property.Subscribe([&](const std::string& v) { seen.push_back("second " + v); });
    property.SetValue("b");
    property.SetValue("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second a", "first b"}));
    EXPECT_EQ(property.SubscriberCount(), 0u);
}

} // namespace
