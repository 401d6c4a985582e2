/*
 * Registers the building rule tests and gives them a common starting state: a warehouse, a
 * controller linked to it, a main building and a guild. The helpers write into the controller's
 * own templates, so a test shapes costs, durations and limits first and then calls the controller.
 * One UnitTests object serves all methods; they stay independent because setup replaces both the
 * controller and the warehouse. DoTests::main hands the case to the runner and turns the result
 * into an exit code.
 */
#include "devtools/ruletests/buildings/UnitTests.h"

#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/TestRunner.h"

#include <iostream>
#include <stdexcept>

namespace ornavik::buildings::test {

using devtools::ruletests::Entry;
using devtools::ruletests::Put;

UnitTests::UnitTests()
    : TestCase("ornavik.buildings.test.UnitTests")
{
// The name is turned into a string and a call from one token, so the reported name cannot drift
// from the method. The order of these lines is the run order, and a method declared in the class
// runs only if it is added here. The lambda holds `this`, so the object must stay where it was
// built.
#define RULETEST_ADD(name) AddTest(#name, [this] { name(); })
    RULETEST_ADD(testCreateBuildingInvalidId);
    RULETEST_ADD(testCreateBuildingUsedId);
    RULETEST_ADD(testCreateBuildingWithNoTime);
    RULETEST_ADD(testCreateBuildingWithTime);
    RULETEST_ADD(testBuildingUpgradeLevel);
    RULETEST_ADD(testCreateVarious);
    RULETEST_ADD(testUpgradeBuilding);
    RULETEST_ADD(testUpgradeBuildingStillBuilding);
    RULETEST_ADD(testCreation);
    RULETEST_ADD(testCheckFinished);
    RULETEST_ADD(testCheckUnfinished);
    RULETEST_ADD(testUpgrade);
    RULETEST_ADD(testBoostedProduction);
    RULETEST_ADD(testRegularProduction);
    RULETEST_ADD(testTotalProduction);
    RULETEST_ADD(testProduction);
    RULETEST_ADD(testCombinedProduction);
    RULETEST_ADD(testCombinedProductionFail);
    RULETEST_ADD(testCombinedProductionWhenFull);
    RULETEST_ADD(testProductionPrecision);
    RULETEST_ADD(testInstantBuilding);
    RULETEST_ADD(testCancelBuilding);
    RULETEST_ADD(testInstantlyCreationOnlyPremium);
    RULETEST_ADD(testInstantlyCreationWithRegularResources);
    RULETEST_ADD(testInstantlyCreationWithNoResources);
    RULETEST_ADD(testInstantlyUpgradeWithOnlyPremium);
    RULETEST_ADD(testInstantlyUpgradeWithRegularResources);
    RULETEST_ADD(testInstantlyUpgradeWithNoResources);
    RULETEST_ADD(testMixedUpgradeWithNoResources);
    RULETEST_ADD(testCancelUpgrade);
    RULETEST_ADD(testXpReward);
    RULETEST_ADD(testWorkerRequiredForCreate);
    RULETEST_ADD(testWorkerRequiredForCreateFail);
    RULETEST_ADD(testWorkerRequiredForCreateInstant);
    RULETEST_ADD(testWorkerNotRequiredForCreateInstant);
    RULETEST_ADD(testWorkerRequiredForBuild);
    RULETEST_ADD(testWorkerRequiredForBuildInstant);
    RULETEST_ADD(testWorkerRequiredForFinishInstant);
    RULETEST_ADD(testFreeCreate);
    RULETEST_ADD(testFreeCreateInstantly);
    RULETEST_ADD(testFreeBuild);
    RULETEST_ADD(testFreeBuildInstantly);
    RULETEST_ADD(testCreateInstantlyWhileCreating);
    RULETEST_ADD(testBuildInstantlyWhileBuilding);
    RULETEST_ADD(testFreeFinishInstantly);
    RULETEST_ADD(testCreationWithNoTime);
    RULETEST_ADD(testBuildWithNoTime);
    RULETEST_ADD(testBuildWithMixedTime);
    RULETEST_ADD(testSimpleBuild);
    RULETEST_ADD(testProduceWhileCreating);
    RULETEST_ADD(testProductionWithCorruptedBuilding);
    RULETEST_ADD(testCapacity);
    RULETEST_ADD(testMaxUpgradeWithBuild);
    RULETEST_ADD(testMaxUpgradeWithFinish);
    RULETEST_ADD(testClear);
    RULETEST_ADD(testRemoveResources);
#undef RULETEST_ADD
}

void UnitTests::setup()
{
    const auto fixtures = devtools::ruletests::LoadRuleFixtures();
    // Before `::` the lookup skips the data member `resources` and finds the namespace of that
    // name.
    resources = std::make_shared<resources::ResourcesWarehouse>();
    controller = std::make_shared<BuildingsController>();
    resources->Init(fixtures.resources);
    controller->Init(fixtures.buildings);
    controller->UpdateTime(0);
    // Controller and tests share one warehouse, so what an operation costs shows up in
    // resources->Get.
    controller->resources = resources;

    auto main = Template("MAIN_BUILDING");
    // Without a duration the main building is complete as soon as Create returns, so no
    // FinishBuild follows.
    Put(main->build_duration, 0, 0);
    controller->UpdateTime(0);
    controller->main_building_id = main->id;
    // The fixture must define both level 0 costs of the main building; Entry throws, naming the
    // template, if one is absent.
    resources->Set(Entry(*main, main->build_resource_1, 0), Entry(*main, main->build_cost_1, 0));
    resources->Set(Entry(*main, main->build_resource_2, 0), Entry(*main, main->build_cost_2, 0));
    controller->Create("MAIN_BUILDING", main->id);
    controller->GetData("MAIN_BUILDING");

    // The guild's costs and duration stay as buildings.json gives them.
    auto guild = Template("BUILDERS_GUILD");
    controller->Create("BUILDERS_GUILD", guild->id);
}

// The result is the controller's shared object and not a copy: a change made through it affects
// the operations that follow.
std::shared_ptr<BuildingStaticModel> UnitTests::Template(const std::string& id)
{
    return devtools::ruletests::RequireTemplate(*controller, id);
}

std::shared_ptr<BuildingDynamicModel> UnitTests::Data(const std::string& id)
{
    return devtools::ruletests::RequireData(*controller, id);
}

void UnitTests::SetLevel(BuildingStaticModel& t, int level, const std::string& resource1, int cost1,
                         const std::string& resource2, int cost2, int duration)
{
    // The level must be 0 or more. The -1 that a building carries during its first construction
    // would become a huge index here.
    const auto i = static_cast<std::size_t>(level);
    // The five lists are read by the same index, so one level is written as a whole. Put fills a
    // gap with empty entries: writing level 2 to a list that holds only level 0 leaves level 1
    // blank or zero.
    Put(t.build_resource_1, i, resource1);
    Put(t.build_cost_1, i, cost1);
    Put(t.build_resource_2, i, resource2);
    Put(t.build_cost_2, i, cost2);
    Put(t.build_duration, i, duration);
}

void UnitTests::SetProduction(BuildingStaticModel& t, int level, const std::string& produced, int production,
                              int storage)
{
    const auto i = static_cast<std::size_t>(level);
    Put(t.resource_produced, i, produced);
    Put(t.resource_production, i, production);
    Put(t.resource_storage, i, storage);
}

void UnitTests::UpgradeSetUp(BuildingStaticModel& t)
{
    // One such building is allowed at index 0 and at index 1. Creation and the first upgrade cost
    // the same, so both together take 200 "wood" and 2000 "gold" and 80 units of clock time.
    Put(t.max_per_main_building_level, 0, 1);
    Put(t.max_per_main_building_level, 1, 1);
    SetLevel(t, 0, "wood", 100, "gold", 1000, 40);
    SetLevel(t, 1, "wood", 100, "gold", 1000, 40);
}

void UnitTests::WorkerSetUp(BuildingStaticModel& t, bool withUpgrade)
{
    Put(t.max_per_main_building_level, 0, 1);
    Put(t.max_per_main_building_level, 1, 1);
    // Only the first cost is written; a second one stays as the fixture defines it. Creation takes
    // 100 "wood" and 10 time units, and the upgrade, if asked for, 200 and 20.
    Put(t.build_resource_1, 0, "wood");
    Put(t.build_cost_1, 0, 100);
    Put(t.build_duration, 0, 10);
    t.worker_required = "builder";
    if (withUpgrade) {
        Put(t.build_resource_1, 1, "wood");
        Put(t.build_cost_1, 1, 200);
        Put(t.build_duration, 1, 20);
    }
}

void UnitTests::SetPremium(int amount)
{
    // The warehouse names its premium resource itself, so tests need not know the id.
    resources->Set(resources->GetPremiumId(), amount);
}

const records::BuildingOperationRecord& UnitTests::Last()
{
    if (!controller->lastOperation)
        throw std::runtime_error("the controller has recorded no operation");
    // The reference points into the controller's own record, so read it before starting the next
    // operation.
    return *controller->lastOperation;
}

int DoTests::main()
{
    devtools::ruletests::TestRunner runner;
    runner.Add(std::make_shared<UnitTests>());
    // A test that asserts nothing also leads to exit code 1, as the runner counts it as failed.
    return runner.Run(std::cout) ? 0 : 1;
}

} // namespace ornavik::buildings::test
