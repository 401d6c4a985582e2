// The real game scene and content, booted against the built-in server and seeded: a fire forced through
// the game flow and poured out by script from the station's water, the first disaster once its delay has
// run, a prestige from the prestige button and the journey to the new city after it.

#include "scn_Boot.h"

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/dangers/DangersSystems.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/TransferSubController.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/KernelSettings.h"
#include "kernel/SceneModel.h"
#include "game/travel/TravelGlue.h"
#include "kernel/fsm/IFsm.h"
#include "meta/IGoalsSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"
#include "scene/ICameraService.h"
#include "scene/TravelService.h"
#include "ui/FireUISystem.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "kernel/time/ITimeService.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using meta::statistics::Primary::IStatisticsSystem;

// Every test here boots a whole game into its own folder and drives it by stepping frames at 60
// per second, so game time passes only when a test steps it. The container c belongs to the
// running game scene and is filled in once play has begun; Get reads the live services from it.
class GameDangers : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    std::shared_ptr<platform::di::Container> c;

    void SetUp() override
    {
        // The process id and the test's name make the folder unique, so tests run in parallel
        // processes do not load or overwrite each other's saves.
        folder = std::filesystem::temp_directory_path() /
                 ("scn_dangers_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so anything left under the same name is removed
        // first; otherwise the game could start from an old save instead of a new city.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ifstream in(std::filesystem::path(FIRE_CONTENT_DIR) / "scenes" / "Boot.json");
        std::stringstream text;
        text << in.rdbuf();
        // The check reads the scene's raw text before any game is built. A file that cannot be
        // opened gives empty text and so skips as well. TearDown still runs after a skip, with c
        // and game both null, which its resets accept.
        if (text.str().find("\"TaskLoginOrRegister\"") == std::string::npos)
            GTEST_SKIP() << "the boot scene has no TaskLoginOrRegister yet, so no balance reaches the game";
        game = std::make_unique<scntest::BootedGame>(folder);
        // Nobody touches a headless game: the inactivity watch would restart it into the login every minute.
        platform::engine::Scene boot = game->app->Scenes().GetSceneByName("Boot");
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        ASSERT_TRUE(bootContainer);
        // This has to be set before the stepping below, because the boot itself already runs
        // frames. No elapsed time can exceed infinity, so the limit is never passed.
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game->StepUntilPlaying()) << "the game scene never started playing";
        c = game->GameContainer();
        ASSERT_TRUE(c);
    }
    void TearDown() override
    {
        // The test's hold on the scene container goes before the game that made it, and the folder
        // is deleted last, when the game no longer uses it.
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return c->Resolve<T>();
    }
    void Step(float seconds)
    {
        // Adding a half before the cut rounds to the nearest whole frame: 0.5 s gives 30.5, cut to
        // 30 frames, and 1 s gives 60.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) game->app->Step(1.0f / 60.0f);
        // The total grows by the frames really run, not by the seconds asked for, so rounding does
        // not build up. Frames stepped straight through game->app, as in the boot or the wait for
        // a disaster, are not counted.
        played += static_cast<float>(frames) / 60.0f;
    }
    // Errors of this test: the city's entry reports each district scene without traffic as an error, as it
    // should, and those are no fault of the loop under test.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> out;
        for (const auto& line : log.Texts(platform::engine::LogLevel::Error))
            if (line.find("#Traffic# ") == std::string::npos) out.push_back(line);
        return out;
    }
    // Seconds of play stepped by the test.
    float played = 0.0f;
    // Station deposit -> a truck's tank -> the fire, as a fire unit will pour it.
    void Pour(game::resources::FireContainer& fire)
    {
        // The asserts in this helper leave only the helper when they fail; the calling test
        // carries on with its next line, so later failures in the same test may just follow from
        // one here.
        auto* station = Get<game::stations::IFireStationsSystem>()->FindByDistrict(1)->Deposit()->Water();
        ASSERT_TRUE(station);
        // One water puts out one fire ("WATER_TO_FIRE_RATIO" -1); the station refills while the game plays.
        const float need = fire.Amount();
        // The wait goes second by second for at most 120 seconds of play and stops as soon as the
        // station holds enough. It goes through Step, so the time spent refilling is part of the
        // total that the disaster's delay is later measured against.
        for (int i = 0; i < 120 && station->Amount() < need; ++i) Step(1.0f);
        ASSERT_GE(station->Amount(), need) << "the station refills";
        auto tank = Get<game::resources::IResourcesSystem>()
                        ->Create<game::resources::WaterContainer, game::resources::WaterModel>(
                            game::resources::eContainerType::TruckDeposit);
        // The district is written into the model before Initialize, so the tank already belongs to
        // district 1 when it is set up.
        tank->Model().DistrictNumber = 1;
        tank->Initialize();
        // The tank is made to hold exactly what the fire needs. With a fire of 8, 8 units leave
        // the station, 8 fit the tank and 8 reach the fire, which then stands at exactly zero. A
        // smaller capacity would leave part of the fire burning.
        tank->SetCapacity(need);
        station->Transfer()->TransferTo(need, *tank);
        tank->Transfer()->TransferTo(tank->Amount(), fire);
        EXPECT_EQ(fire.Amount(), 0.0f);
    }
};

// One long run in four stages that build on each other: a single forced fire and its payout,
// repeated fires up to the district's level-up, the wait for the first disaster, and its
// extinguishing. The order matters, since the last stages rely on the play time already counted by
// the earlier ones.
TEST_F(GameDangers, AForcedFireIsPouredOutPaysItsBuildingAndTheFirstDisasterStrikesAfterItsDelay)
{
    auto flow = Get<game::GameSystem>()->GameFlow();
    ASSERT_TRUE(flow);
    auto statistics = Get<IStatisticsSystem>();
    auto moneyPerSecond = Get<game::currencies::IMoneyPerSecondService>();
    auto district = Get<game::districts::IDistrictsSystem>()->FindByNumber(1);
    auto dangers = Get<game::IDangersService>();
    // Whatever the countdown set alight first goes out by the same pour.
    for (const auto& burning : std::vector(district->Fires()->ActiveFires().begin(), district->Fires()->ActiveFires().end()))
        Pour(*burning);
    Step(1.0f);
    ASSERT_TRUE(district->Fires()->ActiveFires().empty());
    // Both baselines are taken with no fire burning, so the later drop in income and the rise in
    // the statistic come from the forced fire.
    const double noFire = moneyPerSecond->MoneyPerSecond();
    const double firesBefore = statistics->GetDouble("FIRES_EXTINGUISED");

    flow->SendEvent("FORCE_FIRE");
    // No frame is stepped between sending the event and reading this variable, so the flow has to
    // handle the event within SendEvent itself.
    const std::string id = flow->GetString("affectedBuilding");
    ASSERT_FALSE(id.empty()) << "the flow writes the building it set on fire";
    auto building = Get<game::buildings::IBuildingsSystem>()->Find(id);
    ASSERT_TRUE(building);
    auto fires = district->Fires()->ActiveFires();
    // The fire is matched by its building and not by its place in the list, since the countdown
    // may have lit another one as well. The list is a local copy, which keeps the iterator valid.
    auto found = std::find_if(fires.begin(), fires.end(), [&](const auto& f) { return f->AssociatedBuilding() == building; });
    ASSERT_NE(found, fires.end()) << "the district holds the forced fire";
    auto fire = *found;
    // The income has to fall at once, before a single frame has passed since the event.
    EXPECT_LT(moneyPerSecond->MoneyPerSecond(), noFire);
    Step(2.0f);
    ASSERT_TRUE(building->IsOnFire());

    // The payout depends on the square's production, and the building is traced back to its square
    // by searching each square's list for it.
    auto square = Get<game::squares::ISquaresSystem>()->FindFirst([&](const game::squares::SquareController& s) {
        const auto& list = s.Buildings()->Buildings();
        return std::find(list.begin(), list.end(), building) != list.end();
    });
    ASSERT_TRUE(square);
    // All the inputs of the expected payout are read before the pour, because extinguishing the
    // fire changes the building's money and may change the rest.
    const double production = square->Progress()->Calculator()->GetProduction(square->Progress()->Level());
    const double k = static_cast<double>(square->Buildings()->BuildingsUnlocked().size());
    const double capacity = fire->Capacity();
    const double held = building->Money()->Amount();
    Pour(*fire);
    Step(3.0f);
    EXPECT_TRUE(building->IsUnlocked() && !building->IsTransitioning());
    // The payout is one and a half times the building's share of its square's production, times
    // the fire's capacity. With a production of 100, 4 unlocked buildings and a capacity of 8 it
    // would be 1.5 * 100 / 4 * 8 = 300.
    EXPECT_DOUBLE_EQ(building->Money()->Amount() - held, 1.5 * production / k * capacity);
    // The statistic grows by the fire's capacity and not by one for each fire, so a fire of
    // capacity 8 raises it by 8. The key's spelling is part of the lookup and has to stay as it
    // is.
    EXPECT_DOUBLE_EQ(statistics->GetDouble("FIRES_EXTINGUISED") - firesBefore, capacity);
    // The overall baseline can stand in for the district's own one only because the fires put out
    // so far all burned in district 1, which keeps the two counters equal.
    EXPECT_DOUBLE_EQ(statistics->GetDouble("FIRES_EXTINGUISED_DISTRICT_01") - firesBefore, capacity);
    // Another fire may have started during the three seconds stepped above, and it would hold the
    // income down, so the recovery is compared only when nothing burns.
    if (district->Fires()->ActiveFires().empty()) {
        EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), noFire);
    }

    // Enough fires put out allow the district's paid level-up from the districts screen.
    auto* progress = district->Progress();
    ASSERT_TRUE(progress);
    const int32_t level = district->Level();
    // The exact price of the next level is credited up front, so the level-up further down does
    // not depend on what the city happens to have earned.
    Get<game::currencies::ICurrenciesService>()->Money()->AddAmount(district->model->GetUpgradeCost(), "TEST", "TEST", "");
    // Each round forces one fire and puts it out until the district allows the level-up. The limit
    // of 40 rounds turns progress that never comes into a failed assert instead of an endless
    // loop.
    for (int i = 0; i < 40 && !progress->CanLevelUp(); ++i) {
        // District 1 starts with one plain building: its change back from the last fire plays out first.
        auto ready = [&] {
            // A building counts as ready when it is unlocked, not in the middle of a change and
            // not a special one.
            for (const auto& b : district->Buildings()->Buildings())
                if (b->IsUnlocked() && !b->IsTransitioning() &&
                    !dynamic_cast<game::buildings::SpecialBuildingController*>(b.get()))
                    return true;
            return false;
        };
        // This waits at most 20 * 0.5 = 10 seconds for such a building, then sends the event
        // regardless.
        for (int wait = 0; wait < 20 && !ready(); ++wait) Step(0.5f);
        for (const auto& b : district->Buildings()->Buildings())
            if (b->Money()) b->Money()->RemoveMoney(b->Money()->Amount());
        flow->SendEvent("FORCE_FIRE");
        auto again = Get<game::buildings::IBuildingsSystem>()->Find(flow->GetString("affectedBuilding"));
        std::shared_ptr<game::resources::FireContainer> forced;
        // If the event lit nothing, no active fire matches the building named by the flow, forced
        // stays null and the round only steps on.
        for (const auto& f : district->Fires()->ActiveFires())
            if (f->AssociatedBuilding() == again) forced = f;
        if (forced) Pour(*forced);
        Step(3.0f);
    }
    ASSERT_TRUE(progress->CanLevelUp()) << progress->FiresOut();
    // The level-up goes through the districts menu's own handler, so its result covers the path a
    // player's click takes and not just the progress object.
    ASSERT_TRUE(Get<ui::FireUISystem>()->districtsMenuController->OnDistrictLevelUp(*district));
    EXPECT_EQ(district->Level(), level + 1);
    EXPECT_EQ(statistics->GetInt("DISTRICT_01"), level + 1);
    auto goals = Get<meta::IGoalsSystem>();
    ASSERT_TRUE(goals);
    // The level is padded to two digits, so reaching level 2 looks for "District_1/Level_02".
    const std::string goal = fmt::format("District_1/Level_{:02}", level + 1);
    EXPECT_TRUE(goals->HasReached(goal)) << goal;

    // The first disaster: "FIRST_DISASTER_DELAY" while the district has at most 4 unlocked buildings.
    const double delay = Get<game::IGlobalsService>()->GetFloat("FIRST_DISASTER_DELAY");
    // The step below lasts the delay less the time played less 5 seconds. This guard keeps it
    // above 5 seconds, so it cannot turn negative and the disaster cannot already be due. With a
    // delay of 600 and 200 played, it steps 395 seconds.
    ASSERT_GT(delay, played + 10.0);
    auto* disasters = district->Disasters();
    Step(static_cast<float>(delay) - played - 5.0f);
    EXPECT_FALSE(disasters->ActiveDisaster()) << "not before its delay";
    // The wait starts about 5 seconds before the delay is up and lasts at most 2400 frames, or 40
    // seconds. Stepping single frames stops it on the very frame the disaster appears.
    for (int i = 0; i < 40 * 60 && !disasters->ActiveDisaster(); ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_TRUE(disasters->ActiveDisaster());
    // The building is kept in a local, because ActiveDisaster() is empty once the fire is out and
    // the building's id is still needed for the last count.
    auto special = disasters->ActiveDisaster()->Building();
    ASSERT_TRUE(special);
    EXPECT_TRUE(dynamic_cast<game::buildings::SpecialBuildingController*>(special.get()));
    Pour(*disasters->ActiveDisaster()->Fire);
    Step(1.0f);
    EXPECT_FALSE(disasters->ActiveDisaster());
    EXPECT_EQ(statistics->GetInt("DISASTER_COUNT"), 1);
    EXPECT_EQ(statistics->GetInt("DISASTERS_EXTINGUISIED"), 1);
    EXPECT_EQ(dangers->GetDisastersCountInBuilding(special->Id()), 1);
    EXPECT_TRUE(Errors().empty()) << fmt::format("{}", Errors());
}

TEST_F(GameDangers, APrestigeFromItsButtonResetsTheCitySavesAndSetsOffPaused)
{
    auto currencies = Get<game::currencies::ICurrenciesService>();
    auto statistics = Get<IStatisticsSystem>();
    // The reward of 223 and the multiplier of 4 expected below belong to this amount together with
    // the game's content, so changing it means working out both anew.
    currencies->Money()->AddAmount(5e10, "TEST", "TEST", "");
    log.Clear();

    auto screen = Get<ui::FireUISystem>()->prestigeMenuController;
    // No frame is stepped from here until the Step near the end, so everything checked in between
    // has to happen within this one call.
    screen->OnPrestigeButtonClick();
    // The screen keeps the figures taken before the level-up.
    EXPECT_DOUBLE_EQ(screen->levelUpData.reward, 223);
    EXPECT_FLOAT_EQ(screen->levelUpData.currentMultiplier, 1);
    EXPECT_FLOAT_EQ(screen->levelUpData.nextMultiplier, 4);
    EXPECT_EQ(screen->refreshes, 1);

    EXPECT_EQ(statistics->GetInt("PRESTIGE_LEVEL"), 1);
    // The camera was centred on the origin before the reset.
    const glm::vec3 focused = Get<scene::ICameraService>()->FocusedPoint();
    EXPECT_NEAR(focused.x, 0.0f, 1e-3f);
    EXPECT_NEAR(focused.z, 0.0f, 1e-3f);
    // A loop over an empty list would pass without checking anything, which is why the list is
    // also required to hold something.
    for (const auto& generator : Get<game::generators::IGeneratorsSystem>()->All())
        EXPECT_EQ(generator->GeneratorBaseModel()->category, game::generators::eGeneratorCategory::Research)
            << generator->GeneratorBaseModel()->id;
    EXPECT_FALSE(Get<game::generators::IGeneratorsSystem>()->All().empty()) << "the researches stay";
    EXPECT_TRUE(Get<game::stations::IFireStationsSystem>()->FireStations().empty());
    EXPECT_TRUE(Get<game::districts::IDistrictsSystem>()->Districts().empty());
    EXPECT_EQ(statistics->GetDouble("FIRES_EXTINGUISED"), 0.0);
    EXPECT_EQ(statistics->GetDouble("FIRES_EXTINGUISED_DISTRICT_01"), 0.0);
    // The 5e10 has been wiped and the new city begins with 50, while the tech balance is exactly
    // the reward the screen showed.
    EXPECT_DOUBLE_EQ(currencies->Money()->GetAmount(), 50);
    EXPECT_DOUBLE_EQ(currencies->Tech()->GetAmount(), 223);
    EXPECT_FLOAT_EQ(Get<game::IPrestigeService>()->CurrenciesMultiplier(), 4);
    EXPECT_EQ(Get<game::IPrestigeService>()->Level(), 1);
    // The journey to the new city has set off: paused until the change of scene is over.
    EXPECT_EQ(Get<scene::TravelService>()->travels, 1);
    EXPECT_TRUE(Get<scene::TravelService>()->IsTraveling());
    EXPECT_FALSE(Get<game::GameSystem>()->IsPlaying());
    size_t saves = 0;
    for (const auto& text : log.Texts())
        if (text.find("#Save# Saved save data to local file") != std::string::npos) ++saves;
    // The log was cleared just before the click, so this counts the prestige's own save; a second
    // one would fail as much as none.
    EXPECT_EQ(saves, 1u);

    // The frames go on through the journey and nothing logs an error.
    Step(2.0f);
    EXPECT_TRUE(Errors().empty()) << fmt::format("{}", Errors());
}

// The journey after a prestige re-enters the city on the same services: paused with the music stopped and
// the loading screen up while the exit and enter graphs run, nothing paid and the clock still meanwhile,
// then playing again with the first truck back at level 1 and the music on.
TEST_F(GameDangers, APrestigeJourneyReentersTheCityAndPlaysOnWithItsFirstTruck)
{
    auto currencies = Get<game::currencies::ICurrenciesService>();
    auto time = Get<kernel::ITimeService>();
    auto travel = Get<scene::TravelService>();
    auto system = Get<game::GameSystem>();
    auto* player = platform::engine::GameObject::Find("MusicPlayer");
    ASSERT_TRUE(player);
    auto* music = player->GetComponent<platform::engine::AudioSource>();
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->isPlaying());
    currencies->Money()->AddAmount(5e10, "TEST", "TEST", "");
    log.Clear();

    Get<ui::FireUISystem>()->prestigeMenuController->OnPrestigeButtonClick();
    ASSERT_TRUE(travel->IsTraveling());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(music->isPlaying()) << "the music stops before the change of scene";
    auto* screen = Get<ui::FireUISystem>()->prestigeLoadingScreen.get();
    ASSERT_TRUE(screen) << "the game scene names its prestige loading screen";

    // The baselines are taken after the click, since the prestige itself has just reset the money.
    const double money = currencies->Money()->GetAmount();
    const int clock = time->GameTime();
    bool screenShown = false;
    // The journey gets at most 1800 frames, which is 30 seconds.
    for (int i = 0; i < 60 * 30 && travel->IsTraveling(); ++i) {
        game->app->Step(1.0f / 60.0f);
        // The flag stays set once the screen has been seen, because the screen may already be
        // hidden again when the journey ends.
        screenShown = screenShown || screen->IsVisible();
        // On the frame that ends the journey, play may already have gone on, so money and clock
        // are compared only on frames that are still inside it.
        if (!travel->IsTraveling()) break;
        // The new city's first binding buys its initial square level, but nothing is paid in.
        EXPECT_LE(currencies->Money()->GetAmount(), money) << "no income while the city is changed";
        EXPECT_EQ(time->GameTime(), clock) << "the clock waits too";
    }
    ASSERT_FALSE(travel->IsTraveling()) << "the journey ends";
    EXPECT_TRUE(screenShown);
    EXPECT_EQ(travel->travels, 1);
    size_t cleaned = 0, loaded = 0;
    for (const auto& text : log.Texts()) {
        if (text.find("CleanGame completed") != std::string::npos) ++cleaned;
        if (text.find("LoadDistricts completed") != std::string::npos) ++loaded;
    }
    // A count of one shows that the graph ran to its end and that it was not run twice.
    EXPECT_EQ(cleaned, 1u) << "the exit graph ran";
    EXPECT_EQ(loaded, 1u) << "the enter graph ran";

    Step(1.0f);
    EXPECT_TRUE(Get<game::GameSystem>()->IsPlaying());
    EXPECT_TRUE(music->isPlaying());
    auto truck = Get<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01");
    ASSERT_TRUE(truck);
    EXPECT_EQ(truck->Level(), 1);
    EXPECT_EQ(Get<game::IPrestigeService>()->Level(), 1) << "the new city keeps the prestige";
    EXPECT_FALSE(Get<game::generators::IGeneratorsSystem>()->All().empty()) << "the static data is still there";
    EXPECT_TRUE(Errors().empty()) << fmt::format("{}", Errors());
}

// Without a scene record for the city the journey cannot change scene: it says so and the reset city plays
// on instead of staying paused.
TEST_F(GameDangers, AJourneyWithoutTheCitysSceneRecordIsReportedAndTheGameResumes)
{
    auto settings = Get<kernel::KernelSettings>();
    auto record = settings->GetSceneByName("Ravi - Vezo");
    ASSERT_TRUE(record);
    // The record is looked up by this name, so renaming it makes the journey's own lookup fail.
    // The change is made in the live settings object and is put back at the end of the test.
    record->sceneName = "Nowhere";
    Get<game::currencies::ICurrenciesService>()->Money()->AddAmount(5e10, "TEST", "TEST", "");
    log.Clear();
    Get<ui::FireUISystem>()->prestigeMenuController->OnPrestigeButtonClick();
    Step(0.5f);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#Travel# The kernel has no scene record \"Ravi - Vezo\""));
    EXPECT_FALSE(Get<scene::TravelService>()->IsTraveling());
    EXPECT_TRUE(Get<game::GameSystem>()->IsPlaying());
    // Only the change of scene fails; the prestige was completed before it and is kept.
    EXPECT_EQ(Get<game::IPrestigeService>()->Level(), 1);
    record->sceneName = "Ravi - Vezo";
}

// A city without the first truck's generator still gets the rest of the journey's end: the music plays.
struct NoGenerators final : game::generators::IGeneratorsSystem {
    using Generator = std::shared_ptr<game::generators::IGeneratorController>;
    void Initialize() override {}
    void Dispose() override {}
    Generator Create(const std::string&) override { return nullptr; }
    bool Remove(const std::string&) override { return false; }
    // This null answer is what leads the end of the journey into its branch for a missing truck.
    Generator Find(const std::string&) const override { return nullptr; }
    std::vector<Generator> FindAll(const Filter&) const override { return {}; }
    void UnlockAvailableGenerators() override {}
    std::vector<Generator> All() const override { return {}; }
};

TEST_F(GameDangers, AJourneysEndWithoutTheFirstTrucksGeneratorIsLoggedAndStillPlaysTheMusic)
{
    // The child scope replaces the generators for this one listener only. Its other services still
    // come from the game's container, whose own generators system is left as it was.
    auto scope = platform::di::Container::Create(c);
    scope->Bind<game::generators::IGeneratorsSystem>().FromInstance(std::make_shared<NoGenerators>());
    auto listener = scope->Instantiate<game::TravelEventsListener>();
    auto* music = platform::engine::GameObject::Find("MusicPlayer")->GetComponent<platform::engine::AudioSource>();
    ASSERT_TRUE(music);
    // The music is stopped first, so finding it playing at the end proves that OnTravelFinished
    // started it again. Both calls have to be done on return, since no frame is stepped here.
    auto started = listener->OnTravelStarted();
    ASSERT_TRUE(started.IsDone());
    EXPECT_FALSE(music->isPlaying());
    log.Clear();
    auto finished = listener->OnTravelFinished();
    ASSERT_TRUE(finished.IsDone());
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#Travel# No generator D01_TRUCK_01"));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(GameDangers, AJourneysEndLeavesAFirstTruckAboveLevelZeroAlone)
{
    auto truck = Get<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01");
    ASSERT_TRUE(truck);
    // Two free level-ups bring the truck to level 2 or more wherever it started, which a reset to
    // level 1 could not hide.
    truck->LevelUpFree();
    truck->LevelUpFree();
    const int32_t level = truck->Level();
    ASSERT_GE(level, 2);
    // The game's own listener is called directly, without a journey, so no reset of the city
    // touches the truck's level.
    auto finished = Get<scene::ITravelEventsListener>()->OnTravelFinished();
    ASSERT_TRUE(finished.IsDone());
    EXPECT_EQ(truck->Level(), level);
}

} // namespace
