/*
 * Checks how a stat's value is built up in layers: Character is the root, Equipped is computed
 * from it and read as the base value, and Modified is computed from Equipped and read as the
 * current value. Changing a lower layer recalculates the ones above it, which is what most of the
 * expected numbers turn on. Modifiers, whether made directly or parsed from text, act on one
 * layer. Linkers add a share of another stat, and lockers wrap a stat and swap a modifier that
 * would cross a bound for one that stops there. The collection routes modifiers to stats by their
 * type.
 */
#include "coresystems/stats/Stat.h"
#include "coresystems/stats/StatLockers.h"
#include "coresystems/stats/StatsCollection.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace coresystems;
using platform::engine::LogCapture;
using platform::engine::LogLevel;
using V = EStatValueType;

// Every value the stat publishes after subscription (the current one first).
struct Recorder {
    // The callback captures this, so a Recorder must stay where it was built. The subscription is
    // declared after the vector and so is destroyed first, while the vector it writes to still
    // exists.
    explicit Recorder(IStat& stat) { sub = stat.SubscribeOnValueChange()->Subscribe([this](const float& v) { seen.push_back(v); }); }
    std::vector<float> seen;
    platform::reactive::Subscription sub;
};

StatModifierPtr Add(float v, V layer = V::Equipped) { return StatModifierFactory::CreateAddModifier(StatType::HP(), "", v, false, layer); }
// The factor is the share to add, not the final multiplier: 0.5 on 100 gives 150.
StatModifierPtr Mult(float v, V layer = V::Equipped) { return StatModifierFactory::CreateMultModifier(StatType::HP(), "", v, false, layer); }

TEST(StatTest, LayeredModifiersFromTheEdgeCases)
{
    Stat stat(StatType::HP(), 100);
    auto plus10 = Add(10);
    stat.AddModifier(plus10);
    EXPECT_EQ(stat.GetBaseValue(), 110);
    EXPECT_EQ(stat.GetCurrentValue(), 110);
    Recorder r(stat);
    // A percentage lands in the Modified layer even though Equipped is asked for. Half of the base
    // 110 is 55, so the current value becomes 165, and clearing Modified below is enough to remove
    // it.
    stat.AddModifier(StatModifierFactory::Parse("%50", StatType::HP(), false, false, V::Equipped));
    EXPECT_EQ(stat.GetCurrentValue(), 165);
    EXPECT_EQ(r.seen, (std::vector<float>{110, 165}));
    stat.ClearModifiers(V::Modified);
    stat.DeleteModifier(plus10);
    EXPECT_EQ(stat.GetBaseValue(), 100);
    EXPECT_EQ(stat.GetCurrentValue(), 100);

    Stat m(StatType::HP(), 100);
    m.AddModifier(Mult(0.5f));
    EXPECT_EQ(m.GetBaseValue(), 150);
    // The equipped modifier is applied again to the new root value: 200 plus half of it is 300.
    m.SetValue(V::Character, 200);
    EXPECT_EQ(m.GetBaseValue(), 300);
}

TEST(StatTest, RoundedPercentageRoundsHalvesToEvenAndTakesOffWhatItAdded)
{
    struct Case {
        float equipped;
        float added;
    };
    // A quarter of 10 is 2.5 and rounds to 2, a quarter of 14 is 3.5 and rounds to 4, and a
    // quarter of 6 is 1.5 and rounds to 2. Rounding halves up would turn the first into 3.
    for (Case c : {Case{10, 2}, Case{14, 4}, Case{6, 2}}) {
        Stat stat(StatType::HP(), c.equipped);
        auto rounded = StatModifierFactory::Parse("%25", StatType::HP(), false, true, V::Modified);
        stat.AddModifier(rounded);
        EXPECT_EQ(stat.GetCurrentValue(), c.equipped + c.added) << c.equipped;
        stat.SetModifiedValue(stat.GetCurrentValue() + 100); // the layer moved since
        // The modifier has to take off the amount it added, not a fresh quarter. For 10 the value
        // runs 12, then 112, then 110.
        stat.DeleteModifier(rounded);
        EXPECT_EQ(stat.GetCurrentValue(), c.equipped + 100) << c.equipped;
    }
}

TEST(StatTest, ParseTable)
{
    struct Case {
        const char* text;
        StatModifierKind kind;
        float value;
        V layer;
    };
    // Spaces around a number are accepted and so is an exponent, but a decimal comma is not.
    // Unreadable text yields the null modifier, whose layer is Modified whatever layer was asked
    // for.
    for (Case c : {Case{"*2", StatModifierKind::Multiply, 2, V::Equipped}, Case{"5", StatModifierKind::Add, 5, V::Equipped},
                   Case{"-3", StatModifierKind::Add, -3, V::Equipped}, Case{" 7 ", StatModifierKind::Add, 7, V::Equipped},
                   Case{"%10", StatModifierKind::Percentage, 10, V::Modified}, Case{"%", StatModifierKind::Null, 0, V::Modified},
                   Case{"abc", StatModifierKind::Null, 0, V::Modified}, Case{"1,5", StatModifierKind::Null, 0, V::Modified},
                   Case{"", StatModifierKind::Null, 0, V::Modified}, Case{"*2E1", StatModifierKind::Multiply, 20, V::Equipped}}) {
        auto m = StatModifierFactory::Parse(c.text, StatType::HP(), true, false, V::Equipped);
        EXPECT_EQ(m->Kind(), c.kind) << c.text;
        EXPECT_EQ(m->GetValue(), c.value) << c.text;
        EXPECT_EQ(m->valueType, c.layer) << c.text;
        if (c.kind == StatModifierKind::Null) {
            // Failed parses share one null object, so a caller can detect them by comparing
            // pointers.
            EXPECT_EQ(m, StatModifier::NullModifier()) << c.text;
        }
    }
}

TEST(StatTest, PermanentModifiersLastUntilTheirLayerIsRecalculated)
{
    Stat stat(StatType::HP(), 100);
    stat.AddModifier(StatModifierFactory::CreateAddModifier(StatType::HP(), "", 5, true, V::Modified));
    EXPECT_EQ(stat.GetCurrentValue(), 105);
    // The equipped add makes the base 101 and Modified is rebuilt from it. The permanent 5 is not
    // in the list to be applied again, so the result is 101 and not 106.
    stat.AddModifier(Add(1));
    EXPECT_EQ(stat.GetCurrentValue(), 101);
}

TEST(StatTest, NonPermanentCharacterModifierIsAppliedLikeAPermanentOne)
{
    LogCapture log;
    Stat stat(StatType::HP(), 100);
    // No layer lies below Character to recalculate it from, so the 10 is written straight into the
    // value. Neither deleting the modifier nor clearing the layer brings back 100.
    auto m = Add(10, V::Character);
    stat.AddModifier(m);
    EXPECT_EQ(stat.GetValue(V::Character), 110);
    EXPECT_EQ(stat.GetCurrentValue(), 110);
    stat.DeleteModifier(m);
    stat.ClearModifiers(V::Character);
    EXPECT_EQ(stat.GetCurrentValue(), 110);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "#Stats# "));
    stat.AddModifier(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#Stats# Received modifier is null"));
}

TEST(StatTest, OneNotificationPerRecalculationOverFiftyModifiers)
{
    Stat stat(StatType::MAX_HP(), 100);
    for (int i = 0; i < 25; ++i) {
        // The modifiers are pushed straight into the lists to avoid the recalculation AddModifier
        // would cause, so SetValue is the first to apply all fifty.
        stat.equippedModifiers.push_back(i % 2 ? Add(1) : Mult(0.01f));
        stat.modifiers.push_back(i % 2 ? Add(2, V::Modified) : Mult(0.02f, V::Modified));
    }
    Recorder r(stat);
    stat.SetValue(V::Character, 200);
    // One entry is the value at subscription and the other is the single notification, however
    // many modifiers were applied on the way.
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen.back(), stat.GetCurrentValue());
    EXPECT_GT(stat.GetCurrentValue(), 200);
}

TEST(StatTest, EachDecreaseSubscriberKeepsItsOwnLastValue)
{
    Stat stat(StatType::HP(), 100);
    std::vector<float> first;
    std::vector<float> second;
    auto a = stat.OnValueDecreased()->Subscribe([&](const float& v) { first.push_back(v); });
    auto b = stat.OnValueDecreased()->Subscribe([&](const float& v) { second.push_back(v); });
    // From 100, the step to 90 is a drop, 95 is a rise and is skipped, and 80 is a drop from 95.
    // With one shared last value, the first subscriber would store 90 and the second would then
    // see no change.
    for (float v : {90.0f, 95.0f, 80.0f}) stat.SetModifiedValue(v);
    EXPECT_EQ(first, (std::vector<float>{90, 80}));
    EXPECT_EQ(second, (std::vector<float>{90, 80}));
}

TEST(StatsCollectionTest, LooksUpByMemberAndAnswersTheNullStat)
{
    auto hp = std::make_shared<Stat>(StatType::HP(), 10);
    auto replacement = std::make_shared<Stat>(StatType::HP(), 20);
    // Two stats of the same type leave one entry, and the later one wins.
    StatsCollection stats({hp, replacement});
    EXPECT_EQ(stats.Count(), 1u);
    EXPECT_EQ(stats.GetStat(StatType::HP()), replacement);
    EXPECT_FALSE(stats.HasStat(StatType::MAX_HP()));
    // A missing stat is answered with the shared null stat, which reads as 0, so the result can be
    // used without a null check.
    const auto& none = stats.GetStat(StatType::MAX_HP());
    EXPECT_EQ(none, Stat::NullStat());
    EXPECT_EQ(none->GetCurrentValue(), 0);
    bool completed = false;
    // The null stat's stream completes at once and publishes no value, so a subscriber is not left
    // waiting.
    none->SubscribeOnValueChange()->Subscribe([](const float&) { FAIL(); }, [&] { completed = true; });
    EXPECT_TRUE(completed);
    stats.AddModifier(StatModifierFactory::CreateAddModifier(StatType::MAX_HP(), "", 5, false, V::Equipped));
    stats.AddModifier(Add(5));
    EXPECT_EQ(replacement->GetCurrentValue(), 25);
    stats.ClearModifiersOfStat(StatType::HP());
    EXPECT_EQ(replacement->GetCurrentValue(), 20);
}

TEST(StatLockerTest, ReplacementsTable)
{
    enum Locker { Max, Min, MaxMin };
    struct Case {
        const char* name;
        Locker locker;
        // Read by the Min locker alone; the other two take no minimum here.
        float minimum;
        float current;
        StatModifierPtr modifier;
        float expected;
        // True when the locker had to record a substitute of its own instead of passing the
        // modifier through.
        bool replaced;
    };
    // Base 100 throughout; the current value is set through a Modified add.
    const Case cases[] = {
        {"max +30 at 90", Max, 0, 90, Add(30, V::Modified), 100, true},
        {"max *0.5 at 80", Max, 0, 80, Mult(0.5f, V::Modified), 100, true},
        {"max +10 at 90 hits the bound", Max, 0, 90, Add(10, V::Modified), 100, false},
        {"max-min -50 at 20", MaxMin, 0, 20, Add(-50, V::Modified), 0, true},
        {"min -5, -50 at 20", Min, -5, 20, Add(-50, V::Modified), -5, true},
        {"min 5, -50 at 20", Min, 5, 20, Add(-50, V::Modified), -5, true},
        {"percentage passes", Max, 0, 90,
         StatModifierFactory::Parse("%50", StatType::HP(), false, false, V::Modified), 140, false},
    };
    for (const Case& c : cases) {
        auto stat = std::make_shared<Stat>(StatType::HP(), 100);
        // For a current value of 90 this adds -10. It remains in the stat to the end, which is why
        // one modifier is still expected after the delete.
        stat->AddModifier(Add(c.current - 100, V::Modified));
        std::shared_ptr<StatLockerBase> locker;
        if (c.locker == Max) locker = std::make_shared<MaxStatLockerDecorator>(stat);
        if (c.locker == Min) locker = std::make_shared<MinStatLockerDecorator>(stat, c.minimum);
        if (c.locker == MaxMin) locker = std::make_shared<MaxAndMinStatLockerDecorator>(stat);
        // At 90, +30 would reach 120, so a smaller add that stops at 100 goes in, while +10 lands
        // exactly on the bound and passes unchanged. A percentage is not bounded: half of the base
        // 100 is added to 90, giving 140.
        locker->AddModifier(c.modifier);
        EXPECT_FLOAT_EQ(locker->GetCurrentValue(), c.expected) << c.name;
        EXPECT_EQ(locker->modifiers.size(), c.replaced ? 1u : 0u) << c.name;
        // The caller deletes by the modifier it passed in, and the locker has to find the
        // substitute that stands for it.
        locker->DeleteModifier(c.modifier);
        EXPECT_FLOAT_EQ(stat->GetCurrentValue(), c.current) << c.name;
        EXPECT_EQ(stat->modifiers.size(), 1u) << c.name;
    }
}

TEST(StatLockerTest, TheSameModifierTwiceAtTheBoundRecordsTwoReplacementsAndOneDeleteRemovesBoth)
{
    auto stat = std::make_shared<Stat>(StatType::HP(), 100);
    MaxStatLockerDecorator locker(stat);
    auto plus = Add(5, V::Modified);
    locker.AddModifier(plus);
    locker.AddModifier(plus);
    ASSERT_EQ(locker.modifiers.size(), 1u);
    // The list holds one entry for each original modifier, paired with its substitutes. The stat
    // is already at 100, so both adds of 5 are replaced, and both substitutes sit in the stat as
    // well.
    EXPECT_EQ(locker.modifiers.front().second.size(), 2u);
    EXPECT_EQ(stat->modifiers.size(), 2u);
    locker.DeleteModifier(plus);
    EXPECT_TRUE(stat->modifiers.empty());
    EXPECT_TRUE(locker.modifiers.empty());
}

TEST(StatLinkerTest, RatioLinkerTruncatesAndReadsItsSourceWhenApplied)
{
    struct Case {
        float source;
        float added;
    };
    // Half of 7 is 3.5 and half of -7 is -3.5; both are cut toward zero, where rounding down would
    // give -4 for the second.
    for (Case c : {Case{7, 3}, Case{-7, -3}}) {
        auto source = std::make_shared<Stat>(StatType::MAX_HP(), c.source);
        Stat target(StatType::HP(), 0);
        target.AddLinker(std::make_shared<RatioBasedLinker>(source, 0.5f, V::Modified));
        EXPECT_EQ(target.GetCurrentValue(), c.added) << c.source;
    }
    auto source = std::make_shared<Stat>(StatType::MAX_HP(), 10);
    Stat target(StatType::HP(), 100);
    auto linker = std::make_shared<RatioBasedLinker>(source, 1.0f, V::Modified);
    target.AddLinker(linker);
    EXPECT_EQ(target.GetCurrentValue(), 110);
    // The target does not follow its source: it keeps the 10 it took when the linker was added.
    source->SetValue(V::Character, 20);
    EXPECT_EQ(target.GetCurrentValue(), 110);
    // Removal reads the source again and takes off its present 20, not the 10 that was added, so
    // 110 ends at 90.
    target.RemoveLinker(linker);
    EXPECT_EQ(target.GetCurrentValue(), 90);
}

TEST(StatLinkerTest, EquippedLinkerAddsOnceOverRecalculationsAndCharacterLinkerIsRefused)
{
    LogCapture log;
    auto source = std::make_shared<Stat>(StatType::MAX_HP(), 10);
    Stat target(StatType::HP(), 100);
    target.AddLinker(std::make_shared<RatioBasedLinker>(source, 1.0f, V::Equipped));
    // Each add recalculates the Modified layer. The linker's 10 must stay counted once in the
    // base, giving 110 + 1 + 1 = 112.
    target.AddModifier(Add(1, V::Modified));
    target.AddModifier(Add(1, V::Modified));
    EXPECT_EQ(target.GetBaseValue(), 110);
    EXPECT_EQ(target.GetCurrentValue(), 112);
    target.SetValue(V::Character, 100);
    EXPECT_EQ(target.GetBaseValue(), 110);

    // A linker on the root layer is refused with an error and leaves the value alone.
    target.AddLinker(std::make_shared<RatioBasedLinker>(source, 1.0f, V::Character));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#Stat# Trying to add a linker to the character layer"));
    EXPECT_EQ(target.GetValue(V::Character), 100);
    target.AddLinker(nullptr);
    target.RemoveLinker(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#Stat# Trying to add a null linker"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#Stat# Trying to remove a null linker"));
}

TEST(StatLinkerTest, ClearLinkersUnappliesEachOnce)
{
    auto source = std::make_shared<Stat>(StatType::MAX_HP(), 4);
    Stat target(StatType::HP(), 0);
    target.AddLinker(std::make_shared<RatioBasedLinker>(source, 1.0f, V::Modified));
    target.AddLinker(std::make_shared<RatioBasedLinker>(source, 2.0f, V::Modified));
    // The linkers add 4 and 8. Taking either off twice would leave the value below 0 after the
    // clear.
    EXPECT_EQ(target.GetCurrentValue(), 12);
    target.ClearLinkers();
    EXPECT_EQ(target.GetCurrentValue(), 0);
    EXPECT_TRUE(target.linkers.empty());
}

} // namespace
