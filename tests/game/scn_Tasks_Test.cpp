// The game scene's start-up and exit tasks.

#include "scn_Fakes.h"

#include "game/GameSystem.h"
#include "game/TaskCleanGame.h"
#include "game/TaskInitializeGame.h"
#include "game/TaskLoadGame.h"
#include "game/TaskPauseGame.h"
#include "game/TaskResumeGame.h"
#include "game/save/GamePersistentModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using scntest::Journal;

namespace {

class GameTasks : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    scntest::LoopServices services;
    scntest::Flow gameFlow{"gameFlow"};
    scntest::Flow cinematicFlow{"cinematicFlow"};
    game::GameSystem* system = nullptr;
    platform::engine::GameObject* tasks = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create();
        services.Bind(*container);
        auto* go = platform::engine::GameObject::Create("GameSystem");
        system = go->AddComponent<game::GameSystem>();
        system->SetFlows(&gameFlow, &cinematicFlow);
        container->Bind<game::GameSystem>().FromInstance(system);
        container->Inject(*system);
        tasks = platform::engine::GameObject::Create("Tasks");
        Journal().clear();
    }
    void TearDown() override
    {
        app.reset();
        platform::engine::Log::SetEnabled(true);
    }
    template <class T>
    T* Task()
    {
        auto* t = tasks->AddComponent<T>();
        container->Inject(*t);
        return t;
    }
    bool Has(const std::string& entry) const
    {
        return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
    }
    std::shared_ptr<game::GamePersistentModel> Model(std::optional<std::string> version)
    {
        auto m = std::make_shared<game::GamePersistentModel>();
        m->gameVersion = std::move(version);
        services.save->model = m;
        return m;
    }
};

TEST_F(GameTasks, InitializeBuildsTheGameThenStartsANewGameAndSetsInitialLevelsInOrder)
{
    Model(std::nullopt);
    services.stations->stations = {std::make_shared<scntest::Station>("station1"),
                                   std::make_shared<scntest::Station>("station2")};
    auto* t = Task<game::TaskInitializeGame>();
    t->DoStart();
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_FALSE(system->IsPlaying());
    const auto& j = Journal();
    auto at = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
    ASSERT_TRUE(Has("goals.CheckNotificationClicked"));
    EXPECT_LT(at("goals.CheckNotificationClicked"), at("currencies.ResetCurrencies"));
    EXPECT_LT(at("currencies.ResetCurrencies"), at("researches.SetInitialLevels"));
    EXPECT_LT(at("researches.SetInitialLevels"), at("station1.SetInitialLevels"));
    EXPECT_LT(at("station1.SetInitialLevels"), at("station2.SetInitialLevels"));
}

struct ResetCase {
    std::optional<std::string> version;
    bool resets;
};
class GameTasksReset : public GameTasks, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(GameTasksReset, OnlyAConvertedOldSaveKeepsItsMoney)
{
    Model(GetParam().version);
    Task<game::TaskInitializeGame>()->DoStart();
    EXPECT_EQ(Has("currencies.ResetCurrencies"), GetParam().resets);
}

INSTANTIATE_TEST_SUITE_P(Versions, GameTasksReset,
                         ::testing::Values(ResetCase{std::nullopt, true}, ResetCase{std::string("0.1.0"), true},
                                           ResetCase{std::string("MPV"), false}));

TEST_F(GameTasks, LoadInitialisesTheSaveServiceThenLoadsAndCompletesOnEveryOutcome)
{
    using Outcome = void (game::TaskLoadGame::*)();
    for (Outcome outcome : {&game::TaskLoadGame::OnSaveDataLoadFailed, &game::TaskLoadGame::OnSaveDataSaveFinished,
                            &game::TaskLoadGame::OnSaveDataSaveFailed}) {
        Journal().clear();
        auto* t = Task<game::TaskLoadGame>();
        t->DoStart();
        EXPECT_EQ(Journal(), (std::vector<std::string>{"save.Initialize", "save.Load"}));
        EXPECT_FALSE(t->IsCompleted());
        (t->*outcome)();
        EXPECT_TRUE(t->IsCompleted());
    }
}

TEST_F(GameTasks, ALoadedSaveWithoutVersionIsKeptWithAWarningJudgedOnTheHeldModel)
{
    // The copy handed to the callback has a version; the one the service keeps has none.
    auto held = Model(std::nullopt);
    game::GamePersistentModel handed;
    handed.gameVersion = "0.1.0";
    auto* t = Task<game::TaskLoadGame>();
    t->DoStart();
    t->OnSaveDataLoadFinished(handed);
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_EQ(services.save->model, held);
    EXPECT_FALSE(held->gameVersion.has_value());
    EXPECT_TRUE(log.Contains("has no game version"));
}

TEST_F(GameTasks, ALoadedSaveWithAVersionLoadsSilently)
{
    Model(std::string("0.1.0"));
    game::GamePersistentModel handed;
    auto* t = Task<game::TaskLoadGame>();
    t->DoStart();
    t->OnSaveDataLoadFinished(handed);
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_FALSE(log.Contains("has no game version"));
}

TEST_F(GameTasks, ResumePauseAndCleanDriveTheGameSystem)
{
    system->Initialize();
    auto* resume = Task<game::TaskResumeGame>();
    resume->DoStart();
    EXPECT_TRUE(resume->IsCompleted());
    EXPECT_TRUE(system->IsPlaying());
    auto* pause = Task<game::TaskPauseGame>();
    pause->DoStart();
    EXPECT_FALSE(system->IsPlaying());
    system->Resume();
    Journal().clear();
    auto* clean = Task<game::TaskCleanGame>();
    clean->DoStart();
    EXPECT_TRUE(clean->IsCompleted());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(Has("squares.Dispose"));
}

} // namespace
