/*
 * Follows a building from creation through timed construction to upgrades. The tests share one
 * pattern: shape the "TAVERN" template, stock the warehouse, set the clock, call the controller,
 * then compare the building's state and the remaining stock. Costs are taken when an operation
 * starts and not again when it finishes. Moving the clock does not complete a building; a finish
 * call does, and only then does the level rise. During the first construction the level is -1.
 */
#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/buildings/UnitTests.h"

namespace ornavik::buildings::test {

using devtools::ruletests::Put;

namespace {
// Level 0 without duration, one allowed, costing 100 "wood" and 10 "gold".
void BasicTavern(BuildingStaticModel& t)
{
    // Higher levels keep the fixture's values. A test that needs a timed build overwrites the
    // duration afterwards, as testCreateBuildingWithTime does with 60.
    Put(t.build_duration, 0, 0);
    Put(t.max_per_main_building_level, 0, 1);
    Put(t.build_resource_1, 0, "wood");
    Put(t.build_cost_1, 0, 100);
    Put(t.build_resource_2, 0, "gold");
    Put(t.build_cost_2, 0, 10);
}
} // namespace

// The id "01" is refused, while "building_01" succeeds in testCreateBuildingWithNoTime with the
// same template and stock, so the id alone makes the difference. A refused Create must charge
// nothing.
void UnitTests::testCreateBuildingInvalidId()
{
    BasicTavern(*Template("TAVERN"));
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    controller->UpdateTime(0);
    RT_ASSERT_FALSE(controller->Create("01", "TAVERN"));
    // The result is not compared; looking up the refused id just must not throw, which would end
    // the test as an error.
    controller->GetData("01");
    RT_ASSERT_EQUALS(150, resources->Get("wood"));
    RT_ASSERT_EQUALS(15, resources->Get("gold"));
}

void UnitTests::testCreateBuildingUsedId()
{
    BasicTavern(*Template("TAVERN"));
    // The stock covers two taverns: after the first, 150 and 15 are left against a price of 100
    // and 10. A shortage therefore cannot explain the second refusal.
    resources->Set("wood", 250);
    resources->Set("gold", 25);
    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    RT_ASSERT_EQUALS(150, resources->Get("wood"));
    RT_ASSERT_EQUALS(15, resources->Get("gold"));
    RT_ASSERT_FALSE(controller->Create("building_01", "TAVERN"));
    RT_ASSERT_EQUALS(150, resources->Get("wood"));
    RT_ASSERT_EQUALS(15, resources->Get("gold"));
}

// With a duration of 0, Create also completes the building, so it is not under construction even
// though FinishBuild was never called.
void UnitTests::testCreateBuildingWithNoTime()
{
    BasicTavern(*Template("TAVERN"));
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    auto data = Data("building_01");
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
}

void UnitTests::testCreateBuildingWithTime()
{
    auto tavern = Template("TAVERN");
    BasicTavern(*tavern);
    // Must follow BasicTavern, which sets this duration to 0.
    Put(tavern->build_duration, 0, 60);
    resources->Set("wood", 150);
    resources->Set("gold", 15);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    // This is the live instance, so the checks below see each later change without fetching it
    // again.
    auto data = Data("building_01");
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(50, resources->Get("wood"));
    RT_ASSERT_EQUALS(5, resources->Get("gold"));
    RT_ASSERT_EQUALS(60, controller->CalculateBuildRemainingTime("building_01", 0));

    // An early finish is refused and leaves both the flag and the remaining time untouched.
    RT_ASSERT_FALSE(controller->FinishBuild("building_01"));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(60, controller->CalculateBuildRemainingTime("building_01", 0));

    controller->UpdateTime(30);
    RT_ASSERT_FALSE(controller->FinishBuild("building_01"));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    // The remaining time is start plus duration minus the clock: 0 + 60 - 30 = 30.
    RT_ASSERT_EQUALS(30, controller->CalculateBuildRemainingTime("building_01", 0));

    // The end itself counts as finished: at 60 exactly, nothing remains and FinishBuild succeeds.
    controller->UpdateTime(60);
    RT_ASSERT_TRUE(controller->FinishBuild("building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, controller->CalculateBuildRemainingTime("building_01", 0));

    // A completed building cannot be finished twice, and the remaining time stops at 0 instead of
    // falling to -30.
    controller->UpdateTime(90);
    RT_ASSERT_FALSE(controller->FinishBuild("building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, controller->CalculateBuildRemainingTime("building_01", 0));
}

void UnitTests::testBuildingUpgradeLevel()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 60);
    SetLevel(*tavern, 1, "wood", 100, "gold", 10, 60);
    // Exactly enough for the creation and one upgrade at 100 and 10 each, so the stock must end at
    // zero.
    resources->Set("wood", 200);
    resources->Set("gold", 20);

    RT_ASSERT_TRUE(controller->Create("TEST_TAVERN", "TAVERN"));
    auto data = Data("TEST_TAVERN");
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(10, resources->Get("gold"));
    // The price is already paid here, but the level waits for FinishBuild.
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);

    controller->UpdateTime(60);
    RT_ASSERT_TRUE(controller->FinishBuild("TEST_TAVERN"));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(10, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);

    // The second argument is the level to reach, not the number of steps. The building keeps level
    // 0 while the upgrade runs.
    RT_ASSERT_TRUE(controller->Build("TEST_TAVERN", 1));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);

    // The upgrade started at 60 and takes 60, so 120 is the first moment it can finish.
    controller->UpdateTime(120);
    RT_ASSERT_TRUE(controller->FinishBuild("TEST_TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
}

void UnitTests::testCreateVarious()
{
    auto tavern = Template("TAVERN");
    BasicTavern(*tavern);
    Put(tavern->build_duration, 0, 10);
    // Two taverns are allowed. They use up 200 of 300 "wood" and 20 of 30 "gold", which leaves
    // exactly the price of a third.
    Put(tavern->max_per_main_building_level, 0, 2);
    resources->Set("wood", 300);
    resources->Set("gold", 30);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("building_01"));
    RT_ASSERT_TRUE(controller->Create("building_02", "TAVERN"));
    controller->UpdateTime(20);
    RT_ASSERT_TRUE(controller->FinishBuild("building_02"));
    // Both earlier taverns are finished and the third could be paid for, so the limit of two is
    // what refuses it.
    RT_ASSERT_FALSE(controller->Create("building_03", "TAVERN"));
}

// Level 0 takes no time and level 1 takes 10, so creation is complete at once while the upgrade
// has to be finished by a call.
void UnitTests::testUpgradeBuilding()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    Put(tavern->max_per_main_building_level, 1, 2);
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 0);
    SetLevel(*tavern, 1, "wood", 200, "gold", 20, 10);
    resources->Set("wood", 1000);
    resources->Set("gold", 100);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    auto data = Data("building_01");
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, data->level);

    RT_ASSERT_TRUE(controller->Build("building_01", 1));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, data->level);

    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("building_01"));
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(1, data->level);

    // The refused upgrade costs nothing: 1000 - 100 - 200 leaves 700 "wood", and 100 - 10 - 20
    // leaves 70 "gold".
    RT_ASSERT_FALSE(controller->Build("building_01", 2));
    RT_ASSERT_EQUALS(700, resources->Get("wood"));
    RT_ASSERT_EQUALS(70, resources->Get("gold"));
}

void UnitTests::testUpgradeBuildingStillBuilding()
{
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    Put(tavern->max_per_main_building_level, 1, 2);
    Put(tavern->max_per_main_building_level, 2, 2);
    // Levels 0 and 1 take no time, so the calls below reach level 2 without moving the clock. Only
    // level 2 stays under construction.
    SetLevel(*tavern, 0, "wood", 100, "gold", 10, 0);
    SetLevel(*tavern, 1, "wood", 200, "gold", 20, 0);
    SetLevel(*tavern, 2, "wood", 200, "gold", 20, 10);
    resources->Set("wood", 1000);
    resources->Set("gold", 100);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create("building_01", "TAVERN"));
    RT_ASSERT_TRUE(controller->Build("building_01", 1));
    RT_ASSERT_TRUE(controller->Build("building_01", 2));
    // The same upgrade is still running, so it is refused. Money is not the reason: 500 "wood" and
    // 50 "gold" remain against a price of 200 and 20.
    RT_ASSERT_FALSE(controller->Build("building_01", 2));
}

void UnitTests::testCreation()
{
    controller->UpdateTime(0);
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    SetLevel(*tavern, 0, "wood", 100, "gold", 50, 10);
    // Plain indexing is enough here because SetLevel has just written entry 0 of both lists.
    resources->Set(tavern->build_resource_1[0], 500);
    resources->Set(tavern->build_resource_2[0], 100);
    RT_ASSERT_EQUALS(500, resources->Get(tavern->build_resource_1[0]));
    RT_ASSERT_EQUALS(100, resources->Get(tavern->build_resource_2[0]));

    RT_ASSERT_TRUE(controller->Create("Test_Building_Data_01", tavern->id));
    RT_ASSERT_EQUALS(400, resources->Get("wood"));
    auto data = Data("Test_Building_Data_01");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    // A building under construction holds no produced resources.
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_Data_01"));
    RT_ASSERT_EQUALS(0, data->level);
}

void UnitTests::testCheckFinished()
{
    controller->UpdateTime(0);
    auto tavern = Template("TAVERN");
    // The high limit keeps the number of taverns from mattering in this test.
    Put(tavern->max_per_main_building_level, 0, 99);
    Put(tavern->build_duration, 0, 2);
    // The costs come from the fixture and are stocked to match; only the limit and the duration
    // are overwritten. Entry throws if the fixture has no level 0 cost.
    resources->Set(devtools::ruletests::Entry(*tavern, tavern->build_resource_1, 0),
                   devtools::ruletests::Entry(*tavern, tavern->build_cost_1, 0));
    resources->Set(devtools::ruletests::Entry(*tavern, tavern->build_resource_2, 0),
                   devtools::ruletests::Entry(*tavern, tavern->build_cost_2, 0));

    RT_ASSERT_TRUE(controller->Create("Test_Building_Data_02", "TAVERN"));
    // The building takes 2, so at 5 its time is long over when it is checked and finished.
    controller->UpdateTime(5);
    RT_ASSERT_TRUE(controller->CheckBuildCompletion("Test_Building_Data_02"));
    controller->FinishBuildInstantly("Test_Building_Data_02");
    auto data = Data("Test_Building_Data_02");
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->storedResources);
    // Production counts from the clock time of the finishing call, 5, and not from the moment the
    // duration ran out, 2.
    RT_ASSERT_EQUALS(5, data->lastProductionTime);
}

void UnitTests::testCheckUnfinished()
{
    controller->UpdateTime(0);
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    // A cost of 0 under "none" replaces the fixture's second cost, so stocking "wood" is enough.
    SetLevel(*tavern, 0, "wood", 100, "none", 0, 10);
    resources->Set("wood", 200);

    RT_ASSERT_TRUE(controller->Create("Test_Building_Data_03", "TAVERN"));
    // Half of the 10 has passed: the check answers false and the building stays as Create left it.
    controller->UpdateTime(5);
    RT_ASSERT_FALSE(controller->CheckBuildCompletion("Test_Building_Data_03"));
    auto data = Data("Test_Building_Data_03");
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, data->storedResources);
}

void UnitTests::testUpgrade()
{
    controller->UpdateTime(0);
    auto tavern = Template("TAVERN");
    Put(tavern->max_per_main_building_level, 0, 1);
    // Creation takes no time, so the upgrade can start at 0 as well. It is due at 10, and the
    // clock is then set past that, to 20.
    SetLevel(*tavern, 0, "wood", 100, "none", 0, 0);
    SetLevel(*tavern, 1, "wood", 100, "none", 0, 10);
    resources->Set("wood", 9999);

    RT_ASSERT_TRUE(controller->Create("Test_Building_Data_04", "TAVERN"));
    RT_ASSERT_TRUE(controller->Build("Test_Building_Data_04", 1));
    controller->UpdateTime(20);
    // The check reports that the time is up but does not finish the upgrade, so the call after it
    // still has work to do and answers true.
    RT_ASSERT_TRUE(controller->CheckBuildCompletion("Test_Building_Data_04"));
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("Test_Building_Data_04"));
    auto data = Data("Test_Building_Data_04");
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
}

} // namespace ornavik::buildings::test
