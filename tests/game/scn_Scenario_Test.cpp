// The real boot against the built-in local server with the real content: log in, enter the game
// scene, play, spend, quit, and start again on the same data folder.

#include "scn_Boot.h"

#include "game/GameReport.h"
#include "game/models/FireStaticModel.h"
#include "kernel/SceneController.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/premium/GemsController.h"
#include "kernel/time/TimeService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/audio/MusicService.h"
#include "platform/engine/AudioSource.h"
#include "game/resources/ResourceExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using meta::statistics::Primary::IStatisticsSystem;

class GameScenario : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path folder;

    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("scn_scenario_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The scenario needs the boot to log in (the balance arrives with the login reply).
    static bool BootLogsIn()
    {
        std::ifstream in(std::filesystem::path(FIRE_CONTENT_DIR) / "scenes" / "Boot.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find("\"TaskLoginOrRegister\"") != std::string::npos;
    }
};

TEST_F(GameScenario, AFirstRunPlaysANewGameSpendsAndSavesAndTheNextRunContinuesFromTheQuitSave)
{
    if (!BootLogsIn()) GTEST_SKIP() << "the boot scene has no TaskLoginOrRegister yet, so no balance reaches the game";
    double initialMoney = 0;
    double firstSquare = 0;
    double moneyAtQuit = 0;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
        auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
        auto statistics = c->Resolve<IStatisticsSystem>();
        initialMoney = c->Resolve<game::IGlobalsService>()->GetFloat("INITIAL_MONEY");
        ASSERT_GT(initialMoney, 0);

        // A new game: the free generators at level 1 (the rest at 0, the first truck too: the first tutorial
        // has the player buy it), and the initial money less the first square, which district 1's scene builds
        // at its binding.
        firstSquare = generators->Find("D01_S01")->GeneratorCalculator()->GetCost(1);
        ASSERT_GT(firstSquare, 0);
        EXPECT_DOUBLE_EQ(currencies->Money()->GetAmount(), initialMoney - firstSquare);
        for (const char* id : {"RESEARCH_TRUCK", "UPGRADE_TRUCK_HOSE", "UPGRADE_TRUCK_TANK", "UPGRADE_TRUCK_PUMP",
                               "UPGRADE_TRUCK_SPEED"}) {
            auto g = generators->Find(id);
            ASSERT_NE(g, nullptr) << id;
            EXPECT_EQ(g->Level(), 1) << id;
        }
        EXPECT_EQ(generators->Find("D01_TRUCK_01")->Level(), 0);
        EXPECT_EQ(generators->Find("D01_S01")->Level(), 1);

        // One report line per game hour (15 s of play each).
        game::GameReport report(c);
        int lines = 0;
        for (int i = 0; i < 60 * 31; ++i) {
            game.app->Step(1.0f / 60.0f);
            if (report.Poll()) ++lines;
        }
        EXPECT_EQ(lines, 2);

        // Buying a square level spends money and the statistics follow the balance.
        // No income is paid yet, so the next level is paid from money given here.
        auto square = generators->Find("D01_S01");
        currencies->Money()->AddAmount(square->GeneratorCalculator()->GetCost(2), "TEST", "TEST", "");
        const double before = currencies->Money()->GetAmount();
        ASSERT_TRUE(square->LevelUp());
        EXPECT_EQ(square->Level(), 2);
        EXPECT_LT(currencies->Money()->GetAmount(), before);
        EXPECT_DOUBLE_EQ(statistics->GetDouble("CURRENT_MONEY"), currencies->Money()->GetAmount());

        // Gems are spent through the server.
        auto user = c->Resolve<server::UserModel>();
        auto gems = user->Resource("gems");
        ASSERT_NE(gems, nullptr);
        const int gemsBefore = gems->Value();
        ASSERT_GT(gemsBefore, 0);
        currencies->Gems()->SpendPremiumCurrency(1);
        // The reply comes over real loopback HTTP, so the frames wait for it in real time.
        for (int i = 0; i < 3000 && gems->Value() == gemsBefore; ++i) {
            game.app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(gems->Value(), gemsBefore - 1);

        // Leaving and entering again on the same services (a journey's re-entry): the generators
        // system stays; nothing was saved since the start, so the entry starts a new game again.
        // The game scene's own controller, not the boot scene's.
        kernel::SceneController* controller = nullptr;
        for (auto* candidate : platform::engine::FindObjectsOfType<kernel::SceneController>())
            if (candidate->gameObject()->scene().name() == "Ravi - Vezo") controller = candidate;
        ASSERT_NE(controller, nullptr);
        auto staticModel = c->Resolve<game::FireStaticModel>();
        const auto recordCount = staticModel->GeneratorIds().size();
        controller->Exit();
        for (int i = 0; i < 120 && game.IsPlaying(); ++i) game.app->Step(1.0f / 60.0f);
        EXPECT_FALSE(game.IsPlaying());
        controller->Enter();
        EXPECT_TRUE(game.StepUntilPlaying(10.0f));
        EXPECT_EQ(c->Resolve<game::generators::IGeneratorsSystem>(), generators);
        EXPECT_EQ(generators->Find("D01_S01")->Level(), 1);
        EXPECT_EQ(generators->Find("D01_TRUCK_01")->Level(), 0);
        EXPECT_EQ(staticModel->GeneratorIds().size(), recordCount);
        EXPECT_DOUBLE_EQ(currencies->Money()->GetAmount(), initialMoney - firstSquare);

        // Quitting while playing saves the whole city, statistics included.
        c->Resolve<IStatisticsSystem>()->SetInt("SCENARIO_MARK", 7);
        auto first = generators->Find("D01_S01");
        currencies->Money()->AddAmount(first->GeneratorCalculator()->GetCost(2), "TEST", "TEST", "");
        ASSERT_TRUE(first->LevelUp());
        moneyAtQuit = currencies->Money()->GetAmount();
        game.app->Quit();
    }
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.GameContainer();
        EXPECT_EQ(c->Resolve<IStatisticsSystem>()->GetInt("SCENARIO_MARK"), 7) << "statistics are kept";
        auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
        EXPECT_DOUBLE_EQ(currencies->Money()->GetAmount(), moneyAtQuit) << "the start continues the saved city";
        EXPECT_EQ(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level(), 2);
    }
}

} // namespace

namespace {

// The transfer rule on the real balance: the hose and pump upgrades of the district's workshop, read at
// their current levels.
TEST_F(GameScenario, TransfersRunAtTheBalanceSpeedsPlusTheWorkshopBonuses)
{
    if (!BootLogsIn()) GTEST_SKIP() << "the boot scene has no TaskLoginOrRegister yet, so no balance reaches the game";
    scntest::BootedGame game(folder);
    ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
    auto c = game.GameContainer();
    auto rule = c->Resolve<game::resources::ResourceContainerTansferService>();
    auto globals = c->Resolve<game::IGlobalsService>();
    auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
    using game::resources::eContainerType;
    using game::generators::eVehicleType;
    const float extinguish = static_cast<float>(globals->GetFloat("FIRE_EXTINGUISH_SPEED"));
    const float refill = static_cast<float>(globals->GetFloat("WATER_TRANSFER_SPEED"));
    auto bonus = [&](const char* id) {
        auto g = generators->Find(id);
        return g->GeneratorCalculator()->GetTotalBonusForLevel(g->Level());
    };

    EXPECT_FLOAT_EQ(rule->CalculateTransferRate(eContainerType::TruckDeposit, eContainerType::FireDanger),
                    static_cast<float>(globals->GetFloat("WATER_TO_FIRE_RATIO")));
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::FireDanger, 1),
                    extinguish + bonus("UPGRADE_TRUCK_HOSE"));
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::StationDeposit, eContainerType::TruckDeposit, 1),
                    refill + bonus("UPGRADE_TRUCK_PUMP"));
    // A level bought later counts at once.
    generators->Find("UPGRADE_TRUCK_HOSE")->LevelUpFree();
    EXPECT_GT(bonus("UPGRADE_TRUCK_HOSE"), 0.0f);
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::FireDanger, 1),
                    extinguish + bonus("UPGRADE_TRUCK_HOSE"));
    // So does a level written straight into the model (a load, a reset), down as well as up.
    generators->Find("UPGRADE_TRUCK_HOSE")->GeneratorBaseModel()->level = 0;
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::FireDanger, 1), extinguish);
    generators->Find("UPGRADE_TRUCK_HOSE")->GeneratorBaseModel()->level = 3;
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::FireDanger, 1),
                    extinguish + bonus("UPGRADE_TRUCK_HOSE"));
    // No such district: no workshop.
    EXPECT_FLOAT_EQ(rule->CalculateTransferSpeed(eContainerType::TruckDeposit, eContainerType::FireDanger, 99),
                    extinguish);
    EXPECT_EQ(game::resources::ToVehicleType(eContainerType::HelicopterDeposit), eVehicleType::Helicopter);
    // The views' pools and the collect pool live in the game scene, which takes them when it goes.
    for (const char* holder : {"Fire_Pool", "Water_Pool", "UI/CurrencyCollect_Pool"}) {
        auto* object = platform::engine::GameObject::Find(holder);
        ASSERT_NE(object, nullptr) << holder;
        EXPECT_EQ(object->scene().name(), "Ravi - Vezo") << holder;
    }
    game.app->Quit();
}

} // namespace

namespace {

// The boot scene's audio serves the game: its music player plays a playlist song once the game scene
// starts, and both volumes stand at 0 dB on a fresh install.
TEST_F(GameScenario, TheGameSceneStartsThePlaylistOnTheBootScenesMusicPlayer)
{
    if (!BootLogsIn()) GTEST_SKIP() << "the boot scene has no TaskLoginOrRegister yet, so no balance reaches the game";
    scntest::BootedGame game(folder);
    ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
    auto* player = platform::engine::GameObject::Find("/Audio/MusicPlayer");
    ASSERT_NE(player, nullptr);
    auto* source = player->GetComponent<platform::engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->clip(), nullptr);
    auto music = game.GameContainer()->Resolve<kernel::IMusicService>();
    auto* service = dynamic_cast<kernel::MusicService*>(music.get());
    ASSERT_NE(service, nullptr);
    const auto& songs = service->Settings()->songs;
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_NE(std::find(songs.begin(), songs.end(), source->clip()), songs.end());
    float db = -1;
    ASSERT_NE(service->Settings()->Mixer(), nullptr);
    EXPECT_TRUE(service->Settings()->Mixer()->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_FALSE(game.GameContainer()->Resolve<kernel::ISoundService>()->IsMuted());
    game.app->Quit();
}

} // namespace
