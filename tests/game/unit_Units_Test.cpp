/*
 * Checks that a unit takes its tank, reward, speed and visual from its generator and the
 * workshop's upgrades, and gives back what it holds when it is removed. The fixture fills the
 * records, builds the container, raises the truck and two upgrades and binds district 1; the tests
 * then ask for units themselves. A unit takes its speed when it is created or refreshed, so tests
 * change a bonus first and refresh afterwards. A derived fixture runs the real timed bonuses, and
 * the last test fills a settings table by hand without a container.
 */
#include <memory>
#include <string>

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointsSystem.h"
#include "scene/units/UnitGame.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "scene/walk/UnitWalkSystem.h"
#include "tests/game/eco_Fixture.h"

namespace {

using platform::engine::GameObject;
using scene::eVehicleType;

// District 1's station with a truck (tank 10 + 2 a level, production 2, tiers at levels 1 and 3) and a
// plane generator; the workshop's truck tank (+5) and speed (6) upgrades at level 1.
class Units : public eco_test::Economy {
protected:
    std::shared_ptr<scene::IUnitSystem> units;
    scene::UnitSystem* system = nullptr;
    std::shared_ptr<scene::UnitWalkSystem> walk = std::make_shared<scene::UnitWalkSystem>();

    // The records must be complete before Build, and the generators are raised before the district
    // is bound and before a unit exists. The condenser is left unraised, which the refill test
    // needs for its zero rate.
    void SetUp() override
    {
        Economy::SetUp();
        auto& truck = generatorRecords->Add("D01_TRUCK_01", "Truck", 15);
        truck.districtNumber = 1;
        truck.baseBonus = 10;
        truck.bonusPerLevel = 2;
        truck.baseProduction = 2;
        truck.growProduction = 0;
        truck.bonusLevels = {1, 3};
        truck.bonusMultipliers = {1.f, 1.f};
        auto& plane = generatorRecords->Add("D01_PLANE_01", "Plane", 15);
        plane.districtNumber = 1;
        // At level 1 only the base bonus counts, so the tests see 5 and 6; the 0.3 per level would
        // show from level 2 on.
        for (auto [id, bonus] : {std::pair{"UPGRADE_TRUCK_TANK", 5.0f}, std::pair{"UPGRADE_TRUCK_SPEED", 6.0f}}) {
            auto& upgrade = generatorRecords->Add(id, "Upgrade", 1);
            upgrade.districtNumber = -1;
            upgrade.baseBonus = bonus;
            upgrade.bonusPerLevel = 0.3f;
        }
        auto& condenser = generatorRecords->Add("UPGRADE_CONDENSER", "Upgrade", 1);
        condenser.districtNumber = -1;
        condenser.baseBonus = 0.1f;
        condenser.bonusPerLevel = 0.1f;
        // The plane belongs to the station, but InstallMore gives a template to trucks only, so
        // creating a plane unit fails for want of a pool.
        records->stations[0]->vehicles = {"D01_TRUCK_01", "D01_PLANE_01"};
        globals->values["VIDEO_FOR_SPEED_MULTIPLIER"] = 2.0;
        globals->values["WATER_TRANSFER_SPEED"] = 1.0;
        Build();
        walk->Initialize(0.0);
        units = container->Resolve<scene::IUnitSystem>();
        system = dynamic_cast<scene::UnitSystem*>(units.get());
        container->Resolve<scene::IVehiclesSystem>()->Initialize();
        for (const char* id : {"UPGRADE_TRUCK_TANK", "UPGRADE_TRUCK_SPEED", "D01_TRUCK_01"}) generators->Find(id)->LevelUpFree();
        BindDistrict(1);
    }
    void TearDown() override
    {
        // The units are disposed before the vehicles system, and both before the base fixture's
        // teardown. The checks let this run after a SetUp that stopped early.
        if (units) units->Dispose();
        if (container) container->Resolve<scene::IVehiclesSystem>()->Dispose();
        walk->EndJob();
        Economy::TearDown();
    }
    void InstallMore(platform::di::Container& c) override
    {
        auto* prefab = GameObject::Create("TruckTemplate");
        prefab->AddComponent<platform::pathfinding::PathRequester>();
        prefab->AddComponent<scene::UnitView>()->workersPerTierLevel = {2, 2, 3, 3};
        prefab->SetActive(false);
        auto vehicles = std::make_shared<scene::VehiclesSettings>();
        scene::VehicleSetup setup;
        setup.type = eVehicleType::Truck;
        setup.prefab.root = prefab;
        vehicles->_vehicles.push_back(setup);
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(vehicles));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
        c.Bind<scene::UnitWalkSystem>().FromInstance(walk);
        auto settings = std::make_shared<scene::UnitSettings>();
        scene::DistrictUnitSetting trucks;
        trucks.vehicleType = eVehicleType::Truck;
        trucks.unitPrefabFolder.folderPath = "Units/Truck";
        trucks.unitPrefabFolder.prefabsPrefix = "Truck_";
        // A visual's name is the prefix followed by one of these, so the first tier shows Truck_01
        // and Truck_02 is the last there is.
        trucks.unitPrefabFolder.prefabNames = {"01", "02"};
        settings->settingsByDistrict.push_back(trucks);
        c.Bind<scene::units::Secondary::IUnitFactory>().To<scene::UnitFactory>().AsSingle();
        c.Bind<scene::units::Secondary::IUnitSettings>().FromInstance(
            std::static_pointer_cast<scene::units::Secondary::IUnitSettings>(settings));
    }
    // The controller hands out its view as an interface. The cast reaches the visual and the
    // worker count, and gives null for a view of another class.
    scene::UnitView* ViewOf(const std::shared_ptr<scene::UnitController>& unit)
    {
        return dynamic_cast<scene::UnitView*>(unit->view());
    }
};

TEST_F(Units, AGeneratorThatIsNoVehicleGetsNoUnit)
{
    // The cases fail at successive stages: NOWHERE has no generator, D01_S01 has one whose type is
    // no vehicle, and the plane below has a fitting type but no pool.
    struct Case {
        const char* id;
        const char* logged;
    } cases[] = {{"NOWHERE", "Unable to find generator NOWHERE to create unit."},
                 {"D01_S01", "Unable to find a suitable vehicle type for generator D01_S01 of type Square"}};
    for (const Case& c : cases) {
        EXPECT_EQ(units->Create(c.id, 0), nullptr) << c.id;
        EXPECT_TRUE(Logged(c.logged)) << c.id;
    }
    // A plane without a view template: the vehicles system refuses it.
    EXPECT_EQ(units->Create("D01_PLANE_01", 0), nullptr);
    EXPECT_TRUE(Logged("No pool for vehicle type Plane"));
}

TEST_F(Units, ATruckStartsFullWithItsGeneratorsTankRewardSpeedAndVisual)
{
    auto unit = units->Create("D01_TRUCK_01", 0);
    ASSERT_NE(unit, nullptr);
    // The calculator supplies the tier's part of the capacity, so the check adds only the 10 and
    // the 5 from the records by hand.
    const auto& calculator = *unit->Generator->GeneratorCalculator();
    // Tier bonus + (the generator's bonus + the workshop's Tank bonus).
    const float capacity = calculator.GetTierBonus(1) + (10.0f + 5.0f);
    EXPECT_FLOAT_EQ(unit->Deposit->Capacity(), capacity);
    EXPECT_FLOAT_EQ(unit->Deposit->Amount(), capacity);
    // The reward is the generator's production of 2, which has no growth.
    EXPECT_DOUBLE_EQ(unit->Deposit->Water->WaterTransfer()->RewardPerFire, 2.0);
    EXPECT_FLOAT_EQ(unit->view()->Speed(), 6.0f);
    EXPECT_EQ(unit->model().districtIndex, 0);
    EXPECT_EQ(unit->unitModel().AssociatedGeneratorId, "D01_TRUCK_01");
    ASSERT_NE(ViewOf(unit)->Visual(), nullptr);
    EXPECT_EQ(ViewOf(unit)->Visual()->name(), "Truck_01");
    // A tier past the folder's last visual shows the last.
    unit->TierLevelUp(5);
    EXPECT_EQ(ViewOf(unit)->Visual()->name(), "Truck_02");
    // Tier 7 lies past the four entries of workersPerTierLevel, so the last entry, 3, is the
    // answer.
    EXPECT_EQ(ViewOf(unit)->GetNumberOfFlamewards(7), 3);
}

TEST_F(Units, TheSpeedBonusDoublesTheWorkshopSpeed)
{
    auto unit = units->Create("D01_TRUCK_01", 0);
    // The flag reaches the unit with the Refresh that follows.
    timedBonus->speedX2 = true;
    unit->Speed->Refresh();
    EXPECT_FLOAT_EQ(unit->view()->Speed(), 12.0f);
    // Two legs of 6 make 12 units, one second at a speed of 12. The straight line from first to
    // last point would be about 8.5 units, so this also shows that the legs are added up.
    EXPECT_FLOAT_EQ(unit->Speed->CalculateDurationToMoveThrough({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}}), 1.0f);
}

TEST_F(Units, OnlyACondenserAboveLevelZeroRefillsTheTank)
{
    auto unit = units->Create("D01_TRUCK_01", 0);
    // The condenser is still at level 0, which gives no refill at all, not even its base bonus.
    EXPECT_FLOAT_EQ(unit->Deposit->Water->DeltaPerSecond(), 0.0f);
    auto condenser = generators->Find("UPGRADE_CONDENSER");
    condenser->LevelUpFree();
    condenser->LevelUpFree();
    // Refreshed before the rate is read, so the check is made on a deposit that has taken up the
    // condenser's new level.
    unit->Deposit->Refresh();
    const float bonus = condenser->GeneratorCalculator()->GetTotalBonusForLevel(2);
    // The bonus is a share of the capacity per second: a larger tank gains more water, but takes
    // just as long to fill.
    EXPECT_FLOAT_EQ(unit->Deposit->Water->DeltaPerSecond(), bonus * unit->Deposit->Capacity());
}

TEST_F(Units, ARemovedUnitLeavesAtTheNextTickFreeingItsPointAndTheStationsPour)
{
    auto unit = units->Create("D01_TRUCK_01", 0);
    auto district = districts->FindByNumber(1);
    auto building = BuildingOf("D01_S01_B01");
    auto* first = building->Points()->FindFirstOfType(scene::ePointType::Vehicle);
    auto* second = BuildingOf("D01_S01_B02")->Points()->FindFirstOfType(scene::ePointType::Vehicle);
    // The two points belong to different buildings, so giving up the first can be told apart from
    // giving up the second.
    ASSERT_TRUE(first && second);
    unit->unitModel().AssignParking(first);
    unit->unitModel().AssignParking(second);
    // A second reservation gives up the first.
    EXPECT_TRUE(first->IsAvailable());
    EXPECT_EQ(second->AssignedId(), std::to_string(unit->model().id()));

    // The station pours into the emptied tank when the unit is taken away.
    unit->Deposit->Water->Substract(unit->Deposit->Amount());
    auto* deposit = district->FireStation()->FireStation()->Deposit()->Water();
    ASSERT_TRUE(deposit->Transfer()->StartTransferOvertime(unit->Deposit->Water));
    // Remove only requests the removal: the unit can still be found until the next Tick, and the
    // checks for the freed point and the ended transfer come after that Tick. Code that removes a
    // unit must not count on its disappearing at once.
    units->Remove("D01_TRUCK_01");
    EXPECT_EQ(units->FindById("D01_TRUCK_01"), unit);
    units->Tick(0.1f);
    EXPECT_EQ(units->FindById("D01_TRUCK_01"), nullptr);
    EXPECT_TRUE(second->IsAvailable());
    EXPECT_EQ(deposit->Transfer()->TransferCount(), 0u);
    // In the full second after the unit has gone the station must not lose any more water. The
    // check allows a rise, should the station gain water in the meantime.
    const float kept = deposit->Amount();
    Step(1.0f);
    EXPECT_GE(deposit->Amount(), kept);
}

// The speed bonus of the game's own timed bonuses: a unit's speed is only taken when it refreshes, so
// the bonus's end must bring every unit back, also one made while it ran.
class UnitsWithTimedBonuses : public Units {
protected:
    void SetUp() override
    {
        // Has to be set before Units::SetUp, because that call builds the container.
        realTimedBonuses = true;
        Units::SetUp();
    }
};

TEST_F(UnitsWithTimedBonuses, TheSpeedBonusEndsOnItsRemovingTickForEveryUnit)
{
    auto before = units->Create("D01_TRUCK_01", 0);
    auto service = container->Resolve<meta::ITimedBonusService>();
    service->CreateTimedBonus(meta::eTimedBonus::SpeedX2, 1.0f, nullptr);
    before->Speed->Refresh();
    EXPECT_FLOAT_EQ(before->view()->Speed(), 12.0f);
    units->Remove("D01_TRUCK_01");
    // A tick of no length is enough to carry out the removal. The bonus runs on its own service's
    // Tick, so none of its second is used up here.
    units->Tick(0.0f);
    auto during = units->Create("D01_TRUCK_01", 0);
    ASSERT_NE(during, nullptr);
    // The new unit takes the doubled speed while it is created, without a Refresh.
    EXPECT_FLOAT_EQ(during->view()->Speed(), 12.0f);
    service->Tick(0.5f);
    EXPECT_FLOAT_EQ(during->view()->Speed(), 12.0f);
    // The two halves add up to exactly the bonus's one second. The test calls no Refresh here: the
    // tick that ends the bonus must itself bring the unit back to 6.
    service->Tick(0.5f);
    EXPECT_FALSE(service->IsTimedBonusActive(meta::eTimedBonus::SpeedX2));
    EXPECT_FLOAT_EQ(during->view()->Speed(), 6.0f);
    service->Dispose();
}

TEST(UnitSettingsTable, AFolderFallsBackToTheNearestLowerDistrict)
{
    scene::UnitSettings settings;
    // Trucks get folders for districts 0 and 2, helicopters only for district 1, and planes none.
    for (auto [index, type, path] : {std::tuple{0, eVehicleType::Truck, "T0"}, std::tuple{2, eVehicleType::Truck, "T2"},
                                     std::tuple{1, eVehicleType::Helicopter, "H1"}}) {
        scene::DistrictUnitSetting s;
        s.districtIndex = index;
        s.vehicleType = type;
        s.unitPrefabFolder.folderPath = path;
        settings.settingsByDistrict.push_back(s);
    }
    // The search goes down and never up: trucks in district 1 take T0 and in district 3 take T2,
    // but a helicopter in district 0 gets nothing although district 1 has a folder.
    struct Case {
        int index;
        eVehicleType type;
        const char* folder;
    } cases[] = {{0, eVehicleType::Truck, "T0"}, {1, eVehicleType::Truck, "T0"}, {3, eVehicleType::Truck, "T2"},
                 {0, eVehicleType::Helicopter, nullptr}, {4, eVehicleType::Helicopter, "H1"},
                 {2, eVehicleType::Plane, nullptr}};
    for (const Case& c : cases) {
        const scene::PrefabFolderData* folder = settings.GetUnitPrefabFolder(c.index, c.type);
        if (!c.folder) {
            EXPECT_EQ(folder, nullptr) << c.index;
        } else {
            // A null folder ends the test here, before the next line would read through it.
            ASSERT_NE(folder, nullptr) << c.index;
            EXPECT_EQ(folder->folderPath, c.folder) << c.index;
        }
    }
}

} // namespace
