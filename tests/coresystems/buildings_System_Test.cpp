/*
 * Runs the building rules on models held in memory: refunds and their cap, the codes and costs of
 * building requests, the per-level getters, and the events raised when constructions appear or
 * end. Offline holds the models, the amounts and a clock that moves only when a test changes now.
 * Dispatching extends it with a bus and the dispatcher, which looks at the same buildings. A test
 * typically makes a request, moves the clock, then finishes or ticks, and compares amounts,
 * experience and events. Clock and ticks are independent: ticking does not make a construction
 * older, and moving the clock does not trigger a check.
 */
#include "coresystems/characters/Character.h"
#include "coresystems/rules/BuildingOperations.h"
#include "coresystems/systems/BuildingSystem.h"
#include "platform/engine/LogCapture.h"
#include "rules_World.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ornavik::buildings;
using rules_test::Definition;
using rules_test::MakeTemplate;

// Amounts by id; a resource not held is 0 and takes no additions.
struct MapAmounts : IResourceAmounts {
    std::map<std::string, int32_t> held;
    int32_t Get(const std::string& r) override
    {
        auto it = held.find(r);
        return it == held.end() ? 0 : it->second;
    }
    void Add(const std::string& r, int32_t amount) override
    {
        // Uses find instead of the index operator, so adding to a resource that is not held does
        // not create an entry. A test that wants to see additions has to put the id into held
        // first.
        if (auto it = held.find(r); it != held.end()) it->second += amount;
    }
};

// Sets the smallest storage a resource has, which is the cap that refunds and collects are
// measured against.
std::shared_ptr<ornavik::resources::ResourceStaticModel> Capped(const std::string& id, int32_t minCapacity)
{
    auto d = Definition(id, {1}, {1});
    d->min_warehouse_capacity = minCapacity;
    return d;
}

TEST(BuildingOperationsTest, RewardsAreCappedAndNeverNegative)
{
    struct Case {
        int32_t held;
        int32_t refund;
        int32_t after;
    };
    // With a cap of 100, 95 + 10 is cut to 100 and 50 + 10 gives 60. The 120 is already over the
    // cap and stays as it is: the room left counts as zero, not as minus 20, so a refund does not
    // take anything away.
    for (Case c : {Case{95, 10, 100}, Case{120, 10, 120}, Case{50, 10, 60}, Case{100, 0, 100}}) {
        BuildingsController controller;
        controller.resources->InitWithArray({Capped("wood", 100)});
        MapAmounts amounts;
        amounts.held["wood"] = c.held;
        records::BuildingOperationRecord record;
        // The second slot is an unused one, named "none" with amount 0, and has to pass through
        // without effect.
        record.resources = {"wood", "none"};
        record.amounts = {c.refund, 0};
        BuildingOperations::ApplyResourceRewards(controller, record, amounts);
        EXPECT_EQ(amounts.held["wood"], c.after) << c.held;
    }
}

// A system over real models and warehouses with no server: "wood" (min capacity 1000), "gems" premium,
// "workers" (1 held), "time"; a free main building and a 60-second HOUSE that needs a worker.
struct Offline {
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamicModel = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<server::gamedata::BuildingWarehouse> buildings = std::make_shared<server::gamedata::BuildingWarehouse>();
    std::shared_ptr<server::gamedata::CharacterWarehouse> characters = std::make_shared<server::gamedata::CharacterWarehouse>();
    std::shared_ptr<MapAmounts> amounts = std::make_shared<MapAmounts>();
    std::shared_ptr<coresystems::BuildingSystem> system = std::make_shared<coresystems::BuildingSystem>();
    // The time in seconds that the system reads through its callback. Tests add to it to let
    // constructions run out.
    int32_t now = 1'000'000;

    // Passing false leaves out the main character, for the path on which experience has no
    // receiver.
    explicit Offline(bool withCharacter = true)
    {
        staticModel->SetResource("wood", Capped("wood", 1000));
        staticModel->SetResource("gems", Definition("gems", {1}, {1}, true));
        // The minimum capacity of 0 does not keep a worker from coming back: the tests see the
        // held count go from 1 to 0 and return to 1.
        staticModel->SetResource("workers", Capped("workers", 0));
        staticModel->SetResource("time", Definition("time", {1, 60}, {1, 6}));
        auto main = MakeTemplate("MAIN_BUILDING", 3, 0);
        // Each level's first build resource becomes "none", so creating the main building leaves
        // the 500 wood untouched.
        for (auto& r : main->build_resource_1) r = "none";
        staticModel->SetBuilding("MAIN_BUILDING", main);
        auto house = MakeTemplate("HOUSE", 3, 60);
        house->worker_required = "workers";
        staticModel->SetBuilding("HOUSE", house);
        amounts->held = {{"wood", 500}, {"gems", 100}, {"workers", 1}};
        if (withCharacter) {
            auto record = std::make_shared<coresystems::CharacterDynamicModel>();
            // The model and the character entity are given the same record object, so experience
            // earned through the entity can be read back from the model.
            record->id = "hero";
            dynamicModel->SetCharacter("MAIN_PLAYER", record);
            characters->Register("hero", std::make_shared<coresystems::Character>(nullptr, record));
        }
        // The lambda reads now at each call, so a later change takes effect at once. The services
        // must be set before Init, which works on them.
        system->SetServices(std::make_shared<BuildingsController>(), staticModel, dynamicModel, buildings, characters,
                            amounts, [this] { return now; });
        system->Init();
    }
    // Needs a world with a character, since the main character is dereferenced without a check.
    int32_t Xp() { return dynamicModel->GetMainCharacter()->xp(); }
};

TEST(BuildingSystemTest, ApplyTable)
{
    Offline w;
    ASSERT_EQ(w.system->Create("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    // The main building takes 0 seconds, so it stands at level 0, the first level, as soon as it
    // is created.
    EXPECT_EQ(w.dynamicModel->GetBuilding("MAIN_BUILDING")->level, 0);
    EXPECT_EQ(w.system->buildings.size(), 1u);
    EXPECT_NE(w.buildings->Find("MAIN_BUILDING"), nullptr);

    // Costs when spending, a worker held by the construction; no experience for a timed creation.
    ASSERT_EQ(w.system->Create("h1", "HOUSE"), 200);
    // The house costs 10 wood, 500 - 10 = 490, and its construction takes the only worker.
    EXPECT_EQ(w.amounts->held["wood"], 490);
    EXPECT_EQ(w.amounts->held["workers"], 0);
    EXPECT_EQ(w.Xp(), 0);
    // The only worker is busy.
    EXPECT_EQ(w.system->Create("h2", "HOUSE"), 217);
    EXPECT_EQ(w.amounts->held["wood"], 490);

    // One call while time remains is refused with 202. After exactly 60 seconds the same call
    // succeeds: the end second counts as finished.
    EXPECT_EQ(w.system->FinishBuild("h1"), 202);
    w.now += 60;
    ASSERT_EQ(w.system->FinishBuild("h1"), 200);
    EXPECT_EQ(w.amounts->held["workers"], 1);
    // The reward for level 0 is 10 and is paid at the finish, not at the creation.
    EXPECT_EQ(w.Xp(), 10);

    // A boost always pays; a creation that does not spend pays nothing.
    ASSERT_EQ(w.system->BoostProduction("h1"), 200);
    // The boost costs 5 gems, 100 - 5 = 95.
    EXPECT_EQ(w.amounts->held["gems"], 95);
    ASSERT_EQ(w.system->Create("h3", "HOUSE", false), 200);
    EXPECT_EQ(w.amounts->held["wood"], 490);

    // An instant upgrade earns the reward of the level reached.
    ASSERT_EQ(w.system->BuildInstantly("h1", 0), 200);
    EXPECT_EQ(w.dynamicModel->GetBuilding("h1")->level, 1);
    // Level 1 is worth 20, so the total is 10 + 20 = 30.
    EXPECT_EQ(w.Xp(), 30);
}

TEST(BuildingSystemTest, ShortCostsAreRefusedAndCollectsGoToTheAmountsCapped)
{
    Offline w;
    w.system->Create("MAIN_BUILDING", "MAIN_BUILDING");
    w.amounts->held["wood"] = 5;
    // 5 wood do not cover the 10 needed. The request is refused whole: nothing is deducted and no
    // building is listed.
    EXPECT_EQ(w.system->Create("h1", "HOUSE"), 201);
    EXPECT_EQ(w.amounts->held["wood"], 5);
    EXPECT_EQ(w.system->buildings.size(), 1u);

    // The entry must exist, because additions to an id that is not held are dropped anyway and the
    // check below would then prove nothing about the capacity.
    w.amounts->held["gold"] = 0;
    w.now += 1800;
    const int32_t collected = w.system->CollectResources("MAIN_BUILDING");
    // The returned 5 is what the building gave, not what was stored: the held gold stays at 0.
    EXPECT_EQ(collected, 5);
    EXPECT_EQ(w.amounts->held["gold"], 0); // "gold" has no capacity: nothing fits
}

TEST(BuildingSystemTest, CancelledCreationLeavesTheRecordsButStaysListed)
{
    Offline w;
    w.system->Create("MAIN_BUILDING", "MAIN_BUILDING");
    ASSERT_EQ(w.system->Create("h1", "HOUSE"), 200);
    // Cancelling gives back the full price and the worker: wood goes from 490 to 500 and workers
    // from 0 to 1.
    ASSERT_EQ(w.system->CancelBuild("h1"), 200);
    EXPECT_EQ(w.dynamicModel->GetBuilding("h1"), nullptr);
    EXPECT_EQ(w.buildings->Find("h1"), nullptr);
    // The public list still counts the cancelled house next to the main building, so its size is
    // no proof that a building exists.
    EXPECT_EQ(w.system->buildings.size(), 2u);
    EXPECT_EQ(w.amounts->held["wood"], 500);
    EXPECT_EQ(w.amounts->held["workers"], 1);
    // A new Init fills the list and the controller from the stored records, which no longer
    // contain the house.
    w.system->Init();
    EXPECT_EQ(w.system->buildings.size(), 1u);
    EXPECT_EQ(w.system->_buildingsController->GetData("h1"), nullptr);
}

TEST(BuildingSystemTest, NoMainCharacterSkipsExperienceWithAWarning)
{
    // Declared before the world, so messages logged during its setup are captured too.
    platform::engine::LogCapture log;
    Offline w(false);
    // The missing character costs only the experience; the creation itself still reports success.
    ASSERT_EQ(w.system->CreateInstantly("MAIN_BUILDING", "MAIN_BUILDING"), 200);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "#BuildingSystem# there is no main character"));
}

TEST(BuildingSystemTest, PremiumPricesHoldBeforeInitAndIdsFollowTheTemplate)
{
    auto staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    staticModel->SetResource("gems", Definition("gems", {1}, {1}, true));
    staticModel->SetResource("wood", Definition("wood", {1, 100}, {1, 2}));
    coresystems::BuildingSystem system;
    // Only the controller and the static model are given, and Init is not called. Prices and new
    // ids must therefore not depend on the other services.
    system.SetServices(std::make_shared<BuildingsController>(), staticModel, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GT(system.GetPremiumForResource("wood", 50), 0);
    EXPECT_EQ(system.GetNewBuildingId("MAIN_BUILDING"), "MAIN_BUILDING");
    // The main building's id is fixed to its template name, while other templates get a new id
    // starting with "ID" on each call.
    const std::string id = system.GetNewBuildingId("HOUSE");
    EXPECT_EQ(id.rfind("ID", 0), 0u);
    EXPECT_NE(id, system.GetNewBuildingId("HOUSE"));
}

TEST(BuildingEntityTest, PerLevelGettersClamp)
{
    auto t = MakeTemplate("HOUSE", 3, 60);
    t->build_cost_2 = {1, 2, 3};
    t->build_resource_2 = {"a", "b", "c"};
    coresystems::Building b(t, std::make_shared<BuildingDynamicModel>());
    // Three levels are numbered 0 to 2. Levels outside that range are clamped, so -4 reads level 0
    // and 9 reads level 2.
    EXPECT_EQ(b.MaxLevel(), 2);
    EXPECT_EQ(b.GetExperienceReward(-4), 10);
    EXPECT_EQ(b.GetExperienceReward(9), 30);
    // Slots count from 0, so slot 1 is build_cost_2. Level 7 is clamped to 2, whose cost is 3.
    EXPECT_EQ(b.GetBuildCost(7, 1), 3);
    EXPECT_EQ(b.GetBuildCost(0, 2), 0);
    EXPECT_EQ(b.GetBuildResource(0, 1), "a");
    // Unlike a level, a slot out of range is not clamped to the last one but answers "none".
    EXPECT_EQ(b.GetBuildResource(0, 5), "none");
    EXPECT_EQ(b.GetMaxPerMainBuildingLevel(3), 5);
    EXPECT_FALSE(b.IsBuilding());
}

} // namespace

#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageHandler.h"

namespace {

// The dispatcher over the real building system of the offline world, checked by ticks of 0.25 s.
struct Dispatching : Offline {
    // The main building is created here, before a test calls Initialize, so the dispatcher takes
    // it as already known and raises no created event for it.
    Dispatching()
    {
        bus->Subscribe<coresystems::BuildingCreatedEvent>(kernel::MessageHandler::Lambda<coresystems::BuildingCreatedEvent>(
            [this](auto& e) { heard.push_back("created " + e.building->Id()); }));
        bus->Subscribe<coresystems::BuildingFinishedEvent>(kernel::MessageHandler::Lambda<coresystems::BuildingFinishedEvent>(
            [this](auto& e) { heard.push_back("finished " + e.building->Id()); }));
        // The dispatcher reads the warehouse, raises its events on the bus and finishes overdue
        // constructions through the system.
        dispatcher.SetServices(buildings, bus, system);
        system->Create("MAIN_BUILDING", "MAIN_BUILDING");
    }
    // Ticks through one whole check cycle: the fifth tick of 0.25 s checks.
    std::vector<std::string> NextCheck()
    {
        // Clearing first means that the result holds the events of this cycle alone. Calls in a
        // row stay aligned because each one covers exactly one check.
        heard.clear();
        for (int i = 0; i < 5; ++i) dispatcher.Tick(0.25f);
        return heard;
    }
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    coresystems::BuildingsEventsDispatcher dispatcher;
    std::vector<std::string> heard;
};

using Events = std::vector<std::string>;

TEST(BuildingsEventsDispatcherTest, TheFirstCheckAfterEnableIsTheFifthQuarterSecondTick)
{
    Dispatching w;
    w.dispatcher.Initialize();
    w.system->Create("h1", "HOUSE");
    // Two seconds of ticks while disabled are not saved up: after Enable it still takes five ticks
    // until the first check.
    for (int i = 0; i < 8; ++i) w.dispatcher.Tick(0.25f);
    EXPECT_TRUE(w.heard.empty()) << "nothing while disabled";
    w.dispatcher.Enable();
    for (int i = 0; i < 4; ++i) w.dispatcher.Tick(0.25f);
    EXPECT_TRUE(w.heard.empty());
    w.dispatcher.Tick(0.25f);
    EXPECT_EQ(w.heard, Events{"created h1"});
    // Re-enabling restarts the cycle.
    w.dispatcher.Tick(0.25f);
    w.dispatcher.Tick(0.25f);
    w.dispatcher.Enable();
    w.now += 60;
    EXPECT_EQ(w.NextCheck(), Events{"finished h1"});

    Dispatching uninitialised;
    // Enabled but not initialised, the dispatcher stays silent even though the warehouse holds the
    // main building.
    uninitialised.dispatcher.Enable();
    EXPECT_TRUE(uninitialised.NextCheck().empty());
}

TEST(BuildingsEventsDispatcherTest, AnOverdueConstructionIsFinishedThroughTheBuildingSystemOnce)
{
    struct Case {
        const char* name;
        std::function<void(Dispatching&)> between;   // after the creation has been seen
        Events events;                               // at the next check
        int32_t workers;                             // after it
    };
    // The system may finish the construction itself, or the dispatcher may do it during a check.
    // Both must end in one finished event, one returned worker and one reward. Ticks while
    // disabled report nothing, and the event arrives at the first check after enabling.
    const Case cases[] = {
        {"still building", [](Dispatching&) {}, {}, 0},
        {"time ran out", [](Dispatching& w) { w.now += 60; }, {"finished h1"}, 1},
        {"finished by the system",
         [](Dispatching& w) {
             w.now += 60;
             // ASSERT_EQ returns from the function it stands in, so a failure here leaves only the
             // lambda and the case goes on.
             ASSERT_EQ(w.system->FinishBuild("h1"), 200);
         },
         {"finished h1"}, 1},
        {"ran out while disabled",
         [](Dispatching& w) {
             w.dispatcher.Disable();
             w.now += 600;
             w.NextCheck();
             w.dispatcher.Enable();
         },
         {"finished h1"}, 1},
    };
    for (const Case& c : cases) {
        Dispatching w;
        w.dispatcher.Initialize();
        w.dispatcher.Enable();
        ASSERT_EQ(w.system->Create("h1", "HOUSE"), 200);
        // The created event is taken out of the way first, so the next check starts from a
        // construction the dispatcher already knows.
        ASSERT_EQ(w.NextCheck(), Events{"created h1"}) << c.name;
        c.between(w);
        EXPECT_EQ(w.NextCheck(), c.events) << c.name;
        EXPECT_EQ(w.amounts->held["workers"], c.workers) << c.name;
        // The worker is back exactly when the construction has finished, so the count doubles as
        // the number of finishes: 0 gives 0 experience, 1 gives 10.
        EXPECT_EQ(w.Xp(), c.workers * 10) << c.name << ": one finish, one reward";
        EXPECT_TRUE(w.NextCheck().empty()) << c.name;
    }
}

TEST(BuildingsEventsDispatcherTest, ABuildingSeenFirstIsReportedCreatedAndFinishedOnlyAtTheNextCheck)
{
    Dispatching w;
    w.dispatcher.Initialize();
    w.dispatcher.Enable();
    ASSERT_EQ(w.system->Create("h1", "HOUSE"), 200);
    w.now += 60;
    // The construction is already due, yet the check that first sees it only reports the creation.
    // It does not finish it, so the worker is still out until the check after.
    EXPECT_EQ(w.NextCheck(), Events{"created h1"});
    EXPECT_EQ(w.amounts->held["workers"], 0);
    EXPECT_EQ(w.NextCheck(), Events{"finished h1"});
    EXPECT_EQ(w.amounts->held["workers"], 1);

    // What Initialize saw is known: no created event for it; a removed building's node stays.
    EXPECT_EQ(w.dispatcher.History().count("MAIN_BUILDING"), 1u);
    // Only the warehouse entry goes. The check raises nothing for the loss, and the history keeps
    // its node.
    w.buildings->Unregister("h1");
    EXPECT_TRUE(w.NextCheck().empty());
    EXPECT_EQ(w.dispatcher.History().count("h1"), 1u);
}

} // namespace
