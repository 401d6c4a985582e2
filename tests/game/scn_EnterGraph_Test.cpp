// The game scene's enter graph on the real boot: its tasks finish in the graph's order and its event reaches
// the menu flow, a saved city with districts 1 and 3 unlocked loads both with the camera reaching to
// district 3, a district scene that cannot be loaded leaves only that district unbound, and units spawn
// only at the stations of unlocked districts.

#include "scn_Boot.h"

#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/squares/ISquareView.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "kernel/KernelSettings.h"
#include "platform/engine/LogCapture.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/ICameraService.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "game/TaskSpawnUnits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "ui/FireUISystem.h"
#include "game/buildings/BuildingsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::filesystem::path Folder(const char* name)
{
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// The names of the tasks whose completion was logged, in that order.
std::vector<std::string> CompletedTasks(const platform::engine::LogCapture& log)
{
    const std::string prefix = "#Tasks# ";
    const std::string suffix = " completed.";
    std::vector<std::string> names;
    for (const auto& text : log.Texts()) {
        const auto at = text.find(suffix);
        if (text.rfind(prefix, 0) != 0 || at == std::string::npos) continue;
        names.push_back(text.substr(prefix.size(), at - prefix.size()));
    }
    return names;
}

TEST(EnterGraph, ItsTasksFinishInTheGraphsOrder)
{
    const auto folder = Folder("scn_enter_graph");
    platform::engine::LogCapture log;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        game.app->Step(1.0f / 60.0f);
        // The graph's last step but one told the menu flow the game started: a new game has no
        // welcome back, so the flow plays.
        auto* flow = game.GameContainer()->Resolve<ui::FireUISystem>()->uiFlow.get();
        ASSERT_TRUE(flow && flow->Machine());
        EXPECT_EQ(flow->Machine()->ActiveStateName(), "Main");
    }
    const std::vector<std::string> graph{"SetGameContext", "WaitForCity",       "LoadGame",
                                         "InitializeGame", "LoadPersistentData", "LoadDistricts",
                                         "SpawnUnits",     "SimulateOffline",    "RefreshDistrictUnlockView",
                                         "ShowMessagePopup", "TryStartTutorial", "ResumeGame",
                                         "SendGameStarted", "SendGameStartedToTutorials",
                                         "EnableInactivityCheck"};
    std::vector<std::string> seen;
    for (const auto& name : CompletedTasks(log))
        if (std::find(graph.begin(), graph.end(), name) != graph.end()) seen.push_back(name);
    EXPECT_EQ(seen, graph);
    std::filesystem::remove_all(folder);
}

TEST(EnterGraph, ASavedCityWithDistrictsOneAndThreeUnlockedLoadsBothAndTheCameraReachesThree)
{
    const auto folder = Folder("scn_enter_districts");
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto districts = game.GameContainer()->Resolve<game::districts::IDistrictsSystem>();
        auto third = districts->FindByNumber(3);
        ASSERT_TRUE(third);
        third->UnlockFree();
        auto load = third->Scene()->LoadScene();
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) game.app->Step(1.0f / 60.0f);
        ASSERT_TRUE(load.IsDone());
        game.app->Quit();
    }
    platform::engine::LogCapture log;
    scntest::BootedGame game(folder);
    // Each district scene as it arrives, with the districts already bound at that moment: loading one
    // district at a time, district 3's scene comes only once district 1 is bound.
    std::vector<std::string> arrived;
    game.app->Scenes().sceneLoaded.Add([&](platform::engine::Scene scene) {
        if (scene.name().rfind("District_", 0) != 0) return;
        std::string bound;
        if (auto c = game.GameContainer())
            for (const auto& district : c->Resolve<game::districts::IDistrictsSystem>()->Districts())
                if (district->View()) bound += std::to_string(district->Number());
        arrived.push_back(scene.name() + " after [" + bound + "]");
    });
    ASSERT_TRUE(game.StepUntilPlaying());
    EXPECT_EQ(arrived, (std::vector<std::string>{"District_01 after []", "District_03 after [1]"}));
    auto c = game.GameContainer();
    auto districts = c->Resolve<game::districts::IDistrictsSystem>();
    for (int number : {1, 3}) {
        auto district = districts->FindByNumber(number);
        ASSERT_TRUE(district) << number;
        EXPECT_TRUE(district->IsUnlocked()) << number;
        EXPECT_TRUE(district->View()) << "district " << number << " is bound";
        // Its build marker stands over the cheapest square still to build.
        ASSERT_TRUE(district->Squares()) << number;
        auto next = district->Squares()->FindNextSquareToBuild();
        ASSERT_TRUE(next) << "district " << number << " has a square to build";
        ASSERT_NE(district->Squares()->BuildMarker(), nullptr) << number;
        EXPECT_EQ(district->Squares()->BuildMarker()->Square(), next.get()) << number;
    }
    for (int number : {2, 4}) EXPECT_FALSE(districts->FindByNumber(number)->IsUnlocked()) << number;
    // The camera's limits follow the last unlocked district: only the third child is active.
    auto* limits = platform::engine::GameObject::Find("CameraLimits");
    ASSERT_TRUE(limits);
    ASSERT_GE(limits->transform()->childCount(), 3);
    for (int i = 0; i < limits->transform()->childCount(); ++i)
        EXPECT_EQ(limits->transform()->GetChild(i)->gameObject()->activeSelf(), i == 2) << "limits child " << i;
    // A district without traffic says so at entry; nothing else may go wrong.
    for (const auto& line : log.Texts(platform::engine::LogLevel::Error))
        EXPECT_NE(line.find("#Traffic# "), std::string::npos) << line;
    game.app->Quit();
    std::filesystem::remove_all(folder);
}

// Units come only to the stations of unlocked districts; an unlocked district whose scene is not bound has
// no station and is passed over with a warning.
TEST(EnterGraph, UnitsSpawnAtUnlockedDistrictsStationsAndADistrictWithoutOneIsPassedOver)
{
    const auto folder = Folder("scn_enter_units");
    platform::engine::LogCapture log;
    scntest::BootedGame game(folder);
    ASSERT_TRUE(game.StepUntilPlaying());
    auto c = game.GameContainer();
    auto units = c->Resolve<scene::IUnitSystem>();
    const auto all = [&] { return units->FindAll([](const scene::UnitController&) { return true; }); };
    EXPECT_TRUE(all().empty()) << "a new game has no truck yet";
    ASSERT_TRUE(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01")->LevelUp());
    game.app->Step(1.0f / 60.0f);
    ASSERT_EQ(all().size(), 1u) << "district 1's first truck";
    EXPECT_EQ(all().front()->AssociatedGeneratorId(), "D01_TRUCK_01");

    auto second = c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(2);
    ASSERT_TRUE(second);
    second->UnlockFree();
    log.Clear();
    auto* holder = platform::engine::GameObject::Create("SpawnAgain");
    auto* task = holder->AddComponent<game::TaskSpawnUnits>();
    c->InjectGameObject(*holder);
    task->DoStart();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "#Units# District 2 is unlocked but has no fire station"));
    EXPECT_EQ(all().size(), 1u) << "district 1 keeps its unit and district 2 gets none";
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
    game.app->Quit();
    std::filesystem::remove_all(folder);
}

// A district scene that cannot be loaded is reported, the district stays unbound with its records waiting,
// and the rest of the city loads and plays. The city is saved with the real content, then started on a
// copy of it without district 3's scene.
TEST(EnterGraph, ADistrictSceneThatCannotBeLoadedIsReportedAndTheRestLoads)
{
    const auto folder = Folder("scn_enter_missing");
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto third = game.GameContainer()->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(3);
        ASSERT_TRUE(third);
        third->UnlockFree();
        auto load = third->Scene()->LoadScene();
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) game.app->Step(1.0f / 60.0f);
        ASSERT_TRUE(load.IsDone());
        game.app->Quit();
    }
    const auto content = folder.string() + "_content";
    std::filesystem::remove_all(content);
    std::filesystem::copy(FIRE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(content) / "scenes" / "District_03.json"));

    platform::engine::LogCapture log;
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = content;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 7;
        platform::engine::Application app(options);
        fire::RegisterAllTypes(app.Types());
        auto server = server::StartBuiltinServerIfConfigured(content, app.Facts().persistentDataPath,
                                                             app.Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app.Scenes().LoadScene("Boot");
        std::shared_ptr<platform::di::Container> c;
        for (int i = 0; i < 3600; ++i) {
            platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
            c = scene.IsValid() ? platform::di::Contexts::Current().SceneContainer(scene) : nullptr;
            auto system = c && c->IsBuilt() ? c->TryResolve<game::GameSystem>() : nullptr;
            if (system && system->IsPlaying()) break;
            c.reset();
            app.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(c) << "the game plays without district 3's scene";
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#District Scene# scene with name District_03 has not been found"));
        auto districts = c->Resolve<game::districts::IDistrictsSystem>();
        EXPECT_TRUE(districts->FindByNumber(1)->View()) << "district 1 is bound";
        EXPECT_TRUE(districts->FindByNumber(3)->IsUnlocked());
        EXPECT_FALSE(districts->FindByNumber(3)->View()) << "district 3 stays unbound";
        EXPECT_GT(c->Resolve<game::buildings::BuildingPersistenceService>()->PendingCount(), 0u)
            << "district 3's building records wait";
        app.Quit();
    }
    std::filesystem::remove_all(content);
    std::filesystem::remove_all(folder);
}

} // namespace
