/*
 * Drives the building controller through whole build cycles and compares balances and building
 * state after each step. A test shapes a template, fills the wallet and sets the clock, so the
 * expected numbers follow from those starting values. A normal build starts with Create or Build,
 * which takes regular resources, and ends with FinishBuild once its time is up. The instant calls
 * do both in one step and charge gems or premium instead. Time is moved by hand with UpdateTime,
 * so moving a clock step or a template change can alter every number after it.
 */
#include "devtools/ruletests/RuleTestSupport.h"
#include "devtools/ruletests/buildings/UnitTests.h"

namespace ornavik::buildings::test {

using devtools::ruletests::Put;

// Follows the gem price as the build gets cheaper. 100 wood with a duration of 10 costs 2 gems
// (500 to 498), and the same wood with a duration of 0 costs 1 (500 to 499), so wood and time add
// 1 each. The large wood stock does not lower the price.
void UnitTests::testInstantBuilding()
{
    auto tavern = Template("TAVERN");
    SetLevel(*tavern, 0, "wood", 100, "none", 0, 10);
    // Three taverns are created in this test, so the cap is set far above that to keep the count
    // limit from deciding a result.
    Put(tavern->max_per_main_building_level, 0, 999);
    resources->Set("wood", 99999);
    resources->Set("gems", 500);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_Data_01", "TAVERN"));
    RT_ASSERT_EQUALS(498, resources->Get("gems"));

    // Refilling to 500 isolates the price of the next call. Naming level 0 for a tavern that is
    // already at level 0 is accepted here and costs the same 2 gems.
    resources->Set("gems", 500);
    RT_ASSERT_TRUE(controller->BuildInstantly("Test_Building_Data_01", 0));
    RT_ASSERT_EQUALS(498, resources->Get("gems"));

    // The controller picks up this template change at the next Create. With duration 0 the tavern
    // is complete at once, so FinishBuildInstantly has nothing to finish: it returns false and
    // takes no gems.
    Put(tavern->build_duration, 0, 0);
    resources->Set("gems", 500);
    RT_ASSERT_TRUE(controller->Create("Test_Building_Data_02", "TAVERN"));
    RT_ASSERT_FALSE(controller->FinishBuildInstantly("Test_Building_Data_02"));
    RT_ASSERT_EQUALS(500, resources->Get("gems"));

    resources->Set("gems", 500);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_Data_03", "TAVERN"));
    auto third = Data("Test_Building_Data_03");
    RT_ASSERT_EQUALS(0, third->bIsBuilding);
    RT_ASSERT_EQUALS(0, third->level);
    RT_ASSERT_EQUALS(499, resources->Get("gems"));

    Put(tavern->build_duration, 1, 0);
    // The wallet gets exactly the quoted price, so ending at 0 shows that quote and charge agree,
    // whatever level 1 costs in the template.
    resources->Set("gems", controller->CalculateBuildPremiumCost("Test_Building_Data_03", 1));
    RT_ASSERT_TRUE(controller->BuildInstantly("Test_Building_Data_03", 1));
    RT_ASSERT_EQUALS(0, resources->Get("gems"));
}

// Covers both outcomes of a cancel: a building in its first construction disappears, while one
// being upgraded stays at its old level. The full price of the cancelled step comes back each
// time.
void UnitTests::testCancelBuilding()
{
    auto tavern = Template("TAVERN");
    SetLevel(*tavern, 0, "wood", 100, "gold", 50, 10);
    Put(tavern->max_per_main_building_level, 0, 999);
    resources->Set("wood", 100);
    resources->Set("gold", 100);
    const std::string id = "Test_Building_Data_01";

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->Create(id, "TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(50, resources->Get("gold"));
    // Level -1 marks a building whose first construction is still running; completion brings it to
    // 0.
    RT_ASSERT_EQUALS(-1, Data(id)->level);

    RT_ASSERT_TRUE(controller->CancelBuild(id));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(100, resources->Get("gold"));
    RT_ASSERT_TRUE(controller->GetData(id) == nullptr);

    // Level 0 now takes no time, so the next Create yields a finished building that Build can
    // upgrade. Level 1 keeps a duration of 10, since an upgrade that completed at once would leave
    // nothing to cancel.
    SetLevel(*tavern, 0, "wood", 100, "gold", 50, 0);
    SetLevel(*tavern, 1, "wood", 100, "gold", 50, 10);
    resources->Set("wood", 200);
    resources->Set("gold", 150);
    RT_ASSERT_TRUE(controller->Create(id, "TAVERN"));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(100, resources->Get("gold"));
    // Fetched after the second Create because the cancel above removed the earlier record under
    // this id.
    auto data = Data(id);
    RT_ASSERT_EQUALS(0, data->level);

    RT_ASSERT_TRUE(controller->Build(id, 1));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(50, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, data->level);

    // Returns the price of the upgrade alone: balances go back to 100 and 100, not to the 200 and
    // 150 held before Create.
    RT_ASSERT_TRUE(controller->CancelBuild(id));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(100, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, Data(id)->level);
}

namespace {
// Sets a level 0 price of 100 wood, 1000 gold and a duration of 40, for which the tests below
// expect an instant creation to cost 10 premium. Changing one of these values can shift that price
// and break their exact balances.
void OnlyPremiumTavern(BuildingStaticModel& t)
{
    Put(t.build_resource_1, 0, "wood");
    Put(t.build_cost_1, 0, 100);
    Put(t.build_resource_2, 0, "gold");
    Put(t.build_cost_2, 0, 1000);
    Put(t.build_duration, 0, 40);
    Put(t.max_per_main_building_level, 0, 1);
}
} // namespace

// With no wood or gold at all, 10 premium has to cover materials and time together, and the
// building must come out finished.
void UnitTests::testInstantlyCreationOnlyPremium()
{
    OnlyPremiumTavern(*Template("TAVERN"));
    resources->Set("wood", 0);
    resources->Set("gold", 0);
    SetPremium(10);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    auto data = controller->GetData("Test_Building_01");
    RT_ASSERT_FALSE(data == nullptr);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// The wallet holds the exact regular price, but the instant path must leave it alone. Owning the
// materials gives no discount either: the full 10 premium is taken.
void UnitTests::testInstantlyCreationWithRegularResources()
{
    OnlyPremiumTavern(*Template("TAVERN"));
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(10);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    auto data = controller->GetData("Test_Building_01");
    RT_ASSERT_FALSE(data == nullptr);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// Wood and gold cover the regular price here; what falls short is premium, 5 against a price of
// 10. A refused creation must have no side effects, so no record exists under the id and no
// balance has moved.
void UnitTests::testInstantlyCreationWithNoResources()
{
    OnlyPremiumTavern(*Template("TAVERN"));
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(5);

    controller->UpdateTime(0);
    RT_ASSERT_FALSE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    RT_ASSERT_TRUE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(5, resources->GetPremium());
}

// Each instant step costs 10 premium with the UpgradeSetUp template, so 20 drops to 10 on creation
// and to 0 on the upgrade.
void UnitTests::testInstantlyUpgradeWithOnlyPremium()
{
    UpgradeSetUp(*Template("TAVERN"));
    resources->Set("wood", 0);
    resources->Set("gold", 0);
    SetPremium(20);

    controller->UpdateTime(0);
    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    auto data = controller->GetData("Test_Building_01");
    RT_ASSERT_FALSE(data == nullptr);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    RT_ASSERT_TRUE(controller->BuildInstantly("Test_Building_01", 1));
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    // data was fetched before the upgrade and is read again after it, so these checks rely on the
    // controller updating the existing record in place.
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// ---- instant upgrades, cancel, experience, workers and free creation ----

void UnitTests::testInstantlyUpgradeWithRegularResources()
{
    controller->UpdateTime(0);
    UpgradeSetUp(*Template("TAVERN"));
    // Enough for two normal builds at 100 wood and 1000 gold each, so a charge by either instant
    // step would show.
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(20);

    bool ok = controller->CreateInstantly("Test_Building_01", "TAVERN");
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    auto data = Data("Test_Building_01");
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(2000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    ok = controller->BuildInstantly("Test_Building_01", 1);
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(2000, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// Premium covers the creation but not the upgrade. The second step must fail although plenty of
// wood and gold is left, because the instant call does not fall back to regular resources.
void UnitTests::testInstantlyUpgradeWithNoResources()
{
    controller->UpdateTime(0);
    UpgradeSetUp(*Template("TAVERN"));
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(10);

    bool ok = controller->CreateInstantly("Test_Building_01", "TAVERN");
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    auto data = Data("Test_Building_01");
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(2000, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());

    ok = controller->BuildInstantly("Test_Building_01", 1);
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_FALSE(ok);
    // A refused upgrade must not leave the building half changed: it stays at level 0 and is not
    // marked as building.
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(2000, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// Mixes both ways of paying: creation takes all the wood and gold and runs on the clock, then the
// upgrade takes 10 premium. A building made the normal way can thus be upgraded instantly with an
// empty regular wallet.
void UnitTests::testMixedUpgradeWithNoResources()
{
    controller->UpdateTime(0);
    UpgradeSetUp(*Template("TAVERN"));
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(10);

    bool ok = controller->Create("Test_Building_01", "TAVERN");
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    auto data = Data("Test_Building_01");
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    // The build started at 0 and lasts 40, so it is due now. FinishBuild turns level -1 into 0
    // without charging anything more.
    controller->UpdateTime(40);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    ok = controller->BuildInstantly("Test_Building_01", 1);
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(0, resources->GetPremium());
}

// Lets the creation finish before cancelling the upgrade, so the two payments can be told apart.
// Wood goes 200, 100, 0 and back to 100; gold goes 2000, 1000, 0 and back to 1000. The price of
// the finished level 0 stays spent.
void UnitTests::testCancelUpgrade()
{
    controller->UpdateTime(0);
    UpgradeSetUp(*Template("TAVERN"));
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(10);

    bool ok = controller->Create("Test_Building_01", "TAVERN");
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    auto data = Data("Test_Building_01");
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    controller->UpdateTime(40);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    RT_ASSERT_TRUE(controller->CancelBuild("Test_Building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());
}

void UnitTests::testXpReward()
{
    controller->UpdateTime(0);
    auto tavern = Template("TAVERN");
    UpgradeSetUp(*tavern);
    // Rewards are indexed by the level reached: 10 for completing level 0 and 20 for completing
    // level 1.
    Put(tavern->experience_reward, 0, 10);
    Put(tavern->experience_reward, 1, 20);
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(10);

    bool ok = controller->Create("Test_Building_01", "TAVERN");
    RT_ASSERT_FALSE(controller->GetData("Test_Building_01") == nullptr);
    RT_ASSERT_TRUE(ok);
    auto data = Data("Test_Building_01");
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(-1, data->level);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    controller->UpdateTime(40);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_FALSE(data->bIsBuilding == 1);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(1000, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());
    RT_ASSERT_EQUALS(10, Last().xp);

    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    RT_ASSERT_EQUALS(1, data->bIsBuilding);
    RT_ASSERT_EQUALS(0, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());

    // The upgrade started at 40, so with a duration of 40 it is due at 80.
    controller->UpdateTime(80);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(0, data->bIsBuilding);
    RT_ASSERT_EQUALS(1, data->level);
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gold"));
    RT_ASSERT_EQUALS(10, resources->GetPremium());
    // 20 rather than 30 shows that xp is the reward of this one finish, not a running total.
    RT_ASSERT_EQUALS(20, Last().xp);
}

// A builder is borrowed, not spent: the count drops from 1 to 0 on Create and returns to 1 on
// FinishBuild, while the wood stays gone.
void UnitTests::testWorkerRequiredForCreate()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), false);
    resources->Set("wood", 100);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// Wood is sufficient, so the lack of a builder alone causes the refusal. Wood must still be 100
// afterwards; taking the price before finding that no builder is free would break this.
void UnitTests::testWorkerRequiredForCreateFail()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), false);
    resources->Set("wood", 100);
    resources->Set("builder", 0);

    RT_ASSERT_FALSE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
}

// 2 gems stand in for the wood, and the builder is free again as soon as the call returns, with no
// FinishBuild needed.
void UnitTests::testWorkerRequiredForCreateInstant()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), false);
    resources->Set("wood", 100);
    resources->Set("builder", 1);
    resources->Set("gems", 2);

    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// Differs from the test above in the builder count alone. An instant creation must work with no
// builder, and must not hand one back either, which would raise the count to 1.
void UnitTests::testWorkerNotRequiredForCreateInstant()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), false);
    resources->Set("wood", 100);
    resources->Set("builder", 0);
    resources->Set("gems", 2);

    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(100, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
}

// Puts a single builder through two builds in a row; the upgrade can start because FinishBuild
// released the builder at 10. Level 1 costs 200 wood, so 300 drops to 200 and then to 0.
void UnitTests::testWorkerRequiredForBuild()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), true);
    resources->Set("wood", 300);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(30);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// The normal creation borrows the builder and takes 100 wood. The instant upgrade then costs 4
// gems and leaves the remaining wood and the builder count as they were.
void UnitTests::testWorkerRequiredForBuildInstant()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), true);
    resources->Set("wood", 300);
    resources->Set("gems", 4);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(4, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(4, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->BuildInstantly("Test_Building_01", 1));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// Cuts short a normal build that is already under way. Its 200 wood was paid at Build, so 1 gem
// buys just the remaining time, against 4 gems for the whole upgrade in
// testWorkerRequiredForBuildInstant.
void UnitTests::testWorkerRequiredForFinishInstant()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), true);
    resources->Set("wood", 300);
    resources->Set("gems", 1);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(200, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
    RT_ASSERT_TRUE(controller->Build("Test_Building_01", 1));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("gems"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    // The upgrade began at 10 and is still running at 20. If it were already complete, there would
    // be nothing left to pay for.
    controller->UpdateTime(20);
    RT_ASSERT_TRUE(controller->FinishBuildInstantly("Test_Building_01"));
    RT_ASSERT_EQUALS(0, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("gems"));
    // Ending early has to release the builder as well, or later builds would find none free.
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// Passing false waives the price but not the process: wood stays at 300, yet the builder is held
// until FinishBuild.
void UnitTests::testFreeCreate()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), true);
    resources->Set("wood", 300);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->Create("Test_Building_01", "TAVERN", false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(0, resources->Get("builder"));
    controller->UpdateTime(10);
    RT_ASSERT_TRUE(controller->FinishBuild("Test_Building_01"));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

// Wood and gems are both in stock, so a charge of either kind would show up despite the false
// argument.
void UnitTests::testFreeCreateInstantly()
{
    controller->UpdateTime(0);
    WorkerSetUp(*Template("TAVERN"), true);
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);

    RT_ASSERT_TRUE(controller->CreateInstantly("Test_Building_01", "TAVERN", false));
    RT_ASSERT_EQUALS(300, resources->Get("wood"));
    RT_ASSERT_EQUALS(2, resources->Get("gems"));
    RT_ASSERT_EQUALS(1, resources->Get("builder"));
}

} // namespace ornavik::buildings::test
