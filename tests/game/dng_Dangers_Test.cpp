// Fires and disasters over the economy fixture: the danger tables, the dangers tick and a district's
// fire countdown, with water poured by script from a tank (the fire units come later).

#include "eco_Fixture.h"

#include "game/buildings/BuildingSubControllers.h"
#include "game/dangers/DangersGameServices.h"
#include "game/dangers/DangersSystems.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/resources/FireContainer.h"
#include "game/resources/TransferSubController.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/SquareController.h"
#include "platform/engine/Random.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eco_test {
namespace {

using game::DangerStaticModel;
using game::resources::FireContainer;

class Dangers : public Economy {
protected:
    std::shared_ptr<DangerStaticModel> Table(int district, std::vector<int32_t> thresholds)
    {
        auto table = std::make_shared<DangerStaticModel>();
        table->id = fmt::format("DANGERS_D{:02}", district);
        table->buildingsCount = std::move(thresholds);
        const size_t n = table->buildingsCount.size();
        table->maxFiresOnDistrict.assign(n, 3);
        table->minTimeBetweenFires.assign(n, 5.0f);
        table->maxTimeBetweenFires.assign(n, 5.0f);
        table->minFireAmount.assign(n, 30.0f);
        table->maxFireAmount.assign(n, 30.0f);
        table->maxDisasterFireMultiplier.assign(n, 2.0f);
        table->minTimeBetweenDisasters.assign(n, 100.0f);
        table->maxTimeBetweenDisasters.assign(n, 100.0f);
        balance->dangers.Set(table->id, table);
        return table;
    }
    game::IDangerDataProvider& Provider() { return *container->Resolve<game::IDangerDataProvider>(); }
    std::shared_ptr<game::resources::WaterContainer> Tank(float water)
    {
        auto tank = container->Resolve<game::resources::IResourcesSystem>()
                        ->Create<game::resources::WaterContainer, game::resources::WaterModel>(
                            game::resources::eContainerType::TruckDeposit);
        tank->Model().DistrictNumber = 1;
        tank->Initialize();
        tank->SetCapacity(water);
        tank->Add(water);
        return tank;
    }
};

TEST_F(Dangers, TheRowLookupInterpolatesOverTheUnlockedBuildingsAndFloorsIntegers)
{
    Table(1, {0, 10, 30})->maxFiresOnDistrict = {1, 3, 5};
    Table(2, {0, 10, 30})->maxFiresOnDistrict = {1, 2, 4};
    Table(3, {5, 10})->maxFiresOnDistrict = {2, 8};
    Build();
    struct Case {
        int district, count, expected;
    };
    for (const Case c : {Case{1, 0, 1}, Case{1, 10, 3}, Case{1, 20, 4}, Case{1, 30, 5}, Case{1, 45, 5}, Case{2, 15, 2},
                         // Below every threshold: the last row.
                         Case{3, 3, 8}})
        EXPECT_EQ(Provider().GetMaxFiresOnDistrict(c.district, c.count), c.expected)
            << "district " << c.district << " at " << c.count;
}

TEST_F(Dangers, ADistrictWithoutATableUsesTheNearestLowerOne)
{
    Table(1, {0})->maxFiresOnDistrict = {1};
    Table(2, {0})->maxFiresOnDistrict = {2};
    Build();
    EXPECT_EQ(Provider().GetMaxFiresOnDistrict(4, 0), 2);
    EXPECT_EQ(Provider().GetMaxFiresOnDistrict(1, 0), 1);
}

TEST_F(Dangers, NoTableAtOrBelowGivesZerosAndOneLog)
{
    balance->dangers.Clear();
    Build();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Provider().GetMaxFiresOnDistrict(1, 5), 0);
        EXPECT_EQ(Provider().GetTimeBetweenFires(1, 5), 0.0f);
        EXPECT_EQ(Provider().GetFireAmount(1, 5), 0.0f);
        EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 5), 0.0f);
    }
    const auto texts = log.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("District 1 has no usable danger table") != std::string::npos; }),
              1);
}

TEST_F(Dangers, FireAmountsSpreadOnlyTowardsTheNextThreshold)
{
    auto table = Table(1, {0, 10});
    table->minFireAmount = {10, 20};
    table->maxFireAmount = {30, 60};
    Build();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        platform::engine::Random::Shared().Seed(seed);
        EXPECT_EQ(Provider().GetFireAmount(1, 0), 10.0f);
        const float amount = Provider().GetFireAmount(1, 5);
        EXPECT_GE(amount, 15.0f);
        EXPECT_LE(amount, 30.0f);
        EXPECT_EQ(amount, std::ceil(amount));
    }
}

TEST_F(Dangers, TheFirstDisasterDelaysComeFromTheBalanceUntilADisasterIsCounted)
{
    Table(1, {0, 5});
    globals->values["FIRST_DISASTER_DELAY"] = 300;
    Build();
    EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 2), 300.0f);
    EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 2), 300.0f);
    EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 3), 100.0f) << "more buildings than the list is long";
    EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 0), 0.0f);
    statistics->ints["DISASTER_COUNT"] = 1;
    EXPECT_EQ(Provider().GetTimeBetweenDisasters(1, 2), 100.0f);
}

TEST_F(Dangers, FireIdsCountFromOneAcrossDistrictsAndAFireGoesOutOnlyAtExactlyZero)
{
    Table(1, {0});
    Build();
    auto first = dangers->CreateFire(1, 0, nullptr);
    auto second = dangers->CreateFire(2, 0, nullptr);
    auto disaster = dangers->CreateDisaster(1, 0, nullptr, nullptr);
    ASSERT_TRUE(first && second && disaster);
    EXPECT_EQ(first->FireId(), 1);
    EXPECT_EQ(second->FireId(), 2);
    EXPECT_EQ(disaster->model->id, 1);
    EXPECT_EQ(disaster->Fire->Capacity(), 60.0f) << "the table's amount times the disaster multiplier";

    first->Substract(first->Amount() - 0.001f);
    dangers->Tick(0.016f);
    EXPECT_EQ(dangers->BurningFiresCount(), 3);
    first->Substract(1.0f);
    second->Substract(100.0f);
    dangers->Tick(0.016f);
    EXPECT_EQ(dangers->BurningFiresCount(), 1) << "both fires out in the same frame are gone at its end";

    // Initialize starts the ids over.
    dangers->Initialize();
    EXPECT_EQ(dangers->CreateFire(1, 0, nullptr)->FireId(), 1);
}

// What readers of a fire see, to compare a fire made of a kept or reserved one with one made anew.
struct FireReader {
    const char* name;
    std::function<double(FireContainer&)> read;
};
std::vector<FireReader> FireReaders()
{
    return {
        {"amount", [](FireContainer& f) { return double(f.Amount()); }},
        {"capacity", [](FireContainer& f) { return double(f.Capacity()); }},
        {"change per second", [](FireContainer& f) { return double(f.DeltaPerSecond()); }},
        {"district", [](FireContainer& f) { return double(f.DistrictNumber()); }},
        {"money earned", [](FireContainer& f) { return f.Model().accumulatedMoney; }},
        {"views bound", [](FireContainer& f) { return double(f.Model().BoundViews); }},
        {"has a building", [](FireContainer& f) { return f.AssociatedBuilding() ? 1.0 : 0.0; }},
        {"has a world view", [](FireContainer& f) { return f.WorldView() ? 1.0 : 0.0; }},
        {"pours out", [](FireContainer& f) { return double(f.Transfer()->TransferCount()); }},
        {"has views", [](FireContainer& f) { return f.Views()->HasViews() ? 1.0 : 0.0; }},
    };
}

// A fire put out and let go of makes the next one: what anyone reads of it is what a new container
// shows, nothing of the old fire's building, pour or money left; one still held elsewhere is left as
// it was, and the next fire gets a new container.
TEST_F(Dangers, AFireLetGoOfMakesTheNextOneAsANewContainerWould)
{
    Table(1, {0});
    globals->values["WATER_TO_FIRE_RATIO"] = -1;
    globals->values["FIRE_EXTINGUISH_SPEED"] = 10.0;
    Build();
    auto district = BindDistrict(1);
    auto old = district->Fires()->ForceStartNewFire();
    ASSERT_TRUE(old && old->AssociatedBuilding());
    auto tank = Tank(1000.0f);
    ASSERT_TRUE(tank->Transfer()->StartTransferOvertime(old));
    for (int i = 0; i < 1000 && old->Amount() > 0.0f; ++i) tank->Tick(0.25f);
    ASSERT_EQ(old->Amount(), 0.0f);
    dangers->Tick(0.016f);
    ASSERT_EQ(dangers->BurningFiresCount(), 0);
    const FireContainer* oldAddress = old.get();

    auto whileHeld = dangers->CreateFire(1, 0, nullptr);
    EXPECT_NE(whileHeld.get(), oldAddress);
    EXPECT_EQ(old->FireId(), 1) << "a fire still held is not touched";
    EXPECT_TRUE(old->AssociatedBuilding());

    old.reset();
    auto reused = dangers->CreateFire(2, 0, nullptr);
    ASSERT_EQ(reused.get(), oldAddress);
    auto fresh = dangers->CreateFire(2, 0, nullptr);
    ASSERT_NE(fresh.get(), oldAddress);
    EXPECT_EQ(reused->FireId() + 1, fresh->FireId());

    std::vector<FireReader> readers = FireReaders();
    readers.push_back({"poured into by the tank",
                       [&](FireContainer& f) { return f.Transfer()->IsReceivingTransferFrom(tank.get()) ? 1.0 : 0.0; }});
    for (const FireReader& r : readers) EXPECT_EQ(r.read(*reused), r.read(*fresh)) << r.name;

    // Both burn and go out alike; the old fire's district listener hears neither.
    const size_t districtFires = district->Fires()->ActiveFires().size();
    for (auto* fire : {reused.get(), fresh.get()}) fire->Substract(fire->Amount());
    dangers->Tick(0.016f);
    EXPECT_EQ(dangers->BurningFiresCount(), 1) << "only the fire made while the old one was held";
    EXPECT_EQ(district->Fires()->ActiveFires().size(), districtFires);
}

// Fires reserved ahead take no id and no random number; the fires made of them read as one made anew,
// and a fire let go of is still the next one made.
TEST_F(Dangers, ReservedFiresTakeNoIdNorRandomNumberAndStartAsNewOnes)
{
    Table(1, {0});
    Build();
    auto& random = platform::engine::Random::Shared();
    random.Seed(3);
    const std::uint64_t next = random.NextU64();
    random.Seed(3);
    dangers->ReserveFires(2);
    EXPECT_EQ(random.NextU64(), next);
    EXPECT_EQ(dangers->BurningFiresCount(), 0);

    std::vector<std::shared_ptr<FireContainer>> fires;
    for (int i = 0; i < 3; ++i) fires.push_back(dangers->CreateFire(1, 0, nullptr));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(fires[static_cast<size_t>(i)]);
        EXPECT_EQ(fires[static_cast<size_t>(i)]->FireId(), i + 1);
    }
    for (int i = 0; i < 2; ++i)
        for (const FireReader& r : FireReaders()) EXPECT_EQ(r.read(*fires[static_cast<size_t>(i)]), r.read(*fires[2])) << r.name << i;

    const FireContainer* first = fires[0].get();
    fires[0]->Substract(fires[0]->Amount());
    dangers->Tick(0.016f);
    fires[0].reset();
    ASSERT_EQ(dangers->BurningFiresCount(), 2);
    EXPECT_EQ(dangers->CreateFire(1, 0, nullptr).get(), first);
}

TEST_F(Dangers, AZeroDisasterEndsAtOnceAndIsCounted)
{
    Table(1, {0})->maxDisasterFireMultiplier = {0.0f};
    Build();
    auto disaster = dangers->CreateDisaster(1, 0, nullptr, nullptr);
    ASSERT_TRUE(disaster);
    EXPECT_FALSE(disaster->model->isFinished);
    dangers->Tick(0.016f);
    EXPECT_TRUE(disaster->model->isFinished);
    EXPECT_EQ(statistics->ints["DISASTER_COUNT"], 1);
    EXPECT_EQ(statistics->ints["DISASTERS_EXTINGUISIED"], 1);
    EXPECT_EQ(dangers->BurningFiresCount(), 0);
}

TEST_F(Dangers, TheAffectedCountsRoundTripAndANegativeSavedCountReadsZero)
{
    Build();
    game::DangersPersistentData saved;
    saved.disasters.affectedBuildings = {{"B1", 2}, {"B2", -3}};
    dangers->Load(saved);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("B1"), 2);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("B2"), 0);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("B3"), 0);
    EXPECT_TRUE(Logged("The saved disaster count of building B2 is -3"));
    dangers->SetBuildingAsAffectedByDisaster("B1");
    EXPECT_EQ(dangers->Save().disasters.affectedBuildings.at("B1"), 3);
}

// Disasters made ahead, or finished and let go of, start the next ones as new controllers would: ids
// go on from the last, the model starts unfinished with a fresh fire; one still held elsewhere keeps
// what its holder sees, and the next disaster is made anew.
TEST_F(Dangers, ReservedAndFinishedDisastersStartTheNextOnesAsNewOnes)
{
    Table(1, {0});
    Build();
    dangers->ReserveDisasters(1);
    EXPECT_EQ(dangers->BurningFiresCount(), 0) << "a spare disaster has no fire";

    auto first = dangers->CreateDisaster(1, 0, nullptr, nullptr);
    ASSERT_TRUE(first && first->Fire);
    EXPECT_EQ(first->model->id, 1);
    first->Fire->Substract(first->Fire->Amount());
    dangers->Tick(0.016f);
    ASSERT_TRUE(first->model->isFinished);
    first.reset();

    auto second = dangers->CreateDisaster(1, 0, nullptr, nullptr);
    ASSERT_TRUE(second && second->Fire);
    EXPECT_EQ(second->model->id, 2);
    EXPECT_FALSE(second->model->isFinished);
    EXPECT_FALSE(second->IsFinished());
    EXPECT_EQ(second->Fire->Capacity(), 60.0f);
    EXPECT_EQ(dangers->BurningFiresCount(), 1);

    second->Fire->Substract(second->Fire->Amount());
    dangers->Tick(0.016f);
    ASSERT_TRUE(second->model->isFinished);
    auto third = dangers->CreateDisaster(1, 0, nullptr, nullptr);
    ASSERT_TRUE(third);
    EXPECT_NE(third.get(), second.get()) << "a finished disaster still held is not taken";
    EXPECT_TRUE(second->model->isFinished);
    EXPECT_TRUE(second->Fire) << "its holder still sees its fire";
    EXPECT_EQ(third->model->id, 3);
    EXPECT_EQ(statistics->ints["DISASTER_COUNT"], 2);
}

// The spare entries for buildings struck a first time count and save as entries made on the spot.
TEST_F(Dangers, ReservedAffectedBuildingsCountAndSaveAsWithout)
{
    Build();
    const std::vector<std::string> strikes = {"B2", "B1", "B2", "A-building-with-a-long-identifier", "B2"};
    std::map<std::string, int32_t> without;
    for (const std::string& id : strikes) dangers->SetBuildingAsAffectedByDisaster(id);
    without = dangers->Save().disasters.affectedBuildings;

    dangers->Load(game::DangersPersistentData{});
    dangers->ReserveAffectedBuildings(2);
    for (const std::string& id : strikes) dangers->SetBuildingAsAffectedByDisaster(id);
    EXPECT_EQ(dangers->Save().disasters.affectedBuildings, without);
    EXPECT_EQ(without.size(), 3u);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("B2"), 3);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("A-building-with-a-long-identifier"), 1);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("B3"), 0) << "a spare is no building";
}

// A pour cut to the fire's remaining amount lands on exactly 0, whatever the ratio.
TEST_F(Dangers, APourThatReachesTheFireLeavesExactlyZero)
{
    Table(1, {0});
    for (const float rate : {-1.0f, -0.7f, -3.0f}) {
        // The transfer rule reads its ratio once, so each ratio gets a composition of its own.
        globals->values["WATER_TO_FIRE_RATIO"] = rate;
        if (dangers) dangers->Dispose();
        Build();
        for (const float size : {1.0f, 1.5f, 3.0f, 6.0f, 6.7f, 12.3f, 30.0f, 333.3f}) {
            auto fire = dangers->CreateFire(1, 0, nullptr);
            fire->SetFireAmount(size);
            auto tank = Tank(10000.0f);
            tank->Transfer()->TransferTo(10000.0f, *fire);
            EXPECT_EQ(fire->Amount(), 0.0f) << "rate " << rate << " size " << size;
        }
        dangers->Tick(0.016f);
        EXPECT_EQ(dangers->BurningFiresCount(), 0) << "rate " << rate;
    }
}

// The timed pour from a tank, frame by frame as a water action runs it: it ends on exactly 0 and the
// fire goes out in that frame's dangers tick, whatever the ratio and the fire's size.
TEST_F(Dangers, ATimedPourEndsOnExactlyZeroAndTheFireGoesOutThatFrame)
{
    Table(1, {0});
    // Water a second; the ratio turns it into fire taken.
    globals->values["FIRE_EXTINGUISH_SPEED"] = 7.3;
    for (const float rate : {-1.0f, -0.7f, -3.0f}) {
        globals->values["WATER_TO_FIRE_RATIO"] = rate;
        if (dangers) dangers->Dispose();
        Build();
        for (const float size : {1.0f, 6.7f, 30.0f, 333.3f}) {
            auto fire = dangers->CreateFire(1, 0, nullptr);
            fire->SetFireAmount(size);
            auto tank = Tank(100000.0f);
            ASSERT_TRUE(tank->Transfer()->StartTransferOvertime(fire));
            int frames = 0;
            while (tank->Transfer()->IsTransferingTo(fire.get()) && frames < 100000) {
                tank->Tick(1.0f / 60.0f);
                dangers->Tick(1.0f / 60.0f);
                ++frames;
                if (fire->Amount() == 0.0f) break;
            }
            EXPECT_EQ(fire->Amount(), 0.0f) << "rate " << rate << " size " << size;
            EXPECT_EQ(dangers->BurningFiresCount(), 0) << "out in the frame the pour reached 0: rate " << rate
                                                       << " size " << size;
        }
    }
}

// The district's countdown sets a building with a Vehicle point on fire; the scripted pour puts it out,
// which pays the reward into the building, counts the fire and restores money per second.
TEST_F(Dangers, TheDistrictCountdownStartsAFireAndThePourPutsItOutAndPays)
{
    Table(1, {0});
    globals->values["FIRE_REWARD_MULTIPLIER"] = 1.5;
    globals->values["WATER_TO_FIRE_RATIO"] = -1;
    Build();
    auto district = BindDistrict(1);
    moneyPerSecond->Refresh();
    const double before = moneyPerSecond->MoneyPerSecond();
    auto* fires = district->Fires();
    for (int i = 0; i < 4; ++i) district->Tick(1.0f);
    EXPECT_TRUE(fires->ActiveFires().empty()) << "the countdown is 5 s";
    district->Tick(1.0f);
    ASSERT_EQ(fires->ActiveFires().size(), 1u);
    auto fire = fires->ActiveFires().front();
    auto building = fire->AssociatedBuilding();
    ASSERT_TRUE(building);
    EXPECT_TRUE(building->IsOnFire() || building->IsGoingOnFire());
    EXPECT_FALSE(dynamic_cast<game::buildings::SpecialBuildingController*>(building.get()));
    EXPECT_LT(moneyPerSecond->MoneyPerSecond(), before);

    auto square = squares->FindFirst([&](const game::squares::SquareController& s) {
        const auto& list = s.Buildings()->Buildings();
        return std::find(list.begin(), list.end(), building) != list.end();
    });
    ASSERT_TRUE(square);
    const double production = square->Progress()->Calculator()->GetProduction(square->Progress()->Level());
    const double k = static_cast<double>(square->Buildings()->BuildingsUnlocked().size());

    auto tank = Tank(100.0f);
    tank->Transfer()->TransferTo(100.0f, *fire);
    EXPECT_EQ(fire->Amount(), 0.0f);
    EXPECT_EQ(fires->ActiveFires().size(), 1u) << "only the dangers tick puts fires out";
    dangers->Tick(0.016f);
    EXPECT_TRUE(fires->ActiveFires().empty());
    EXPECT_FALSE(building->IsOnFire());
    EXPECT_DOUBLE_EQ(building->Money()->Amount(), 1.5 * production / k * 30.0);
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED"], 30.0);
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED_DISTRICT_01"], 30.0);
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), before);
    EXPECT_EQ(dangers->BurningFiresCount(), 0);
}

TEST_F(Dangers, TheCountdownStandsAtTheMaximumAndAForcedFireIgnoresIt)
{
    Table(1, {0})->maxFiresOnDistrict = {1};
    Build();
    auto district = BindDistrict(1);
    auto* fires = district->Fires();
    for (int i = 0; i < 5; ++i) district->Tick(1.0f);
    ASSERT_EQ(fires->ActiveFires().size(), 1u);
    const float countdown = fires->TimeUntilNextFire();
    for (int i = 0; i < 10; ++i) district->Tick(1.0f);
    EXPECT_EQ(fires->TimeUntilNextFire(), countdown);
    EXPECT_EQ(fires->ActiveFires().size(), 1u);
    if (fires->ForceStartNewFire()) {
        EXPECT_EQ(fires->ActiveFires().size(), 2u);
    }
    EXPECT_EQ(fires->TimeUntilNextFire(), countdown);
}

TEST_F(Dangers, OrdinaryFiresSkipBuildingsWithMoneyToCollectSpecialsAndLockedOnes)
{
    Table(1, {0});
    Build();
    auto district = BindDistrict(1);
    for (const auto& b : district->Buildings()->Buildings())
        if (!b->IsLocked() && b->Money()) b->Money()->AddMoney(1.0);
    EXPECT_EQ(district->Fires()->ForceStartNewFire(), nullptr) << "every unlocked building has money waiting";
    EXPECT_TRUE(district->Fires()->ActiveFires().empty());
}


// A fire start picks from a list it keeps between starts: each start sees the buildings as they are now,
// so forced fires one after another never take one already burning (the fixture's district has a single
// such building: the second start finds none), and they stop when none is left.
TEST_F(Dangers, ForcedFiresOneAfterAnotherEachTakeABuildingNotYetBurning)
{
    Table(1, {0});
    Build();
    auto district = BindDistrict(1);
    std::vector<const game::buildings::IBuildingController*> taken;
    while (auto fire = district->Fires()->ForceStartNewFire()) {
        ASSERT_LT(taken.size(), 64u) << "a district has fewer buildings than that";
        const auto& building = fire->AssociatedBuilding();
        ASSERT_TRUE(building);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), building.get()), 0) << "fire " << taken.size();
        taken.push_back(building.get());
    }
    EXPECT_FALSE(taken.empty()) << "the district has a building to burn";
    EXPECT_EQ(district->Fires()->ActiveFires().size(), taken.size());
}

// The per-district statistic keys are kept once made: fires put out in district order 1, 2, 1 count each
// under its own district, the reused key as the fresh one.
TEST_F(Dangers, FiresPutOutInTwoDistrictsCountUnderEachDistrictsOwnKey)
{
    Table(1, {0});
    Build();
    std::shared_ptr<game::districts::DistrictController> bound[] = {BindDistrict(1), BindDistrict(2)};
    struct Case {
        int district;
        double first, second;
    };
    const Case cases[] = {{1, 30.0, 0.0}, {2, 30.0, 30.0}, {1, 60.0, 30.0}};
    for (const Case& c : cases) {
        auto fire = bound[c.district - 1]->Fires()->ForceStartNewFire();
        ASSERT_TRUE(fire) << "district " << c.district;
        fire->Substract(fire->Amount());
        dangers->Tick(0.016f);
        EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED_DISTRICT_01"], c.first) << "after district " << c.district;
        EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED_DISTRICT_02"], c.second) << "after district " << c.district;
    }
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED"], 90.0);
}

// A disaster waits for its delay while an intact special building stands, starts when asked, and its end
// draws the next delay while "DISASTER_COUNT" still reads 0.
TEST_F(Dangers, ADisasterWaitsForItsDelayStrikesTheSpecialBuildingAndDrawsTheNextDelayAtItsEnd)
{
    Table(1, {0, 1, 2, 3, 4, 5, 6, 7});
    globals->values["FIRST_DISASTER_DELAY"] = 10;
    globals->values["WATER_TO_FIRE_RATIO"] = -1;
    Build();
    auto district = BindDistrict(1);
    auto* disasters = district->Disasters();
    EXPECT_FALSE(districts->FindByNumber(2)->Disasters()->TryStartDisaster()) << "no unlocked buildings";
    EXPECT_FALSE(districts->FindByNumber(2)->Disasters()->NextDisasterPrepared());

    EXPECT_FALSE(disasters->TryStartDisaster());
    EXPECT_TRUE(Logged("#Disasters# Next disaster in district 1 will appear in 10 seconds"));
    disasters->RefreshDisasterTime(5.0f);
    EXPECT_EQ(disasters->TimeUntilNextDisaster(), 10.0f) << "no intact special building: the countdown stands";

    auto special = district->SpecialBuildings()->FindById("D01_SPECIAL_01");
    ASSERT_TRUE(special);
    special->Unlock();
    Step(5.0f);
    ASSERT_TRUE(special->IsUnlocked() && !special->IsTransitioning());
    disasters->RefreshDisasterTime(5.0f);
    EXPECT_FALSE(disasters->TryStartDisaster());
    disasters->RefreshDisasterTime(5.0f);
    ASSERT_TRUE(disasters->TryStartDisaster());
    auto disaster = disasters->ActiveDisaster();
    ASSERT_TRUE(disaster && disaster->Fire);
    EXPECT_EQ(disaster->Building(), special);
    EXPECT_TRUE(special->IsOnFire() || special->IsGoingOnFire());
    EXPECT_EQ(dangers->GetDisastersCountInBuilding("D01_SPECIAL_01"), 1);
    EXPECT_FALSE(disasters->TryStartDisaster()) << "one disaster at a time";

    log.Clear();
    Tank(1000.0f)->Transfer()->TransferTo(1000.0f, *disaster->Fire);
    dangers->Tick(0.016f);
    EXPECT_FALSE(disasters->ActiveDisaster());
    EXPECT_TRUE(Logged("#Disasters# Next disaster in district 1 will appear in 10 seconds"))
        << "drawn before the disaster was counted";
    EXPECT_EQ(statistics->ints["DISASTER_COUNT"], 1);
    EXPECT_EQ(statistics->ints["DISASTERS_EXTINGUISIED"], 1);
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED"], 60.0);
    EXPECT_FALSE(disasters->TryStartDisaster()) << "the new delay has not run";
}

} // namespace
} // namespace eco_test
