// A saved city survives a restart (levels, districts, water and captain, building money and parts,
// prestige, a hired manager, a tutorial, the video timer and a statistic): the real boot against the
// built-in server, both clocks pinned, the city changed and quit, then started again 30 s later on the
// same data folder.

#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/managers/IManagerService.h"
#include "game/prestige/IPrestigeService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "game/resources/WaterContainer.h"
#include "game/save/GamePersistentModel.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/IPersistentModelGeneratorService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

namespace {

// Boots the whole game in this process three times on one data folder, with the clocks fixed at
// 1000000, 1000030 and 1000060 seconds. The first run changes the city through its services and
// takes the save text, the second checks the values and takes the text again, and the third must
// give the second's text. PinnedGame owns the application and the server of one run, and each run
// has its own block, so it is torn down before the next one opens the folder. SaveText() needs the
// built game scene, so StepUntilPlaying() has to succeed first.
class PinnedGame {
public:
    PinnedGame(const std::filesystem::path& data, std::int64_t now)
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = data.string();
        options.consoleLog = false;
        // The same seed in all three runs, so a difference between their save texts does not come
        // from a different seed.
        options.seed = 7;
        app = std::make_unique<platform::engine::Application>(options);
        // The clock is set before the Boot scene is loaded, so the boot already runs on it. The
        // number counts seconds from the clock's epoch: 1000000 is 12 January 1970, 13:46:40 UTC.
        app->GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(now)));
        fire::RegisterAllTypes(app->Types());
        // The server takes its data path and build flag from the application, which therefore has
        // to exist first. The lambda keeps its own copy of `now`: moving the application's clock
        // later in a run leaves this one where it was.
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            FIRE_CONTENT_DIR, app->Facts().persistentDataPath, app->Facts().developmentBuild, [now] { return now; }));
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
    }
    ~PinnedGame()
    {
        // A test that has already quit is not quit a second time; one that left early through a
        // failed ASSERT still shuts down here.
        if (app && !app->HasQuit()) app->Quit();
        // The application goes before the server, so the server is still there while the game
        // shuts down. Left to the members' own order it would be the reverse, as `server` is
        // declared last.
        app.reset();
        server.reset();
    }
    // Answers null until the game scene is loaded and its container is built, so it can be polled
    // from the first frame on.
    std::shared_ptr<platform::di::Container> Game() const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
        if (!scene.IsValid()) return nullptr;
        auto c = platform::di::Contexts::Current().SceneContainer(scene);
        return c && c->IsBuilt() ? c : nullptr;
    }
    bool StepUntilPlaying()
    {
        // At most 3600 frames of 1/60 s, which is 60 s of game time. The container is asked for
        // anew each frame because the game scene only appears while the boot is being stepped, and
        // the 1 ms sleep gives the server real time to answer.
        for (int i = 0; i < 3600; ++i) {
            auto c = Game();
            auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
            if (system && system->IsPlaying()) return true;
            app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The save text the game would write now, without its timestamp and without the balance mirrors of
    // the statistics ("CURRENT_MONEY" ...), which a loaded game only sets again at the next change.
    std::string SaveText() const
    {
        auto c = Game();
        // This fills the model the save service holds and turns it into text; nothing is written
        // to the data folder here.
        auto model = c->Resolve<kernel::IPersistentModelGeneratorService<game::GamePersistentModel>>()->GeneratePersistentModel();
        const std::string text = c->Resolve<kernel::GameSaveSerializerService<game::GamePersistentModel>>()->Serialize(*model);
        // The runs have different clocks, so their stamps must not count: "timestamp":1000000
        // becomes "timestamp":T. The result is meant for comparing only, as it is no longer valid
        // JSON.
        const std::string stamped = std::regex_replace(text, std::regex("\"timestamp\":[0-9]+"), "\"timestamp\":T");
        // $1 puts the matched name back, so "CURRENT_MONEY":120.5 becomes "CURRENT_MONEY":X. The
        // key stays in the text, and a save that lost it would still differ.
        return std::regex_replace(stamped, std::regex("\"CURRENT_(MONEY|PARTS|TECH)\":[-0-9.e]+"), "\"CURRENT_$1\":X");
    }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
};

// The save text with the integer statistics of value 0 left out.
std::string WithoutZeroIntStatistics(const std::string& text)
{
    const std::string open = "\"intValues\":{";
    const auto begin = text.find(open);
    // A text without integer statistics is returned unchanged.
    if (begin == std::string::npos) return text;
    const auto first = begin + open.size();
    // The first closing brace ends the map, because its values are plain integers with no nested
    // object.
    const auto end = text.find('}', first);
    std::string entries = text.substr(first, end - first);
    // The zero has to be the whole value, followed by a comma or the end. For "A":0,"B":2,"C":0
    // the first and last entries go and "B":2, is left; "D":10 would stay, since its value does
    // not begin with 0.
    entries = std::regex_replace(entries, std::regex("\"[^\"]*\":0(,|$)"), "");
    // When the last entry was removed, the comma before it is left over: "B":2, becomes "B":2.
    if (!entries.empty() && entries.back() == ',') entries.pop_back();
    return text.substr(0, first) + entries + text.substr(end);
}

TEST(SaveRoundTrip, ARestartHoldsTheWholeCityAndWritesItBackTheSame)
{
    // The process id keeps test processes that run side by side out of each other's folder.
    // Whatever an earlier process with the same id left behind is removed before the first boot.
    const auto folder = std::filesystem::temp_directory_path() / ("save_roundtrip_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // These four outlive the blocks and carry what one run saw into the checks of the next.
    std::string buildingId;
    double money = 0;
    std::string saved;
    std::string resaved;
    {
        PinnedGame game(folder, 1000000);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.Game();
        auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
        auto second = c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(2);
        ASSERT_TRUE(second);
        second->UnlockFree();
        auto load = second->Scene()->LoadScene();
        // The scene load only advances with the frames, so they are stepped here, at most 60 * 30
        // = 1800 of them or 30 s of game time.
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) game.app->Step(1.0f / 60.0f);
        ASSERT_TRUE(load.IsDone() && second->View()) << "district 2 is bound";
        c->Resolve<game::IPrestigeService>()->LoadPersistentData(game::PrestigePersistentModel{1, 750});
        auto tutorials = c->Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
        // The present progress is read, extended by one entry and loaded back, so tutorials
        // already completed stay in the list.
        auto progress = tutorials->GeneratePersistentData();
        progress.completedTutorials.push_back("FIRST_DISASTER");
        tutorials->LoadPersistentData(progress);
        c->Resolve<meta::statistics::Primary::IStatisticsSystem>()->SetInt("DISASTER_COUNT", 2);
        auto square = c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01");
        // The cost is added to the balance first, so the purchase below does not depend on what a
        // new game starts with.
        currencies->Money()->AddAmount(square->GeneratorCalculator()->GetCost(2), "TEST", "TEST", "");
        ASSERT_TRUE(square->LevelUp());
        auto station = c->Resolve<game::stations::IFireStationsSystem>()->FindById("D01_STATION");
        ASSERT_NE(station, nullptr);
        auto* water = station->Deposit()->Water();
        // Emptying the deposit first makes the amount exactly 37.5, whatever it held before. The
        // value has an exact float form.
        water->Substract(water->Amount());
        water->Add(37.5f);
        station->Model().UnlockCaptain();
        c->Resolve<game::managers::IManagerService>()->HireManager("MANAGER_OFFLINE_01");
        c->Resolve<meta::video::Secondary::IVideoProfitsService>()->Load(meta::video::Secondary::VideoProfitsSaveModel{100.0f});
        // Takes the first building, other than the station, that has both a money and a parts
        // store, and remembers its id for the second run.
        for (const auto& b : c->Resolve<game::buildings::IBuildingsSystem>()->All())
            if (b->Id() != "D01_STATION" && b->Money() && b->Parts()) {
                buildingId = b->Id();
                b->Money()->AddMoney(120);
                b->Parts()->AddParts(3.5);
                break;
            }
        // Shows that the loop found a building; without one the checks after the restart would
        // have nothing to look up.
        ASSERT_FALSE(buildingId.empty());
        // Read after the last change to the balance. No frame is stepped between here and the save
        // text, so both describe the same moment.
        money = currencies->Money()->GetAmount();
        saved = game.SaveText();

        // Each save fills the model the save service holds, stamped with the server clock and the build.
        auto generator = c->Resolve<kernel::IPersistentModelGeneratorService<game::GamePersistentModel>>();
        auto first = generator->GeneratePersistentModel();
        // The stamp is copied out because the next generation refills this same object; comparing
        // the two pointers' timestamps afterwards would compare a value with itself.
        const auto stamp = first->timestamp;
        EXPECT_GE(stamp, 1000000);
        EXPECT_EQ(first->gameVersion, std::optional<std::string>(FIRE_VERSION_STRING));
        // Seven seconds on, so the second stamp must be greater than the first.
        game.app->GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(1000007)));
        auto again = generator->GeneratePersistentModel();
        EXPECT_EQ(again.get(), first.get()) << "the same object is written";
        EXPECT_GT(again->timestamp, stamp);
        game.app->Quit();
    }
    {
        PinnedGame game(folder, 1000030);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto c = game.Game();
        EXPECT_FALSE(c->Resolve<ui::WelcomeBackMenuController>()->HasResult()) << "30 s away are not simulated";
        EXPECT_DOUBLE_EQ(c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount(), money);
        EXPECT_EQ(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_S01")->Level(), 2)
            << "the square was not bought again at its binding either";
        auto station = c->Resolve<game::stations::IFireStationsSystem>()->FindById("D01_STATION");
        ASSERT_NE(station, nullptr);
        EXPECT_FLOAT_EQ(station->Deposit()->Water()->Amount(), 37.5f) << "the saved water, not the initial half";
        EXPECT_TRUE(station->Model().HasCaptain());
        EXPECT_TRUE(c->Resolve<game::managers::IManagerService>()->HasManager("MANAGER_OFFLINE_01"));
        // The counterpart to the check above: a load that handed out every manager would pass that
        // one and fail here.
        EXPECT_FALSE(c->Resolve<game::managers::IManagerService>()->HasManager("MANAGER_OFFLINE_02"));
        EXPECT_FLOAT_EQ(c->Resolve<meta::video::Secondary::IVideoProfitsService>()->GetProfitsRemainingTime(), 100.0f)
            << "30 s away do not run the video timer down";
        auto building = c->Resolve<game::buildings::IBuildingsSystem>()->Find(buildingId);
        ASSERT_NE(building, nullptr);
        // A load that added the amount twice would give 240.
        EXPECT_DOUBLE_EQ(building->Money()->Amount(), 120) << "the saved money reaches its building once";
        EXPECT_DOUBLE_EQ(building->Parts()->Amount(), 3.5);
        auto second = c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(2);
        EXPECT_TRUE(second->IsUnlocked() && second->View()) << "district 2 is bound again";
        EXPECT_EQ(c->Resolve<game::IPrestigeService>()->GeneratePersistenData().level, 1);
        EXPECT_EQ(c->Resolve<game::IPrestigeService>()->GeneratePersistenData().previousPrestigeLifetimeAmount, 750);
        EXPECT_TRUE(c->Resolve<meta::tutorials::Secondary::ITutorialProgressService>()->IsCompleted("FIRST_DISASTER"));
        EXPECT_EQ(c->Resolve<meta::statistics::Primary::IStatisticsSystem>()->GetInt("DISASTER_COUNT"), 2);
        // Loading levels every generator up once, level 0 included, which writes the integer statistics
        // of the generators a new game never bought; those are the only additions.
        resaved = game.SaveText();
        // Both sides are filtered, since the first run's text may hold zero entries too. A
        // statistic with any other value still has to match.
        EXPECT_EQ(WithoutZeroIntStatistics(resaved), WithoutZeroIntStatistics(saved));
        game.app->Quit();
    }
    {
        // From then on a restart writes back exactly what it read.
        PinnedGame game(folder, 1000060);
        ASSERT_TRUE(game.StepUntilPlaying());
        // Compared without the filter: the zero entries the second run added are in the save this
        // run has read.
        EXPECT_EQ(game.SaveText(), resaved);
    }
    // Removed only after the last block has closed, when no game uses the folder any more.
    std::filesystem::remove_all(folder);
}

} // namespace
