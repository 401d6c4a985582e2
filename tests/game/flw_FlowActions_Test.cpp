// The game flow's danger and prestige actions, run in state machines over the economy fixture: forced
// fires and disasters by district id, the disaster round of the flow, the cinematic question, and the
// prestige reset's five steps.

#include "eco_Fixture.h"
#include "scn_Fakes.h"

#include "game/dangers/DangersSystems.h"
#include "game/prestige/PrestigePorts.h"
#include "game/resources/FireContainer.h"
#include "game/resources/TransferSubController.h"
#include "game/resources/WaterContainer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "scene/ITravelService.h"
#include "scene/RegisterTypes.h"

#include <nlohmann/json.hpp>

namespace eco_test {
namespace {

// One action in a machine whose state goes to "Done" when it finishes, "Yes"/"No" on those events.
std::unique_ptr<platform::fsm::StateMachine> RunAction(platform::di::Container& container, const std::string& type,
                                                 nlohmann::json params)
{
    // Each machine declares the same three string variables, whichever action it runs, so a test
    // can bind a parameter with {"var": name} or overwrite a value before the start. districtId
    // begins as DISTRICT_01, the other two begin empty.
    nlohmann::json graph = {
        {"startState", "Act"},
        {"variables", {{{"name", "districtId"}, {"type", "string"}, {"value", "DISTRICT_01"}},
                       {{"name", "affectedBuilding"}, {"type", "string"}, {"value", ""}},
                       {{"name", "buildingId"}, {"type", "string"}, {"value", ""}}}},
        {"states",
         {{{"name", "Act"},
           {"actions", {{{"type", type}, {"params", params}}}},
           {"transitions", {{"FINISHED", "Done"}, {"YES", "Yes"}, {"NO", "No"}}}},
          {{"name", "Done"}},
          {{"name", "Yes"}},
          {{"name", "No"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    auto machine = runtime.Build(runtime.ParseGraph(graph, type), platform::engine::GameObject::Create("Flow"));
    // A null machine goes back to the caller, because gtest's ASSERT macros need a function
    // returning void and can't be used in this helper.
    if (!machine) return machine;
    // The actions get their services here, while the machine is still stopped. It is returned
    // unstarted so that the test can still change its variables; Start then runs the action.
    for (auto& state : machine->States())
        for (auto& action : state->Actions()) action->Inject(container);
    return machine;
}

// The name has to be one of the variables declared in the graph, as the result of the look-up is
// dereferenced without a check.
std::string Var(platform::fsm::StateMachine& machine, const char* name) { return machine.FindString(name)->value; }

// Adds a danger table for district 1 to the economy fixture. Each minimum equals its maximum, so
// the times and fire amounts have no spread and the tests needn't allow for chance in them.
class FlowActions : public Economy {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines after it use the inherited app, balance and
        // globals.
        Economy::SetUp();
        // The graphs name their actions by type string, so the scene types are registered before a
        // test parses one.
        scene::RegisterTypes(app->Types());
        auto table = std::make_shared<game::DangerStaticModel>();
        table->id = "DANGERS_D01";
        table->buildingsCount = {0};
        table->maxFiresOnDistrict = {3};
        table->minTimeBetweenFires = table->maxTimeBetweenFires = {100.0f};
        table->minFireAmount = table->maxFireAmount = {30.0f};
        table->maxDisasterFireMultiplier = {2.0f};
        table->minTimeBetweenDisasters = table->maxTimeBetweenDisasters = {100.0f};
        balance->dangers.Set(table->id, table);
        globals->values["FIRST_DISASTER_DELAY"] = 10;
    }
    // Expects the district's special building to exist already, so the tests call BindDistrict for
    // that district first. The two-digit format turns district 1 into D01_SPECIAL_01.
    std::shared_ptr<game::buildings::IBuildingController> UnlockSpecial(int district)
    {
        auto special = districts->FindByNumber(district)->SpecialBuildings()->FindById(
            fmt::format("D{:02}_SPECIAL_01", district));
        special->Unlock();
        // Five units of time pass before the building is handed back, so callers get it some time
        // after the unlock and not in the same instant.
        Step(5.0f);
        return special;
    }
};

// The steps depend on each other: the first run starts one fire, the second takes the other
// candidate, and only then does DISTRICT_01 serve as a district with nothing left to burn.
TEST_F(FlowActions, AForcedFireNamesItsBuildingAndAnUnknownDistrictOrNoCandidateIsLogged)
{
    Build();
    // Level 3 unlocks the first two buildings of the square: two fires can start.
    auto district = BindDistrict(1, 3);
    // Both parameters refer to variables: the action reads the district from one and writes the
    // building it chose into the other.
    const nlohmann::json bound = {{"districtId", {{"var", "districtId"}}}, {"affectedBuildingOutput", {{"var", "affectedBuilding"}}}};

    // The output may be left unset.
    auto unset = RunAction(*container, "ForceFireCreation", {{"districtId", "DISTRICT_01"}});
    ASSERT_TRUE(unset);
    unset->Start();
    EXPECT_EQ(unset->ActiveStateName(), "Done");
    ASSERT_EQ(district->Fires()->ActiveFires().size(), 1u);

    auto machine = RunAction(*container, "ForceFireCreation", bound);
    ASSERT_TRUE(machine);
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    ASSERT_EQ(district->Fires()->ActiveFires().size(), 2u);
    // New fires are added at the end of the list, so index 1 is the fire this machine started and
    // index 0 the one from the run without an output.
    EXPECT_EQ(Var(*machine, "affectedBuilding"), district->Fires()->ActiveFires()[1]->AssociatedBuilding()->Id());
    EXPECT_FALSE(Logged("couldn't create fire"));

    struct Case {
        const char* what;
        const char* districtId;
    } cases[] = {{"no such district", "DISTRICT_09"}, {"no building left to burn", "DISTRICT_01"}, {"a locked district", "DISTRICT_02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three cases expect the same log line, so the log is emptied each time; otherwise the
        // first case's line would satisfy the later ones.
        log.Clear();
        auto m = RunAction(*container, "ForceFireCreation", bound);
        m->FindString("districtId")->value = c.districtId;
        // A marker value shows that a failed action leaves the output alone. With the default
        // empty string, a write of "" would go unnoticed.
        m->FindString("affectedBuilding")->value = "untouched";
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), "Done");
        EXPECT_TRUE(Logged("#Flowchart# ForceFireCreation - couldn't create fire"));
        EXPECT_EQ(Var(*m, "affectedBuilding"), "untouched");
    }
}

TEST_F(FlowActions, AForcedDisasterStrikesTheSpecialBuildingAndAnUnknownDistrictOnlyLogs)
{
    Build();
    BindDistrict(1);
    auto special = UnlockSpecial(1);
    const nlohmann::json bound = {{"districtId", {{"var", "districtId"}}}, {"affectedBuildingOutput", {{"var", "affectedBuilding"}}}};

    auto machine = RunAction(*container, "ForceDisasterCreation", bound);
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_EQ(Var(*machine, "affectedBuilding"), special->Id()) << "the countdown is bypassed";
    EXPECT_EQ(dangers->GetDisastersCountInBuilding(special->Id()), 1);

    // This is a fresh machine with its own variables, so the empty affectedBuilding checked below
    // is its starting value and owes nothing to the first run.
    auto unknown = RunAction(*container, "ForceDisasterCreation", bound);
    unknown->FindString("districtId")->value = "DISTRICT_7";
    unknown->Start();
    EXPECT_EQ(unknown->ActiveStateName(), "Done");
    EXPECT_TRUE(Logged("#Flowchart# ForceDisasterCreation - no district with id DISTRICT_7"));
    EXPECT_EQ(Var(*unknown, "affectedBuilding"), "");
}

// Three rounds are run: the first only prepares a disaster in both districts, the second starts
// one in district 1, and the third starts one in district 2.
TEST_F(FlowActions, TheDisasterRoundAsksTheUnlockedDistrictsInOrderAndStopsAtTheFirstDisaster)
{
    Build();
    BindDistrict(1);
    districts->FindByNumber(2)->UnlockFree();
    BindDistrict(2);
    UnlockSpecial(1);
    UnlockSpecial(2);
    auto* first = districts->FindByNumber(1)->Disasters();
    auto* second = districts->FindByNumber(2)->Disasters();

    // Each round builds a new machine, so whatever carries over from one round to the next is held
    // by the districts and not by the action.
    auto round = [&] {
        auto machine = RunAction(*container, "RefreshDisastersCreation", nlohmann::json::object());
        machine->Start();
        EXPECT_EQ(machine->ActiveStateName(), "Done");
    };
    round();
    EXPECT_FALSE(first->ActiveDisaster()) << "the first delay has not run";
    EXPECT_TRUE(first->NextDisasterPrepared());
    EXPECT_TRUE(second->NextDisasterPrepared()) << "each district was asked";

    // Both delays are set to zero so that both districts are due at once. District 2 staying quiet
    // in the next round can then only come from the round ending early.
    first->SetDelayForNextDisaster(0.0f);
    second->SetDelayForNextDisaster(0.0f);
    round();
    EXPECT_TRUE(first->ActiveDisaster());
    EXPECT_FALSE(second->ActiveDisaster()) << "the round ends at the first disaster";
    round();
    EXPECT_TRUE(second->ActiveDisaster()) << "district 1 has one running, so district 2's turn comes";
}

TEST_F(FlowActions, TheCinematicIsOfferedForTheFirstDisasterOfASpecialBuildingOnly)
{
    Build();
    auto district = BindDistrict(1);
    auto special = UnlockSpecial(1);
    const std::string normal = district->Buildings()->Buildings().front()->Id();
    // Asking doesn't use up the offer: the answer for the special building changes only after a
    // disaster has been started there.
    auto ask = [&](const std::string& id) {
        auto machine = RunAction(*container, "ShouldShowDisasterCinematic",
                           {{"buildingId", {{"var", "buildingId"}}}, {"yesEvent", "YES"}, {"noEvent", "NO"}});
        machine->FindString("buildingId")->value = id;
        machine->Start();
        return machine->ActiveStateName();
    };
    EXPECT_EQ(ask(special->Id()), "Yes");
    EXPECT_EQ(ask(normal), "No");
    district->Disasters()->ForceStartDisaster();
    EXPECT_EQ(ask(special->Id()), "No");

    // Neither event is sent and the action doesn't finish, so the machine stays in its start
    // state. A graph using this action with a wrong id would wait there.
    EXPECT_EQ(ask("NOWHERE"), "Act") << "an unknown building leaves the action unfinished";
    EXPECT_TRUE(Logged("Unable to enter action ShouldShowDisasterCinematic. No building with ID NOWHERE found."));
}

// Every fire put out and every disaster ended re-evaluates the quests.
TEST_F(FlowActions, FiresPutOutAndDisastersEndedRefreshTheQuests)
{
    globals->values["WATER_TO_FIRE_RATIO"] = -1;
    Build();
    auto district = BindDistrict(1);
    UnlockSpecial(1);
    auto pour = [&](game::resources::FireContainer& fire) {
        auto tank = container->Resolve<game::resources::IResourcesSystem>()
                        ->Create<game::resources::WaterContainer, game::resources::WaterModel>(
                            game::resources::eContainerType::TruckDeposit);
        tank->Model().DistrictNumber = 1;
        tank->Initialize();
        // The capacity is set before the water is added so that the full 1000 fits. That is far
        // above the table's fire amount of 30, even doubled by the disaster multiplier, so one
        // pour is enough.
        tank->SetCapacity(1000.0f);
        tank->Add(1000.0f);
        tank->Transfer()->TransferTo(1000.0f, fire);
        // The dangers system gets one tick after the water has arrived, and the tests read the
        // refresh counts and statistics only after it.
        dangers->Tick(0.016f);
    };
    auto fire = district->Fires()->ForceStartNewFire();
    ASSERT_TRUE(fire);
    pour(*fire);
    EXPECT_EQ(quests->refreshes, 1);
    district->Disasters()->ForceStartDisaster();
    ASSERT_TRUE(district->Disasters()->ActiveDisaster());
    pour(*district->Disasters()->ActiveDisaster()->Fire);
    EXPECT_EQ(statistics->ints["DISASTERS_EXTINGUISIED"], 1);
    EXPECT_EQ(quests->refreshes, 3) << "the disaster's fire, then the disaster";
}

// ---- the prestige reset ----

struct TracingReset final : game::IPrestigeResetService {
    void ResetGame() override { scntest::Note("prestige.ResetGame"); }
};
// Notes the departure in the same journal as the other doubles, so its place in the order can be
// checked.
struct TracingTravel final : scene::ITravelService {
    bool IsTraveling() const override { return false; }
    platform::engine::Task<void> TravelToNewCity() override
    {
        scntest::Note("travel.TravelToNewCity");
        // This makes the function a coroutine, which is how it comes to return a Task without
        // building one.
        co_return;
    }
};
// Only integer writes reach the journal. Reads give zero and the other writes are dropped, so a
// step that switched to AddInt or SetFloat would show up as a missing entry.
struct TracingStatistics final : meta::statistics::Primary::IStatisticsSystem {
    void Initialize() override {}
    void Dispose() override {}
    int32_t GetInt(const std::string&) const override { return 0; }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string& id, int32_t value) override { scntest::Note(fmt::format("statistics.SetInt {} {}", id, value)); }
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string&, int32_t) override {}
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};
// Only the focus call is noted. The floats are printed with plain braces, so the origin reads "0 0
// 0" in the journal.
struct TracingCamera final : scene::ICameraService {
    void Initialize() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void Dispose() override {}
    void RefreshLimits(int) override {}
    void FocusOnPoint(const glm::vec3& p) override { scntest::Note(fmt::format("camera.FocusOnPoint {} {} {}", p.x, p.y, p.z)); }
};

// Uses no economy fixture: the container holds just the doubles bound here, and they write to one
// shared journal that gives the order of the steps.
TEST(PrestigeResetGame, RecordsTheLevelCentresResetsSavesAndSetsOffWithoutWaiting)
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    auto app = std::make_unique<platform::engine::Application>(options);
    scene::RegisterTypes(app->Types());
    auto container = platform::di::Container::Create();
    auto prestige = std::make_shared<scntest::Prestige>();
    prestige->level = 3;
    container->Bind<game::IPrestigeService>().FromInstance(prestige);
    container->Bind<game::IPrestigeResetService>().FromInstance(std::make_shared<TracingReset>());
    container->Bind<scene::ITravelService>().FromInstance(std::make_shared<TracingTravel>());
    container->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(std::make_shared<TracingStatistics>());
    container->Bind<scene::ICameraService>().FromInstance(std::make_shared<TracingCamera>());
    container->Bind<kernel::ISaveService>().FromInstance(std::make_shared<scntest::SaveRecorder>());
    // The journal is shared between tests, and the exact comparison below would fail on entries
    // left by an earlier one.
    scntest::Journal().clear();

    auto machine = RunAction(*container, "PrestigeResetGame", nlohmann::json::object());
    ASSERT_TRUE(machine);
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    // Comparing the whole list checks the order and also that nothing else was noted. The level is
    // recorded before the reset, and the save comes after the reset and before the journey.
    EXPECT_EQ(scntest::Journal(),
              (std::vector<std::string>{"statistics.SetInt PRESTIGE_LEVEL 3", "camera.FocusOnPoint 0 0 0",
                                        "prestige.ResetGame", "save.Save", "travel.TravelToNewCity"}));
}

} // namespace
} // namespace eco_test
