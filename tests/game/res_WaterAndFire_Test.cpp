// The city's water and fire containers: the transfer rule, the classes the factory makes, the scene views
// and their pool.
#include "res_Fakes.h"

#include "game/FireTypes.h"
#include "game/buildings/IBuildingController.h"
#include "game/dangers/IFireEventsListener.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourceContainersPool.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/resources/ResourceContainerWorldView.h"
#include "game/resources/ResourceExtensions.h"
#include "game/resources/ResourcesGameInstaller.h"
#include "game/resources/WaterContainer.h"
#include "meta/ITimedBonusService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace game::resources;
using game::generators::eVehicleType;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// The map is open to the tests, which may change a value halfway. A key that is not in it reads as
// 0.0 instead of failing, so a setting needed by a new test has to be added here.
struct FakeGlobals final : game::IGlobalsService {
    std::map<std::string, double> values{{"WATER_TO_FIRE_RATIO", -1.0},
                                         {"FIRE_EXTINGUISH_SPEED", 2.0},
                                         {"WATER_TRANSFER_SPEED", 10.0},
                                         {"VIDEO_FOR_SPEED_MULTIPLIER", 2.0}};
    double GetFloat(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? 0.0 : it->second;
    }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

struct FakeTimedBonus final : meta::ITimedBonusService {
    bool speed = false;
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void CreateTimedBonus(meta::eTimedBonus, float, const std::map<std::string, std::string>*) override {}
    void CancelTimedBonus(meta::eTimedBonus) override {}
    // Only the SpeedX2 bonus follows the flag; any other type reads as inactive even while the
    // flag is set.
    bool IsTimedBonusActive(meta::eTimedBonus type) const override { return type == meta::eTimedBonus::SpeedX2 && speed; }
    meta::TimedBonusController* GetTimedBonus(meta::eTimedBonus) override { return nullptr; }
};

// One generator: the sprinklers, at a level the test sets.
struct Sprinklers final : game::generators::IGeneratorController {
    std::shared_ptr<game::generators::GeneratorModel> model;
    std::shared_ptr<game::generators::GeneratorCalculator> calculator;
    // The calculator is built on the same model object that LevelUpFree raises, so a new level
    // reaches it without rebuilding. With these numbers the tests expect -0.5 at the first level
    // and -0.5 - 0.25 = -0.75 at the second.
    Sprinklers()
    {
        auto record = std::make_shared<game::generators::GeneratorStaticModel>();
        record->id = "UPGRADE_SPRINKLERS";
        record->baseBonus = -0.5f;
        record->bonusPerLevel = -0.25f;
        model = std::make_shared<game::generators::GeneratorModel>(record);
        calculator = std::make_shared<game::generators::GeneratorCalculator>(model);
    }
    bool IsInitialized() const override { return true; }
    int32_t Level() const override { return model->level; }
    bool IsAtMaxLevel() const override { return false; }
    const std::shared_ptr<game::generators::GeneratorModel>& GeneratorBaseModel() const override { return model; }
    game::generators::IGeneratorView* GeneratorBaseView() const override { return nullptr; }
    const std::shared_ptr<game::generators::GeneratorCalculator>& GeneratorCalculator() const override { return calculator; }
    const std::shared_ptr<game::generators::GeneratorRequirementsSubController>& Requirements() const override
    {
        return requirements;
    }
    // Stays null. It exists because Requirements returns a reference and so needs a pointer object
    // that outlives the call.
    std::shared_ptr<game::generators::GeneratorRequirementsSubController> requirements;
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const game::idle::IdleGeneratorPersistentData&) override {}
    std::shared_ptr<game::idle::IdleGeneratorPersistentData> GeneratePersistentData() const override { return nullptr; }
    void BindGeneratorView(game::generators::IGeneratorView*) override {}
    void UnbindGeneratorView() override {}
    bool LevelUp() override { return false; }
    bool LevelUpMultiple(int32_t) override { return false; }
    bool CanLevelUp(int32_t) const override { return false; }
    // The one way to raise the level here: LevelUp and LevelUpMultiple report false and leave the
    // model as it is.
    void LevelUpFree() override { ++model->level; }
};

struct FakeGenerators final : game::generators::IGeneratorsSystem {
    std::shared_ptr<Sprinklers> sprinklers = std::make_shared<Sprinklers>();
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::generators::IGeneratorController> Create(const std::string&) override { return nullptr; }
    bool Remove(const std::string&) override { return false; }
    // Returns the same object that the test reaches through the sprinklers member, so a level
    // raised there is what a caller sees here. An id other than the sprinklers' gives null.
    std::shared_ptr<game::generators::IGeneratorController> Find(const std::string& id) const override
    {
        return id == "UPGRADE_SPRINKLERS" ? sprinklers : nullptr;
    }
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> FindAll(const Filter&) const override { return {}; }
    void UnlockAvailableGenerators() override {}
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> All() const override { return {sprinklers}; }
};

// A building that records what its fire asks of it.
struct BurningBuilding final : game::buildings::IBuildingController {
    std::vector<std::string>* log;
    explicit BurningBuilding(std::vector<std::string>* log) : log(log) {}
    // Mutable because BaseModel is const but hands out a reference that can be written through.
    mutable game::buildings::BuildingModel model;
    game::buildings::BuildingModel& BaseModel() const override { return model; }
    int32_t DistrictNumber() const override { return 1; }
    int32_t UnlockedAtSquareTier() const override { return 1; }
    bool IsLocked() const override { return false; }
    bool IsUnlocked() const override { return true; }
    // The state queries keep their fixed answers whatever SetOnFire and TryPutDownFire are told,
    // so the effect of a fire on its building shows only in the log.
    bool IsOnFire() const override { return false; }
    bool IsGoingOnFire() const override { return false; }
    bool IsPuttingDownFire() const override { return false; }
    bool IsTransitioning() const override { return false; }
    scene::PointsSubController* Points() const override { return nullptr; }
    game::buildings::BuildingMoneySubController* Money() const override { return nullptr; }
    game::buildings::BuildingPartsSubController* Parts() const override { return nullptr; }
    game::buildings::BuildingGlowSubController* Glow() const override { return nullptr; }
    game::buildings::IBuildingView* BaseView() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // The bare co_return turns the body into a coroutine, which is how an empty function can yield
    // a Task<void>.
    platform::engine::Task<void> BindView(game::buildings::IBuildingView*) override { co_return; }
    platform::engine::Task<void> UnbindView() override { co_return; }
    void SetExternalListener(game::buildings::IBuildingEventsListener*) override {}
    bool Lock() override { return true; }
    bool Unlock() override { return true; }
    // Reports success, so the caller goes on as if the building had caught fire.
    bool SetOnFire() override
    {
        log->push_back("SetOnFire");
        return true;
    }
    bool TryPutDownFire() override
    {
        log->push_back("TryPutDownFire");
        return true;
    }
    std::shared_ptr<game::buildings::BuildingPersistentModel> GeneratePersistentData() override { return nullptr; }
    void LoadPersistentData(const game::buildings::BuildingPersistentModel&) override {}
};

// Given the same list as the buildings, so the order between a building's calls and the listener's
// notices can be checked.
struct FireListener final : game::dangers::IFireEventsListener {
    std::vector<std::string>* log;
    explicit FireListener(std::vector<std::string>* log) : log(log) {}
    void OnFireStarted(game::resources::FireContainer&) override { log->push_back("started"); }
    void OnFireExtinguised(game::resources::FireContainer&) override { log->push_back("extinguised"); }
};

// The resources game installer on a headless application with the real content.
class ResourcesTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the application and the container and destroyed
    // after them.
    LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<FakeGlobals> globals = std::make_shared<FakeGlobals>();
    std::shared_ptr<FakeTimedBonus> timedBonus = std::make_shared<FakeTimedBonus>();
    std::shared_ptr<FakeGenerators> generators = std::make_shared<FakeGenerators>();
    std::shared_ptr<IResourcesSystem> system;

    // The application comes first and the game's types are registered with it before anything is
    // resolved. The installer and the three faked services are all bound before Build, and the
    // system is resolved only from the built container.
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.consoleLog = false;
        // A fixed seed keeps runs repeatable.
        options.seed = 3;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        container = platform::di::Container::Create();
        container->Install<ResourcesGameInstaller>();
        container->Bind<game::IGlobalsService>().FromInstance(globals);
        container->Bind<meta::ITimedBonusService>().FromInstance(timedBonus);
        container->Bind<game::generators::IGeneratorsSystem>().FromInstance(generators);
        ASSERT_TRUE(container->Build());
        system = container->Resolve<IResourcesSystem>();
        system->Initialize();
    }
    // Takes down in the reverse order of SetUp: the system while its container is still there, and
    // the application last.
    void TearDown() override
    {
        system->Dispose();
        container->Dispose();
        app.reset();
    }

    // Returns the concrete class, so tests can call what the interface lacks. Fires are often made
    // with 0 and 0 here and sized afterwards by SetFireAmount, which sets capacity and amount
    // together.
    template <class T, class R>
    std::shared_ptr<T> Make(eContainerType kind, float capacity, float amount, int district = 1)
    {
        auto made = system->Create<T, R>(kind);
        // The district is written to the model before Initialize, so that initialization already
        // finds it there.
        made->Model().DistrictNumber = district;
        made->Initialize();
        made->SetCapacity(capacity);
        made->Add(amount);
        return made;
    }
    // Resolves the concrete class, because the tests also call the overloads that take container
    // kinds instead of containers.
    std::shared_ptr<ResourceContainerTansferService> Rule() { return container->Resolve<ResourceContainerTansferService>(); }
};

TEST(ResourceExtensions, TanksAreTheirVehiclesAndNothingElseIs)
{
    EXPECT_EQ(ToVehicleType(eContainerType::TruckDeposit), eVehicleType::Truck);
    EXPECT_EQ(ToVehicleType(eContainerType::HelicopterDeposit), eVehicleType::Helicopter);
    EXPECT_EQ(ToVehicleType(eContainerType::PlaneDeposit), eVehicleType::Plane);
    // A station holds water too but is no vehicle, so it maps to Undefined just like a fire does.
    EXPECT_EQ(ToVehicleType(eContainerType::StationDeposit), eVehicleType::Undefined);
    EXPECT_EQ(ToVehicleType(eContainerType::FireDanger), eVehicleType::Undefined);
}

TEST_F(ResourcesTest, TheFactoryPicksTheClassByResourceAndWaterPoursThroughAWaterTransfer)
{
    // The resource type alone decides the class: water and the plain container share the
    // StationDeposit kind, yet come out as different types.
    auto water = system->Create(eResourceType::Water, eContainerType::StationDeposit);
    auto fire = system->Create(eResourceType::Fire, eContainerType::FireDanger);
    auto plain = system->Create(eResourceType::None, eContainerType::StationDeposit);
    ASSERT_TRUE(water && fire && plain);
    EXPECT_EQ(water->Type(), typeid(WaterContainer));
    EXPECT_EQ(fire->Type(), typeid(FireContainer));
    EXPECT_EQ(plain->Type(), typeid(ResourceContainerController<ResourceContainerModel>));
    EXPECT_EQ(water->ResourceType(), 2);
    EXPECT_EQ(fire->ResourceType(), 1);
    EXPECT_EQ(plain->ResourceType(), 0);
    for (auto& c : {water, fire, plain}) c->Initialize();
    // Create with runtime types returns the interface, so the concrete class has to be cast back
    // to reach WaterTransfer.
    auto* tank = dynamic_cast<WaterContainer*>(water.get());
    ASSERT_NE(tank->WaterTransfer(), nullptr);
    // WaterTransfer and Transfer must give one and the same object. The cast to the base makes the
    // two pointers comparable.
    EXPECT_EQ(static_cast<TransferSubController*>(tank->WaterTransfer()), water->Transfer());
    EXPECT_EQ(dynamic_cast<WaterTransferSubController*>(fire->Transfer()), nullptr);
    tank->WaterTransfer()->SetRewardPerFire(2.5);
    // The reward grows with the count: 2.5 per fire times 4 fires is 10.
    EXPECT_DOUBLE_EQ(tank->WaterTransfer()->CalculateMoneyReward(4), 10.0);
    water->Dispose();
    // Dispose lets go of the transfer. The tank pointer can still be used here because water keeps
    // the controller itself alive.
    EXPECT_EQ(tank->WaterTransfer(), nullptr);
}

// The destination decides between the two settings: into a fire the rate is the ratio -1 and the
// speed 2, between water containers the rate is 1 and the speed 10. The video doubles the speed
// only, giving 4 and 20, and leaves the rate alone.
TEST_F(ResourcesTest, RatesAndSpeedsFollowTheContainerKinds)
{
    auto rule = Rule();
    struct Case {
        const char* name;
        eContainerType from, to;
        bool video;
        float rate, speed;
    };
    const Case cases[] = {
        {"tank into fire", eContainerType::TruckDeposit, eContainerType::FireDanger, false, -1, 2},
        {"tank into fire with the video", eContainerType::PlaneDeposit, eContainerType::FireDanger, true, -1, 4},
        {"station refills a tank", eContainerType::StationDeposit, eContainerType::HelicopterDeposit, false, 1, 10},
        {"tank into tank with the video", eContainerType::TruckDeposit, eContainerType::TruckDeposit, true, 1, 20},
    };
    for (const Case& c : cases) {
        // Set on every row, so no row inherits the bonus from the one before.
        timedBonus->speed = c.video;
        EXPECT_EQ(rule->CalculateTransferRate(c.from, c.to), c.rate) << c.name;
        EXPECT_EQ(rule->CalculateTransferSpeed(c.from, c.to, 1), c.speed) << c.name;
    }
}

TEST_F(ResourcesTest, TicksPourByTheRuleOfEachPair)
{
    timedBonus->speed = true;
    // One tank feeds two targets at once, so its loss is the sum of both transfers.
    auto tank = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 100, 50);
    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 0, 0);
    fire->SetFireAmount(30);
    auto station = Make<WaterContainer, WaterModel>(eContainerType::StationDeposit, 100, 100);
    auto heli = Make<WaterContainer, WaterModel>(eContainerType::HelicopterDeposit, 100, 0);
    auto deposit = Make<WaterContainer, WaterModel>(eContainerType::StationDeposit, 100, 0);
    ASSERT_TRUE(tank->Transfer()->StartTransferOvertime(fire));
    // The transfer still starts although the pair is unknown. It then pours with rate 1 and speed
    // 1, and the video does not double it.
    ASSERT_TRUE(tank->Transfer()->StartTransferOvertime(deposit)); // a pair the rule does not know
    ASSERT_TRUE(station->Transfer()->StartTransferOvertime(heli));
    // Only the sources are ticked. A target changes during its source's tick, so the fire, the
    // deposit and the helicopter need none of their own.
    tank->Tick(1.0f);
    station->Tick(1.0f);
    // Video doubles both speeds: 2 x 2 into the fire at ratio -1, 10 x 2 into the tank; the unknown pair 1.
    EXPECT_FLOAT_EQ(fire->Amount(), 26.0f);
    EXPECT_FLOAT_EQ(deposit->Amount(), 1.0f);
    // 50 less 4 for the fire and 1 for the deposit. The ratio's sign turns the fire's share into a
    // loss for the fire but never into a gain for the tank.
    EXPECT_FLOAT_EQ(tank->Amount(), 45.0f);
    EXPECT_FLOAT_EQ(heli->Amount(), 20.0f);
    EXPECT_FLOAT_EQ(station->Amount(), 80.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid transfer mode. From: TruckDeposit to StationDeposit"));
    // The bonus ends while the transfer is running, and the speed must follow without a restart:
    // half a second at 10 adds 5, taking the helicopter from 20 to 25. With a speed kept from the
    // start it would be 30.
    timedBonus->speed = false;
    station->Tick(0.5f);
    EXPECT_FLOAT_EQ(heli->Amount(), 25.0f);
}

// The prepared record depends on the kinds of the pair and not on the containers themselves, so it
// must hold nothing that belongs to a single transfer.
TEST_F(ResourcesTest, TransfersOfTheSameKindsShareOnePreparedRuleAndPourAsBefore)
{
    auto rule = Rule();
    auto truck = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 100, 50);
    auto otherTruck = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 100, 50);
    auto heli = Make<WaterContainer, WaterModel>(eContainerType::HelicopterDeposit, 100, 50);
    auto station = Make<WaterContainer, WaterModel>(eContainerType::StationDeposit, 100, 100);
    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 0, 0);
    fire->SetFireAmount(30);
    const auto shared = rule->PrepareTransfer(*truck, *fire);
    ASSERT_NE(shared, nullptr);
    // Compares pointers: another truck into the fire has to get the very same record, not just an
    // equal one.
    EXPECT_EQ(rule->PrepareTransfer(*otherTruck, *fire), shared);
    // Trucks and helicopters follow the same numbers into a fire, but a different source kind
    // still has its own record.
    EXPECT_NE(rule->PrepareTransfer(*heli, *fire), shared);
    EXPECT_NE(rule->PrepareTransfer(*station, *truck), shared);
    EXPECT_EQ(rule->PrepareTransfer(*station, *otherTruck), rule->PrepareTransfer(*station, *truck));
    // Two sources drain into one fire at the same time. Without the video each pours at speed 2,
    // so the fire goes from 30 to 28 to 26 while each truck loses only its own 2.
    ASSERT_TRUE(truck->Transfer()->StartTransferOvertime(fire));
    ASSERT_TRUE(otherTruck->Transfer()->StartTransferOvertime(fire));
    truck->Tick(1.0f);
    otherTruck->Tick(1.0f);
    // Each pours 2 at ratio -1 through the one record.
    EXPECT_FLOAT_EQ(fire->Amount(), 26.0f);
    EXPECT_FLOAT_EQ(truck->Amount(), 48.0f);
    EXPECT_FLOAT_EQ(otherTruck->Amount(), 48.0f);
}

// The direction matters: a station may fill a truck, but a truck into a station is an unknown
// mode. It falls back to 1 for that pair and logs an error instead of throwing.
TEST_F(ResourcesTest, AnUnknownModeIsLoggedAndRunsAtOne)
{
    auto rule = Rule();
    EXPECT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::StationDeposit, 1), 1.0f);
    EXPECT_EQ(rule->CalculateTransferSpeed(eContainerType::FireDanger, eContainerType::FireDanger, 1), 1.0f);
    // A fire as the target is not enough for the negative ratio. From a fire into a fire the rate
    // is the neutral 1.
    EXPECT_EQ(rule->CalculateTransferRate(eContainerType::FireDanger, eContainerType::FireDanger), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid transfer mode. From: TruckDeposit to StationDeposit"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid transfer mode. From: FireDanger to FireDanger"));
}

TEST_F(ResourcesTest, WaterPutsOutAFireByTheRatio)
{
    // Each pair is a ratio and the water needed for a fire of 10: at -1 it takes 10 / 1 = 10, at
    // -2 only 10 / 2 = 5.
    for (const auto& [ratio, water] : {std::pair{-1.0, 10.0f}, std::pair{-2.0, 5.0f}}) {
        globals->values["WATER_TO_FIRE_RATIO"] = ratio;
        // A new service is injected on each pass, after the ratio has been changed, so the result
        // does not depend on what an earlier instance may already have read.
        auto rule = std::make_shared<ResourceContainerTansferService>();
        container->Inject(*rule);
        auto tank = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 100, 100);
        auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 0, 0);
        fire->SetFireAmount(10);
        const float rate = rule->CalculateTransferRate(*tank, *fire);
        // Poured by hand through the rule's rate: what the tank loses is what put the fire out.
        ASSERT_LT(rate, 0.0f);
        // The rate is negative because water takes away from the fire, so its sign is turned to
        // get a positive amount of water. The check above also rules out a division by zero.
        const float needed = fire->Amount() / -rate;
        EXPECT_FLOAT_EQ(needed, water);
    }
}

// SetFireAmount sets both capacity and amount, which is why a fire of 7 is full from the start.
TEST_F(ResourcesTest, AFireIsFullAtItsSizeAndTheSprinklersShrinkIt)
{
    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 0, 0);
    fire->SetFireAmount(7);
    EXPECT_EQ(fire->Capacity(), 7.0f);
    EXPECT_EQ(fire->Amount(), 7.0f);
    EXPECT_TRUE(fire->IsFull());
    EXPECT_TRUE(fire->IsActive());
    // No sprinkler level has been bought yet, so the base bonus of -0.5 must not count already.
    EXPECT_EQ(fire->DeltaPerSecond(), 0.0f);
    generators->sprinklers->LevelUpFree();
    // Raising the level changes only the generator's model. Refresh makes the fire take its rate
    // from the calculator again.
    fire->Refresh();
    EXPECT_FLOAT_EQ(fire->DeltaPerSecond(), -0.5f);
    generators->sprinklers->LevelUpFree();
    fire->Refresh();
    EXPECT_FLOAT_EQ(fire->DeltaPerSecond(), -0.75f);
    fire->Tick(2.0f);
    // The fire shrinks by its own tick, without any water: 7 - 0.75 x 2 = 5.5.
    EXPECT_FLOAT_EQ(fire->Amount(), 5.5f);
}

TEST_F(ResourcesTest, AFireBurnsItsBuildingAndPutsItDownWhenForgottenOrExtinguished)
{
    // Hides the fixture's log capture of the same name. The buildings and the listener all write
    // to this list.
    std::vector<std::string> log;
    auto first = std::make_shared<BurningBuilding>(&log);
    auto second = std::make_shared<BurningBuilding>(&log);
    FireListener listener(&log);
    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 0, 0);
    // Set before the fire gets its amount. The expected list still has no "started", so sizing a
    // fire directly does not notify the listener.
    fire->SetEventsListener(&listener);
    fire->SetBuildingReference(first); // not burning yet: nothing to set on fire
    fire->SetFireAmount(4);
    // Replacing the building of a burning fire first puts down the one being left and then sets
    // the new one on fire, which gives the first two entries.
    fire->SetBuildingReference(second);
    EXPECT_EQ(fire->AssociatedBuilding(), second);
    // Adds "TryPutDownFire" and then "extinguised": the building is told before the listener. The
    // reference itself stays, as the next check shows.
    fire->ExtinguishFire();
    EXPECT_EQ(fire->AssociatedBuilding(), second);
    fire->RemoveBuildingReference();
    // The second removal finds no building and adds nothing, so the list ends with a single
    // "TryPutDownFire" after "extinguised".
    fire->RemoveBuildingReference();
    EXPECT_EQ(fire->AssociatedBuilding(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"TryPutDownFire", "SetOnFire", "TryPutDownFire", "extinguised",
                                             "TryPutDownFire"}));
}

TEST_F(ResourcesTest, ThePoolGivesViewsOfFireAndWaterOnlyAndTakesThemBackByTheShownType)
{
    auto pool = container->Resolve<IResourceContainersPool>();
    // A type without a pool gives null and no error, as the error count at the end of this test
    // confirms.
    EXPECT_EQ(pool->Spawn(static_cast<int32_t>(eResourceType::None)), nullptr);
    auto* water = dynamic_cast<ResourceContainerWorldView*>(pool->Spawn(static_cast<int32_t>(eResourceType::Water)));
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->gameObject()->activeSelf());
    EXPECT_EQ(water->transform()->parent()->gameObject()->name(), "Water_Pool");
    // Never shown, so of no type: not taken back.
    pool->Despawn(water);
    // Despawn finds the pool by the type that the view has shown. This view has none so far, so it
    // stays active.
    EXPECT_TRUE(water->gameObject()->activeSelf());

    auto tank = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 10, 5);
    // Binding gives the view its type, and the type remains after UnbindView. That is why Despawn
    // can take the view back once it is unbound.
    tank->Views()->BindView(water);
    EXPECT_EQ(water->Type(), eResourceType::Water);
    tank->Views()->UnbindView(water);
    pool->Despawn(water);
    EXPECT_FALSE(water->gameObject()->activeSelf());

    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 3, 3);
    // ShowInScene takes its view from the pool of the container's own resource, so a fire's view
    // hangs under Fire_Pool.
    auto* fireView = dynamic_cast<ResourceContainerWorldView*>(fire->ShowInScene({}, 1.0f, true));
    ASSERT_NE(fireView, nullptr);
    EXPECT_EQ(fireView->transform()->parent()->gameObject()->name(), "Fire_Pool");
    EXPECT_EQ(fireView->Type(), eResourceType::Fire);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The label shows the unit being filled and the fill shows how far along it is: 2.5 reads as "3"
// with the fill at 0.5. At 0 the label is "1" with the fill at 0.
TEST_F(ResourcesTest, AViewHidesBelowTheThresholdOnlyWhenAskedAndShowsTheFillableFormat)
{
    auto hiding = Make<WaterContainer, WaterModel>(eContainerType::TruckDeposit, 10, 2.5f);
    auto* view = dynamic_cast<ResourceContainerWorldView*>(hiding->ShowInScene({1, 2, 3}, 2.0f, true));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->ShownText(), "3");
    EXPECT_FLOAT_EQ(view->ShownFill(), 0.5f);
    EXPECT_EQ(view->Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(view->transform()->localScale(), glm::vec3(2.0f));
    ASSERT_NE(view->_label.get(), nullptr);
    EXPECT_EQ(view->_label->text, "3");
    EXPECT_TRUE(view->_animator->GetBool("IsVisible"));

    // The steps close in on the threshold from below: 0.005 and 0.009 stay hidden, and about 0.01
    // counts as visible again.
    hiding->Substract(2.495f); // 0.005 left: below the threshold
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(view->_animator->GetBool("IsVisible"));
    hiding->Add(0.004f); // 0.009: still below
    EXPECT_FALSE(view->IsVisible());
    hiding->Add(0.001f); // 0.01: shown again
    EXPECT_TRUE(view->IsVisible());

    auto staying = Make<WaterContainer, WaterModel>(eContainerType::StationDeposit, 10, 1);
    auto* kept = dynamic_cast<ResourceContainerWorldView*>(staying->ShowInScene({}, 1.0f, false));
    // Now empty, but shown with false as the last argument, so the view stays visible.
    staying->Substract(1);
    EXPECT_TRUE(kept->IsVisible());
    EXPECT_EQ(kept->ShownText(), "1");
    EXPECT_EQ(kept->ShownFill(), 0.0f);

    // A second show returns the first view to the pool; a scale is relative to the last one.
    auto* again = dynamic_cast<ResourceContainerWorldView*>(hiding->ShowInScene({}, 4.0f, true));
    // The earlier show used 2, yet the result is exactly 4 and not 2 x 4 = 8, so an old scale must
    // not carry over into the new one.
    EXPECT_EQ(again->transform()->localScale(), glm::vec3(4.0f));
    hiding->RemoveFromScene();
    // Removal has to clear both places: the list of bound views and the world view that the
    // container remembers.
    EXPECT_TRUE(hiding->Views()->Views().empty());
    EXPECT_EQ(hiding->WorldView(), nullptr);
}

// A fire shrinking a little each frame keeps its number; the label changes with the whole number or the
// language, and the fill every time.
TEST_F(ResourcesTest, AShrinkingViewRewritesItsNumberOnlyWhenTheWholeNumberOrTheLanguageChanges)
{
    // The language decides the thousands separator that the expected texts contain, so it is fixed
    // before the first text is written.
    ASSERT_TRUE(platform::engine::Culture::SetCurrent("en"));
    auto fire = Make<FireContainer, FireModel>(eContainerType::FireDanger, 5000, 1500.5f);
    auto* view = dynamic_cast<ResourceContainerWorldView*>(fire->ShowInScene({}, 1.0f, true));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_label.get(), nullptr);
    // Takes add up over the rows: the amount goes 1500.5, 1500.25, 1499.75, 1499.5, 499.5. The
    // text is the whole part plus one, so 1500.25 still reads "1,501" with a fill of 0.25, and
    // crossing 1500 changes it to "1,500". A null language leaves the current one in place.
    struct Step {
        float take;
        const char* language;
        const char* text;
        float fill;
    } steps[] = {
        {0.0f, nullptr, "1,501", 0.5f},
        {0.25f, nullptr, "1,501", 0.25f},
        {0.5f, nullptr, "1,500", 0.75f},
        {0.25f, "de", "1.500", 0.5f},
        {1000.0f, nullptr, "500", 0.5f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        // The language changes before the amount does. In the "de" row the whole number stays the
        // same, so only the new language can turn "1,500" into "1.500".
        if (step.language) {
            ASSERT_TRUE(platform::engine::Culture::SetCurrent(step.language));
        }
        // The first row takes nothing, so it checks what ShowInScene itself wrote.
        if (step.take > 0.0f) fire->Substract(step.take);
        EXPECT_EQ(view->ShownText(), step.text);
        EXPECT_EQ(view->_label->text, step.text);
        EXPECT_NEAR(view->ShownFill(), step.fill, 1e-3f);
    }
    // The current culture is shared beyond this test, so it is set back for the ones that follow.
    platform::engine::Culture::SetCurrent("en");
}

} // namespace
