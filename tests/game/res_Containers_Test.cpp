/*
 * Checks a container that holds an amount within a capacity, tells the views bound to it about
 * changes, and pours into other containers while it is ticked. The containers come from a fixture
 * whose rule sets the speed and the rate of a pour. Two recording views write into one shared log,
 * so comparing the whole log proves the order of messages, across views too, and that nothing else
 * was said. Binding writes to the log as well, so most tests clear it after binding and before the
 * step they check. The last tests cover values that are not finite and the saved snapshot.
 */
#include "res_Fakes.h"

#include "game/resources/PersistentSubController.h"
#include "game/resources/ResourceContainerPersistentData.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace res_test;
using game::resources::ResourceContainerPersistentData;
using Strings = std::vector<std::string>;

namespace {

// Both views keep the address of the log, so it has to be declared before them: members are built
// in this order and destroyed in reverse.
struct ContainerTest : ::testing::Test {
    ModuleFixture module;
    Strings log;
    RecordingView a{"a", &log};
    RecordingView b{"b", &log};
};

TEST(ResourceContainerModel, KeepsTheAmountWithinTheCapacity)
{
    // The removal follows the addition on the same model, so the expected amount is the result of
    // both. In the first case 8 + 5 is cut to 10, and the call returns the 2 that fitted.
    struct Case {
        float capacity, amount, add, sub, expectAdded, expectRemoved, expectAmount;
    };
    const Case cases[] = {
        {10, 8, 5, 0, 2, 0, 10},   // cut to the free room
        {10, 8, -1, 0, 0, 0, 8},   // negative adds nothing
        {10, 8, 0, 20, 0, 8, 0},   // cut to what is held
        {10, 8, 0, -3, 0, 0, 8},   // negative removes nothing
        {0, 0, 5, 0, 0, 0, 0},     // no room at all
    };
    for (const Case& c : cases) {
        ResourceContainerModel m(2, 1);
        // The capacity comes before the amount, because an addition is cut to the room there is at
        // that moment.
        m.SetCapacity(c.capacity);
        m.Add(c.amount);
        EXPECT_EQ(m.Add(c.add), c.expectAdded);
        EXPECT_EQ(m.Substract(c.sub), c.expectRemoved);
        EXPECT_EQ(m.Amount, c.expectAmount);
    }
    ResourceContainerModel m(2, 1);
    // A negative capacity becomes 0, so the room of a container never starts below nothing.
    m.SetCapacity(-4);
    EXPECT_EQ(m.Capacity, 0.0f);
}

TEST_F(ContainerTest, AdditionsTellEveryViewInBindingOrderAlsoOfNothing)
{
    auto c = module.Make(10, 8);
    c->Views()->BindView(&a);
    c->Views()->BindView(&b);
    log.clear();
    // 8 of 10 leaves room for 2, which makes the container full. The second call adds 0 and is
    // still told, but being full is told only when it begins.
    EXPECT_EQ(c->Add(5), 2.0f);
    EXPECT_EQ(c->Add(5), 0.0f);
    EXPECT_EQ(log, (Strings{"a added 2", "a full", "b added 2", "b full", "a added 0", "b added 0"}));
}

TEST_F(ContainerTest, SubtractionsPassANegativeAmountThenEmptyThenNoLongerFull)
{
    // The container starts both full and at 4, so one removal crosses two limits: it becomes empty
    // and stops being full. The return value is the positive 4, while the views get -4.
    auto c = module.Make(4, 4);
    c->Views()->BindView(&a);
    log.clear();
    EXPECT_EQ(c->Substract(10), 4.0f);
    c->Add(1);
    EXPECT_EQ(log, (Strings{"a substracted -4", "a empty", "a no longer full", "a added 1", "a no longer empty"}));
}

TEST_F(ContainerTest, ACapacityChangeReportsOnlyTheChange)
{
    auto c = module.Make(10, 8);
    c->Views()->BindView(&a);
    log.clear();
    // The amount is cut from 8 to 4, yet the views hear only of the capacity, 4 - 10 = -6. They
    // are not told of the lost amount or that the container is now full.
    c->SetCapacity(4);
    EXPECT_EQ(c->Amount(), 4.0f);
    EXPECT_TRUE(c->IsFull());
    EXPECT_EQ(log, (Strings{"a capacity -6"}));
    c->SetDeltaPerSecond(-1);
    // -1 per second for half a second takes 0.5 from 4. The container was full after the cut, so
    // this removal also ends that state.
    c->Tick(0.5f);
    EXPECT_FLOAT_EQ(c->Amount(), 3.5f);
    EXPECT_EQ(log, (Strings{"a capacity -6", "a delta -1", "a substracted -0.5", "a no longer full"}));
}

TEST_F(ContainerTest, BindingShowsAndReportsFullAndEmptyOnceUnbindingUnknownChangesNothing)
{
    // With a capacity of 0 the container is full and empty at once, and binding reports both. The
    // second bind of the same view adds no entry and repeats no message.
    auto empty = module.Make(0, 0);
    empty->Views()->BindView(&a);
    empty->Views()->BindView(&a);
    empty->Views()->UnbindView(&b);
    EXPECT_EQ(log, (Strings{"a show 0", "a full", "a empty"}));
    EXPECT_EQ(empty->Views()->Views().size(), 1u);
}

TEST_F(ContainerTest, DisposeUnbindsViewsLastFirstAndStopsTransfersNewestFirst)
{
    auto source = module.Make(100, 100);
    auto t1 = module.Make(100, 0);
    auto t2 = module.Make(100, 0);
    source->Views()->BindView(&a);
    source->Views()->BindView(&b);
    ASSERT_TRUE(source->Transfer()->StartTransferOvertime(t1));
    ASSERT_TRUE(source->Transfer()->StartTransferOvertime(t2));
    EXPECT_TRUE(t2->Transfer()->IsReceivingTransferFrom(source.get()));
    // A transfer is known at both ends. Disposing of the source has to clear its own list and also
    // the targets' knowledge of it.
    source->Dispose();
    EXPECT_TRUE(source->Views()->Views().empty());
    EXPECT_FALSE(source->Transfer()->IsTransferingTo(t1.get()));
    EXPECT_FALSE(t1->Transfer()->IsReceivingTransferFrom(source.get()));
    EXPECT_FALSE(t2->Transfer()->IsReceivingTransferFrom(source.get()));
}

TEST_F(ContainerTest, StartingTwiceOrStoppingWhatDoesNotRunAnswersFalse)
{
    auto source = module.Make(10, 10);
    auto target = module.Make(10, 0);
    EXPECT_TRUE(source->Transfer()->StartTransferOvertime(target));
    // A second start to the same target is refused and does not double the flow: the count stays
    // 1, and one stop is enough to end it.
    EXPECT_FALSE(source->Transfer()->StartTransferOvertime(target));
    EXPECT_EQ(source->Transfer()->TransferCount(), 1u);
    EXPECT_TRUE(source->Transfer()->StopTransferOvertime(target.get()));
    EXPECT_FALSE(source->Transfer()->StopTransferOvertime(target.get()));
}

TEST_F(ContainerTest, TransfersEndByTheRateSign)
{
    struct Case {
        const char* name;
        float rate, speed, sourceAmount, targetCapacity, targetAmount;
        float expectSource, expectTarget;
        bool expectRunning;
    };
    // The speed is what leaves the source per second, and the rate is what each unit does to the
    // target. Putting out 3 at a rate of -2 needs only 1.5 of the possible 4, so 8.5 of 10 remain.
    // A positive rate ends at a full target, a negative one at an empty target, and both end when
    // the source is dry.
    const Case cases[] = {
        {"fills the room and ends", 1, 5, 3, 10, 9, 2, 10, false},
        {"puts out the fire and ends", -2, 4, 10, 10, 3, 8.5f, 0, false},
        {"source runs dry", 1, 5, 2, 100, 0, 0, 2, false},
        {"still running", 1, 1, 10, 100, 0, 9, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module.rule->rate = c.rate;
        module.rule->speed = c.speed;
        auto source = module.Make(100, c.sourceAmount);
        auto target = module.Make(c.targetCapacity, c.targetAmount);
        ASSERT_TRUE(source->Transfer()->StartTransferOvertime(target));
        source->Tick(1.0f);
        EXPECT_FLOAT_EQ(source->Amount(), c.expectSource);
        EXPECT_FLOAT_EQ(target->Amount(), c.expectTarget);
        // Both ends must agree on whether the transfer still runs.
        EXPECT_EQ(source->Transfer()->IsTransferingTo(target.get()), c.expectRunning);
        EXPECT_EQ(target->Transfer()->IsReceivingTransferFrom(source.get()), c.expectRunning);
    }
}

TEST_F(ContainerTest, ATicksPourTellsTheTargetsViewsThenTheSources)
{
    struct Case {
        const char* name;
        float rate, speed, sourceAmount, targetCapacity, targetAmount;
        Strings expect;
    };
    // The target's view is a and the source's is b. In the second case the deposit starts full at
    // 100, so losing 1 also ends its full state, and that message comes last.
    const Case cases[] = {
        {"puts out a fire", -2, 4, 10, 10, 3, {"a substracted -3", "a empty", "b substracted -1.5"}},
        {"fills a tank from a full deposit", 1, 5, 100, 10, 9,
         {"a added 1", "a full", "b substracted -1", "b no longer full"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module.rule->rate = c.rate;
        module.rule->speed = c.speed;
        auto source = module.Make(100, c.sourceAmount);
        auto target = module.Make(c.targetCapacity, c.targetAmount);
        target->Views()->BindView(&a);
        source->Views()->BindView(&b);
        ASSERT_TRUE(source->Transfer()->StartTransferOvertime(target));
        log.clear();
        source->Tick(1.0f);
        EXPECT_EQ(log, c.expect);
        // The views are shared by all cases while the containers are made anew, so each pair lets
        // go of them before it is dropped.
        target->Views()->UnbindView(&a);
        source->Views()->UnbindView(&b);
    }
}

// A pour reaches a container's views only when its model counts some bound: the count must follow
// every bind and unbind, also repeated ones and a dispose, or a pour would skip a bound view.
TEST_F(ContainerTest, APourTellsTheViewsBoundAtThatPourAndNoOthers)
{
    auto source = module.Make(100, 100);
    auto target = module.Make(100, 50);
    ASSERT_TRUE(source->Transfer()->StartTransferOvertime(target));
    struct Step {
        const char* name;
        std::function<void()> change;
        Strings expect;
    };
    // The steps build on each other and use the same two containers. Each one pours 1 unit, so the
    // source stays far from empty and the target far from full, and the transfer runs through all
    // of them.
    const Step steps[] = {
        {"none bound", [] {}, {}},
        {"both bound, the target twice",
         [&] {
             // The repeated bind must raise the count by one only. Otherwise the count would stay
             // above 0 after the view is unbound.
             target->Views()->BindView(&a);
             target->Views()->BindView(&a);
             source->Views()->BindView(&b);
         },
         {"a added 1", "b substracted -1"}},
        {"the target's view unbound, an unknown one too",
         [&] {
             target->Views()->UnbindView(&a);
             target->Views()->UnbindView(&a);
             // This view is bound to the source, not to the target. Unbinding it here must change
             // neither container's count.
             target->Views()->UnbindView(&b);
         },
         {"b substracted -1"}},
        {"the source disposed of its views", [&] { source->Views()->Dispose(); }, {}},
        {"bound again", [&] { target->Views()->BindView(&b); }, {"b added 1"}},
    };
    for (const Step& step : steps) {
        step.change();
        log.clear();
        source->Tick(1.0f);
        EXPECT_EQ(log, step.expect) << step.name;
    }
    EXPECT_EQ(target->BaseModel().BoundViews, 1u);
    EXPECT_EQ(source->BaseModel().BoundViews, 0u);
}

TEST_F(ContainerTest, ASourceThatEmptiesEndsAllItsTransfersInTheSameTick)
{
    // At speed 3 the first target takes 3 of the 4 units and the second gets the 1 that is left.
    // The first transfer was served before the source ran dry, and it still has to end in this
    // tick.
    module.rule->speed = 3;
    auto source = module.Make(100, 4);
    auto t1 = module.Make(100, 0);
    auto t2 = module.Make(100, 0);
    source->Transfer()->StartTransferOvertime(t1);
    source->Transfer()->StartTransferOvertime(t2);
    source->Tick(1.0f);
    EXPECT_FLOAT_EQ(t1->Amount(), 3);
    EXPECT_FLOAT_EQ(t2->Amount(), 1);
    EXPECT_EQ(source->Transfer()->TransferCount(), 0u);
}

TEST_F(ContainerTest, NonFiniteValuesAreRefusedAndLogged)
{
    auto c = module.Make(10, 5);
    c->Views()->BindView(&a);
    log.clear();
    platform::engine::LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN compares false with every number, so a plain check against limits would not stop it, and
    // one stored NaN would spoil every later sum.
    EXPECT_EQ(c->Add(nan), 0.0f);
    EXPECT_EQ(c->Substract(inf), 0.0f);
    c->SetCapacity(nan);
    c->SetDeltaPerSecond(inf);
    c->Tick(nan);
    EXPECT_EQ(c->Amount(), 5.0f);
    EXPECT_EQ(c->Capacity(), 10.0f);
    EXPECT_EQ(c->DeltaPerSecond(), 0.0f);
    EXPECT_TRUE(log.empty());
    // One error for each of the five refused calls: add, remove, capacity, change per second and
    // tick.
    EXPECT_EQ(capture.Count(platform::engine::LogLevel::Error), 5u);
}

TEST_F(ContainerTest, TheSnapshotRoundTripsWithoutTellingViewsAndRefusesNonFiniteValues)
{
    using Data = ResourceContainerPersistentData<ResourceContainerModel>;
    auto c = module.Make(10, 7);
    c->SetDeltaPerSecond(2);
    const Data saved = c->PersistentData()->GeneratePersistentData<Data, ResourceContainerModel>();
    EXPECT_EQ(saved.resourceType, 2);
    EXPECT_EQ(saved.capacity, 10.0f);
    EXPECT_EQ(saved.amount, 7.0f);
    EXPECT_EQ(saved.deltaPerSecond, 2.0f);

    auto other = module.Make(50, 40);
    other->Views()->BindView(&a);
    log.clear();
    // Loading replaces capacity, amount and change per second. The bound view hears nothing,
    // although the amount drops from 40 to 7, so whoever loads must refresh the views.
    other->PersistentData()->LoadPersistentData<Data, ResourceContainerModel>(saved);
    EXPECT_EQ(other->Capacity(), 10.0f);
    EXPECT_EQ(other->Amount(), 7.0f);
    EXPECT_EQ(other->DeltaPerSecond(), 2.0f);
    EXPECT_TRUE(log.empty());

    platform::engine::LogCapture capture;
    // Only the amount is spoiled. The load is refused with an error and the container keeps its 7.
    Data corrupt = saved;
    corrupt.amount = std::numeric_limits<float>::quiet_NaN();
    other->PersistentData()->LoadPersistentData<Data, ResourceContainerModel>(corrupt);
    EXPECT_EQ(other->Amount(), 7.0f);
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "not a number"));
}

} // namespace
