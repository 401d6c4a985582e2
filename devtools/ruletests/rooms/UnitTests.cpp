/*
 * Checks how room production combines a building's hourly output with the bonuses of its workers.
 * Setup builds a fresh store and controller with a finished main building at time 0. The tests
 * then move the clock and call RoomOperations, comparing the returned amount with the amount
 * stored in the building's record. DoTests::main hands the whole set to a runner and turns the
 * result into an exit code.
 */
#include "devtools/ruletests/rooms/UnitTests.h"

#include "coresystems/rules/RoomOperations.h"
#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/TestRunner.h"

#include <iostream>

namespace ornavik::rooms::test {

using characters::Worker;
using devtools::ruletests::Put;
using devtools::ruletests::RequireData;
using devtools::ruletests::RequireTemplate;

// Tests are registered by name with the functions that run them, so a new test method also needs a
// line here. The lambdas capture this, so the object must stay alive and in place while they can
// run.
UnitTests::UnitTests()
    : TestCase("ornavik.rooms.test.UnitTests")
{
    AddTest("testInvalidParameters", [this] { testInvalidParameters(); });
    AddTest("testProductionAtStart", [this] { testProductionAtStart(); });
    AddTest("testProductionWithoutWorkers", [this] { testProductionWithoutWorkers(); });
    AddTest("testProductionWithOneWorker", [this] { testProductionWithOneWorker(); });
    AddTest("testProductionWithVariousWorkers", [this] { testProductionWithVariousWorkers(); });
}

// Prepares the one building the tests share. The template is shaped before Create uses it, and the
// store is attached to the controller first.
void UnitTests::setup()
{
    const auto fixtures = devtools::ruletests::LoadRuleFixtures();
    resources = std::make_shared<ornavik::resources::ResourcesWarehouse>();
    controller = std::make_shared<buildings::BuildingsController>();
    resources->Init(fixtures.resources);
    controller->Init(fixtures.buildings);
    controller->UpdateTime(0);
    controller->resources = resources;

    auto main = RequireTemplate(*controller, "MAIN_BUILDING");
    main->id = "MAIN_BUILDING";
    Put(main->build_resource_1, 0, "Gold");
    Put(main->build_cost_1, 0, 0);
    Put(main->build_resource_2, 0, "Wood");
    Put(main->build_cost_2, 0, 0);
    // With no duration and no costs, the building can be ready at time 0, and production is
    // counted from there.
    Put(main->build_duration, 0, 0);
    Put(main->resource_produced, 0, "Gold");
    Put(main->resource_production, 0, 60);
    // Far above the amounts produced here, so the storage limit does not cut any result.
    Put(main->resource_storage, 0, 999999);
    controller->SetTemplates({main});

    controller->Create("MAIN_BUILDING", "MAIN_BUILDING");
    controller->FinishBuild("MAIN_BUILDING");
}

// A missing controller or building id must give 0 and leave the stored amount alone. The record is
// read from the real controller even when null is passed in its place.
void UnitTests::testInvalidParameters()
{
    RoomOperations::WorkerList workers;
    auto data = RequireData(*controller, "MAIN_BUILDING");
    RT_ASSERT_EQUALS(0, RoomOperations::ProduceResources(nullptr, "MAIN_BUILDING", &workers));
    RT_ASSERT_EQUALS(0, data->storedResources);
    RT_ASSERT_EQUALS(0, RoomOperations::ProduceResources(controller.get(), nullptr, nullptr));
    RT_ASSERT_EQUALS(0, data->storedResources);
    RT_ASSERT_EQUALS(0, RoomOperations::ProduceResources(nullptr, "MAIN_BUILDING", nullptr));
    RT_ASSERT_EQUALS(0, data->storedResources);
    RT_ASSERT_EQUALS(0, RoomOperations::ProduceResources(nullptr, nullptr, &workers));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

// The clock is still at the 0 set by setup, so no time has passed and nothing is produced.
void UnitTests::testProductionAtStart()
{
    RoomOperations::WorkerList workers;
    auto data = RequireData(*controller, "MAIN_BUILDING");
    RT_ASSERT_EQUALS(0, RoomOperations::ProduceResources(controller.get(), "MAIN_BUILDING", &workers));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

// An empty worker list adds no bonus: 3600 s at 60 per hour gives the plain 60.
void UnitTests::testProductionWithoutWorkers()
{
    RoomOperations::WorkerList workers;
    Put(RequireTemplate(*controller, "MAIN_BUILDING")->resource_production, 0, 60);
    auto data = RequireData(*controller, "MAIN_BUILDING");
    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(60, RoomOperations::ProduceResources(controller.get(), "MAIN_BUILDING", &workers));
    RT_ASSERT_EQUALS(60, data->storedResources);
}

// A worker's value is a share added to the base output: 60 * (1 + 0.1) = 66.
void UnitTests::testProductionWithOneWorker()
{
    RoomOperations::WorkerList workers{std::make_shared<Worker>("01", 0.1)};
    Put(RequireTemplate(*controller, "MAIN_BUILDING")->resource_production, 0, 60);
    auto data = RequireData(*controller, "MAIN_BUILDING");
    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(66, RoomOperations::ProduceResources(controller.get(), "MAIN_BUILDING", &workers));
    RT_ASSERT_EQUALS(66, data->storedResources);
}

// Bonuses are summed before they are applied: 60 * (1 + 0.1 + 0.2 + 0.3) = 96. Multiplying them
// one after another would give about 103.
void UnitTests::testProductionWithVariousWorkers()
{
    RoomOperations::WorkerList workers{std::make_shared<Worker>("01", 0.1), std::make_shared<Worker>("02", 0.2),
                                       std::make_shared<Worker>("03", 0.3)};
    Put(RequireTemplate(*controller, "MAIN_BUILDING")->resource_production, 0, 60);
    auto data = RequireData(*controller, "MAIN_BUILDING");
    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(96.0, RoomOperations::ProduceResources(controller.get(), "MAIN_BUILDING", &workers));
    RT_ASSERT_EQUALS(96, data->storedResources);
}

int DoTests::main()
{
    devtools::ruletests::TestRunner runner;
    runner.Add(std::make_shared<UnitTests>());
    return runner.Run(std::cout) ? 0 : 1;
}

} // namespace ornavik::rooms::test
