// The game scene's start-up and exit tasks.

#include "scn_Fakes.h"

#include "game/GameSystem.h"
#include "game/TaskCleanGame.h"
#include "game/TaskInitializeGame.h"
#include "game/TaskLoadGame.h"
#include "game/TaskPauseGame.h"
#include "game/TaskResumeGame.h"
#include "game/save/GamePersistentModel.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/resources/ResourcesModuleInstaller.h"
#include "game/stations/FireStationController.h"
#include "scene/listeners/CityEventsListeners.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/PointsSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

using scntest::Journal;

namespace {

// A station's main generator at level 0: the free level it gets is the station's initial level.
struct StationGenerator final : game::generators::IGeneratorController {
    std::string station;
    // Starts at 0 and is raised only by LevelUpFree; the paid routes, LevelUp and LevelUpMultiple,
    // refuse and leave it alone.
    int32_t level = 0;
    explicit StationGenerator(std::string s) : station(std::move(s)) {}
    bool IsInitialized() const override { return true; }
    int32_t Level() const override { return level; }
    bool IsAtMaxLevel() const override { return false; }
    const std::shared_ptr<game::generators::GeneratorModel>& GeneratorBaseModel() const override { return model; }
    game::generators::IGeneratorView* GeneratorBaseView() const override { return nullptr; }
    const std::shared_ptr<game::generators::GeneratorCalculator>& GeneratorCalculator() const override
    {
        return calculator;
    }
    const std::shared_ptr<game::generators::GeneratorRequirementsSubController>& Requirements() const override
    {
        return requirements;
    }
    // These three stay null. They are members because the accessors above return const references,
    // and a reference to a temporary would dangle once the accessor returned.
    std::shared_ptr<game::generators::GeneratorModel> model;
    std::shared_ptr<game::generators::GeneratorCalculator> calculator;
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
    void LevelUpFree() override
    {
        ++level;
        // The station's name leads the entry so that two stations can be told apart in one
        // journal: for "station1" it reads "station1.SetInitialLevels", the exact text the order
        // test searches for.
        scntest::Note(station + ".SetInitialLevels");
    }
};

// Serves lookups by id and nothing else: Create gives null, and both list queries come back empty
// whatever byId holds. A generator has to be put into byId directly before a station can find it.
struct StationGenerators final : game::generators::IGeneratorsSystem {
    std::map<std::string, std::shared_ptr<StationGenerator>> byId;
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::generators::IGeneratorController> Create(const std::string&) override { return nullptr; }
    bool Remove(const std::string&) override { return false; }
    std::shared_ptr<game::generators::IGeneratorController> Find(const std::string& id) const override
    {
        // Searches with find because operator[] would insert a null entry for an unknown id and
        // cannot be used in a const method. An unknown id gives null.
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> FindAll(const Filter&) const override { return {}; }
    void UnlockAvailableGenerators() override {}
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> All() const override { return {}; }
};

// Globals with nothing configured: each number reads as 0 and each string as absent.
struct NoGlobals final : game::IGlobalsService {
    double GetFloat(const std::string&) const override { return 0; }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

// A real station whose main generator notes the free level it is given.
std::shared_ptr<game::stations::FireStationController> RecordingStation(const std::string& name)
{
    // Every call builds a container of its own, so the single instances bound below belong to one
    // station, and two recording stations do not share a generator system.
    auto c = platform::di::Container::Create();
    auto generators = std::make_shared<StationGenerators>();
    // The name does three jobs: it is the key in byId, the prefix of the journal entry and,
    // further down, the record's mainGenerator. The key and mainGenerator must agree, otherwise
    // Find returns null for the station's main generator.
    generators->byId[name] = std::make_shared<StationGenerator>(name);
    c->Bind<game::generators::IGeneratorsSystem>().FromInstance(generators);
    c->Bind<game::IGlobalsService>().FromInstance(std::make_shared<NoGlobals>());
    c->Bind<scene::IUnitSystem>().FromInstance(std::make_shared<scntest::Units>());
    c->BindInterfacesTo<scene::GlobalBuildingEventsListener>().AsSingle();
    c->Install<scene::PointsModuleInstaller>();
    c->BindFactory<game::buildings::BuildingMoneySubController::Factory>();
    c->BindFactory<game::buildings::BuildingPartsSubController::Factory>();
    c->BindFactory<game::buildings::BuildingGlowSubController::Factory>();
    c->BindFactory<game::stations::FireStationDepositSubController::Factory>();
    c->BindFactory<game::stations::FireStationUnitsSubController::Factory>();
    c->Install<game::resources::ResourcesModuleInstaller>();
    c->Bind<game::resources::IResourceContainerTransferService>()
        .To<game::resources::ResourceContainerTansferService>()
        .AsSingle();
    auto record = std::make_shared<game::stations::FireStationStaticModel>();
    record->id = name;
    record->mainGenerator = name;
    // The station is created after the bindings because the container supplies its dependencies
    // from them, and it gets its record in a separate step afterwards.
    auto station = c->Instantiate<game::stations::FireStationController>(
        std::make_shared<game::stations::FireStationModel>(name, 1));
    station->InitializeFireStation(record);
    return station;
}

// Gives each test a fresh application, container, set of fake services and GameSystem. The journal
// is the exception: it is shared by everything in the process, so SetUp has to empty it.
class GameTasks : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    scntest::LoopServices services;
    scntest::Flow gameFlow{"gameFlow"};
    scntest::Flow cinematicFlow{"cinematicFlow"};
    // Both raw pointers refer to things created through GameObject; the fixture only borrows them
    // and deletes neither.
    game::GameSystem* system = nullptr;
    platform::engine::GameObject* tasks = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create();
        // The services are bound before the GameSystem is injected below, since injection takes
        // its dependencies from this container.
        services.Bind(*container);
        auto* go = platform::engine::GameObject::Create("GameSystem");
        system = go->AddComponent<game::GameSystem>();
        system->SetFlows(&gameFlow, &cinematicFlow);
        container->Bind<game::GameSystem>().FromInstance(system);
        container->Inject(*system);
        tasks = platform::engine::GameObject::Create("Tasks");
        // Cleared as the last step, so entries left by an earlier test or noted during the set-up
        // cannot satisfy or spoil a test's expectations.
        Journal().clear();
    }
    void TearDown() override
    {
        // The application goes first, while the flows are still alive. The GameSystem was given
        // their addresses, and the fixture's own members are destroyed only after TearDown has
        // returned.
        app.reset();
        // The log switch is static and outlives this fixture, so it is turned on again for the
        // tests that follow in the same process.
        platform::engine::Log::SetEnabled(true);
    }
    // Adds the task to the shared Tasks object and injects it, but leaves starting it to the test,
    // which can then look at the state before and after DoStart. Repeated calls add further
    // components to the same object.
    template <class T>
    T* Task()
    {
        auto* t = tasks->AddComponent<T>();
        container->Inject(*t);
        return t;
    }
    // Matches whole entries, not prefixes: "squares" would not find "squares.Dispose".
    bool Has(const std::string& entry) const
    {
        return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
    }
    // Makes a model the save service's held one and returns the same object. Tests can therefore
    // go on filling it after the call, and the service sees those changes. A nullopt version
    // stands for a save without one.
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
    // The vector's order matters: the last expectation below wants station1 to get its level
    // before station2.
    services.stations->stations = {RecordingStation("station1"), RecordingStation("station2")};
    auto* t = Task<game::TaskInitializeGame>();
    t->DoStart();
    EXPECT_TRUE(t->IsCompleted());
    // Initialising builds the game but does not start it; playing begins with a resume, as the
    // later resume test shows.
    EXPECT_FALSE(system->IsPlaying());
    const auto& j = Journal();
    // Gives the position of the first matching entry, or the journal's size when there is none. A
    // missing entry therefore fails wherever it stands on the left of a comparison, because no
    // position is larger than the size.
    auto at = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
    ASSERT_TRUE(Has("goals.CheckNotificationClicked"));
    EXPECT_LT(at("goals.CheckNotificationClicked"), at("currencies.ResetCurrencies"));
    EXPECT_LT(at("currencies.ResetCurrencies"), at("researches.SetInitialLevels"));
    EXPECT_LT(at("researches.SetInitialLevels"), at("station1.SetInitialLevels"));
    EXPECT_LT(at("station1.SetInitialLevels"), at("station2.SetInitialLevels"));
}

// The start-up cases: a first start, a saved game with a station, generators saved without a station
// (reset; the generators' levels are loaded over the new game afterwards), a converted first-release save
// without records, and a save of an older model (version, timestamp and statistics only).
struct ResetCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    std::optional<std::string> version;
    bool station;
    bool generators;
    // Whether a new game is expected to start, which the test reads from the
    // "currencies.ResetCurrencies" entry.
    bool resets;
};
class GameTasksReset : public GameTasks, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(GameTasksReset, OnlyAGameWithAStationOrAConvertedOldSaveKeepsItsMoney)
{
    auto model = Model(GetParam().version);
    // Indexing creates the record; a station counts as saved because its record exists in the map,
    // and the captain flag just gives it some content.
    if (GetParam().station) model->fireStations["D01_STATION"].hasCaptain = true;
    if (GetParam().generators) model->generators["D01_S01"].level = 4;
    // A marker value: if starting a new game wrote into the held save, this 2 would be lost.
    model->statistics.intValues["DISASTER_COUNT"] = 2;
    Task<game::TaskInitializeGame>()->DoStart();
    EXPECT_EQ(Has("currencies.ResetCurrencies"), GetParam().resets);
    EXPECT_EQ(model->statistics.intValues["DISASTER_COUNT"], 2) << "the held save is not touched";
    EXPECT_EQ(model->generators.size(), GetParam().generators ? 1u : 0u) << "the records wait for their loading";
}

// ConvertedWithoutRecords and OlderModel differ only in their version. Neither has a station or a
// generator, yet "MPV" keeps its money and "0.1.0" is reset, so the version decides between them.
INSTANTIATE_TEST_SUITE_P(
    Versions, GameTasksReset,
    ::testing::Values(ResetCase{"FirstStart", std::nullopt, false, false, true},
                      ResetCase{"SavedWithAStation", std::string("0.1.0"), true, false, false},
                      ResetCase{"GeneratorsWithoutAStation", std::string("0.1.0"), false, true, true},
                      ResetCase{"ConvertedWithoutRecords", std::string("MPV"), false, false, false},
                      ResetCase{"ConvertedWithAStation", std::string("MPV"), true, false, false},
                      ResetCase{"OlderModel", std::string("0.1.0"), false, false, true}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(GameTasks, LoadInitialisesTheSaveServiceThenLoadsAndCompletesOnEveryOutcome)
{
    using Outcome = void (game::TaskLoadGame::*)();
    // The three outcomes that carry no model. The successful load hands one over and has tests of
    // its own below.
    for (Outcome outcome : {&game::TaskLoadGame::OnSaveDataLoadFailed, &game::TaskLoadGame::OnSaveDataSaveFinished,
                            &game::TaskLoadGame::OnSaveDataSaveFailed}) {
        // Each round adds a new task and compares the whole journal, so the entries of the
        // previous round must go first.
        Journal().clear();
        auto* t = Task<game::TaskLoadGame>();
        t->DoStart();
        EXPECT_EQ(Journal(), (std::vector<std::string>{"save.Initialize", "save.Load"}));
        // DoStart only asks for the load. The task stays open until one of its callbacks runs,
        // which the test calls by hand.
        EXPECT_FALSE(t->IsCompleted());
        (t->*outcome)();
        EXPECT_TRUE(t->IsCompleted());
    }
}

// Knows a single global, the fixed balance of 20000; other keys read as 0. The conversion test
// expects that amount as the converted save's money.
struct FixedBalance final : game::IGlobalsService {
    double GetFloat(const std::string& key) const override { return key == "MPV_MONEY_FIXED" ? 20000 : 0; }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

TEST_F(GameTasks, ALoadedSaveWithoutVersionIsConvertedJudgedOnTheHeldModel)
{
    // The copy handed to the callback has a version; the one the service keeps has none. The held one is
    // the game's, so it is the one converted (a downloaded old copy that lost to it wipes nothing).
    container->Bind<game::IGlobalsService>().FromInstance(std::static_pointer_cast<game::IGlobalsService>(std::make_shared<FixedBalance>()));
    auto held = Model(std::nullopt);
    held->timestamp = 777;
    // The levels differ, 3 in the held model and 5 in the handed one, so the two copies stay
    // distinct. After the conversion the held generators are gone and the handed one is still
    // there.
    held->generators["D01_S01"].level = 3;
    game::GamePersistentModel handed;
    handed.gameVersion = "0.1.0";
    handed.generators["D01_S01"].level = 5;
    auto* t = Task<game::TaskLoadGame>();
    t->DoStart();
    t->OnSaveDataLoadFinished(handed);
    EXPECT_TRUE(t->IsCompleted());
    // Compares pointers: the conversion has to change the held model in place, not replace it with
    // another object.
    EXPECT_EQ(services.save->model, held);
    EXPECT_EQ(held->gameVersion, std::optional<std::string>("MPV"));
    EXPECT_TRUE(held->generators.empty());
    EXPECT_EQ(held->timestamp, 777);
    EXPECT_DOUBLE_EQ(held->currenciesPersistentModel.money.amount, 20000);
    EXPECT_EQ(handed.generators.size(), 1u);
}

TEST_F(GameTasks, ALoadedSaveWithAVersionLoadsSilently)
{
    Model(std::string("0.1.0"));
    // Left as constructed, with no version set on it. The held model carries "0.1.0", and that is
    // enough to keep the warning out of the log.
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
    // Playing again before the clean task runs, so that the stopped game seen afterwards is the
    // clean task's doing and not left over from the pause.
    system->Resume();
    Journal().clear();
    auto* clean = Task<game::TaskCleanGame>();
    clean->DoStart();
    EXPECT_TRUE(clean->IsCompleted());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(Has("squares.Dispose"));
}

} // namespace
