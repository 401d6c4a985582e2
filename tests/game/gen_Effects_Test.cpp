// The generators' game side on the economy fixture: price reductions and production bonuses, and the
// goals and effects of a level-up, with recording units standing in for the fire units.

#include "game/fake_Managers.h"
#include "eco_Fixture.h"

#include "game/dangers/DangersSystems.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/resources/FireContainer.h"
#include "game/stations/FireStationController.h"
#include "game/upgrades/IUpgradesSystem.h"

namespace eco_test {
namespace {

using game::generators::GeneratorBonusesService;
using game::generators::IGeneratorController;

// Counts the refreshes and does nothing else, so a test can tell whether a level-up reached the
// deposit and how often.
struct RecordingDeposit final : scene::UnitDepositSubController {
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

// Writes each call down before passing it on to UnitController, so the log keeps the order of the
// calls while the base class still does its own work.
struct RecordingUnit final : scene::UnitController {
    std::vector<std::string> calls;
    void LevelUp(int32_t level) override
    {
        calls.push_back(fmt::format("LevelUp {}", level));
        UnitController::LevelUp(level);
    }
    void TierLevelUp(int32_t tier) override
    {
        calls.push_back(fmt::format("TierLevelUp {}", tier));
        UnitController::TierLevelUp(tier);
    }
    // The cast is unchecked. It holds because RecordingUnits::Create gives its units a
    // RecordingDeposit; a test that puts another kind of deposit into the unit must not call this.
    RecordingDeposit& Tank() { return static_cast<RecordingDeposit&>(*Deposit); }
};

// Makes a recording unit for every vehicle generator asked for and finds among them.
class RecordingUnits final : public scene::IUnitSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    // Makes a new unit on every call, even for an id that already has one, so a repeated spawn
    // shows up in the size of created.
    std::shared_ptr<scene::UnitController> Create(const std::string& generatorId, int districtIndex) override
    {
        created.push_back(generatorId);
        auto unit = std::make_shared<RecordingUnit>();
        // The generators pointer is null until BuildGame has set it, and a unit made before that
        // gets no generator.
        unit->Generator = generators ? generators->Find(generatorId) : nullptr;
        unit->Deposit = std::make_shared<RecordingDeposit>();
        unit->unitModel().AssociatedGeneratorId = generatorId;
        unit->unitModel().districtIndex = districtIndex;
        units.push_back(unit);
        return unit;
    }
    // Removal is ignored: a unit once created stays in the list and can still be found.
    void Remove(const std::string&) override {}
    std::shared_ptr<scene::UnitController> FindById(const std::string& generatorId) const override
    {
        for (const auto& unit : units)
            if (unit->AssociatedGeneratorId() == generatorId) return unit;
        return nullptr;
    }
    std::shared_ptr<scene::UnitController> FindFirst(const Predicate& predicate) const override
    {
        for (const auto& unit : units)
            if (predicate(*unit)) return unit;
        return nullptr;
    }
    std::vector<std::shared_ptr<scene::UnitController>> FindAll(const Predicate& predicate) const override
    {
        std::vector<std::shared_ptr<scene::UnitController>> out;
        for (const auto& unit : units)
            if (predicate(*unit)) out.push_back(unit);
        return out;
    }
    // The same search as FindById, but it returns the recording type so that a test can read the
    // calls. The pointer is not owning; the units list keeps the object alive.
    RecordingUnit* Of(const std::string& id) const
    {
        for (const auto& unit : units)
            if (unit->AssociatedGeneratorId() == id) return unit.get();
        return nullptr;
    }

    // Not owned. BuildGame points it at the fixture's generators.
    game::generators::IGeneratorsSystem* generators = nullptr;
    std::vector<std::string> created;
    std::vector<std::shared_ptr<RecordingUnit>> units;
};

using Managers = testfakes::BonusManagers;

// Fixture for tests of what a level-up causes outside the generator itself. The tests add their
// records first, then call BuildGame, then bind a district where they need its station, and only
// then level generators up.
class Effects : public Economy {
protected:
    std::shared_ptr<RecordingUnits> units = std::make_shared<RecordingUnits>();
    std::shared_ptr<Managers> hired = std::make_shared<Managers>();

    // The recording units and the managers are put in place in the constructor, before a test body
    // can reach BuildGame.
    Effects()
    {
        gameSide = true;
        unitSystem = units;
        managers = hired;
    }
    // Adds a vehicle record and lists its id with the stations of the same district, so the
    // station knows the vehicle. A district without a station record gets only the generator. The
    // returned reference lets a test change single fields before the build.
    game::generators::GeneratorStaticModel& Vehicle(const std::string& id, const std::string& type, int district)
    {
        auto& r = generatorRecords->Add(id, type, 10);
        r.districtNumber = district;
        // Tiers begin at levels 1, 3 and 5, counted from 0: level 3 is the first of tier 1. The
        // multipliers of 1 keep a new tier from scaling anything.
        r.bonusLevels = {1, 3, 5};
        r.bonusMultipliers = {1.f, 1.f, 1.f};
        for (auto& s : records->stations)
            if (s->districtNumber == district) s->vehicles.push_back(id);
        return r;
    }
    void BuildGame()
    {
        Build();
        // From here on, units that get spawned can look up their generator.
        units->generators = generators.get();
    }
    std::shared_ptr<IGeneratorController> G(const std::string& id) const { return generators->Find(id); }
    // Climbs one level at a time, so the effects of each level in between run too. A generator
    // already at the level is left alone. The target must be within the generator's reach, since a
    // call that leaves the level unchanged would keep the loop going forever.
    void LevelUpTo(const std::string& id, int level)
    {
        while (G(id)->Level() < level) G(id)->LevelUpFree();
    }
    float Reduction(const std::string& id)
    {
        return container->Resolve<GeneratorBonusesService>()->GetCostReduction(id);
    }
    float Bonus(const std::string& id) { return container->Resolve<GeneratorBonusesService>()->GetProductionBonus(id); }
};

TEST_F(Effects, PriceReductionsComeFromTheCardOfTheTypeOrOfTheWordsInTheId)
{
    Vehicle("D01_TRUCK_01", "Truck", 1);
    Vehicle("D01_HELICOPTER_01", "Helicopter", 1);
    Vehicle("D01_PLANE_01", "Seaplane", 1);
    for (const char* id : {"UPGRADE_TRUCK_HOSE", "UPGRADE_HELICOPTER_TANK", "UPGRADE_TRUCK_PLANE_PUMP",
                           "UPGRADE_CONDENSER", "UPGRADE_HELICOPTER_SPRINKLERS", "UPGRADE_OTHER"})
        generatorRecords->Add(id, "Upgrade", 10);
    generatorRecords->Add("RESEARCH_TRUCK", "Research", 10);
    // Each card has a value of its own, so the number that comes back tells which card was used.
    const std::map<std::string, float> cardValues{
        {"MECHANIC_HANDYMAN_TRUCK", 0.01f},     {"MECHANIC_HANDYMAN_HELICOPTER", 0.02f}, {"MECHANIC_HANDYMAN_PLANE", 0.03f},
        {"CONSTRUCTION_OFFICER", 0.04f},        {"MECHANIC_HANDYMAN_STATION", 0.05f},    {"IMPROVED_TOOLS_SYSTEMS", 0.06f},
        {"IMPROVED_TOOLS_PLANE", 0.07f},        {"IMPROVED_TOOLS_HELICOPTER", 0.08f},    {"IMPROVED_TOOLS_TRUCK", 0.09f}};
    for (const auto& [card, value] : cardValues) cards->Give(card, value);
    BuildGame();
    struct Case {
        const char* id;
        float reduction;
    };
    // The station itself takes the 0.04 card, while its capacity and generation share the 0.05
    // one. The last four cases are an upgrade without a known word, a research, a square and an
    // unknown id; they expect 0, not an error.
    for (const Case c : {Case{"D01_TRUCK_01", 0.01f}, Case{"D01_HELICOPTER_01", 0.02f}, Case{"D01_PLANE_01", 0.03f},
                         Case{"D01_STATION", 0.04f}, Case{"D01_STATION_CAPACITY", 0.05f},
                         Case{"D01_STATION_GENERATION", 0.05f}, Case{"UPGRADE_CONDENSER", 0.06f},
                         // The systems words win over the vehicle ones, and PLANE over TRUCK.
                         Case{"UPGRADE_HELICOPTER_SPRINKLERS", 0.06f}, Case{"UPGRADE_TRUCK_PLANE_PUMP", 0.07f},
                         Case{"UPGRADE_HELICOPTER_TANK", 0.08f}, Case{"UPGRADE_TRUCK_HOSE", 0.09f},
                         Case{"UPGRADE_OTHER", 0.0f}, Case{"RESEARCH_TRUCK", 0.0f}, Case{"D01_S01", 0.0f},
                         Case{"NO_SUCH_GENERATOR", 0.0f}})
        EXPECT_FLOAT_EQ(Reduction(c.id), c.reduction) << c.id;
    // The card goes away after the game is built and after its reduction was read once, so the
    // next query has to look at the cards again.
    cards->cards.erase("MECHANIC_HANDYMAN_TRUCK");
    EXPECT_EQ(Reduction("D01_TRUCK_01"), 0.0f) << "a card the player lacks";
}

TEST_F(Effects, ProductionBonusesAddTheStationTermAndScaleByTheManagersOfTheCurrency)
{
    // The four vehicles share district 1 and so the same station term; only the currency, and with
    // it the manager factor, differs.
    for (const char* currency : {"Money", "Parts", "Tech", "Gold"})
        Vehicle(fmt::format("D01_{}_TRUCK", currency), "Truck", 1).currencyId = currency;
    Vehicle("D02_TRUCK_01", "Truck", 2).currencyId = "Tech";
    generatorRecords->records.at("D01_STATION")->baseBonus = 0.5f;
    generatorRecords->records.at("D01_STATION")->bonusPerLevel = 0.25f;
    // Money is scaled by the Profits entry, (1 + 1.0) x 1.0 = 2.0, and Parts by the entry of its
    // own name, (1 + 0.5) x 1.0 = 1.5.
    hired->bonusByType = {{"Profits", 1.0f}, {"Parts", 0.5f}};
    BuildGame();
    BindDistrict(1);
    LevelUpTo("D01_STATION", 3);
    // Without a station the term would be 0, as for district 2 below, so a failed binding is
    // reported here and not as wrong bonuses.
    ASSERT_NE(stations->FindByDistrict(1), nullptr);
    const float s = 1.0f; // 0.5 + 0.25 x 2
    EXPECT_FLOAT_EQ(Bonus("D01_Money_TRUCK"), 2.0f * s) << "(1 + Profits) x (S + money bonus 0)";
    EXPECT_FLOAT_EQ(Bonus("D01_Parts_TRUCK"), 1.5f * s) << "(1 + Parts) x S";
    EXPECT_FLOAT_EQ(Bonus("D01_Tech_TRUCK"), s) << "tech ignores the managers";
    EXPECT_FLOAT_EQ(Bonus("D01_Gold_TRUCK"), s);
    EXPECT_EQ(Bonus("D02_TRUCK_01"), 0.0f) << "district 2 has no station";
    EXPECT_EQ(Bonus("D01_S01"), 0.0f) << "a square is no vehicle: no station term, and money's own bonus is 0";
    EXPECT_EQ(Bonus("NO_SUCH_GENERATOR"), 0.0f);
}

TEST_F(Effects, GoalsOfferEveryTierUpToTheCurrentOneAndTheMaximum)
{
    // The type says Helicopter while the id says TRUCK; the goal names below are built from the
    // id.
    auto& record = Vehicle("D03_TRUCK_01", "Helicopter", 3);
    // The maximum falls on the start of the third tier, so the last level-up brings the three tier
    // goals and the maximum goal together.
    record.maxLevel = 5;
    generatorRecords->Add("GLOBAL_THING", "Research", 10).maxLevel = 1;
    BuildGame();
    goals->reached.clear();
    LevelUpTo("D03_TRUCK_01", 5);
    // The earlier level-ups offered goals as well, so only the four entries of the last one are
    // compared.
    const std::vector<std::string> last(goals->reached.end() - 4, goals->reached.end());
    // The tier goals write the district with two digits and the maximum goal without padding,
    // District_03 against District_3. These are the exact texts a goal is matched by here, so the
    // difference has to stay.
    EXPECT_EQ(last, (std::vector<std::string>{"Prestige_0/District_03/D03_TRUCK_01_TIER_1",
                                              "Prestige_0/District_03/D03_TRUCK_01_TIER_2",
                                              "Prestige_0/District_03/D03_TRUCK_01_TIER_3",
                                              "Prestige_0/District_3/D03_TRUCK_01_MAX"}));
    goals->reached.clear();
    G("GLOBAL_THING")->LevelUpFree();
    // A generator without a district is filed under Global for its tiers but under District_0 for
    // its maximum.
    EXPECT_EQ(goals->reached,
              (std::vector<std::string>{"Prestige_0/Global/GLOBAL_THING_TIER_1", "Prestige_0/District_0/GLOBAL_THING_MAX"}));
}

TEST_F(Effects, AVehicleLevelUpLevelsItsUnitOrSpawnsOneAndCountsTheDistrictsUnits)
{
    Vehicle("D01_TRUCK_01", "Truck", 1);
    Vehicle("D01_TRUCK_02", "Truck", 1);
    Vehicle("D01_HELI_01", "Helicopter", 1);
    BuildGame();
    BindDistrict(1);
    // The first level spawns the unit; later levels go to the unit that is already there.
    G("D01_TRUCK_01")->LevelUpFree();
    EXPECT_EQ(units->created, std::vector<std::string>{"D01_TRUCK_01"}) << "spawned through the station";
    RecordingUnit* truck = units->Of("D01_TRUCK_01");
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->calls.empty()) << "no unit before the spawn";

    LevelUpTo("D01_TRUCK_01", 3);
    // Level 2 is still in tier 0 and gives one call. Level 3 opens tier 1, so the level call is
    // followed by a tier call.
    EXPECT_EQ(truck->calls, (std::vector<std::string>{"LevelUp 2", "LevelUp 3", "TierLevelUp 1"}));
    // One refresh for each of the two level-ups after the spawn; the spawn itself adds none.
    EXPECT_EQ(truck->Tank().refreshes, 2);
    EXPECT_EQ(units->created.size(), 1u) << "a unit already there is not made again";
    G("D01_TRUCK_01")->LevelUpFree();
    EXPECT_EQ(truck->calls.back(), "LevelUp 4") << "the tier only rises";

    G("D01_TRUCK_02")->LevelUpFree();
    G("D01_HELI_01")->LevelUpFree();
    // The count covers both trucks, at levels 4 and 1, and the top level is the higher of the two.
    // The keys are uneven: TRUCK_TOP_LEVEL is singular, HELICOPTERS_TOP_LEVEL and PLANES_TOP_LEVEL
    // are plural.
    EXPECT_EQ(statistics->ints["D01_TRUCK_01"], 4);
    EXPECT_EQ(statistics->ints["D01_TRUCK_01_TIER"], 1);
    EXPECT_EQ(statistics->ints["D01_TRUCK_COUNT"], 2);
    EXPECT_EQ(statistics->ints["D01_TRUCK_TOP_LEVEL"], 4);
    EXPECT_EQ(statistics->ints["D01_HELICOPTER_COUNT"], 1);
    EXPECT_EQ(statistics->ints["D01_HELICOPTERS_TOP_LEVEL"], 1);
    EXPECT_EQ(statistics->ints["D01_PLANE_COUNT"], 0);
    // Asked with contains because reading through the subscript would itself add the key.
    EXPECT_FALSE(statistics->ints.contains("D01_PLANES_TOP_LEVEL"));
}

TEST_F(Effects, AVehicleAtLevelZeroDoesNothing)
{
    Vehicle("D01_TRUCK_01", "Truck", 1);
    BuildGame();
    BindDistrict(1);
    // The listener is called directly, since LevelUpFree would raise the level to 1 before the
    // event arrives.
    container->Resolve<game::generators::IGeneratorEventsListener>()->OnGeneratorLevelUp(*G("D01_TRUCK_01"));
    EXPECT_TRUE(units->created.empty());
    EXPECT_FALSE(statistics->ints.contains("D01_TRUCK_01"));
    EXPECT_FALSE(statistics->ints.contains("D01_TRUCK_COUNT"));
}

TEST_F(Effects, TanksStationsAndCondensersRefreshWhatTheyFeed)
{
    Vehicle("D01_TRUCK_01", "Truck", 1);
    generatorRecords->Add("D01_TRUCK_TANK", "Upgrade", 10).districtNumber = 1;
    generatorRecords->Add("UPGRADE_CONDENSER", "Upgrade", 10);
    BuildGame();
    BindDistrict(1);
    G("D01_TRUCK_01")->LevelUpFree();
    RecordingUnit* truck = units->Of("D01_TRUCK_01");
    ASSERT_NE(truck, nullptr);

    // The recording Create leaves this link unset, so the test ties the truck's deposit to its
    // tank generator by hand before levelling the tank.
    truck->Deposit->UpgradeGenerator = G("D01_TRUCK_TANK");
    G("D01_TRUCK_TANK")->LevelUpFree();
    EXPECT_EQ(truck->Tank().refreshes, 1);
    EXPECT_EQ(statistics->ints["D01_TRUCK_TANK"], 1);

    // The condenser has no link to this deposit, yet its level-up refreshes it too: the count goes
    // from 1 to 2.
    G("UPGRADE_CONDENSER")->LevelUpFree();
    EXPECT_EQ(truck->Tank().refreshes, 2);
    EXPECT_EQ(statistics->ints["WORKSHOP_UPGRADE_CONDENSER_LVL"], 1);

    LevelUpTo("D01_STATION_CAPACITY", 2);
    LevelUpTo("D01_STATION_GENERATION", 3);
    EXPECT_EQ(statistics->ints["STATION_TANK_CAPACITY_AT_DISTRICT_01"], 2);
    EXPECT_EQ(statistics->ints["STATION_TANK_GENERATION_AT_DISTRICT_01"], 3);
    LevelUpTo("D01_STATION", 2);
    EXPECT_EQ(statistics->ints["D01_STATION"], 2);
    // Only the presence of the tier key matters here, not its value.
    EXPECT_TRUE(statistics->ints.contains("D01_STATION_TIER"));
    // District 2's station is not made before its scene binds: no view, no effect.
    G("D02_STATION")->LevelUpFree();
    EXPECT_FALSE(statistics->ints.contains("D02_STATION"));
}

TEST_F(Effects, ResearchesGrantTheirWorkshopUpgradesAndUnlockFreeGenerators)
{
    for (const char* id : {"RESEARCH_SPRINKLERS", "RESEARCH_HELICOPTER", "RESEARCH_CONDENSER"})
        generatorRecords->Add(id, "Research", 10);
    for (const char* id : {"UPGRADE_SPRINKLERS", "UPGRADE_CONDENSER", "UPGRADE_HELICOPTER_HOSE", "UPGRADE_HELICOPTER_TANK",
                           "UPGRADE_HELICOPTER_PUMP", "UPGRADE_HELICOPTER_SPEED"})
        generatorRecords->Add(id, "Upgrade", 10);
    // Free once the condenser research has a level.
    auto& freebie = generatorRecords->Add("FREE_AFTER_CONDENSER", "Upgrade", 0);
    freebie.requiredGeneratorsIds = {"RESEARCH_CONDENSER"};
    freebie.requiredGeneratorsLevels = {1};
    BuildGame();
    // The generator costs 0 but still stays at level 0 afterwards, because the research it
    // requires has not reached level 1.
    container->Resolve<game::IUpgradesSystem>()->Initialize();
    EXPECT_EQ(G("FREE_AFTER_CONDENSER")->Level(), 0);

    G("RESEARCH_HELICOPTER")->LevelUpFree();
    for (const char* id : {"UPGRADE_HELICOPTER_HOSE", "UPGRADE_HELICOPTER_TANK", "UPGRADE_HELICOPTER_PUMP",
                           "UPGRADE_HELICOPTER_SPEED"})
        EXPECT_EQ(G(id)->Level(), 1) << id;
    // The helicopter research grants its four upgrades and leaves the unrelated sprinklers alone.
    EXPECT_EQ(G("UPGRADE_SPRINKLERS")->Level(), 0);
    G("RESEARCH_SPRINKLERS")->LevelUpFree();
    EXPECT_EQ(G("UPGRADE_SPRINKLERS")->Level(), 1);
    EXPECT_EQ(statistics->ints["WORKSHOP_UPGRADE_SPRINKLERS_LVL"], 1) << "the granted upgrade's own effect ran";
    // One level-up with two results: the matching upgrade is granted, and the free generator's
    // requirement is now met.
    G("RESEARCH_CONDENSER")->LevelUpFree();
    EXPECT_EQ(G("UPGRADE_CONDENSER")->Level(), 1);
    EXPECT_EQ(G("FREE_AFTER_CONDENSER")->Level(), 1);
    EXPECT_EQ(statistics->ints["LABORATORY_RESEARCH_CONDENSER_LVL"], 1);
    // A second level of the research moves its own statistic to 2 but doesn't raise the upgrade
    // again.
    G("RESEARCH_SPRINKLERS")->LevelUpFree();
    EXPECT_EQ(G("UPGRADE_SPRINKLERS")->Level(), 1) << "granted only from level 0";
    EXPECT_EQ(statistics->ints["LABORATORY_RESEARCH_SPRINKLERS_LVL"], 2);
}

// A square's level-up recomputes money per second at once and refreshes the square's views (its
// upgrade indicator follows the new level's price).
TEST_F(Effects, ASquareLevelUpRefreshesMoneyPerSecondAndTheSquaresViews)
{
    BuildGame();
    auto square = BindDistrict(1)->Squares()->FindByNumber(1);
    ASSERT_NE(square, nullptr);
    ASSERT_FALSE(square->Views()->Views().empty());
    auto* view = dynamic_cast<scene::SquareView*>(square->Views()->Views().front());
    ASSERT_NE(view, nullptr);
    // Brings the income up to date first, so that a later difference comes from the level-up
    // alone.
    moneyPerSecond->Refresh();
    const double before = moneyPerSecond->MoneyPerSecond();
    // Money is plentiful so the next level is affordable, and the indicator is hidden so that
    // seeing it again proves a refresh.
    wallet->wallets["Money"] = 1e12;
    view->HideUpgradeIndicator();

    G("D01_S01")->LevelUpFree();
    // Has to be read before the Refresh below, which would otherwise hide a missing recompute.
    const double told = moneyPerSecond->MoneyPerSecond();
    EXPECT_GT(told, before) << "the level-up recomputed the income without a Refresh call";
    moneyPerSecond->Refresh();
    EXPECT_DOUBLE_EQ(told, moneyPerSecond->MoneyPerSecond()) << "and to the current value";
    EXPECT_TRUE(view->IsUpgradeIndicatorShown()) << "the square's views were refreshed";
}

// Sprinklers of a negative bonus shrink a fire each frame; the last step lands on exactly 0.
TEST_F(Effects, NegativeSprinklersShrinkAFireToExactlyZeroAndItGoesOut)
{
    auto& sprinklers = generatorRecords->Add("UPGRADE_SPRINKLERS", "Upgrade", 10);
    // At level 1 the bonus is the base alone, -0.2 + -0.05 x 0 = -0.2 per second.
    sprinklers.baseBonus = -0.2f;
    sprinklers.bonusPerLevel = -0.05f;
    BuildGame();
    auto first = dangers->CreateFire(1, 0, nullptr);
    first->SetFireAmount(1.0f);
    EXPECT_EQ(first->DeltaPerSecond(), 0.0f) << "no sprinklers bought";
    G("UPGRADE_SPRINKLERS")->LevelUpFree();
    EXPECT_FLOAT_EQ(first->DeltaPerSecond(), -0.2f) << "buying them refreshed the burning fire";
    // Size 1.0 reuses the fire that was already burning at the purchase; the other two are lit
    // afterwards and must start with the same rate.
    for (const float size : {1.0f, 0.5f, 1.7f}) {
        auto fire = size == 1.0f ? first : dangers->CreateFire(1, 0, nullptr);
        if (fire != first) fire->SetFireAmount(size);
        EXPECT_FLOAT_EQ(fire->DeltaPerSecond(), -0.2f);
        int frames = 0;
        // The frame limit ends the loop if a fire fails to shrink.
        while (fire->Amount() > 0.0f && frames < 100000) {
            fire->Tick(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_EQ(fire->Amount(), 0.0f) << size;
        // A fire of 0.5 at 0.2 per second lasts 2.5 seconds, or 150 frames, so more than 148 are
        // required. The 2 frames of slack absorb float rounding.
        EXPECT_GT(frames, static_cast<int>(size / 0.2f * 60.0f) - 2) << "it shrank, it did not vanish";
        // A tick of zero time gives the system its turn to drop the dead fire before the count,
        // without burning anything further.
        dangers->Tick(0.0f);
        EXPECT_EQ(dangers->BurningFiresCount(), 0) << size;
    }
}

} // namespace
} // namespace eco_test
