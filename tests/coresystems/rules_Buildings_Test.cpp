/*
 * Checks the build timing, refusal codes, operation records, production clock and boosts of
 * BuildingsController. Tests share no state: nearly every one builds its own World, adjusts the
 * HOUSE template through w.house, moves time by hand with UpdateTime, and reads return values, the
 * store and c.lastOperation. Edits made through w.house take effect in the controller without
 * setting the template again, so their place relative to Create, Build or Complete matters.
 * lastOperation holds one record that later operations overwrite, so Code() has to be read before
 * the next recording call.
 */
#include "coresystems/rules/BuildingsController.h"
#include "rules_World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rules_test::MakeTemplate;
using rules_test::World;

// The construction starts at 0 and is due at 60. FinishBuild accepts now >= 60, whereas
// CheckBuildCompletion wants now > 60, so the two disagree for exactly one second.
TEST(RulesBuildings, FinishIsAllowedAtTheDueSecondWhileCompletionNeedsTheNext)
{
    World w;
    ASSERT_TRUE(w.c.Create("h1", "HOUSE"));
    w.c.UpdateTime(59);
    EXPECT_FALSE(w.c.FinishBuild("h1"));
    EXPECT_EQ(202, w.Code());
    w.c.UpdateTime(60);
    EXPECT_FALSE(w.c.CheckBuildCompletion("h1"));
    w.c.UpdateTime(61);
    EXPECT_TRUE(w.c.CheckBuildCompletion("h1"));
    // Time is set back to the due second, so FinishBuild is tried on its own boundary after the
    // completion check has already passed at 61.
    w.c.UpdateTime(60);
    EXPECT_TRUE(w.c.FinishBuild("h1"));
}

// One refusal: the operation runs in a fresh World, and its last controller call must be the
// refused one, because the code is read from the latest record afterwards.
struct CodeCase {
    const char* name;
    std::function<bool(World&)> operation; // answers the operation's boolean result
    int32_t code;
    // The wood amount is read before the operation runs, so a case that first creates h1
    // successfully pays for it and would fail the comparison although the refusal itself took
    // nothing.
    bool takesNothing = true; // false where the case's own set-up spends
};

TEST(RulesBuildings, RefusalsAnswerTheirCodeAndTakeNothing)
{
    const std::vector<CodeCase> cases = {
        {"digits only", [](World& w) { return w.c.Create("123", "HOUSE"); }, 214},
        {"id in use", [](World& w) { w.c.Create("h1", "HOUSE"); return w.c.Create("h1", "HOUSE"); }, 215, false},
        {"missing template", [](World& w) { return w.c.Create("h1", "NOPE"); }, 211},
        {"missing instance", [](World& w) { return w.c.Build("nope", 1); }, 213},
        {"no main building", [](World& w) { w.c.Destroy("MAIN_BUILDING"); return w.c.Create("h1", "HOUSE"); },
         204},
        {"main level below the requirement",
         [](World& w) { w.house->main_building_requeriment[0] = 1; return w.c.Create("h1", "HOUSE"); }, 205},
        {"allowed count reached",
         [](World& w) { w.house->max_per_main_building_level = {1}; w.c.Create("h1", "HOUSE");
                        // h1 uses up the single place allowed by {1}, so the refusal with 206
                        // belongs to h2.
                        return w.c.Create("h2", "HOUSE"); }, 206, false},
        {"negative duration", [](World& w) { w.house->build_duration[0] = -1; return w.c.Create("h1", "HOUSE"); },
         203},
        {"build while building", [](World& w) { w.c.Create("h1", "HOUSE"); return w.c.Build("h1", 0); }, 216, false},
        {"worker amount 0",
         [](World& w) { w.house->worker_required = "builder"; return w.c.Create("h1", "HOUSE"); }, 217},
        {"combined at level -1 with the template missing",
         [](World& w) { w.c.Create("h1", "HOUSE"); w.c.buildings_templates.Erase("HOUSE");
                        // The level is still -1 while the first construction runs. Code 216 rather
                        // than 211 shows that this state is tested before the template is looked
                        // up. The comparison with 0 turns the produced amount into the boolean the
                        // table expects.
                        return w.c.ProduceCombinedResources("h1") != 0; }, 216, false},
        {"clock restart at rate 0",
         [](World& w) { w.house->resource_production = {0, 0, 0}; w.Complete("h1");
                        // A rate of 0 counts as no production, so there is no clock to restart and
                        // the answer is 212.
                        return w.c.UpdateLastProductionTime("h1"); }, 212},
        {"every worker of the capacity in use", [](World& w) { return w.c.IsWorkerAvailable("builder", true); }, 218},
    };
    // Cases edit templates and destroy buildings, so a shared World would carry one case's damage
    // into the next.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        World w;
        // Read ahead of the operation, since it is the reference for the takesNothing comparison.
        const auto wood = w.store->Get("wood");
        EXPECT_FALSE(k.operation(w));
        EXPECT_EQ(k.code, w.Code());
        EXPECT_FALSE(w.c.lastOperation->success);
        if (k.takesNothing) {
            EXPECT_EQ(wood, w.store->Get("wood"));
        }
    }
}

// Worker capacity comes from the storage of a building that produces the worker resource: the
// guild stores 1 builder, so the capacity is 1. Creating h1 occupies it, which gives the 1/1 in
// the message, while the 2 is the store amount set afterwards.
TEST(RulesBuildings, AllWorkersUsedNamesTheCountsAndEndsWithTheStoreAmount)
{
    World w;
    auto guild = MakeTemplate("GUILD", 1, 0);
    guild->resource_produced = {"builder"};
    guild->resource_production = {0};
    guild->resource_storage = {1};
    // HOUSE can still be created below, so setting GUILD here leaves the templates already present
    // in place.
    w.c.SetTemplates({guild});
    ASSERT_TRUE(w.c.Create("guild", "GUILD"));
    w.house->worker_required = "builder";
    // The builder must be in the store before h1 is created, because that construction takes one.
    w.store->Set("builder", 1);
    ASSERT_TRUE(w.c.Create("h1", "HOUSE"));
    w.store->Set("builder", 2); // a unit in the store beyond the capacity does not make one available
    EXPECT_FALSE(w.c.IsWorkerAvailable("builder", true));
    EXPECT_EQ(218, w.Code());
    EXPECT_EQ("There are 1/1 workers being used, so no more workers can be used. (Workers in resources = 2",
              w.c.lastOperation->message);
    EXPECT_EQ("", w.c.lastOperation->buildingDataId);
    // Without the second argument the capacity is not considered: the 2 builders in the store are
    // enough for a yes in the same state that was refused above.
    EXPECT_TRUE(w.c.IsWorkerAvailable("builder"));
}

// With one HOUSE allowed, 1a blocks 2b. After the Destroy the same call succeeds, so the limit
// counts the buildings that exist now, not those ever created.
TEST(RulesBuildings, AnIdWithOneLetterIsValidAndADestroyFreesItsCount)
{
    World w;
    w.house->max_per_main_building_level = {1};
    EXPECT_TRUE(w.c.Create("1a", "HOUSE"));
    EXPECT_FALSE(w.c.Create("2b", "HOUSE"));
    EXPECT_TRUE(w.c.Destroy("1a"));
    EXPECT_TRUE(w.c.Create("2b", "HOUSE"));
}

// Calls each generator directly and compares the whole record, message text included, so a changed
// wording or a swapped id shows up here.
TEST(RulesBuildings, ErrorGeneratorsWriteTheirMessagesCodesAndIds)
{
    using ornavik::buildings::BuildingsController;
    struct Case {
        // The case decides which ids and time it passes. Generators without a time parameter must
        // take the time from the controller's clock.
        std::function<void(BuildingsController&)> generate;
        std::string message;
        int32_t code;
        std::string dataId, templateId;
    };
    const std::vector<Case> cases = {
        {[](auto& c) { c.GenerateMissingTemplateError("T", 7); }, "Missing template with id T", 211, "", "T"},
        {[](auto& c) { c.GenerateMissingDataError("D", 7); }, "Missing instance with id D", 213, "D", ""},
        {[](auto& c) { c.GenerateMissingMainBuildingError("D", "T", 7); },
         "Missing main building to build D with template T", 204, "D", "T"},
        {[](auto& c) { c.GenerateMaxQuantityReachedError("D", "T", 7); },
         "Max amount of buildings of type T when building D", 206, "D", "T"},
        {[](auto& c) { c.GenerateInvalidDefinitionError("D", "T", 7); },
         "Building construction definition with template T is invalid.", 203, "D", "T"},
        {[](auto& c) { c.GenerateMaxLevelReachedError("D", "T", 7); },
         "Building D with template T has reached max level.", 207, "D", "T"},
        {[](auto& c) { c.GenerateNoResourcesError("D", "T", 7); }, "Not enough resource to build D with template T",
         201, "D", "T"},
        {[](auto& c) { c.GenerateNoProductionError("D", "T", 7); },
         "Building D with template T has no production defined.", 212, "D", "T"},
        {[](auto& c) { c.GenerateInvalidOperationError("D", "T", 7); }, "Invalid operation over D with template T",
         202, "D", "T"},
        {[](auto& c) { c.GenerateInvalidMainBuildingLevelError("D", "T", 7); },
         "Main building level requirement not met by D with template T", 205, "D", "T"},
        {[](auto& c) { c.GenerateInvalidIdError("12"); },
         "Id 12 is not valid for new buildings. It should contain at least a letter.", 214, "12", ""},
        {[](auto& c) { c.GenerateIdUsedError("b1"); },
         "Id b1 is already in use by another building. Use unique Ids.", 215, "b1", ""},
        {[](auto& c) { c.GenerateInvalidStateError("D", "T"); },
         "Building D with template T is in a state where the operation can't be performed.", 216, "D", "T"},
        {[](auto& c) { c.GenerateWorkerNotAvailableError("D", "T", 7); },
         "Building D with template T needs a worker but there is none available.", 217, "D", "T"},
        {[](auto& c) { c.GenerateAllWorkersUsedError(2, 3, 4); },
         "There are 2/3 workers being used, so no more workers can be used. (Workers in resources = 4", 218, "", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        BuildingsController c;
        // The clock gets the same 7 that other generators receive as an argument, so one
        // expectation on r.time covers both ways of obtaining it.
        c.UpdateTime(7);
        // The record is filled with leftovers first. If a generator only overwrote the error
        // fields, wood and the 3 xp would survive and the last two expectations would fail.
        c.lastOperation.emplace();
        c.lastOperation->resources = {"wood"};
        c.lastOperation->xp = 3;
        k.generate(c);
        const auto& r = *c.lastOperation;
        EXPECT_FALSE(r.success);
        EXPECT_EQ(7, r.time);
        EXPECT_EQ(k.message, r.message);
        EXPECT_EQ(k.code, r.errorCode);
        EXPECT_EQ(k.dataId, r.buildingDataId);
        EXPECT_EQ(k.templateId, r.buildingTemplateId);
        EXPECT_TRUE(r.resources.empty());
        EXPECT_EQ(0, r.xp);
    }
}

// The last argument of the Internal methods turns off the record of a success. The digits-only id
// leaves 214 behind as a marker: it survives the silent CreateInternal, then the refused
// BuildInternal replaces it with 216.
TEST(RulesBuildings, UnrecordedSuccessKeepsThePreviousRecordButErrorsAreAlwaysWritten)
{
    World w;
    w.c.Create("1", "HOUSE");
    ASSERT_EQ(214, w.Code());
    EXPECT_TRUE(w.c.CreateInternal("h1", "HOUSE", true, false));
    EXPECT_EQ(214, w.Code());
    // h1 is still under its first construction, so this is refused for its state, and the false
    // flag does not silence the error.
    EXPECT_FALSE(w.c.BuildInternal("h1", 0, true, false));
    EXPECT_EQ(216, w.Code());

    // A production that finds nothing records itself whatever the flag.
    w.Complete("p", 0);
    auto combined = MakeTemplate("WELL", 1, 0, false);
    w.c.SetTemplates({combined});
    w.c.Create("q", "WELL");
    // p was completed at 0 and the clock is at 0, so no time has passed and there is nothing to
    // produce.
    w.c.UpdateTime(0);
    EXPECT_EQ(0, w.c.ProduceResourcesInternal("p", false));
    EXPECT_EQ(200, w.Code());
    EXPECT_EQ(std::vector<int32_t>{0}, w.c.lastOperation->amounts);
    EXPECT_EQ(0, w.c.ProduceCombinedResourcesInternal("q", false));
    // The amounts change from {0} to {10} although the call returned 0. This proves that a new
    // record was written, and that the recorded amount is not the returned one here.
    EXPECT_EQ(std::vector<int32_t>{10}, w.c.lastOperation->amounts);
}

// The third argument false skips the payment. The Create record still names both cost slots, with
// "none" at 0 for the unused one, while the Build record lists no resources, so the two must not
// be expected to look alike.
TEST(RulesBuildings, RecordsListWhatMoved)
{
    World w;
    ASSERT_TRUE(w.c.Create("h1", "HOUSE", false));
    EXPECT_EQ((std::vector<std::string>{"wood", "none"}), w.c.lastOperation->resources);
    EXPECT_EQ((std::vector<int32_t>{10, 0}), w.c.lastOperation->amounts);
    EXPECT_EQ(0, w.c.lastOperation->xp);

    w.c.UpdateTime(60);
    ASSERT_TRUE(w.c.FinishBuild("h1"));
    ASSERT_TRUE(w.c.Build("h1", 1, false));
    EXPECT_TRUE(w.c.lastOperation->resources.empty());

    w.c.UpdateTime(80);
    // Level 1 was started at 60 and lasts 60 s, so at 80 it is due in 40 s. With false the price
    // of 5 gems is recorded but not charged, which is why the store still holds 100.
    ASSERT_TRUE(w.c.FinishBuildInstantly("h1", false));
    EXPECT_EQ(std::vector<std::string>{"gems"}, w.c.lastOperation->resources);
    EXPECT_EQ(std::vector<int32_t>{5}, w.c.lastOperation->amounts); // 40 s left
    EXPECT_EQ(100, w.store->Get("gems"));
    EXPECT_EQ(20, w.c.lastOperation->xp);

    // With a duration of 0, Build completes the level within the same call: no FinishBuild
    // follows, the level is 2 at once, and the record shows no xp.
    w.house->build_duration[2] = 0;
    ASSERT_TRUE(w.c.Build("h1", 2));
    EXPECT_EQ(2, w.Data("h1")->level);
    EXPECT_EQ(0, w.c.lastOperation->xp);
}

// CancelBuild refunds from the template's costs and keeps no account of what was paid. The unpaid
// Build leaves wood at 1000, so the refund lifts it to 1010, and stone goes from 0 to 4.
TEST(RulesBuildings, CancelRefundsBothCostsEvenWhenNothingWasSpent)
{
    World w;
    w.house->build_resource_2[1] = "stone";
    w.house->build_cost_2[1] = 4;
    w.Complete("h1");
    ASSERT_TRUE(w.c.Build("h1", 1, false));
    ASSERT_TRUE(w.c.CancelBuild("h1"));
    EXPECT_EQ(1010, w.store->Get("wood"));
    EXPECT_EQ(4, w.store->Get("stone"));
}

// One production run on a building completed at 1000. Rates are per hour, so at rate 10 a unit
// takes 360 s.
struct ClockCase {
    const char* name;
    int32_t rate, storage;
    // Also selects the call: true runs ProduceResources, false runs ProduceCombinedResources,
    // where the player's stock counts against the storage.
    bool produceWhenFull;
    int32_t stock; // the player's amount of the resource
    int32_t elapsed;
    int32_t produced;
    int32_t clockBehindNow; // now - lastProductionTime afterwards, or -1: the clock did not move
};

// Production moves the clock by the time of the units made, not to now, so a part-finished unit is
// not lost. At rate 7 a unit takes about 514 s: after 1000 s one is made and 486 s stay on the
// clock. With storage 3 at rate 10, three units use 1080 s of 3600 and 2520 s remain.
TEST(RulesBuildings, ProductionKeepsItsRemainderOnTheClock)
{
    const std::vector<ClockCase> cases = {
        {"half an hour", 10, 100, true, 0, 1800, 5, 0},
        {"remainder of 99 s", 10, 100, true, 0, 1900, 5, 99},
        {"rate 7", 7, 100, true, 0, 1000, 1, 486},
        {"full store keeps the units that did not fit", 10, 3, true, 0, 3600, 3, 2520},
        {"combined at the stock limit", 10, 100, false, 100, 3600, 0, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        World w;
        w.house->resource_production = {k.rate};
        w.house->resource_storage = {k.storage};
        w.house->produce_when_full = k.produceWhenFull;
        // Keeps boosts out of the figures, so they follow from rate, storage and elapsed time.
        w.house->boost_duration = 0;
        w.store->Set("gold", k.stock);
        auto data = w.Complete("h1", 1000);
        w.c.UpdateTime(1000 + k.elapsed);
        const int32_t got = k.produceWhenFull ? w.c.ProduceResources("h1") : w.c.ProduceCombinedResources("h1");
        EXPECT_EQ(k.produced, got);
        // For rate 7 this is 1000 + 1000 - 486 = 1514. The value -1 stands for a clock still at
        // the completion time of 1000.
        const int32_t expectedClock = k.clockBehindNow >= 0 ? 1000 + k.elapsed - k.clockBehindNow : 1000;
        EXPECT_EQ(expectedClock, data->lastProductionTime);
    }
}

// An hour at rate 10 would give 10 units but only 3 fit, which leaves the clock behind. Collecting
// from a full store moves it to now, so that backlog does not refill the building at once.
// Collecting from a store with room left does not touch it.
TEST(RulesBuildings, CollectingAFullStoreRestartsTheClockAndAnotherKeepsIt)
{
    World w;
    w.house->resource_storage = {3, 3, 3};
    w.house->boost_duration = 0;
    auto data = w.Complete("h1", 0);
    w.c.UpdateTime(3600);
    ASSERT_EQ(3, w.c.ProduceResources("h1"));
    EXPECT_EQ(3, w.c.CollectResources("h1"));
    EXPECT_EQ(3600, data->lastProductionTime);

    w.house->resource_storage = {100, 100, 100};
    // The clock restarted at 3600, so 1800 s count and give 5 units. Without the restart the older
    // backlog would add to them.
    w.c.UpdateTime(5400);
    ASSERT_EQ(5, w.c.ProduceResources("h1"));
    // Taken between producing and collecting, because producing moves the clock itself.
    const auto clock = data->lastProductionTime;
    EXPECT_EQ(5, w.c.CollectResources("h1"));
    EXPECT_EQ(clock, data->lastProductionTime);
    EXPECT_EQ(8, w.store->Get("gold"));
}

// A boost costs 5 gems, so the stock falls from 100 to 95 and a player holding 4 is refused with
// 201. A second purchase while boosted is refused with 202.
TEST(RulesBuildings, BoostCostsPremiumAndRunsForItsWindow)
{
    World w;
    w.Complete("h1", 0);
    ASSERT_TRUE(w.c.BoostProduction("h1"));
    EXPECT_EQ(95, w.store->Get("gems"));
    EXPECT_EQ(std::vector<std::string>{"gems"}, w.c.lastOperation->resources);
    EXPECT_EQ(std::vector<int32_t>{5}, w.c.lastOperation->amounts);
    EXPECT_FALSE(w.c.BoostProduction("h1"));
    EXPECT_EQ(202, w.Code());

    // Rate 10, factor 2 from 0 for 1800 s, produced at 3600: 10 + 5.
    w.c.UpdateTime(3600);
    EXPECT_EQ(15, w.c.ProduceResources("h1"));
    EXPECT_EQ(0, w.c.CalculateRemainingBoostTime("h1"));

    World v;
    v.Complete("h2", 0);
    v.store->Set("gems", 4);
    EXPECT_FALSE(v.c.BoostProduction("h2"));
    EXPECT_EQ(201, v.Code());
}

// The boost window includes its last second: 1800 is still boosted, 1801 is not. Passing time does
// not clear the flag. UpdateBoostState does, so it has to run before another boost can be bought.
TEST(RulesBuildings, BoostStateEndsAfterItsWindowOrWithAConstruction)
{
    World w;
    auto data = w.Complete("h1", 0);
    ASSERT_TRUE(w.c.BoostProduction("h1"));
    w.c.UpdateTime(1800);
    EXPECT_TRUE(w.c.UpdateBoostState("h1"));
    w.c.UpdateTime(1801);
    EXPECT_FALSE(w.c.BoostProduction("h1")); // still flagged: blocks a new boost until updated
    EXPECT_EQ(202, w.Code());
    EXPECT_FALSE(w.c.UpdateBoostState("h1"));
    EXPECT_TRUE(w.c.BoostProduction("h1"));

    // A construction ends a running boost, and a boost may be bought while one runs.
    ASSERT_TRUE(w.c.Build("h1", 1));
    EXPECT_EQ(0, data->bIsBoosted);
    EXPECT_TRUE(w.c.BoostProduction("h1"));
    // The boost bought during the construction does not survive this update, even though its time
    // has not run out.
    EXPECT_FALSE(w.c.UpdateBoostState("h1"));
}

// The price of 10 wood cannot be met with 5, so Build fails after a worker was available. The
// builder count must be unchanged, or each failed attempt would cost the player a worker.
TEST(RulesBuildings, ARefusedBuildKeepsItsWorker)
{
    World w;
    w.house->worker_required = "builder";
    w.Complete("h1");
    w.store->Set("builder", 1);
    w.store->Set("wood", 5);
    EXPECT_FALSE(w.c.Build("h1", 1));
    EXPECT_EQ(201, w.Code());
    EXPECT_EQ(1, w.store->Get("builder"));
}

// A level without duration must neither need a worker nor hand one back. With 0 free it has to
// succeed anyway, and with 1 free the count must not drift to 0 or 2.
TEST(RulesBuildings, AnInstantZeroSecondLevelLeavesTheWorkersAsTheyWere)
{
    for (int32_t free : {0, 1}) {
        SCOPED_TRACE(free);
        World w;
        w.house->worker_required = "builder";
        w.house->build_duration = {0, 0, 0};
        w.store->Set("builder", free);
        ASSERT_TRUE(w.c.CreateInstantly("h1", "HOUSE"));
        ASSERT_TRUE(w.c.BuildInstantly("h1", 1));
        EXPECT_EQ(1, w.Data("h1")->level);
        EXPECT_EQ(free, w.store->Get("builder"));
    }
}

// Per-level lists are indexed by level, so their length has to be checked before reading. With one
// duration left, level 1 has no entry: Build answers 203 before it marks the building or takes
// wood.
TEST(RulesBuildings, AListShorterThanItsLevelsIsAnInvalidDefinition)
{
    World w;
    w.Complete("h1");
    w.house->build_duration.resize(1);
    EXPECT_FALSE(w.c.Build("h1", 1));
    EXPECT_EQ(203, w.Code());
    EXPECT_EQ(0, w.Data("h1")->bIsBuilding);
    EXPECT_EQ(1000, w.store->Get("wood"));

    World v;
    v.house->resource_storage.clear();
    v.Complete("h2");
    v.c.UpdateTime(3600);
    EXPECT_EQ(0, v.c.ProduceResources("h2"));
    EXPECT_EQ(203, v.Code());
    // The capacity sum has no record to explain itself here; a building without a storage entry
    // simply adds 0.
    EXPECT_EQ(0, v.c.CalculateMaxCapacity("gold"));
}

} // namespace
