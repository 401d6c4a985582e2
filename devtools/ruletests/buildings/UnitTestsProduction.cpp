/*
 * Checks how elapsed time turns into resources, first through the static calculations and then
 * through the controller. Rates are per hour and times are in seconds, so a rate of 10 over 1800
 * gives 5. A produce call adds what is due to storedResources and returns that amount;
 * CollectResources then empties the store. Plain production is limited by the building's storage,
 * while the combined kind also counts what the player already owns against that limit. The order
 * of clock steps, produce calls and collects therefore decides each expected number.
 */
#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/buildings/UnitTests.h"

namespace ornavik::buildings::test {

using devtools::ruletests::Entry;
using devtools::ruletests::Put;

namespace {
// Leaves the regular rate as the sole source of the amounts expected below. A factor of 1.0 adds
// nothing, because the boost's share is rate * (factor - 1).
void NoBoost(BuildingStaticModel& t)
{
    t.boost_duration = 0;
    t.boost_factor = 1.0;
}
} // namespace

// Expects just the extra made by a boost: rate * (factor - 1) * overlap / 3600. Arguments are
// rate, last production time, boost start, boost duration, factor and current time; the overlap is
// the part of the time since last production that lies inside the boost.
void UnitTests::testBoostedProduction()
{
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateBoostedProduction(10, 0, 0, 3600, 2.0, 3600));
    RT_ASSERT_EQUALS(0.0, BuildingsController::CalculateBoostedProduction(10, 0, 0, 3600, 1.0, 3600));
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateBoostedProduction(20, 0, 0, 1800, 2.0, 3600));
    // The boost ended at 1800 and counting starts at 3600, so nothing overlaps and the result must
    // be 0, not negative.
    RT_ASSERT_EQUALS(0.0, BuildingsController::CalculateBoostedProduction(10, 3600, 0, 1800, 2.0, 7200));
    // Counting starts at 1800 and the boost ends at 3600, which leaves half an hour: 10 * 1 * 0.5
    // = 5.
    RT_ASSERT_EQUALS(5.0, BuildingsController::CalculateBoostedProduction(10, 1800, 0, 3600, 2.0, 7200));
    RT_ASSERT_EQUALS(1.0, BuildingsController::CalculateBoostedProduction(1, 0, 0, 3600, 2.0, 3600));
    RT_ASSERT_EQUALS(5.0, BuildingsController::CalculateBoostedProduction(10, 0, 1800, 1800, 2.0, 7200));
}

// Regular output is rate * (now - last) / 3600, with the arguments in the order rate, last, now.
void UnitTests::testRegularProduction()
{
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateRegularProduction(10, 0, 3600));
    RT_ASSERT_EQUALS(20.0, BuildingsController::CalculateRegularProduction(10, 0, 7200));
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateRegularProduction(20, 0, 1800));
    RT_ASSERT_EQUALS(0.0, BuildingsController::CalculateRegularProduction(10, 3600, 3600));
    RT_ASSERT_EQUALS(1.0, BuildingsController::CalculateRegularProduction(2, 0, 1800));
}

void UnitTests::testTotalProduction()
{
    RT_ASSERT_EQUALS(5.0, BuildingsController::CalculateProduction(10, 0, 0, 0, 1.0, 1800));
    RT_ASSERT_EQUALS(15.0, BuildingsController::CalculateProduction(10, 0, 0, 1800, 2.0, 3600));
    RT_ASSERT_EQUALS(20.0, BuildingsController::CalculateProduction(10, 0, 0, 3600, 2.0, 3600));
    // 1.5 hours at 10 make 15, and the boost adds 10 for the one hour it lasts.
    RT_ASSERT_EQUALS(25.0, BuildingsController::CalculateProduction(10, 0, 0, 3600, 2.0, 5400));
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateProduction(10, 0, 0, 3600, 1.0, 3600));
    // A factor of 3.0 adds twice the rate: 10 regular plus 10 * 2 * 0.5.
    RT_ASSERT_EQUALS(20.0, BuildingsController::CalculateProduction(10, 0, 0, 1800, 3.0, 3600));
    RT_ASSERT_EQUALS(10.0, BuildingsController::CalculateProduction(5, 0, 0, 3600, 2.0, 3600));
}

void UnitTests::testProduction()
{
    auto tavern = Template("TAVERN");
    SetProduction(*tavern, 0, "gold", 10, 20);
    Put(tavern->max_per_main_building_level, 0, 99);
    NoBoost(*tavern);
    // Reading the price back from the template gives Create exactly what it needs, whatever the
    // template holds. The premium below covers the build time alone, as Create pays for the
    // materials.
    resources->Set(Entry(*tavern, tavern->build_resource_1, 0), Entry(*tavern, tavern->build_cost_1, 0));
    resources->Set(Entry(*tavern, tavern->build_resource_2, 0), Entry(*tavern, tavern->build_cost_2, 0));
    SetPremium(resources->CalculateConversionToPremium("time", Entry(*tavern, tavern->build_duration, 0)));
    const std::string id = "Test_Building_Data_01";

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create(id, "TAVERN"));
    // Finishing at time 0 makes production count from 0, which the 5 expected at 1800 depends on.
    RT_ASSERT_TRUE(controller->FinishBuildInstantly(id));
    auto data = Data(id);
    RT_ASSERT_EQUALS(0, controller->ProduceResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(1800);
    RT_ASSERT_EQUALS(5, controller->ProduceResources(id));
    RT_ASSERT_EQUALS(5, data->storedResources);
    RT_ASSERT_EQUALS(5, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(5, controller->ProduceResources(id));
    RT_ASSERT_EQUALS(5, data->storedResources);
    RT_ASSERT_EQUALS(5, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    // Four hours since the last production would make 40, but storage holds 20.
    controller->UpdateTime(18000);
    RT_ASSERT_EQUALS(20, controller->ProduceResources(id));
    RT_ASSERT_EQUALS(20, data->storedResources);
    RT_ASSERT_EQUALS(20, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    // 360 seconds make 1. The 20 cut off by the limit are not made up later, as counting resumed
    // from 18000.
    controller->UpdateTime(18360);
    RT_ASSERT_EQUALS(1, controller->ProduceResources(id));
    RT_ASSERT_EQUALS(1, data->storedResources);
}

void UnitTests::testCombinedProduction()
{
    auto mine = Template("LIFE_MINE");
    SetProduction(*mine, 0, "lives", 2, 5);
    Put(mine->build_duration, 0, 10);
    Put(mine->max_per_main_building_level, 0, 99);
    NoBoost(*mine);
    // 5 owned lives already equal the storage of 5, so combined production has no room from the
    // start.
    resources->Set("lives", 5);
    resources->Set(Entry(*mine, mine->build_resource_1, 0), Entry(*mine, mine->build_cost_1, 0));
    resources->Set(Entry(*mine, mine->build_resource_2, 0), Entry(*mine, mine->build_cost_2, 0));
    SetPremium(resources->CalculateConversionToPremium("time", 10));
    const std::string id = "Test_Building_Data_01";

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create(id, "LIFE_MINE"));
    RT_ASSERT_TRUE(controller->FinishBuildInstantly(id));
    auto data = Data(id);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(1800);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    // The clock stays at 1800 but the lives are gone, so the half hour refused above now pays out:
    // 2 * 0.5 = 1. No collect came between the two produce calls.
    resources->Set("lives", 0);
    controller->UpdateTime(1800);
    int32_t produced = controller->ProduceCombinedResources(id);
    RT_ASSERT_EQUALS(200, Last().errorCode);
    RT_ASSERT_EQUALS(1, produced);
    RT_ASSERT_EQUALS(1, data->storedResources);
    RT_ASSERT_EQUALS(1, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(3600);
    produced = controller->ProduceCombinedResources(id);
    RT_ASSERT_EQUALS(200, Last().errorCode);
    RT_ASSERT_EQUALS(1, produced);
    RT_ASSERT_EQUALS(1, data->storedResources);
    RT_ASSERT_EQUALS(1, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);
    // No Store call is made in this test, so the 2 lives show that CollectResources credits the
    // player itself.
    RT_ASSERT_EQUALS(2, resources->Get("lives"));

    // Four hours would make 8, but 2 lives are owned, leaving room for 3 out of 5.
    controller->UpdateTime(18000);
    RT_ASSERT_EQUALS(3, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(3, data->storedResources);
    RT_ASSERT_EQUALS(3, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

namespace {
// Makes the building free and complete on Create, so the tests skip FinishBuildInstantly, which
// returns false for a finished building.
void QuellsEnergyAtOnce(BuildingStaticModel& t)
{
    Put(t.build_duration, 0, 0);
    Put(t.build_resource_1, 0, "none");
    Put(t.build_cost_1, 0, 0);
    Put(t.build_resource_2, 0, "none");
    Put(t.build_cost_2, 0, 0);
    Put(t.resource_produced, 0, "lives");
    Put(t.resource_production, 0, 30);
    Put(t.resource_storage, 0, 60);
}
} // namespace

void UnitTests::testCombinedProductionFail()
{
    QuellsEnergyAtOnce(*Template("QUELLS_ENERGY"));
    resources->Set("lives", 0);
    const std::string id = "Test_Building_Data_01";

    RT_ASSERT_TRUE(controller->Create(id, "QUELLS_ENERGY"));
    auto data = Data(id);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(30, controller->ProduceCombinedResources(id));
    int32_t collected = controller->CollectResources(id);
    RT_ASSERT_EQUALS(30, collected);
    // The collect has already credited 30; storing 30 more brings lives to the limit of 60, the
    // full state needed by the steps below.
    resources->Store("lives", collected);
    RT_ASSERT_EQUALS(60, resources->Get("lives"));
    RT_ASSERT_EQUALS(0, data->storedResources);

    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    collected = controller->CollectResources(id);
    RT_ASSERT_EQUALS(0, collected);
    resources->Store("lives", collected);
    RT_ASSERT_EQUALS(0, data->storedResources);

    // 180 seconds at 30 an hour would make 1.5, but 60 owned lives leave no room.
    controller->UpdateTime(3780);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

void UnitTests::testCombinedProductionWhenFull()
{
    QuellsEnergyAtOnce(*Template("QUELLS_ENERGY"));
    resources->Set("lives", 60);
    const std::string id = "Test_Building_Data_01";

    RT_ASSERT_TRUE(controller->Create(id, "QUELLS_ENERGY"));
    auto data = Data(id);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);

    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    const int32_t collected = controller->CollectResources(id);
    RT_ASSERT_EQUALS(0, collected);
    resources->Store("lives", collected);
    RT_ASSERT_EQUALS(0, data->storedResources);

    // There is room for 3 now, yet nothing comes at the same moment: the hour spent full is not
    // paid out afterwards. Unlike in testCombinedProduction, a collect came between the two
    // produce calls.
    resources->Spend("lives", 3);
    RT_ASSERT_EQUALS(57, resources->Get("lives"));
    RT_ASSERT_EQUALS(0, controller->ProduceCombinedResources(id));
    RT_ASSERT_EQUALS(0, controller->CollectResources(id));
    RT_ASSERT_EQUALS(0, data->storedResources);
}

void UnitTests::testProductionPrecision()
{
    auto tavern = Template("TAVERN");
    SetProduction(*tavern, 0, "gold", 2, 10);
    Put(tavern->max_per_main_building_level, 0, 99);
    NoBoost(*tavern);
    resources->Set(Entry(*tavern, tavern->build_resource_1, 0), Entry(*tavern, tavern->build_cost_1, 0));
    resources->Set(Entry(*tavern, tavern->build_resource_2, 0), Entry(*tavern, tavern->build_cost_2, 0));
    SetPremium(resources->CalculateConversionToPremium("time", Entry(*tavern, tavern->build_duration, 0)));
    const std::string id = "Test_Building_Data_01";

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create(id, "TAVERN"));
    RT_ASSERT_TRUE(controller->FinishBuildInstantly(id));
    controller->UpdateTime(2700);
    RT_ASSERT_EQUALS(1, controller->ProduceResources(id));
    controller->UpdateTime(3600);
    RT_ASSERT_EQUALS(1, controller->ProduceResources(id));
}

} // namespace ornavik::buildings::test
