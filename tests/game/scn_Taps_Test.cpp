// Taps on the booted city's district 1 (the real boot and content): a building gives its money, then its
// parts, then opens its square's menu; a locked square's building does nothing; the input filter holds
// taps back; the collect effect starts at the building's WorldUI point (or the origin without one); a
// station tap pours a fixed amount up to its capacity and always answers.

#include "scn_Boot.h"

#include "game/buildings/BuildingController.h"
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesCollectService.h"
#include "game/models/StatisticConstants.h"
#include "game/resources/WaterContainer.h"
#include "game/select/SelectEventsListener.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/KernelSettings.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/audio/SoundService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "scene/ICameraService.h"
#include "scene/ISelectEventsListener.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/framework/FilteredInputModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include <unistd.h>

namespace {

using meta::statistics::Primary::IStatisticsSystem;

// Boots a separate city for each test, because the tests empty and fill buildings, unbind points
// and compare statistics with absolute counts that assume a new game.
class Taps : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    // The game scene's container, shared with the running game; TearDown lets go of it first.
    std::shared_ptr<platform::di::Container> c;

    void SetUp() override
    {
        // Process id and test name together give each test its own folder. For a parameterised
        // test the name includes the case, so the cases do not share one either.
        folder = std::filesystem::temp_directory_path() /
                 ("scn_taps_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        game = std::make_unique<scntest::BootedGame>(folder);
        platform::engine::Scene boot = game->app->Scenes().GetSceneByName("Boot");
        // An invalid scene gives a null container, so the assertion below reports it before
        // anything is resolved. A fatal failure in SetUp skips the test body but still runs
        // TearDown.
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        ASSERT_TRUE(bootContainer);
        // Done before the first step, so the boot and the later waits run without an inactivity
        // limit that could be reached.
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game->StepUntilPlaying()) << "the game scene never started playing";
        c = game->GameContainer();
        ASSERT_TRUE(c);
    }
    void TearDown() override
    {
        // The container handle goes before the game that owns the scene, and the folder goes last,
        // once the game no longer uses it. Both resets do nothing on null, so this also works
        // after a SetUp that failed halfway.
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return c->Resolve<T>();
    }
    std::shared_ptr<game::buildings::IBuildingController> Building(const std::string& id) const
    {
        // The result is empty for an id with no building, which is why the tests assert it before
        // use.
        return Get<game::buildings::IBuildingsSystem>()->Find(id);
    }
    int Statistic(const char* key) const { return Get<IStatisticsSystem>()->GetInt(key); }
    // A collection counts once its effect has flown to the top bar.
    void LetTheEffectsLand()
    {
        // 180 frames, three seconds of game time. Tests that expect a collection statistic call
        // this before reading it.
        for (int i = 0; i < 60 * 3; ++i) game->app->Step(1.0f / 60.0f);
    }
};

// The listener the game binds, but reading the given input filter.
std::shared_ptr<game::SelectEventsListener> FilteredListener(const std::shared_ptr<platform::di::Container>& game,
                                                             const std::shared_ptr<ui::FilteredInputModule>& filter)
{
    // The filter is bound in a child container, so this listener gets it while its other
    // dependencies come from the game. The game's own listener and filter stay as they are.
    auto scope = platform::di::Container::Create(game);
    scope->Bind<ui::FilteredInputModule>().FromInstance(filter);
    return scope->Instantiate<game::SelectEventsListener>();
}

TEST_F(Taps, ABuildingGivesItsMoneyThenItsPartsThenOpensItsSquaresMenu)
{
    auto listener = Get<scene::ISelectEventsListener>();
    auto menu = Get<ui::SquareMenuController>();
    auto building = Building("d1_s01_b1");
    ASSERT_TRUE(building && building->Money() && building->Parts());
    // Whatever the building already holds is taken out first, so the amount collected is the 30
    // added here.
    building->Money()->RemoveMoney(building->Money()->Amount());
    building->Money()->AddMoney(30);
    building->Parts()->AddParts(12.5);
    // The menu checks compare with this starting count, so they do not depend on how often the
    // menu was shown before.
    const int shown = menu->ShownCount();

    listener->OnBuildingSelected(*building);
    EXPECT_EQ(building->Money()->Amount(), 0.0);
    EXPECT_EQ(building->Parts()->Amount(), 12.5) << "the parts wait for the next tap";

    // With the money gone, the same call now takes the parts. The menu count must not move yet,
    // since a tap that collects does not also open the menu.
    listener->OnBuildingSelected(*building);
    EXPECT_EQ(building->Parts()->Amount(), 0.0);
    EXPECT_EQ(menu->ShownCount(), shown);

    // Nothing is left to collect, so this third tap falls through to the menu.
    listener->OnBuildingSelected(*building);
    ASSERT_TRUE(menu->Square());
    EXPECT_EQ(menu->Square()->Id(), "D01_S01");
    EXPECT_EQ(menu->ShownCount(), shown + 1) << "the menu flow went to the square menu";
    LetTheEffectsLand();
    // Three taps were made, yet each counter stands at 1: the tap that opened the menu counts as
    // neither collection.
    EXPECT_EQ(Statistic(game::StatisticConstants::TapOnMoney), 1);
    EXPECT_EQ(Statistic(game::StatisticConstants::TapOnParts), 1);
}

TEST_F(Taps, ASpecialBuildingCollectsLikeAnyOtherAndALockedSquaresBuildingIsSilent)
{
    auto listener = Get<scene::ISelectEventsListener>();
    auto menu = Get<ui::SquareMenuController>();
    // The special handler takes the concrete type. If the building is of another kind the cast
    // gives null, and the assertion stops the test.
    auto special = std::dynamic_pointer_cast<game::buildings::SpecialBuildingController>(Building("d1_special_1"));
    ASSERT_TRUE(special && special->Money());
    // No emptying first: the check is that nothing remains, which holds for any starting amount.
    special->Money()->AddMoney(7);
    listener->OnSpecialBuildingSelected(*special);
    EXPECT_EQ(special->Money()->Amount(), 0.0);

    // The building exists although its square is locked, so the silence comes from the lock and
    // not from a failed lookup.
    auto locked = Building("d1_s02_b1");
    ASSERT_TRUE(locked);
    const int shown = menu->ShownCount();
    listener->OnBuildingSelected(*locked);
    EXPECT_FALSE(menu->Square()) << "a locked square opens no menu";
    EXPECT_EQ(menu->ShownCount(), shown);
    LetTheEffectsLand();
    // The one collection is the special building's; the tap on the locked one adds nothing.
    EXPECT_EQ(Statistic(game::StatisticConstants::TapOnMoney), 1);
}

// What a collection is told: the building kind as its item and the amount taken.
struct RecordingCollect final : game::currencies::ICurrenciesCollectService {
    // One recorded collection. The start point is kept as well, for the tests on where the effect
    // begins.
    struct Call {
        std::string currency, itemType, itemId;
        double amount;
        glm::vec2 from;
    };
    void Initialize() override {}
    void Dispose() override {}
    // Only records: no effect flies and no balance changes. The unnamed last argument is dropped.
    void CollectMoney(glm::vec2 from, double amount, const std::string& itemType, const std::string& itemId,
                      const std::string&) override
    {
        calls.push_back({"Money", itemType, itemId, amount, from});
    }
    void CollectParts(glm::vec2 from, double amount, const std::string& itemType, const std::string& itemId,
                      const std::string&) override
    {
        calls.push_back({"Parts", itemType, itemId, amount, from});
    }
    // In the order of the calls, which the tests rely on when they read entries by index.
    std::vector<Call> calls;
};

TEST_F(Taps, ACollectionNamesTheBuildingsKind)
{
    auto collect = std::make_shared<RecordingCollect>();
    auto scope = platform::di::Container::Create(c);
    // Replaces the collect service for this listener alone. The calls are recorded at once, so the
    // test has no effect to wait for.
    scope->Bind<game::currencies::ICurrenciesCollectService>().FromInstance(collect);
    auto listener = scope->Instantiate<game::SelectEventsListener>();
    auto regular = Building("d1_s01_b1");
    auto special = std::dynamic_pointer_cast<game::buildings::SpecialBuildingController>(Building("d1_special_1"));
    ASSERT_TRUE(regular && special && regular->Money() && regular->Parts() && special->Money());
    // Money goes before parts, so any left here would make the first recorded call \"Money\"
    // instead of \"Parts\".
    regular->Money()->RemoveMoney(regular->Money()->Amount());
    // Emptied so that the recorded amount is exactly the 9 added below.
    special->Money()->RemoveMoney(special->Money()->Amount());
    regular->Parts()->AddParts(4);
    special->Money()->AddMoney(9);
    listener->OnBuildingSelected(*regular);
    listener->OnSpecialBuildingSelected(*special);
    ASSERT_EQ(collect->calls.size(), 2u);
    EXPECT_EQ(collect->calls[0].currency, "Parts");
    EXPECT_EQ(collect->calls[0].itemType, "BUILDING");
    EXPECT_EQ(collect->calls[0].itemId, "REGULAR_BUILDING");
    EXPECT_EQ(collect->calls[0].amount, 4);
    EXPECT_EQ(collect->calls[1].currency, "Money");
    EXPECT_EQ(collect->calls[1].itemId, "SPECIAL_BUILDING");
    EXPECT_EQ(collect->calls[1].amount, 9);
}

// A camera that tells which world position it was asked to put on the screen, and answers a screen point
// no real camera would give.
struct RecordingCamera final : scene::ICameraService {
    void Initialize() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void Dispose() override {}
    void RefreshLimits(int) override {}
    void FocusOnPoint(const glm::vec3&) override {}
    glm::vec2 CalculateScreenPoint(const glm::vec3& world) const override
    {
        asked.push_back(world);
        // The world point (2, 0, 3) becomes (1002, -997) and the origin becomes (1000, -1000).
        // Even the origin therefore differs from a plain zero vector, which would show that the
        // camera's answer was not used.
        return {world.x + 1000.0f, world.z - 1000.0f};
    }
    // Mutable because the camera interface declares the calculation const, yet each request has to
    // be noted.
    mutable std::vector<glm::vec3> asked;
};

struct OriginCase {
    const char* name;
    bool withWorldUIPoint;
};
class TapOrigin : public Taps, public ::testing::WithParamInterface<OriginCase> {};

// The collect effect starts at the screen point of the building's WorldUI point, or of the world origin
// when the building has no bound WorldUI point.
TEST_P(TapOrigin, TheEffectStartsAtTheBuildingsWorldUIPointOrTheOrigin)
{
    auto collect = std::make_shared<RecordingCollect>();
    auto camera = std::make_shared<RecordingCamera>();
    auto scope = platform::di::Container::Create(c);
    scope->Bind<game::currencies::ICurrenciesCollectService>().FromInstance(collect);
    // The cast hands over a pointer of the interface type, while the test keeps its own pointer to
    // read the recorded requests.
    scope->Bind<scene::ICameraService>().FromInstance(std::static_pointer_cast<scene::ICameraService>(camera));
    auto listener = scope->Instantiate<game::SelectEventsListener>();
    auto building = Building("d1_s01_b1");
    ASSERT_TRUE(building && building->Money() && building->Points());
    auto* point = building->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    ASSERT_TRUE(point && point->View()) << "the authored building has a WorldUI point";
    // Copied before the points are unbound below, while the view is still there to ask.
    const glm::vec3 marker = point->View()->Position();
    // At the origin both cases would expect the same position and prove nothing.
    ASSERT_NE(marker, glm::vec3(0.0f)) << "the point is told apart from the origin";
    // A building may have several such points, so they are unbound until the search finds none.
    // The loop ends because an unbound point no longer turns up in the search.
    if (!GetParam().withWorldUIPoint)
        while (auto* bound = building->Points()->FindFirstOfType(scene::ePointType::WorldUI)) bound->UnbindView();
    const glm::vec3 expected = GetParam().withWorldUIPoint ? marker : glm::vec3(0.0f);

    building->Money()->AddMoney(30);
    listener->OnBuildingSelected(*building);
    // Exactly one request, so the position checked next is the one used for this collection.
    ASSERT_EQ(camera->asked.size(), 1u);
    EXPECT_EQ(camera->asked.front(), expected);
    ASSERT_EQ(collect->calls.size(), 1u);
    // Repeats the recording camera's formula; both have to change together.
    EXPECT_EQ(collect->calls.front().from, glm::vec2(expected.x + 1000.0f, expected.z - 1000.0f));
}
// The case name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TapOrigin,
                         ::testing::Values(OriginCase{"WorldUIPoint", true}, OriginCase{"NoWorldUIPoint", false}),
                         [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

struct FilterCase {
    const char* name;
    // No value means that no filter is set, which differs from a string that matches nothing.
    std::optional<std::string> clickable;
    bool collects;
};
class TapFilter : public Taps, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(TapFilter, HoldsBackEveryTapButTheNamedObjects)
{
    auto filter = std::make_shared<ui::FilteredInputModule>();
    // Set before the listener is built and left alone afterwards, so one setting applies to the
    // whole case.
    filter->clickableObject = GetParam().clickable;
    auto listener = FilteredListener(c, filter);
    auto building = Building("d1_s01_b1");
    ASSERT_TRUE(building && building->Money());
    building->Money()->AddMoney(30);
    // The building is not emptied first, so a blocked tap is compared with the amount really held,
    // not with 30.
    const double held = building->Money()->Amount();
    listener->OnBuildingSelected(*building);
    EXPECT_EQ(building->Money()->Amount(), GetParam().collects ? 0.0 : held);
    // The blocked cases wait as well; otherwise a count of 0 could just mean that an effect was
    // still in the air.
    LetTheEffectsLand();
    EXPECT_EQ(Statistic(game::StatisticConstants::TapOnMoney), GetParam().collects ? 1 : 0);
}
// Covers a lock, the id of a neighbouring building, the tapped building's own id and no filter.
// The neighbour shows that naming some object is not enough: it has to be the tapped one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapFilter,
    ::testing::Values(FilterCase{"Blocked", std::string(ui::FilteredInputModule::kLockMarker), false},
                      FilterCase{"AnotherObject", std::string("d1_s01_b2"), false},
                      FilterCase{"ThisObject", std::string("d1_s01_b1"), true},
                      FilterCase{"NoFilter", std::nullopt, true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(Taps, AStationTapPoursUpToItsCapacityAndAnswersEvenWhenFull)
{
    auto listener = Get<scene::ISelectEventsListener>();
    auto station = Get<game::stations::IFireStationsSystem>()->FindById("D01_STATION");
    ASSERT_TRUE(station && station->Deposit() && station->Deposit()->Water());
    // A plain pointer into the station's deposit, usable while the station is held.
    auto* water = station->Deposit()->Water();
    auto sounds = std::dynamic_pointer_cast<kernel::SoundService>(Get<kernel::ISoundService>());
    ASSERT_TRUE(sounds && sounds->Settings() && sounds->Settings()->player.get());
    // A reference to the live log, not a copy, so the counter below also sees sounds played after
    // this point.
    const auto& played = sounds->Settings()->player.get()->oneShotLog();
    const auto taps = [&] {
        return std::count_if(played.begin(), played.end(), [](const auto& s) { return s.first == "fire_station_tapped"; });
    };

    const float capacity = water->Capacity();
    // Emptying first makes the level independent of how full the new city's tank is. Ending 8
    // below capacity, with 5 poured per tap, gives one full pour, one cut short and one that adds
    // nothing.
    water->Substract(water->Amount());
    water->Add(capacity - 8.0f);
    listener->OnFireStationSelected(*station);
    EXPECT_FLOAT_EQ(water->Amount(), capacity - 3.0f) << "\"TAP_BASE_FILL\" is 5";
    // Only 3 still fit, so the pour of 5 stops at the capacity.
    listener->OnFireStationSelected(*station);
    EXPECT_FLOAT_EQ(water->Amount(), capacity);
    listener->OnFireStationSelected(*station);
    EXPECT_FLOAT_EQ(water->Amount(), capacity);
    // Read without stepping any frames: a station tap is counted within the call, unlike a
    // collection.
    EXPECT_EQ(Statistic(game::StatisticConstants::TapOnFirestation), 3) << "a full tank still counts the tap";
    // The sound is played for each of the three taps, including the one that added no water.
    EXPECT_EQ(taps(), 3);
}

} // namespace
