// The scene graphs' district cinematic, building, camera-tour and general actions, over the economy
// fixture with district scenes of the test's own.

#include "eco_Fixture.h"

#include "game/districts/DistrictsUnlockViewService.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "scene/RegisterTypes.h"
#include "scene/districts/DistrictUnlockViewPool.h"
#include "scene/listeners/CityEventsListeners.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointsSubController.h"
#include "meta/ExplosionTrigger.h"
#include "ui/FireUISystem.h"
#include "game/districts/DistrictModel.h"
#include "platform/ui/Text.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace eco_test {
namespace {

// One action in a machine with the cinematic's "districtId"; its state goes to "Done" when it finishes.
std::unique_ptr<platform::fsm::StateMachine> Machine(platform::di::Container& container, const std::string& type, int districtId)
{
    // The action gets no parameters here, so the district number reaches it only through the graph
    // variable "districtId", which has to keep that name and its int type.
    nlohmann::json graph = {{"startState", "Act"},
                            {"variables", {{{"name", "districtId"}, {"type", "int"}, {"value", districtId}}}},
                            {"states",
                             {{{"name", "Act"}, {"actions", {{{"type", type}}}}, {"transitions", {{"FINISHED", "Done"}}}},
                              {{"name", "Done"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    auto machine = runtime.Build(runtime.ParseGraph(graph, type), platform::engine::GameObject::Create("Cinematic"));
    // Null is handed on, so a test that wants a clear failure asserts the machine before starting
    // it.
    if (!machine) return machine;
    for (auto& state : machine->States())
        for (auto& action : state->Actions()) action->Inject(container);
    return machine;
}

// One action with the given parameters and variables; "FINISHED" leads to "Done", the events
// "YES"/"NO" to states of those names.
std::unique_ptr<platform::fsm::StateMachine> MachineWith(platform::di::Container& container, const std::string& type,
                                                         nlohmann::json params, nlohmann::json variables)
{
    // The variables have to be a JSON array, even when there are none, which is why callers pass
    // json::array() and not an empty object.
    nlohmann::json graph = {{"startState", "Act"},
                            {"variables", variables},
                            {"states",
                             {{{"name", "Act"},
                               {"actions", {{{"type", type}, {"params", params}}}},
                               {"transitions", {{"FINISHED", "Done"}, {"YES", "Yes"}, {"NO", "No"}}}},
                              {{"name", "Done"}},
                              {{"name", "Yes"}},
                              {{"name", "No"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    auto machine = runtime.Build(runtime.ParseGraph(graph, type), platform::engine::GameObject::Create("Graph"));
    if (!machine) return machine;
    // Injection comes before the return and the start is left to the test, which can fill in
    // variables between the two.
    for (auto& state : machine->States())
        for (auto& action : state->Actions()) action->Inject(container);
    return machine;
}

// An interface flow that only records what it is sent.
struct RecordingFlow final : kernel::IFsm {
    // Events are kept in the order they were sent, so a test can compare the whole sequence or
    // look at the last one.
    std::vector<std::string> events;
    std::map<std::string, int> ints;
    std::string Name() const override { return "Recording"; }
    std::string FsmEnabled() const override { return Name(); }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override {}
    void Disable() override {}
    void SetReferences(void*) override {}
    void SendEvent(const std::string& eventName) override { events.push_back(eventName); }
    void SetGlobalFloat(const std::string&, float) override {}
    void SetGlobalInt(const std::string&, int) override {}
    void SetGlobalString(const std::string&, const std::string&) override {}
    void SetGlobalBool(const std::string&, bool) override {}
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string& name, int value) override { ints[name] = value; }
    void SetString(const std::string&, const std::string&) override {}
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    void SetGameObject(const std::string&, platform::engine::GameObject*) override {}
    float GetFloat(const std::string&) override { return 0; }
    // The look-up inserts a missing name, so a variable that was never set reads as 0 and is
    // present in the map afterwards.
    int GetInt(const std::string& name) override { return ints[name]; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
};

// Runs the cinematic actions against a real scene file for district 2, written to a temporary
// folder for each test. The interface system is real, but its flow is a recorder, so tests see
// which events the actions send without any menus running.
class DistrictCinematic : public Economy {
protected:
    std::filesystem::path folder;
    std::shared_ptr<ui::FireUISystem> ui = std::make_shared<ui::FireUISystem>();
    RecordingFlow uiFlow;

    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing the folder first clears what an aborted run with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("cinematic_scenes_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "scenes");
        // District 2 with its station and one square; its station view comes last in the hierarchy.
        std::ofstream(folder / "scenes/District_02.json") << R"({"objects": [{
            "name": "District_02", "components": [{"type": "DistrictView", "_number": 2}],
            "children": [{"name": "d2_s01", "components": [{"type": "SquareView", "_number": 1}],
                          "children": [{"name": "D02_S01_B01", "components": [{"type": "BuildingView"}]}]},
                         {"name": "D02_STATION", "components": [{"type": "FireStationView"}]}]}]})";
        // The content root is chosen before the base set-up runs, so the application works from
        // the test's folder and finds the scene just written.
        contentRoot = folder.string();
        Economy::SetUp();
        // The scene file and the graphs both refer to types by name, so the types are registered
        // before a test loads or parses either.
        scene::RegisterTypes(app->Types());
        ui->SetFlow(&uiFlow);
    }
    // The container gets the same object the test holds, so what an injected action does to the
    // interface can be read through the ui member.
    void InstallMore(platform::di::Container& c) override { c.Bind<ui::FireUISystem>().FromInstance(ui); }
    void TearDown() override
    {
        // The application is taken down before its content folder is deleted. The error_code
        // overload keeps a failed delete from throwing out of the tear-down.
        Economy::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The limit keeps a stuck machine from hanging the test: 600 frames at 1/60 make 10 seconds of
    // game time. A machine that is already done returns true without a single step.
    bool RunUntilDone(platform::fsm::StateMachine& machine, int frames = 600)
    {
        for (int i = 0; i < frames && machine.ActiveStateName() != "Done"; ++i) app->Step(1.0f / 60.0f);
        return machine.ActiveStateName() == "Done";
    }
};

TEST_F(DistrictCinematic, LoadDistrictPaysLoadsBindsLocksTheCameraOnTheStationAndMovesTheMarkerOn)
{
    Build();
    auto marker = container->Resolve<game::districts::IDistrictsUnlockViewService>();
    // The marker has to be out on district 2 beforehand; otherwise its absence at the end wouldn't
    // show that the sequence moved it on.
    marker->Refresh();
    ASSERT_NE(unlockPool->Current(), nullptr);
    EXPECT_EQ(unlockPool->Current()->District(), districts->FindByNumber(2).get());

    auto machine = Machine(*container, "LoadDistrict", 2);
    ASSERT_TRUE(machine);
    // Start does only the part that needs no waiting: the menu event and the purchase. The rest
    // needs frames, which RunUntilDone supplies.
    machine->Start();
    EXPECT_EQ(uiFlow.events, (std::vector<std::string>{"SHOW_DISTRICT_CINEMATIC_MENU"}));
    auto district = districts->FindByNumber(2);
    EXPECT_TRUE(district->IsUnlocked()) << "bought on entry";
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], 0.0) << "its price is paid";
    EXPECT_NE(machine->ActiveStateName(), "Done") << "the scene loads over later frames";

    ASSERT_TRUE(RunUntilDone(*machine));
    EXPECT_TRUE(app->Scenes().IsLoaded("District_02"));
    ASSERT_NE(district->View(), nullptr);
    // This building appears only in the scene file, so finding it shows that the loaded view was
    // bound to the game's district as well as loaded.
    EXPECT_NE(buildings->Find("D02_S01_B01"), nullptr);
    EXPECT_EQ(camera->limitsDistrict, 2);
    ASSERT_NE(camera->lockedOn, nullptr);
    EXPECT_EQ(camera->lockedOn->name(), "D02_STATION");
    EXPECT_EQ(unlockPool->Current(), nullptr) << "no locked district is left to offer";
    EXPECT_FALSE(Logged("[E]"));
}

// A fog that notes what the sequence had done when it was asked, and may fail.
struct TracingFog final : scene::IFogOfWarService {
    std::function<void()> onRefresh;
    bool fail = false;
    void Initialize() override {}
    void Dispose() override {}
    // The callback runs before the throw, so the state of the sequence is captured even when the
    // fog is told to fail.
    platform::engine::Task<void> RefreshFog() override
    {
        if (onRefresh) onRefresh();
        if (fail) throw std::runtime_error("the fog scene broke");
        co_return;
    }
};

TEST_F(DistrictCinematic, TheSequenceRunsInOrderAndAFailureInsideItIsLoggedAndStillFinishes)
{
    auto tracing = std::make_shared<TracingFog>();
    // The double is put in place before Build, so that it is the fog service the built game uses.
    fog = tracing;
    Build();
    auto marker = container->Resolve<game::districts::IDistrictsUnlockViewService>();
    marker->Refresh();
    std::vector<std::string> seen;
    // Takes a snapshot at the moment the fog is refreshed. Each pair of words stands for one step,
    // so the list tells which steps came before the fog and which were still to come.
    tracing->onRefresh = [&] {
        auto district = districts->FindByNumber(2);
        seen.push_back(district->IsUnlocked() ? "unlocked" : "locked");
        seen.push_back(district->View() ? "bound" : "unbound");
        seen.push_back(camera->lockedOn ? "camera on " + camera->lockedOn->name() : "camera free");
        seen.push_back(unlockPool->Current() ? "marker still out" : "marker gone");
    };
    tracing->fail = true;
    auto machine = Machine(*container, "LoadDistrict", 2);
    machine->Start();
    ASSERT_TRUE(RunUntilDone(*machine)) << "a failure must not leave the cinematic waiting";
    // When the fog is asked, the district is bought and bound and the camera is on the station,
    // while the marker hasn't moved. The fog step therefore lies between the camera and the
    // marker.
    EXPECT_EQ(seen, (std::vector<std::string>{"unlocked", "bound", "camera on D02_STATION", "marker still out"}));
    EXPECT_TRUE(Logged("#Flowchart# LoadDistrict - the fog scene broke"));
    EXPECT_NE(unlockPool->Current(), nullptr) << "the failure ended the sequence before the marker step";
}

// Three refusals are covered: an unknown number for each of the two actions, and a known district
// that costs more than the wallet holds. Each must still reach "Done", or the graph would wait for
// good.
TEST_F(DistrictCinematic, AnUnknownOrUnaffordableDistrictStillFinishesWithItsLogLine)
{
    Build();
    struct Case {
        const char* action;
        int district;
        double money;
        const char* line;
    } cases[] = {
        {"StartDistrictCinematic", 9, 1000, "#Flowchart# StartDistrictCinematic - district with number 9 not found"},
        {"LoadDistrict", 9, 1000, "#Flowchart# LoadDistrict - district with number 9 not found"},
        {"LoadDistrict", 2, 10, "#Flowchart# LoadDistrict - district 2 could not be unlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        log.Clear();
        // The money is set for each case. With 1000 the unknown district can't fail for lack of
        // funds, and with 10 the known district fails for that reason alone.
        wallet->wallets["Money"] = c.money;
        auto machine = Machine(*container, c.action, c.district);
        machine->Start();
        EXPECT_TRUE(RunUntilDone(*machine));
        EXPECT_TRUE(Logged(c.line));
    }
    EXPECT_FALSE(districts->FindByNumber(2)->IsUnlocked());
    EXPECT_FALSE(app->Scenes().IsLoaded("District_02")) << "a refused unlock loads nothing";
    EXPECT_EQ(camera->lockedOn, nullptr);
}

TEST_F(DistrictCinematic, TheStartNamesTheDistrictOnTheOverlayBeforeTheShowAndTheCloseStepHidesIt)
{
    Build();
    // The overlay is assembled by hand with only the text field this test reads. That text sits on
    // a child of the same object.
    auto* object = platform::engine::GameObject::Create("DistrictCinematicMenu");
    auto* overlay = object->AddComponent<ui::DistrictCinematicMenu>();
    overlay->_districtName = platform::engine::GameObject::Create("DistrictName", object->transform())
                                 ->AddComponent<platform::ui::Text>();
    // Gives the controller a menu to write to; the action reaches it through the injected
    // interface system.
    ui->districtCinematicMenuController->menu = platform::engine::Handle<ui::DistrictCinematicMenu>::From(overlay);

    auto start = Machine(*container, "StartDistrictCinematic", 2);
    start->Start();
    EXPECT_EQ(ui->districtCinematicMenuController->District(), districts->FindByNumber(2).get());
    EXPECT_EQ(overlay->_districtName->text, districts->FindByNumber(2)->model->Name());
    EXPECT_EQ(uiFlow.events.back(), "SHOW_DISTRICT_CINEMATIC_MENU");
    // This action doesn't finish by itself, unlike the closing one below, which reaches "Done"
    // within its own Start.
    EXPECT_NE(start->ActiveStateName(), "Done") << "the overlay's end moves the graph on";

    auto finish = Machine(*container, "FinishDistrictCinematic", 2);
    finish->Start();
    EXPECT_EQ(finish->ActiveStateName(), "Done");
    EXPECT_EQ(uiFlow.events.back(), "CLOSE_BUTTON_CLICKED");
    // The handle is cleared before the object is destroyed, so the controller isn't left referring
    // to a menu that is gone.
    ui->districtCinematicMenuController->menu = {};
    platform::engine::Destroy(object);
}

TEST_F(DistrictCinematic, TheDistrictListenerReachesTheGoalsAndSetsThePaddedStatistic)
{
    Build();
    // The listener is made by hand, injected and called directly, so the test covers what it does
    // with an event and not how events reach it.
    scene::DistrictsEventsListener listener;
    container->Inject(listener);
    auto second = districts->FindByNumber(2);
    // The level is written straight into the model, without a real level-up, so the statistic and
    // the goal below come from the direct call.
    second->model->level = 3;
    listener.OnDistrictLevelUp(*second);
    EXPECT_EQ(statistics->ints["DISTRICT_02"], 3);
    ASSERT_FALSE(goals->reached.empty());
    // The padding differs by place: the statistic uses a two-digit district, DISTRICT_02, while
    // the goal writes the district plainly and pads only the level, as in District_2/Level_03.
    EXPECT_EQ(goals->reached.back(), "District_2/Level_03");
    goals->reached.clear();
    listener.OnDistrictUnlocked(*districts->FindByNumber(1));
    EXPECT_EQ(goals->reached, (std::vector<std::string>{"District_1/Unlocked"}));
}

TEST_F(DistrictCinematic, ALevelUpPendingOnlyInALockedDistrictShowsNothingAndStationsAreFoundByIndex)
{
    Build();
    auto first = districts->FindByNumber(1);
    // The district is unlocked only if it isn't yet, so the test holds whichever state the fixture
    // starts it in.
    if (!first->IsUnlocked()) first->UnlockFree();
    auto* progress = first->Progress();
    ASSERT_NE(progress, nullptr);
    const nlohmann::json events = {{"yesEvent", "YES"}, {"noEvent", "NO"}};
    auto pending = MachineWith(*container, "HasToShowDistrictLevelUpVisuals", events, nlohmann::json::array());
    pending->Start();
    EXPECT_EQ(pending->ActiveStateName(), "Yes") << "district 1 has levels not shown yet";
    // Levels are marked from 0 up to one below MaxLevel(), which leaves district 1 with nothing to
    // show.
    for (int level = 0; level < progress->MaxLevel(); ++level) progress->SetAsLevelUpShown(level);
    ASSERT_FALSE(districts->FindByNumber(2)->IsUnlocked());
    // Together with the line above, this makes sure that district 2 does have a level-up waiting.
    // The "No" that follows then comes from its lock and not from a lack of anything to show.
    ASSERT_TRUE(districts->FindByNumber(2)->Progress()->HasLevelUpPendingToShow());
    auto none = MachineWith(*container, "HasToShowDistrictLevelUpVisuals", events, nlohmann::json::array());
    none->Start();
    EXPECT_EQ(none->ActiveStateName(), "No");

    // District 2 has to be unlocked and bound to a scene before its station can be looked up. This
    // comes after the level-up checks because they need the district locked.
    districts->FindByNumber(2)->UnlockFree();
    BindDistrict(2);
    const nlohmann::json id = {{"name", "station"}, {"type", "string"}};
    auto station = MachineWith(*container, "GetDistrictFireStation", {{"districtIndex", 1}, {"storeStationId", {{"var", "station"}}}},
                               nlohmann::json::array({id}));
    station->Start();
    EXPECT_EQ(station->ActiveStateName(), "Done");
    EXPECT_EQ(station->FindString("station")->value, "D02_STATION") << "index 1 is district 2";
}

// The real marker from its template: two set-ups and one click send one start.
TEST_F(DistrictCinematic, TheMarkersClickStartsTheCinematicOnceHoweverOftenItWasInitialised)
{
    Build();
    RecordingFlow cinematic;
    auto* object = platform::engine::GameObject::Create("Marker");
    // The button is created as a child before the marker component is added and set up, since the
    // marker has to find it beneath its own object.
    auto* unlock = platform::engine::GameObject::Create("UnlockButton", object->transform())->AddComponent<ui::BuyButton>();
    auto* marker = object->AddComponent<scene::DistrictUnlockView>();
    marker->Initialize();
    // The second call is deliberate: if each set-up added a click handler, the single click below
    // would be logged twice.
    marker->Initialize();
    auto district = districts->FindByNumber(2);
    marker->Show(*district, glm::vec3(5, 0, 7));
    EXPECT_EQ(object->transform()->position(), glm::vec3(5, 0, 7));
    ASSERT_EQ(marker->UnlockButton(), unlock) << "the price button beneath the marker";
    EXPECT_DOUBLE_EQ(unlock->price, district->model->GetUnlockCost());
    EXPECT_TRUE(marker->IsVisible());
    // Without the game system there is no cinematic to start: logged, nothing else.
    log.Clear();
    unlock->onClick.Invoke();
    // The lines are counted because Logged only tells whether a text is there, and the point here
    // is that it is there exactly once.
    size_t starts = 0;
    for (const std::string& line : log.Texts())
        if (line.find("No district cinematic to start for district 2") != std::string::npos) ++starts;
    EXPECT_EQ(starts, 1u) << "one handler, however often the marker was set up";
    marker->Hide();
    EXPECT_FALSE(marker->IsVisible());
    // The icon name comes from game data: a name that leaves the resources gives no sprite.
    EXPECT_EQ(marker->IconSprite("icon_district_02"), "icon_district_02");
    // The usual "icon_" prefix isn't enough to pass: the parent-folder parts after it get the name
    // refused, with an empty result and a log line.
    EXPECT_EQ(marker->IconSprite("icon_../../secret"), "");
    EXPECT_TRUE(Logged("Refused icon name \"icon_../../secret\""));
    marker->Dispose();
    log.Clear();
    // The log was emptied just before this click, so the line from the earlier one can't be taken
    // for a new one.
    unlock->onClick.Invoke();
    EXPECT_FALSE(Logged("No district cinematic")) << "a disposed marker's button does nothing";
}

// A district whose first building carries three camera points (zoom 0.3, 0.5, 0.7).
class BuildingActions : public DistrictCinematic {
protected:
    // Kept in the order of creation, which is the order the tour is expected to follow: index 0
    // has zoom 0.3, index 1 has 0.5 and index 2 has 0.7.
    std::vector<platform::engine::GameObject*> cameraPoints;

    // Stands in for BindDistrict where camera points are needed. The points have to be in the
    // hierarchy before the view is initialised and bound, so that they are there when it is read.
    // A failed ASSERT here leaves only this helper, not the calling test.
    void BindWithCameraPoints()
    {
        auto* view = MakeDistrictScene(1);
        auto* building = platform::engine::GameObject::Find("District_01/d1_s01/D01_S01_B01");
        ASSERT_NE(building, nullptr);
        for (float zoom : {0.3f, 0.5f, 0.7f}) {
            // The vector grows after the name is made, so the names run from Camera_1 to Camera_3.
            auto* point = Child(building, fmt::format("Camera_{}", cameraPoints.size() + 1));
            point->AddComponent<scene::CameraPointView>()->_zoomFactor = zoom;
            point->GetComponent<scene::CameraPointView>()->_pointType = scene::ePointType::CameraPoint;
            cameraPoints.push_back(point);
        }
        view->Initialize();
        auto bind = districts->FindByNumber(1)->BindView(view);
        // No frames are stepped here, so the binding must already be complete when BindView
        // returns.
        ASSERT_TRUE(bind.IsDone());
    }
    // Each call builds a separate machine with its own tour and a fixed zoom duration of 1.
    // maxPoints caps the stops and delay is the time between them.
    std::unique_ptr<platform::fsm::StateMachine> Tour(const char* building, float delay, int maxPoints)
    {
        return MachineWith(*container, "StartDisasterCameraAnimationOverBuilding",
                           {{"buildingId", building}, {"zoomDuration", 1.0}, {"delayBetweenCameraPoints", delay},
                            {"maxCameraPoints", maxPoints}},
                           nlohmann::json::array());
    }
};

// With a delay of 1.5, the first point still holds at 1.4 and the second is reached by 1.6. The
// last step goes on to 5.6, well past 3.0 where a third stop would fall, so staying on the second
// point shows that the cap works.
TEST_F(BuildingActions, TheDisasterTourVisitsAtMostItsPointsOneDelayApartAndStaysOnTheLast)
{
    Build();
    BindWithCameraPoints();
    auto tour = Tour("D01_S01_B01", 1.5f, 2);
    ASSERT_TRUE(tour);
    tour->Start();
    EXPECT_EQ(tour->ActiveStateName(), "Done") << "the tour outlives its action";
    EXPECT_EQ(camera->lockedOn, cameraPoints[0]);
    EXPECT_FLOAT_EQ(camera->zoomFactor, 0.3f);
    EXPECT_FLOAT_EQ(camera->zoomDuration, 1.0f);
    Step(1.4f);
    EXPECT_EQ(camera->lockedOn, cameraPoints[0]);
    Step(0.2f);
    EXPECT_EQ(camera->lockedOn, cameraPoints[1]);
    EXPECT_FLOAT_EQ(camera->zoomFactor, 0.5f);
    Step(4.0f);
    EXPECT_EQ(camera->lockedOn, cameraPoints[1]) << "at most two points";
    // The count keeps running through the whole test and rises by one for each camera point
    // visited: two here, then three after the next tour.
    EXPECT_EQ(camera->zoomCount, 2);

    auto once = Tour("D01_S01_B01", 0.0f, 3);
    once->Start();
    Step(2.0f);
    EXPECT_EQ(camera->lockedOn, cameraPoints[0]) << "without a delay only the first point is visited";
    EXPECT_EQ(camera->zoomCount, 3);

    // This building has no camera points, so the camera locks onto the building itself and no zoom
    // is asked for, which leaves the count at three.
    auto plain = Tour("D01_S01_B02", 1.0f, 3);
    plain->Start();
    ASSERT_NE(camera->lockedOn, nullptr);
    EXPECT_EQ(camera->lockedOn->name(), "D01_S01_B02") << "no camera point: the building itself";
    EXPECT_EQ(camera->zoomCount, 3);

    auto missing = Tour("NOWHERE", 1.0f, 3);
    missing->Start();
    EXPECT_EQ(missing->ActiveStateName(), "Done");
    EXPECT_TRUE(Logged("#Flowchart# StartDisasterCameraAnimationOverBuilding - building with id NOWHERE not found"));
    EXPECT_EQ(camera->lockedOn->name(), "D01_S01_B02") << "the camera is left as it was";
}

TEST_F(BuildingActions, CountsLookUpsAndTheInFrontTest)
{
    Build();
    BindDistrict(1);
    // The starting value here is replaced in each case before the machine starts.
    const nlohmann::json count = {{"name", "count"}, {"type", "int"}, {"value", 0}};
    struct CountCase {
        int start;
        const char* state;
        int after;
    } counts[] = {{2, "Yes", 3}, {3, "No", 4}, {0, "No", 1}};
    // The action adds one first and then tests for equality with 3. Starting at 2 gives 3 and
    // "Yes", while starting at 3 gives 4 and "No", so a count that has gone past the value doesn't
    // match again.
    for (const CountCase& c : counts) {
        auto m = MachineWith(*container, "AddToCount",
                             {{"countVariable", {{"var", "count"}}}, {"reachValue", 3}, {"valueReachedEvent", "YES"},
                              {"repeatEvent", "NO"}},
                             nlohmann::json::array({count}));
        m->FindInt("count")->value = c.start;
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), c.state) << c.start;
        EXPECT_EQ(m->FindInt("count")->value, c.after);
    }

    auto* reference = platform::engine::GameObject::Create("Reference");
    auto* object = platform::engine::GameObject::Create("Object");
    // The array is spelled out because nlohmann::json decides by the shape of a brace list whether
    // it becomes an array or an object, and the variables must be an array.
    const nlohmann::json objectVars = nlohmann::json::array(
        {{{"name", "other"}, {"type", "object"}}, {{"name", "reference"}, {"type", "object"}}});
    struct FrontCase {
        glm::vec3 at;
        float turn;
        const char* state;
    } fronts[] = {{{0, 0, 5}, 0, "Yes"}, {{0, 0, 0.1f}, 0, "No"}, {{0, 0, -5}, 0, "No"}, {{0, 0, 5}, 180, "No"},
                  {{5, 0, 0}, 0, "No"}};
    for (const FrontCase& c : fronts) {
        object->transform()->SetPosition(c.at);
        object->transform()->SetEulerAngles(glm::vec3(0, c.turn, 0));
        auto m = MachineWith(*container, "IsObjectInFront",
                             {{"reference", {{"var", "reference"}}}, {"objectToCheck", {{"var", "other"}}},
                              {"yesEvent", "YES"}, {"noEvent", "NO"}},
                             objectVars);
        // Scene objects can't be written into the JSON graph, so the variables are declared there
        // by type only and get their handles here, before the start.
        m->Variables().Find<platform::fsm::ObjectRef>("other")->value = object->handle();
        m->Variables().Find<platform::fsm::ObjectRef>("reference")->value = reference->handle();
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), c.state) << c.at.x << "," << c.at.z << " turned " << c.turn;
    }

    // Square 2 is not built: all its buildings are locked.
    const nlohmann::json out = {{"name", "id"}, {"type", "string"}};
    // The two failures lead to different states: an unknown square would end in "Yes" and a square
    // without a usable building in "No". The "No" below therefore shows that the square itself was
    // found.
    auto square = MachineWith(*container, "GetRandomBuildingOnSquare",
                              {{"squareId", squares->Find(1, 2)->Id()}, {"buildingIdOutput", {{"var", "id"}}},
                               {"buildingNotFound", "NO"}, {"squareNotFound", "YES"}},
                              nlohmann::json::array({out}));
    square->Start();
    EXPECT_EQ(square->ActiveStateName(), "No");

    // districtIndex counts from 0, so this asks district 1, whereas squares->Find above takes a
    // district number.
    auto select = MachineWith(*container, "SelectRandomBuilding",
                              {{"districtIndex", 0}, {"state", "UNLOCKED"}, {"buildingId", {{"var", "id"}}},
                               {"foundEvent", "YES"}, {"noFoundEvent", "NO"}},
                              nlohmann::json::array({out}));
    ASSERT_TRUE(select);
    select->Start();
    EXPECT_EQ(select->ActiveStateName(), "Yes");
    EXPECT_EQ(select->FindString("id")->value, "D01_S01_B01") << "the first unlocked building";
}

// The points of a building, the station and the special building, found by the owner's id; the tank
// test compares an amount of water; the explosion goes off under the machine's own object.
TEST_F(BuildingActions, PointLookUpsFindTheirOwnerTheTankTestReadsAnAmountAndAnExplosionGoesOffBelow)
{
    Build();
    auto district = BindDistrict(1);
    scene::PointsSubController* stationPoints = district->FireStation()->FireStation()->Points();
    ASSERT_NE(stationPoints, nullptr);
    // This is the first Vehicle point in the station's own list, and the action is expected to
    // offer the same one.
    scene::IPointController* stationVehicle = stationPoints->FindFirstOfType(scene::ePointType::Vehicle);
    ASSERT_NE(stationVehicle, nullptr);
    auto building = buildings->Find("D01_S01_B01");
    ASSERT_TRUE(building);
    scene::IPointController* buildingUi = building->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    ASSERT_NE(buildingUi, nullptr);

    // The variable is declared without a value, as a test reads it only where a point is expected.
    const nlohmann::json pointVar = nlohmann::json::array({{{"name", "point"}, {"type", "string"}}});
    struct SelectCase {
        int districtIndex;
        const char* owner;
        const char* type;
        const char* state;
        // An empty string means that the id isn't compared. The special building's case uses this:
        // it checks only that some point was found. A null in the next field skips the log check
        // in the same way.
        std::string point;
        const char* logged;
    } selects[] = {
        {0, "D01_STATION", "Vehicle", "Yes", stationVehicle->Id(), nullptr},
        {0, "D01_S01_B01", "WorldUI", "Yes", buildingUi->Id(), nullptr},
        {0, "D01_SPECIAL_01", "Vehicle", "Yes", "", nullptr},
        {0, "D01_S01_B01", "Helicopter", "No", "", nullptr},
        {0, "NOWHERE", "Vehicle", "No", "", "Unable to find building, fire station or special building with id NOWHERE"},
        {7, "D01_STATION", "Vehicle", "No", "", "Unable to find district with index 7"},
    };
    for (const SelectCase& c : selects) {
        // Emptied for each case, so an expected message must come from the look-up being tested.
        log.Clear();
        auto m = MachineWith(*container, "SelectPointFromBuilding",
                             {{"districtIndex", c.districtIndex}, {"buildingId", c.owner}, {"pointType", c.type},
                              {"storePointId", {{"var", "point"}}}, {"foundEvent", "YES"}, {"notFoundEvent", "NO"}},
                             pointVar);
        ASSERT_TRUE(m) << c.owner;
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), c.state) << c.owner << " " << c.type;
        if (!c.point.empty()) {
            EXPECT_EQ(m->FindString("point")->value, c.point) << c.owner;
        }
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.logged;
        }
    }
    // Every Vehicle point of the station reserved: none is offered, and the action reserves nothing itself.
    for (scene::IPointController* p :
         stationPoints->FindAll([](scene::IPointController* p) { return p->PointType() == static_cast<int32_t>(scene::ePointType::Vehicle); }))
        p->Assign("TRUCK");
    auto reserved = MachineWith(*container, "SelectPointFromBuilding",
                                {{"districtIndex", 0}, {"buildingId", "D01_STATION"}, {"pointType", "Vehicle"},
                                 {"storePointId", {{"var", "point"}}}, {"foundEvent", "YES"}, {"notFoundEvent", "NO"}},
                                pointVar);
    reserved->Start();
    EXPECT_EQ(reserved->ActiveStateName(), "No");
    // This point is used again below. Freeing it rules out its reservation as the reason why that
    // look-up leaves the position alone.
    stationVehicle->Free();

    // The position starts at an unlikely 9, 9, 9. The action ends in "Done" whether or not it
    // finds the point, so an unchanged value is the only sign checked for a failed look-up.
    const nlohmann::json atVar = nlohmann::json::array({{{"name", "at"}, {"type", "vector3"}, {"value", {9, 9, 9}}}});
    struct PositionCase {
        int districtIndex;
        const char* building;
        std::string point;
        glm::vec3 expected;
    } positions[] = {
        {0, "D01_S01_B01", buildingUi->Id(), buildingUi->View()->Position()},
        {0, "D01_S01_B01", "NO_SUCH_POINT", glm::vec3(9)},
        {0, "D01_STATION", stationVehicle->Id(), glm::vec3(9)},  // the station is no regular building
        {3, "D01_S01_B01", buildingUi->Id(), glm::vec3(9)},
    };
    for (const PositionCase& c : positions) {
        auto m = MachineWith(*container, "GetBuildingPointPosition",
                             {{"districtIndex", c.districtIndex}, {"buildingId", c.building}, {"pointId", c.point},
                              {"storePosition", {{"var", "at"}}}},
                             atVar);
        ASSERT_TRUE(m);
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), "Done") << c.building << " " << c.point;
        // The vectors are compared exactly, so the action has to hand over the point's position
        // without any rounding or offset.
        EXPECT_EQ(m->Variables().Find<glm::vec3>("at")->value, c.expected) << c.building << " " << c.point;
    }

    // The thresholds below are built from the amount actually in the tank, so they hold whatever
    // the fixture fills it with. Requiring more than 1 keeps the 0.99 case and the "one less" case
    // meaningful.
    const float water = stations->FindByDistrict(1)->Deposit()->Amount();
    ASSERT_GT(water, 1.0f);
    struct TankCase {
        int district;
        float minFill;
        const char* state;
    } tanks[] = {{1, water, "Yes"}, {1, water - 1.0f, "Yes"}, {1, water + 1.0f, "No"}, {1, 0.99f, "Yes"}, {9, 0.0f, "No"}};
    for (const TankCase& c : tanks) {
        auto m = MachineWith(*container, "CheckIfWaterTankIsFull",
                             {{"districtNumber", c.district}, {"minFill", c.minFill}, {"yesEvent", "YES"}, {"noEvent", "NO"}},
                             nlohmann::json::array());
        ASSERT_TRUE(m);
        m->Start();
        EXPECT_EQ(m->ActiveStateName(), c.state) << "district " << c.district << " at least " << c.minFill;
    }

    auto explosion = MachineWith(*container, "TriggerExplosion", nlohmann::json::object(), nlohmann::json::array());
    ASSERT_TRUE(explosion);
    auto* owner = explosion->Owner();
    ASSERT_NE(owner, nullptr);
    // The trigger sits two levels below the machine's object, so a search of direct children alone
    // would miss it.
    auto* hidden = Child(Child(owner, "Props"), "Barrel");
    auto* trigger = hidden->AddComponent<meta::ExplosionTrigger>();
    // Deactivated before the start, so the search has to include inactive objects to find the
    // trigger.
    hidden->SetActive(false);
    explosion->Start();
    EXPECT_EQ(explosion->ActiveStateName(), "Done");
    EXPECT_EQ(trigger->explosions, 1) << "an inactive trigger below the machine's object is found";
    // This machine has an object of its own with no trigger beneath it. The first trigger's count
    // staying at 1 shows that the search doesn't reach outside the machine's own object.
    auto none = MachineWith(*container, "TriggerExplosion", nlohmann::json::object(), nlohmann::json::array());
    none->Start();
    EXPECT_EQ(none->ActiveStateName(), "Done") << "nothing to explode: it finishes";
    EXPECT_EQ(trigger->explosions, 1);
}

} // namespace
} // namespace eco_test
