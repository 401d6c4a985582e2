#pragma once

#include "coresystems/rules/BuildingsController.h"
#include "coresystems/rules/ResourcesWarehouse.h"
#include "devtools/ruletests/TestCase.h"

#include <memory>
#include <string>

namespace ornavik::buildings::test {

// The building rule tests: every method starts from setup's state, read anew from the two fixture files.
class UnitTests : public devtools::ruletests::TestCase {
public:
    std::shared_ptr<BuildingsController> controller;
    std::shared_ptr<resources::ResourcesWarehouse> resources;

    UnitTests();
    void setup() override;

    // creation, checks and upgrades
    void testCreateBuildingInvalidId();
    void testCreateBuildingUsedId();
    void testCreateBuildingWithNoTime();
    void testCreateBuildingWithTime();
    void testBuildingUpgradeLevel();
    void testCreateVarious();
    void testUpgradeBuilding();
    void testUpgradeBuildingStillBuilding();
    void testCreation();
    void testCheckFinished();
    void testCheckUnfinished();
    void testUpgrade();
    // production
    void testBoostedProduction();
    void testRegularProduction();
    void testTotalProduction();
    void testProduction();
    void testCombinedProduction();
    void testCombinedProductionFail();
    void testCombinedProductionWhenFull();
    void testProductionPrecision();
    // instant operations and cancel
    void testInstantBuilding();
    void testCancelBuilding();
    void testInstantlyCreationOnlyPremium();
    void testInstantlyCreationWithRegularResources();
    void testInstantlyCreationWithNoResources();
    void testInstantlyUpgradeWithOnlyPremium();
    // instant upgrades, cancel, experience, workers and free creation
    void testInstantlyUpgradeWithRegularResources();
    void testInstantlyUpgradeWithNoResources();
    void testMixedUpgradeWithNoResources();
    void testCancelUpgrade();
    void testXpReward();
    void testWorkerRequiredForCreate();
    void testWorkerRequiredForCreateFail();
    void testWorkerRequiredForCreateInstant();
    void testWorkerNotRequiredForCreateInstant();
    void testWorkerRequiredForBuild();
    void testWorkerRequiredForBuildInstant();
    void testWorkerRequiredForFinishInstant();
    void testFreeCreate();
    void testFreeCreateInstantly();
    // free, instant and timed building
    void testFreeBuild();
    void testFreeBuildInstantly();
    void testCreateInstantlyWhileCreating();
    void testBuildInstantlyWhileBuilding();
    void testFreeFinishInstantly();
    void testCreationWithNoTime();
    void testBuildWithNoTime();
    void testBuildWithMixedTime();
    void testSimpleBuild();
    // production edge cases, capacity, level limit, clearing and removal
    void testProduceWhileCreating();
    void testProductionWithCorruptedBuilding();
    void testCapacity();
    void testMaxUpgradeWithBuild();
    void testMaxUpgradeWithFinish();
    void testClear();
    void testRemoveResources();

private:
    std::shared_ptr<BuildingStaticModel> Template(const std::string& id);
    std::shared_ptr<BuildingDynamicModel> Data(const std::string& id);
    // Writes one level's entries of a template: its two costs and its duration.
    static void SetLevel(BuildingStaticModel& t, int level, const std::string& resource1, int cost1,
                         const std::string& resource2, int cost2, int duration);
    static void SetProduction(BuildingStaticModel& t, int level, const std::string& produced, int production,
                              int storage);
    void UpgradeSetUp(BuildingStaticModel& t);
    void WorkerSetUp(BuildingStaticModel& t, bool withUpgrade);
    void SetPremium(int amount);
    // The controller's last record; throws when nothing was recorded yet.
    const records::BuildingOperationRecord& Last();
};

class DoTests {
public:
    // Runs the building rule tests; 0 when every test passed, 1 otherwise.
    static int main();
};

} // namespace ornavik::buildings::test
