/*
 * Drives the building rules with a clock set by hand: a test shapes a template, fills the resource
 * store, calls the controller, then checks the amounts and the building's record. Template edits
 * come before the call that uses them, since costs, durations and limits are tables indexed by
 * level. UpdateTime takes an absolute time in seconds, and a timed construction is then completed
 * with FinishBuild or cut short with an instant call. A record obtained through Data() is live, so
 * one pointer shows the later changes. Level -1 means that the creation has not ended yet.
 */
#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/buildings/UnitTests.h"

namespace ornavik::buildings::test {

using devtools::ruletests::Put;

namespace {
// One allowed at main levels 0 and 1; creation 100 "wood" and 10 s, level 1 200 "wood" and 20 s,
// built by a "builder". The second costs stay the fixture's.
void FreeBuildTavern(BuildingStaticModel& t)
{
    // This table is indexed by the main building's level, while the cost and duration tables below
    // are indexed by the tavern's own level, where 0 is its creation.
    Put(t.max_per_main_building_level, 0, 1);
    Put(t.max_per_main_building_level, 1, 1);
    Put(t.build_resource_1, 0, "wood");
    Put(t.build_cost_1, 0, 100);
    Put(t.build_duration, 0, 10);
    Put(t.build_resource_1, 1, "wood");
    Put(t.build_cost_1, 1, 200);
    Put(t.build_duration, 1, 20);
    // Naming a worker makes a timed construction hold one "builder" until it ends, so the tests
    // can follow the worker apart from the costs.
    t.worker_required = "builder";
}
} // namespace

// Passing false as the last argument waives the costs but not the worker. Wood stays at 300 and
// gems at 2 throughout, while the builder count goes 1, 0, 1 as the upgrade starts and finishes.
void UnitTests::testFreeBuild()
{
    FreeBuildTavern(*Template("TAVERN"));
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);

    controller->UpdateTime(0);
    // An instant creation leaves the builder count at 1, so the timed upgrade below still finds a
    // worker.
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN", false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1, false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    // The upgrade to level 1 began at 0 and takes 20 s, so 20 is the first moment at which it is
    // due.
    controller->UpdateTime(20);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    // Finishing gives the worker back; without that, the next timed construction would find none.
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// The instant counterpart of the test above. No time passes between the call and the checks, and
// the builder is still 1 afterwards because nothing stays under construction.
void UnitTests::testFreeBuildInstantly()
{
    FreeBuildTavern(*Template("TAVERN"));
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN", false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->BuildInstantly("Test_Building_01", 1, false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// An instant creation must not depend on a free worker: the only builder is busy with the first
// tavern when the second one is created.
void UnitTests::testCreateInstantlyWhileCreating()
{
    auto tavern = Template("TAVERN");
    FreeBuildTavern(*tavern);
    // The limit is raised after the helper has run, as the helper writes 1 into the same entries.
    // With 1 left there, the second tavern would exceed the limit.
    Put(tavern->max_per_main_building_level, 0, 2);
    Put(tavern->max_per_main_building_level, 1, 2);
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->CreateInstantly("WOSEL", "TAVERN"));
    // The count stays at 0: the instant creation neither needs a builder nor hands back the one
    // still held by the first tavern.
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    RT_ASSERT_EQUALS(0, Data("WOSEL")->bIsBuilding);
}

// The same rule for upgrades: two taverns are created one after the other with a single builder,
// then one is upgraded over time while the other is upgraded instantly.
void UnitTests::testBuildInstantlyWhileBuilding()
{
    auto tavern = Template("TAVERN");
    FreeBuildTavern(*tavern);
    Put(tavern->max_per_main_building_level, 0, 2);
    Put(tavern->max_per_main_building_level, 1, 2);
    // Overrides the 20 s from the helper, so creation and upgrade both take 10 s here.
    Put(tavern->build_duration, 1, 10);
    // By the costs set above, two creations at 100 and the timed upgrade at 200 use up all 400
    // wood before the instant upgrade is asked for.
    resources->Set("wood", 400);
    resources->Set("gems", 4);
    resources->Set("builder", 1);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    // The first creation has to end before the second starts, since both need the one builder.
    // They run from 0 to 10 and from 10 to 20.
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->Create("WOSEL", "TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    auto wosel = Data("WOSEL");
    RT_ASSERT_EQUALS(1, wosel->bIsBuilding);
    controller->UpdateTime(20);
    RT_ASSERT_TRUE(controller->FinishBuild("WOSEL"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_EQUALS(0, wosel->bIsBuilding);
    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    RT_ASSERT_EQUALS(1, Data("Test_Building_01")->bIsBuilding);
    // The first tavern's upgrade is still running and holds the builder, so this call succeeds
    // with no worker free and leaves the count at 0.
    RT_ASSERT_TRUE(controller->BuildInstantly("WOSEL", 1));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    RT_ASSERT_EQUALS(0, wosel->bIsBuilding);
}

// Here the upgrade itself is paid for and only the early finish is free, which separates the two
// charges.
void UnitTests::testFreeFinishInstantly()
{
    FreeBuildTavern(*Template("TAVERN"));
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN", false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    // Without the false argument the level 1 cost is taken: 300 - 200 = 100 wood.
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    // Half of the 20 s has passed, so a plain finish would not be due yet. The free instant finish
    // leaves the gems at 2 and still releases the builder.
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("Test_Building_01", false));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// A creation with duration 0 completes within Create: the record is not under construction
// afterwards, and no FinishBuild is needed.
void UnitTests::testCreationWithNoTime()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    // The level is followed by two pairs of resource and amount, and last by the duration in
    // seconds.
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 0);
    resources->Set("wood", 150);
    resources->Set("gold", 15);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    RT_ASSERT_EQUALS(0, Data("building_01")->bIsBuilding);
    // Both costs are taken although no time is needed: 150 - 100 = 50 wood and 15 - 10 = 5 gold.
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
}

// Creation and upgrade both have duration 0, so both complete inside their calls and the clock
// stays at 0. Each takes its own costs: wood goes 250, 150, 50 and gold 25, 15, 5.
void UnitTests::testBuildWithNoTime()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    Put(tavern->max_per_main_building_level, 1, 1);
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 0);
    SetLevel(*tavern, 1, "wood", 100, "gold", 10, 0);
    resources->Set("wood", 250);
    resources->Set("gold", 25);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    auto data = Data("building_01");
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(150, resources->Get("wood"));
    RT_ASSERT_EQUALS(15, resources->Get("gold"));
    RT_ASSERT_TRUE(controller->Build("building_01", 1));
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
}

// The duration is looked up for the level being built: creation at 0 s completes at once, while
// the upgrade at 10 s stays under construction until it is finished.
void UnitTests::testBuildWithMixedTime()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    Put(tavern->max_per_main_building_level, 1, 1);
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 0);
    SetLevel(*tavern, 1, "wood", 100, "gold", 10, 10);
    resources->Set("wood", 250);
    resources->Set("gold", 25);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    auto data = Data("building_01");
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(150, resources->Get("wood"));
    RT_ASSERT_EQUALS(15, resources->Get("gold"));
    RT_ASSERT_TRUE(controller->Build("building_01", 1));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    // Costs are booked when the upgrade starts. The same amounts are checked again after
    // FinishBuild, which must not charge a second time.
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("building_01"));
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
}

// Takes the main building from level 1 to level 5, one upgrade after another, and then creates a
// building of another template.
void UnitTests::testSimpleBuild()
{
    resources->Set("wood", 1000);
    auto main = Template("MAIN_BUILDING");
    // Indexed by the level being built. Entry 0 is written but takes no part in the times below,
    // as the first upgrade is to level 1. The loop bound must match the six entries.
    const int durations[] = {10, 20, 30, 40, 50, 60};
    for (std::size_t level = 0; level < 6; ++level) {
        Put(main->build_cost_1, level, 0);
        Put(main->build_duration, level, durations[level]);
    }

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Build("MAIN_BUILDING", 1));
    // Each upgrade starts when the one before it finishes, so the times are running sums: 20, 20 +
    // 30 = 50, 50 + 40 = 90, 90 + 50 = 140 and 140 + 60 = 200.
    controller->UpdateTime(20);
    RT_ASSERT_TRUE(controller->FinishBuild("MAIN_BUILDING"));
    RT_ASSERT_TRUE(controller->Build("MAIN_BUILDING", 2));
    controller->UpdateTime(50);
    RT_ASSERT_TRUE(controller->FinishBuild("MAIN_BUILDING"));
    RT_ASSERT_TRUE(controller->Build("MAIN_BUILDING", 3));
    controller->UpdateTime(90);
    RT_ASSERT_TRUE(controller->FinishBuild("MAIN_BUILDING"));
    RT_ASSERT_TRUE(controller->Build("MAIN_BUILDING", 4));
    controller->UpdateTime(140);
    RT_ASSERT_TRUE(controller->FinishBuild("MAIN_BUILDING"));
    RT_ASSERT_TRUE(controller->Build("MAIN_BUILDING", 5));
    controller->UpdateTime(200);
    RT_ASSERT_TRUE(controller->FinishBuild("MAIN_BUILDING"));
    RT_ASSERT_TRUE(controller->Create("ID1", "SIMPLE_BUILDING"));
}

// ---- production edge cases, capacity, level limit, clearing and removal ----

namespace {
// One level of the tavern: one allowed, free, 60 s, with the given production of "gold".
void FreeTavernLevel(BuildingStaticModel& t, std::size_t level, int production, int storage)
{
    // The limit is looked up by main level, though the same index serves as the tavern's level in
    // the lines below.
    Put(t.max_per_main_building_level, level, 1);
    // Both costs are set to zero, so tests can create and upgrade without stocking any resource
    // for it.
    Put(t.build_cost_1, level, 0);
    Put(t.build_cost_2, level, 0);
    Put(t.build_duration, level, 60);
    Put(t.resource_produced, level, "gold");
    Put(t.resource_production, level, production);
    Put(t.resource_storage, level, storage);
}
} // namespace

// Production must not start before the creation ends, and it counts from the moment of the early
// finish.
void UnitTests::testProduceWhileCreating()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    FreeTavernLevel(*Template("TAVERN"), 0, 60, 60);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("WOSEL_WOSEL", "TAVERN"));
    auto data = Data("WOSEL_WOSEL");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);

    controller->UpdateTime(30);
    RT_ASSERT_EQUALS(0, controller->ProduceResources("WOSEL_WOSEL"));
    // The gems are set to exactly the price quoted for level 0, the level under construction, at
    // this moment. The price is asked for after the clock has moved to 30.
    resources->Set("gems", controller->CalculateFinishPremiumCost("WOSEL_WOSEL", 0));
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("WOSEL_WOSEL"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    // No time has passed since the finish at 30, so the new level has produced nothing yet.
    RT_ASSERT_EQUALS(0, controller->ProduceResources("WOSEL_WOSEL"));
    RT_ASSERT_EQUALS(0, data->storedResources);

    // 1830 - 30 = 1800 s, which is half an hour. At 60 per hour that gives 30, below the storage
    // limit of 60.
    controller->UpdateTime(1830);
    RT_ASSERT_EQUALS(30, controller->ProduceResources("WOSEL_WOSEL"));
    RT_ASSERT_EQUALS(30, data->storedResources);
}

// A record that is neither under construction nor at a valid level must produce nothing. Level -1
// has no entry in the production table.
void UnitTests::testProductionWithCorruptedBuilding()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    FreeTavernLevel(*Template("TAVERN"), 0, 60, 60);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("WOSEL_WOSEL", "TAVERN"));
    auto data = Data("WOSEL_WOSEL");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    // Written straight into the controller's record, past the rules, so the level stays at -1
    // while the flag says that no construction is running.
    data->bIsBuilding = 0;
    // A full hour would give 60 at level 0, so the expected 0 shows that the level is what blocks
    // production.
    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(0, controller->ProduceResources("WOSEL_WOSEL"));
}

// Capacity counts finished levels: 0 during creation, 60 at level 0, still 60 while level 1 is
// being built, and 120 once it is done.
void UnitTests::testCapacity()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    auto tavern = Template("TAVERN");
    FreeTavernLevel(*tavern, 0, 0, 60);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("WOSEL_WOSEL", "TAVERN"));
    auto data = Data("WOSEL_WOSEL");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, controller->CalculateMaxCapacity("gold"));

    controller->UpdateTime(60);
    RT_ASSERT_TRUE(controller->FinishBuild("WOSEL_WOSEL"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(60, controller->CalculateMaxCapacity("gold"));

    // Level 1 is defined just before the upgrade that needs it. Production stays at 0, so only the
    // storage size differs between the levels.
    FreeTavernLevel(*tavern, 1, 0, 120);
    RT_ASSERT_TRUE(controller->Build("WOSEL_WOSEL", 1));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(60, controller->CalculateMaxCapacity("gold"));

    controller->UpdateTime(120);
    RT_ASSERT_TRUE(controller->FinishBuild("WOSEL_WOSEL"));
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    // The new level's storage replaces the old one; adding them up would give 180.
    RT_ASSERT_EQUALS(120, controller->CalculateMaxCapacity("gold"));
}

// Instant upgrades climb through the three levels prepared here, 0 to 2. The step to level 3 must
// fail and leave the building at level 2.
void UnitTests::testMaxUpgradeWithBuild()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    auto tavern = Template("TAVERN");
    for (std::size_t level = 0; level < 3; ++level)
        FreeTavernLevel(*tavern, level, 0, 60);
    resources->Set("gems", 100);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("TEST_BUILDING", "TAVERN"));
    auto data = Data("TEST_BUILDING");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("TEST_BUILDING"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_TRUE(controller->BuildInstantly("TEST_BUILDING", 1));
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_TRUE(controller->BuildInstantly("TEST_BUILDING", 2));
    RT_ASSERT_EQUALS(2, data->level);
    RT_ASSERT_FALSE(controller->BuildInstantly("TEST_BUILDING", 3));
    // Last() carries the reason for the refusal, so the test tells this failure from any other
    // one.
    RT_ASSERT_EQUALS(207, Last().errorCode);
    RT_ASSERT_EQUALS(2, data->level);
}

// The same limit reached through timed upgrades that are finished early. The level rises at the
// finish and not at Build, which is why it is checked on both sides of each finish.
void UnitTests::testMaxUpgradeWithFinish()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    auto tavern = Template("TAVERN");
    for (std::size_t level = 0; level < 3; ++level)
        FreeTavernLevel(*tavern, level, 0, 60);
    resources->Set("gems", 100);

    RT_ASSERT_TRUE(controller->Create("TEST_BUILDING", "TAVERN"));
    auto data = Data("TEST_BUILDING");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("TEST_BUILDING"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_TRUE(controller->Build("TEST_BUILDING", 1));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("TEST_BUILDING"));
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_TRUE(controller->Build("TEST_BUILDING", 2));
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("TEST_BUILDING"));
    RT_ASSERT_EQUALS(2, data->level);
    // Build itself must refuse, with the same error code as the instant path, before any
    // construction begins.
    RT_ASSERT_FALSE(controller->Build("TEST_BUILDING", 3));
    RT_ASSERT_EQUALS(207, Last().errorCode);
    RT_ASSERT_EQUALS(2, data->level);
}

// Clear is called during a creation and must drop the templates as well as the building records.
// Both lookups return null afterwards.
void UnitTests::testClear()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    FreeTavernLevel(*Template("TAVERN"), 0, 0, 60);
    resources->Set("gems", 100);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("TEST_BUILDING", "TAVERN"));
    RT_ASSERT_EQUALS(-1, Data("TEST_BUILDING")->level);
    controller->Clear();
    RT_ASSERT_TRUE(controller->GetTemplate("TAVERN") == nullptr);
    RT_ASSERT_TRUE(controller->GetData("TEST_BUILDING") == nullptr);
}

// Removal takes from the building's own storage and returns what was really taken, which may be
// less than what was asked for.
void UnitTests::testRemoveResources()
{
    RT_ASSERT_FALSE(controller->GetTemplate("TAVERN") == nullptr);
    FreeTavernLevel(*Template("TAVERN"), 0, 100, 100);
    resources->Set("gold", 0);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("TEST_BUILDING", "TAVERN"));
    auto data = Data("TEST_BUILDING");
    RT_ASSERT_EQUALS(-1, data->level);
    controller->UpdateTime(60);
    RT_ASSERT_TRUE(controller->FinishBuild("TEST_BUILDING"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, data->storedResources);
    // One hour after the finish at 60. At 100 per hour this yields 100, which also just fills the
    // storage.
    controller->UpdateTime(3660);
    RT_ASSERT_EQUALS(100, controller->ProduceResources("TEST_BUILDING"));
    RT_ASSERT_EQUALS(100, data->storedResources);
    RT_ASSERT_EQUALS(40, controller->RemoveResources("TEST_BUILDING", 40));
    RT_ASSERT_EQUALS(60, data->storedResources);
    // Asks for 100 with 100 - 40 = 60 left, so it returns 60 and the storage ends at 0, not below.
    RT_ASSERT_EQUALS(60, controller->RemoveResources("TEST_BUILDING", 100));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

} // namespace ornavik::buildings::test
