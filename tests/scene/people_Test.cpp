/*
 * Runs crew members and plain persons through state machines, navigation, points and pooled views
 * on a small road grid, and checks where they end up. The fixture writes its own state graphs,
 * installs the people and workers modules, and lists its units so that graph actions can look them
 * up by id. Tests mostly send an event to a machine or start a walk, then read back state names,
 * points, ids and log lines. Waits and walks move on as frames are stepped, because a frame hook
 * ticks the people system, while an event can run its action at once. Units, members and both
 * systems refer to each other, so teardown follows a fixed order.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "scene/PointsGameInstaller.h"
#include "scene/people/PeopleModuleInstaller.h"
#include "scene/people/PersonNavigationSubController.h"
#include "scene/people/PersonView.h"
#include "scene/points/IPointsSystem.h"
#include "scene/points/PointView.h"
#include "scene/units/UnitController.h"
#include "scene/units/UnitGame.h"
#include "scene/units/UnitView.h"
#include "scene/units/WorkersGame.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "tests/scene/vehicles_Support.h"

using platform::engine::GameObject;
using scene::eVehicleType;

namespace {

// The fixture's units by id, so that their machines' unit actions find them.
class UnitsById final : public scene::IVehiclesSystem {
public:
    // Shares ownership with the fixture's own list of units, so a unit goes away only after both
    // lists let go of it.
    std::vector<std::shared_ptr<scene::UnitController>> units;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    bool Remove(int) override { return false; }
    // Takes the first unit with the id, so ids must differ within a test. MakeUnit adds a unit as
    // one of its last steps, which means a unit cannot be found here while it is still being set
    // up.
    std::shared_ptr<scene::VehicleController> Find(int id) const override
    {
        for (const auto& unit : units)
            if (unit->model().id() == id) return unit;
        return nullptr;
    }
    // Searches by filter come back empty even when units are listed; lookup by id is the one query
    // that works here.
    std::vector<std::shared_ptr<scene::VehicleController>> FindAll(const Filter&) const override { return {}; }
    std::shared_ptr<scene::VehicleController> FindFirst(const Filter&) const override { return nullptr; }

protected:
    std::shared_ptr<scene::VehicleController> CreateVehicle(scene::eVehicleType, const Maker&) override { return nullptr; }
};

// Crew views from a template in code on the "Crew" probe graph, the real crew visuals, the people
// and workers modules on the 3x3 grid (its people roads are district 0's), persons ticked each frame.
class People : public scenetest::VehicleGrid {
protected:
    // Kept as the concrete type because tests edit the visuals folders after installation. The
    // container is bound to this same object, so an edit shows in the next member made.
    std::shared_ptr<scene::WorkersSettings> settings = std::make_shared<scene::WorkersSettings>();
    std::shared_ptr<scene::IPeopleSystem> people;
    std::shared_ptr<scene::IWorkersSystem> workers;
    std::shared_ptr<scene::IPointsSystem> points;
    std::shared_ptr<UnitsById> unitsById = std::make_shared<UnitsById>();

    void Install(platform::di::Container& c) override
    {
        // The object is put together by hand with the parts a member's view needs, then switched
        // off, so that it serves as a pattern and does not take part in the scene itself.
        auto* object = GameObject::Create("WorkerTemplate");
        object->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        // The people tick steps this machine. If the component also updated itself, a wait would
        // run out in about half the expected frames.
        machine->manualUpdate = true;
        // Just the graph's name is given here. SetUp writes Crew.json under that name before it
        // initializes the systems and before a test makes its first member.
        machine->SetGraph("Crew");
        object->AddComponent<kernel::Fsm>();
        object->AddComponent<scene::WorkerView>()->_movementSpeed = 4.0f;
        object->SetActive(false);
        settings->workerPrefab.root = object;
        // Folder path, prefix and name are joined into a visual's path: "People/Workers",
        // "Worker_" and "01" give People/Workers/Worker_01. Two names leave a random pick between
        // two visuals.
        scene::PrefabFolderData folder;
        folder.folderPath = "People/Workers";
        folder.prefabsPrefix = "Worker_";
        folder.prefabNames = {"01", "02"};
        settings->prefabFolders = {folder};
        c.Install<scene::PointsGameInstaller>();
        c.Install<scene::PeopleModuleInstaller>();
        c.Install<scene::WorkersModuleInstaller>();
        c.Bind<scene::IWorkersSettings>().FromInstance(std::static_pointer_cast<scene::IWorkersSettings>(settings));
        c.Bind<scene::IWorkersPool>().To<scene::WorkersPool>().AsSingle();
        // The cast hands over the same shared object under its interface, so units added to the
        // fixture's list later are seen by whatever the container gave it to.
        c.Bind<scene::IVehiclesSystem>().FromInstance(std::static_pointer_cast<scene::IVehiclesSystem>(unitsById));
    }
    void SetUp() override
    {
        VehicleGrid::SetUp();
        // Idle is the hub from which each test event starts. Completed has no way out, so it can
        // still be read after a walk. Failed leaves only on ERROR, which tells the order of events
        // apart: an error after a failure ends in FailedThenError, while an error that came first
        // would end in Error.
        std::ofstream(std::filesystem::path(graphs.path()) / "Crew.json") << R"({"startState": "Idle",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int", "value": -1},
                        {"name": "PointId", "type": "string"}, {"name": "Pos", "type": "vector3"},
                        {"name": "Rot", "type": "quaternion"}],
          "states": [
            {"name": "Idle", "transitions": {"NAVIGATION_COMPLETED": "Completed", "NAVIGATION_FAILED": "Failed",
                                             "ERROR": "Error", "GO": "Find", "LEAVE": "Despawn",
                                             "LEAVE_LATER": "Linger", "HOSE_ON": "Hose"}},
            {"name": "Hose", "actions": [{"type": "HoseEnabler", "params": {"id": {"var": "ID"}, "active": true}}],
             "transitions": {"FINISHED": "Idle"}},
            {"name": "Linger", "actions": [{"type": "Wait", "params": {"time": 0.01}}], "transitions": {"FINISHED": "Despawn"}},
            {"name": "Find", "actions": [{"type": "SetFirePositionData", "params": {"id": {"var": "ID"},
              "targetPosition": {"var": "Pos"}, "targetRotation": {"var": "Rot"}, "pointId": {"var": "PointId"}}}],
             "transitions": {"FINISHED": "Idle"}},
            {"name": "Despawn", "actions": [{"type": "WorkerDespawn", "params": {"id": {"var": "ID"}}}]},
            {"name": "Completed"},
            {"name": "Failed", "transitions": {"ERROR": "FailedThenError"}},
            {"name": "Error"},
            {"name": "FailedThenError"}]})";
        // FLAMEWARD_BACK is heard only in Idle. While CALL is being handled the machine is in
        // Call, so a crew that empties at that moment does not divert it to Back, and it goes on
        // to Called.
        std::ofstream(std::filesystem::path(graphs.path()) / "UnitProbe.json") << R"({"startState": "Idle",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int", "value": -1}],
          "states": [{"name": "Idle", "transitions": {"FLAMEWARD_BACK": "Back", "CALL": "Call", "SPAWN": "Spawn"}},
                     {"name": "Back"},
                     {"name": "Spawn", "actions": [{"type": "SpawnFlamewards", "params": {"id": {"var": "ID"}}}],
                      "transitions": {"FINISHED": "Idle"}},
                     {"name": "Call", "actions": [{"type": "SendEventToFlamewards",
                                                   "params": {"id": {"var": "ID"}, "eventName": "LEAVE"}}],
                      "transitions": {"FINISHED": "Called"}},
                     {"name": "Called"}]})";
        // Resolved after the graph files are in place, then initialized with people before
        // workers. TearDown disposes of the two in the opposite order.
        people = container->Resolve<scene::IPeopleSystem>();
        workers = container->Resolve<scene::IWorkersSystem>();
        points = container->Resolve<scene::IPointsSystem>();
        people->Initialize();
        workers->Initialize();
        // One tick stands for 1/60 of a second, which is the unit for the frame counts in the
        // tests. The null check matters because TearDown resets the pointer while the hook may
        // still be registered.
        app->AddHook(platform::engine::FramePhase::Update, [this] {
            if (people) people->Tick(1.0f / 60.0f);
        });
    }
    void TearDown() override
    {
        // Units give up their crew side while the workers system is still there to take members
        // back. Next go the workers and the people, and only then the unit controllers themselves.
        // Both lists are cleared before the base fixture tears down what the units were built on.
        for (auto& unit : units) unit->DisposeUnit();
        workers->Dispose();
        people->Dispose();
        people.reset();
        for (auto& unit : units) unit->Dispose();
        units.clear();
        unitsById->units.clear();
        VehicleGrid::TearDown();
    }

    std::shared_ptr<scene::WorkerController> Member()
    {
        auto member = workers->Create<scene::WorkerController>();
        // A fatal assertion cannot be used in a function that returns a value, so a null member is
        // reported here and still handed to the caller.
        EXPECT_TRUE(member);
        return member;
    }
    static std::string StateOf(const scene::IPersonController& person)
    {
        // A person with no view, another kind of machine host or no machine gives an empty name.
        // Comparisons with a state name then fail in the ordinary way instead of following a null
        // pointer.
        auto* host = person.View() ? dynamic_cast<kernel::Fsm*>(person.View()->Fsm()) : nullptr;
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string();
    }
    int RunWhile(const scene::IPersonController& person, const std::string& state, int bound = 1200)
    {
        // The default bound of 1200 frames is 20 seconds at 1/60. Reaching it is not reported, so
        // callers check the state afterwards. A person already in another state gives 0 without a
        // frame being stepped.
        int frames = 0;
        while (StateOf(person) == state && frames < bound) {
            Step();
            ++frames;
        }
        return frames;
    }

    // A point registered under `id` on a marker of its own.
    scene::IPointController* MakePoint(const std::string& id, scene::ePointType type, const glm::vec3& at,
                                       const std::string& parameter = "IsWorking",
                                       platform::engine::AnimatorParameterType kind =
                                           platform::engine::AnimatorParameterType::Bool)
    {
        auto* object = GameObject::Create(id);
        object->GetTransform().SetPosition(at);
        auto* view = object->AddComponent<scene::PointView>();
        // The type and the animator parameter are filled in before the view is bound, so the
        // controller does not meet a half-described marker.
        view->_pointType = type;
        view->animatorParameter = parameter;
        view->animatorParameterType = kind;
        auto point = points->Create(id);
        point->BindView(view);
        // The caller gets a plain pointer that owns nothing. It stays good only while the points
        // system keeps the point, since the local handle ends here.
        return point.get();
    }

    // A truck unit of the district with the tier-1 truck visual (two Work points of its own).
    scene::UnitController* MakeUnit(int id, int districtIndex, const glm::vec3& at)
    {
        auto* object = GameObject::Create("Truck_" + std::to_string(id));
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("UnitProbe");
        object->AddComponent<kernel::Fsm>();
        auto* view = object->AddComponent<scene::UnitView>();
        // With a single entry, a crew of two is asked for at every tier, because tiers past the
        // end of the list use its last value. The tier test puts a longer list in its place.
        view->workersPerTierLevel = {2};
        // The object was not made by the container, so its components receive their dependencies
        // through this call. It comes before the controller binds the view and starts to use it.
        container->InjectGameObject(*object);
        auto model = container->Instantiate<scene::UnitModel>(id, eVehicleType::Truck);
        // The district is set on the model before the controller is built around it, and the same
        // index is passed to InitializeUnit below.
        model->districtIndex = districtIndex;
        auto unit = container->Instantiate<scene::UnitController>(model);
        unit->Initialize();
        unit->BindView(view);
        unit->InitializeUnit(districtIndex, "NO_GENERATOR");
        scene::PrefabFolderData folder;
        folder.folderPath = "Units/Truck";
        folder.prefabsPrefix = "Truck_";
        folder.prefabNames = {"01"};
        // The visual comes after the view is bound, since the view is what shows it. Its prefab
        // brings the truck's two work points, so the unit has none of its own to offer before
        // RefreshVisual.
        view->SetVisualsFolder(folder);
        unit->RefreshVisual();
        // Three lists need the unit: this one for teardown, the next for lookups by graph actions,
        // and the last to have its machine stepped. They also keep the returned plain pointer
        // valid until TearDown.
        units.push_back(unit);
        unitsById->units.push_back(unit);
        ticked.emplace_back(unit->Fsm(), 1.0f / 60.0f);
        return unit.get();
    }

    std::vector<std::shared_ptr<scene::UnitController>> units;
};

TEST_F(People, PersonIdsStartAtZeroAreNeverReusedAndCrewViewsComeBackToTheirPool)
{
    auto first = Member();
    auto second = Member();
    EXPECT_EQ(first->model->id(), 0);
    EXPECT_EQ(second->model->id(), 1);
    // The graph gives ID a starting value of -1, so reading 0 proves that the first member's id
    // was really written to its machine.
    EXPECT_EQ(first->View()->Fsm()->GetInt("ID"), 0);
    EXPECT_EQ(second->View()->Fsm()->GetInt("ID"), 1);
    EXPECT_EQ(people->Find(1), second);

    auto* view = dynamic_cast<scene::WorkerView*>(first->View());
    ASSERT_NE(view, nullptr);
    workers->Remove(0);
    EXPECT_EQ(workers->Find(0), nullptr);
    EXPECT_EQ(people->Find(0), nullptr);
    // Removal puts the view to sleep under the pool's object and does not destroy it, which is why
    // the pointer can still be read here and compared again below.
    EXPECT_FALSE(view->gameObject()->activeSelf());
    ASSERT_NE(view->transform()->parent(), nullptr);
    EXPECT_EQ(view->transform()->parent()->gameObject()->name(), "Pool_Workers");

    log.Clear();
    // A second removal of the same id is harmless but noticed: the workers system logs it, while
    // the people system answers false.
    workers->Remove(0);
    EXPECT_TRUE(log.Contains("Invalid worker view to remove."));
    EXPECT_FALSE(people->Remove(0));

    auto third = Member();
    // Ids and views are recycled on different terms. The third member takes id 2, not the freed 0,
    // but is shown by the very view that the first one gave back.
    EXPECT_EQ(third->model->id(), 2);
    EXPECT_EQ(third->View(), static_cast<scene::IPersonView*>(view));
    // A reused view shows one visual of the crew folder, not one more per life.
    Step();
    int visuals = 0;
    // Searching backwards from position 0 can match only at the start of the name, so the test on
    // each child is a plain "begins with".
    for (platform::engine::Transform* child : view->transform()->children())
        if (child->gameObject()->name().rfind("Worker_", 0) == 0) ++visuals;
    EXPECT_EQ(visuals, 1);
    EXPECT_EQ(workers->Workers().size(), 2u);
}

// A pooled view keeps the visuals of its folder: a later pick of one wakes it, back at the animator's
// defaults, and a new folder destroys them all.
TEST_F(People, ACrewViewWakesAVisualItShowedBeforeAndANewFolderDropsThem)
{
    auto member = Member();
    auto* view = dynamic_cast<scene::WorkerView*>(member->View());
    ASSERT_NE(view, nullptr);
    // Folders with a single name make the random pick certain, so the test knows which visual each
    // call has to show.
    scene::PrefabFolderData only01 = settings->prefabFolders.front();
    only01.prefabNames = {"01"};
    scene::PrefabFolderData only02 = only01;
    only02.prefabNames = {"02"};
    // Counts children whether awake or asleep. A result of 1 after the second pick therefore means
    // that the sleeping Worker_01 is no longer directly under the view, although it still exists.
    auto shown = [&] {
        int visuals = 0;
        for (platform::engine::Transform* child : view->transform()->children())
            if (child->gameObject()->name().rfind("Worker_", 0) == 0) ++visuals;
        return visuals;
    };

    view->SetVisualsFolder(only01);
    EXPECT_EQ(view->Visual(), nullptr) << "nothing is shown until the next pick";
    view->RandomizeVisual();
    GameObject* first = view->Visual();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Worker_01");
    // Leaves a mark on the visual before it is put away. When the same object is woken further
    // down, the flag must read false again, which shows that its animator was set back.
    first->GetComponent<platform::engine::Animator>()->SetBool("IsWorking", true);

    view->SetVisualsFolder(only02);
    view->RandomizeVisual();
    ASSERT_NE(view->Visual(), nullptr);
    EXPECT_EQ(view->Visual()->name(), "Worker_02");
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(shown(), 1);

    view->SetVisualsFolder(only01);
    view->RandomizeVisual();
    EXPECT_EQ(view->Visual(), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FALSE(first->GetComponent<platform::engine::Animator>()->GetBool("IsWorking"));
    EXPECT_EQ(view->Animator(), first->GetComponent<platform::engine::Animator>());
    EXPECT_EQ(shown(), 1);

    // A changed folder path is what drops the kept visuals. only01 and only02 differ just in their
    // names, so switching between those two kept Worker_01 alive.
    scene::PrefabFolderData other = only01;
    other.folderPath = "People/Missing";
    log.Clear();
    view->SetVisualsFolder(other);
    // The path does not exist, so the pick ends with neither visual nor animator, and the log
    // gives the full path that was tried.
    view->RandomizeVisual();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(view->Visual(), nullptr);
    EXPECT_EQ(view->Animator(), nullptr);
    EXPECT_TRUE(log.Contains("No prefab found at path People/Missing/Worker_01"));
}

// A person whose controller has frame work of its own, counted.
class CountingPerson final : public scene::PersonController<scene::PersonModel> {
public:
    using PersonController::PersonController;
    // Public so the test can read it from outside, while the method that raises it stays protected
    // and is reached through the people tick.
    int frames = 0;

protected:
    // The time step is ignored: this counts calls, so a frame of any length adds one.
    void TickInternal(float) override { ++frames; }
};

TEST_F(People, ThePeopleTickStepsEveryBoundMachineAndAControllersOwnFrameWork)
{
    // The wait of 0.05 seconds lasts about three frames of 1/60. After one step the machine is
    // still Pacing, and after five more, 0.1 seconds in all, it must be Done.
    std::ofstream(std::filesystem::path(graphs.path()) / "Pace.json") << R"({"startState": "Pacing",
      "variables": [{"name": "ID", "type": "int"}, {"name": "DistrictIndex", "type": "int"}],
      "states": [{"name": "Pacing", "actions": [{"type": "Wait", "params": {"time": 0.05}}],
                  "transitions": {"FINISHED": "Done"}},
                 {"name": "Done"}]})";
    // These persons are made through the people system directly, so no crew pool supplies a view.
    // Each gets an object and machine of its own, with dependencies injected before the view is
    // bound.
    auto bind = [&](scene::IPersonController& person) {
        auto* object = GameObject::Create("Pacer");
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("Pace");
        object->AddComponent<kernel::Fsm>();
        auto* view = object->AddComponent<scene::PersonView>();
        container->InjectGameObject(*object);
        person.BindView(view);
    };
    auto plain = people->Create<scene::PersonController<scene::PersonModel>, scene::PersonModel>();
    auto counting = people->Create<CountingPerson, scene::PersonModel>();
    ASSERT_TRUE(plain && counting);
    bind(*plain);
    bind(*counting);
    Step();
    EXPECT_EQ(StateOf(*plain), "Pacing");
    // Read after the first step, so that just the next five frames are measured. The machine
    // reaches Done partway through them, and the controller's own work must go on all the same:
    // five frames, five calls.
    const int before = counting->frames;
    Step(5);
    EXPECT_EQ(StateOf(*plain), "Done");
    EXPECT_EQ(StateOf(*counting), "Done");
    EXPECT_EQ(counting->frames - before, 5);
}

TEST_F(People, APersonWalksThePeopleRoadsAsTheSearchGivesThem)
{
    auto walker = Member();
    const glm::vec3 start{2, 0, -1};
    // The teleport fixes where the search starts, which is what lets the first point of the path
    // be compared exactly with the start below.
    walker->Navigation()->Teleport(start, glm::quat(1, 0, 0, 0));
    walker->Navigation()->MoveTo({12, 0, 16});
    RunWhile(*walker, "Idle");
    EXPECT_EQ(StateOf(*walker), "Completed");
    EXPECT_FALSE(walker->View()->IsMoving());
    const auto& path = walker->model->lastCalculatedPath;
    // Fatal, because the lines after it read the first and last points, and an empty path has
    // neither.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), start);
    // Arrival is measured against the last point of the found path and not against the requested
    // target, as the search decides where on the roads the walk ends.
    EXPECT_LT(glm::distance(walker->View()->Position(), path.back()), 0.01f);
}

TEST_F(People, APersonWithoutPeopleRoadsFailsThenErrsAndKeepsWalking)
{
    auto lost = Member();
    // Not a crew member of a unit: its district is set as a pedestrian's creator would.
    lost->model->districtIndex = 2;
    // The index is kept twice, in the model and in the machine's variable, so both are set to keep
    // them in agreement.
    lost->View()->Fsm()->SetInt("DistrictIndex", 2);
    const std::vector<glm::vec3> stroll{{0, 0, 0}, {0, 0, 30}};
    // A walk through given points needs no search, so it gets going in spite of the missing roads.
    // The MoveTo after it does ask for a search, and that is the one that fails.
    lost->Navigation()->MoveThrough(stroll);
    lost->Navigation()->MoveTo({12, 0, 16});
    RunWhile(*lost, "Idle");
    EXPECT_EQ(StateOf(*lost), "Failed");
    // The error follows the failure as an event of its own and may come some frames later, so up
    // to five frames are allowed for it. Seeing Failed first, just above, proves the order of the
    // two.
    for (int i = 0; i < 5 && StateOf(*lost) == "Failed"; ++i) Step();
    EXPECT_EQ(StateOf(*lost), "FailedThenError");
    EXPECT_TRUE(log.Contains("failed to find path with error: "));
    EXPECT_TRUE(log.Contains("Unable to find path to get from "));
    // The failed search stopped nothing: the stroll goes on.
    EXPECT_TRUE(lost->View()->IsMoving());
    // The stroll leads along z from 0 to 30, so a positive z shows progress along it.
    EXPECT_GT(lost->View()->Position().z, 0.0f);
}

TEST_F(People, PersonsTurnAlongAnyDirectionButAZeroOne)
{
    auto member = Member();
    scene::IPersonView* view = member->View();
    auto* listener = dynamic_cast<scene::INavigationEventsListener*>(view);
    ASSERT_NE(listener, nullptr);
    const glm::quat start = view->Rotation();
    // A zero vector points nowhere, so the rotation must stay exactly as it was, with no tolerance
    // in the comparison.
    listener->OnNavigationSegmentCompleted({0, 0, 0});
    EXPECT_EQ(view->Rotation(), start);
    // The direction does not have to be of unit length: 0.5 along x must give the same facing as 1
    // along x.
    listener->OnNavigationSegmentCompleted({0.5f, 0, 0});
    EXPECT_LT(platform::engine::MathUtil::Angle(view->Rotation(), platform::engine::MathUtil::LookRotation({1, 0, 0})),
              0.01f);
}

TEST_F(People, PointAnimationsSetTheirParameterOnEnterAndExit)
{
    auto member = Member();
    platform::engine::Animator* animator = member->View()->Animator();
    ASSERT_NE(animator, nullptr);
    scene::IPointController* working = MakePoint("Work_Bool", scene::ePointType::Work, {0, 0, 0});
    member->Animation->EnterPointAnimation(working);
    EXPECT_TRUE(animator->GetBool("IsWorking"));
    member->Animation->ExitPointAnimation(working);
    EXPECT_FALSE(animator->GetBool("IsWorking"));

    scene::IPointController* startled = MakePoint("Work_Trigger", scene::ePointType::Work, {0, 0, 0}, "explosion",
                                                  platform::engine::AnimatorParameterType::Trigger);
    // Exit runs before enter on purpose of the check: once the trigger is set it would read true,
    // and a wrong set on exit could no longer be told apart.
    member->Animation->ExitPointAnimation(startled);
    EXPECT_FALSE(animator->GetBool("explosion"));
    member->Animation->EnterPointAnimation(startled);
    EXPECT_TRUE(animator->GetBool("explosion"));

    log.Clear();
    // A missing point has no view to read a parameter from, so the call logs an error and returns,
    // leaving the member usable.
    member->Animation->EnterPointAnimation(nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Invalid associated view."));
}

TEST_F(People, APointAnimationOfAMemberWithoutAnimatorLogsAndSetsNothing)
{
    // A folder listing no visuals leaves the member with a bare view: no visual, so no animator.
    settings->prefabFolders.front().prefabNames.clear();
    auto member = Member();
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(member->View()->Animator(), nullptr);
    scene::IPointController* working = MakePoint("Work_NoAnimator", scene::ePointType::Work, {0, 0, 0});
    for (bool entering : {true, false}) {
        SCOPED_TRACE(entering ? "enter" : "exit");
        // Cleared on each pass, so the line logged on entering cannot satisfy the check for
        // leaving. The two checks below also tell the reasons apart: the animator is missing,
        // while the point's view is fine.
        log.Clear();
        if (entering) member->Animation->EnterPointAnimation(working);
        else member->Animation->ExitPointAnimation(working);
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Animator not present in view."));
        EXPECT_FALSE(log.Contains("Invalid associated view."));
    }
    // The point itself is untouched by the failed animation.
    EXPECT_TRUE(working->IsAvailable());
}

TEST_F(People, NumberPointAnimationsReadOneOnEnterAndZeroOnExit)
{
    auto member = Member();
    platform::engine::Animator* animator = member->View()->Animator();
    ASSERT_NE(animator, nullptr);
    // A small controller with one Float and one Int parameter takes the place of the visual's own.
    // Both start at 0, so a reading of 1 can come only from entering the point.
    auto controller = std::make_shared<platform::engine::AnimatorController>();
    ASSERT_TRUE(platform::engine::AnimatorController::Read(
        *controller,
        nlohmann::json::parse(R"({"parameters": [{"name": "Pour", "type": "Float", "default": 0.0},
                                                   {"name": "Stance", "type": "Int", "default": 0}],
                                    "defaultState": "Idle", "states": [{"name": "Idle", "length": 1.0}]})"),
        "NumberPoints.json"));
    animator->SetController(controller);
    using Kind = platform::engine::AnimatorParameterType;
    const struct {
        const char* parameter;
        Kind kind;
    } cases[] = {{"Pour", Kind::Float}, {"Stance", Kind::Int}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        scene::IPointController* point =
            MakePoint(std::string("Work_") + c.parameter, scene::ePointType::Work, {0, 0, 0}, c.parameter, c.kind);
        // Reads either kind as a float so that both cases share the same checks. The values 0 and
        // 1 convert exactly, so comparing for equality is sound.
        auto read = [&] {
            return c.kind == Kind::Float ? animator->GetFloat(c.parameter)
                                         : static_cast<float>(animator->GetInteger(c.parameter));
        };
        member->Animation->EnterPointAnimation(point);
        EXPECT_EQ(read(), 1.0f);
        member->Animation->ExitPointAnimation(point);
        EXPECT_EQ(read(), 0.0f);
    }
}

TEST_F(People, CrewMembersTakeDifferentWorkPointsAtTheFireThenTheVehiclesThenNone)
{
    scene::UnitController* unit = MakeUnit(5, 0, {2, 0, -1});
    ASSERT_EQ(unit->Points->CountOf(scene::ePointType::Work), 2);
    scene::IPointController* parking = MakePoint("B_Vehicle_1", scene::ePointType::Vehicle, {12, 0, 20});
    scene::IPointController* spot = MakePoint("B_Work_1", scene::ePointType::Work, {14, 0, 20});
    // The spot hangs under the parking point, and the unit is then given that parking. This link
    // is how the work place at the building becomes one of the unit's choices.
    parking->Hierarchy()->AddChild(spot);
    unit->unitModel().AssignParking(parking);

    std::vector<std::shared_ptr<scene::WorkerController>> crew;
    // Four members compete for three places, one at the building and two on the truck, so the last
    // must go without.
    for (int i = 0; i < 4; ++i) crew.push_back(unit->Workers->CreateFlameward());
    log.Clear();
    for (auto& member : crew) {
        // Members ask one after another with a frame in between, so each has taken its point
        // before the next one looks for a free one.
        member->View()->Fsm()->SendEvent("GO");
        Step();
    }
    // The building's one spot, then the truck's two, then nothing for the fourth.
    EXPECT_EQ(crew[0]->View()->Fsm()->GetString("PointId"), "B_Work_1");
    EXPECT_EQ(spot->AssignedId(), std::to_string(crew[0]->model->id()));
    const std::string second = crew[1]->View()->Fsm()->GetString("PointId");
    const std::string third = crew[2]->View()->Fsm()->GetString("PointId");
    // Which of the truck's two points is handed out first is left open. It is enough that both
    // belong to unit 5 and that they differ.
    EXPECT_EQ(second.rfind("Truck_5_", 0), 0u) << second;
    EXPECT_EQ(third.rfind("Truck_5_", 0), 0u) << third;
    EXPECT_NE(second, third);
    EXPECT_EQ(crew[3]->View()->Fsm()->GetString("PointId"), "");
    EXPECT_EQ(crew[3]->Point(), nullptr);
    EXPECT_TRUE(log.Contains("Error: Point not found."));
    ASSERT_NE(crew[1]->Point(), nullptr);
    EXPECT_EQ(crew[1]->Point()->Id(), second);

    // A member that leaves frees its point; the last one to leave empties the crew.
    for (auto& member : crew) {
        member->View()->Fsm()->SendEvent("LEAVE");
        Step();
    }
    EXPECT_TRUE(spot->IsAvailable());
    EXPECT_TRUE(unit->Workers->Flamewards.empty());
    EXPECT_TRUE(workers->Workers().empty());
    auto* host = dynamic_cast<kernel::Fsm*>(unit->Fsm());
    // From Idle the only way to Back is FLAMEWARD_BACK, so this state shows that the unit was told
    // once its last member had gone.
    EXPECT_EQ(host->Machine()->ActiveStateName(), "Back");
}

TEST_F(People, ACrewMemberWalksThePeopleRoadsOfItsUnitsDistrict)
{
    // The unit stands at {2, 0, -1} and the target is {12, 0, 16}, the same ends as in the walk
    // that succeeds above. What differs is the district, 1 in place of 0.
    scene::UnitController* unit = MakeUnit(6, 1, {2, 0, -1});
    auto member = unit->Workers->CreateFlameward();
    ASSERT_TRUE(member);
    // The member takes the district from its unit, and it must arrive both in the model and in the
    // machine's variable.
    EXPECT_EQ(member->model->districtIndex, 1);
    EXPECT_EQ(member->View()->Fsm()->GetInt("DistrictIndex"), 1);
    // District 1 has no people roads here: the search asks with mask 0 and fails, where district 0's
    // roads would have found a path.
    member->Navigation()->MoveTo({12, 0, 16});
    RunWhile(*member, "Idle");
    EXPECT_EQ(StateOf(*member), "Failed");
}

TEST_F(People, CrewMembersLeavingInsideThePeopleTickLeaveTheOthersTicking)
{
    scene::UnitController* unit = MakeUnit(7, 0, {2, 0, -1});
    std::vector<std::shared_ptr<scene::WorkerController>> crew;
    for (int i = 0; i < 3; ++i) crew.push_back(unit->Workers->CreateFlameward());
    // The first two despawn from their own machine steps, inside the people tick; the third walks on.
    crew[0]->View()->Fsm()->SendEvent("LEAVE_LATER");
    // LEAVE would despawn the member while the event is being sent. LEAVE_LATER goes through a
    // wait of 0.01 seconds instead, shorter than one frame of 1/60, so the despawn falls inside a
    // tick that is going over the persons.
    crew[1]->View()->Fsm()->SendEvent("LEAVE_LATER");
    const std::vector<glm::vec3> stroll{{0, 0, 0}, {0, 0, 30}};
    crew[2]->Navigation()->MoveThrough(stroll);
    Step(3);
    EXPECT_EQ(people->Find(crew[0]->model->id()), nullptr);
    EXPECT_EQ(people->Find(crew[1]->model->id()), nullptr);
    // Fatal, because the next line reads the front of the list, which must not be empty.
    ASSERT_EQ(unit->Workers->Flamewards.size(), 1u);
    EXPECT_EQ(unit->Workers->Flamewards.front(), crew[2]);
    // Measured again after the removals, so that the later comparison shows the third member still
    // being ticked and not merely having moved earlier.
    const float before = crew[2]->View()->Position().z;
    Step(3);
    EXPECT_GT(crew[2]->View()->Position().z, before);
    // A member made after them gets the next id.
    EXPECT_EQ(unit->Workers->CreateFlameward()->model->id(), 3);
}

TEST_F(People, AnEventToTheCrewReachesEveryMemberThoughEachLeavesAsItHearsIt)
{
    scene::UnitController* unit = MakeUnit(8, 0, {2, 0, -1});
    std::vector<std::shared_ptr<scene::WorkerController>> crew;
    for (int i = 0; i < 3; ++i) crew.push_back(unit->Workers->CreateFlameward());
    // "LEAVE" takes a member straight to its despawn, which takes it off the crew list while the
    // unit's action is still walking that list.
    unit->Fsm()->SendEvent("CALL");
    // No frame is stepped before these checks, so the call, the three departures and the step to
    // Called must all finish inside that one event. The local list keeps the members alive, which
    // is why their ids can still be read after both systems have dropped them.
    for (const auto& member : crew) {
        SCOPED_TRACE(member->model->id());
        EXPECT_EQ(people->Find(member->model->id()), nullptr);
    }
    EXPECT_TRUE(unit->Workers->Flamewards.empty());
    EXPECT_TRUE(workers->Workers().empty());
    auto* host = dynamic_cast<kernel::Fsm*>(unit->Fsm());
    EXPECT_EQ(host->Machine()->ActiveStateName(), "Called");
}

TEST_F(People, ACrewIsAsLargeAsItsUnitsTierAsksAndPastTheLastTierAsTheLast)
{
    // The sizes listed per tier are {1, 2, 3}. Tier 0 reads the first and gives 1, tier 2 reads
    // the third and gives 3, and tier 7 is past the end and falls back to the last, again 3.
    const struct {
        int tier;
        size_t crew;
    } cases[] = {{0, 1}, {2, 3}, {7, 3}};
    // Units of earlier cases stay listed, and a lookup takes the first match. Without a new id for
    // each case, SPAWN could add its crew to a former unit.
    int id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        scene::UnitController* unit = MakeUnit(id++, 0, {2, 0, -1});
        dynamic_cast<scene::UnitView*>(unit->view())->workersPerTierLevel = {1, 2, 3};
        unit->unitModel().TierLevel = c.tier;
        // Turned to face along x, so that a member left at its default rotation would not pass the
        // comparison below.
        unit->view()->SetRotation(platform::engine::MathUtil::LookRotation({1, 0, 0}));
        unit->Fsm()->SendEvent("SPAWN");
        ASSERT_EQ(unit->Workers->Flamewards.size(), c.crew);
        // Every member starts where its unit stands, facing its way.
        for (const auto& member : unit->Workers->Flamewards) {
            EXPECT_LT(glm::distance(member->View()->Position(), unit->view()->Position()), 1e-4f);
            EXPECT_LT(platform::engine::MathUtil::Angle(member->View()->Rotation(), unit->view()->Rotation()), 0.01f);
        }
        auto* host = dynamic_cast<kernel::Fsm*>(unit->Fsm());
        // The spawn action reports that it has finished, which returns the machine to Idle at
        // once, without a frame being stepped.
        EXPECT_EQ(host->Machine()->ActiveStateName(), "Idle");
    }
}

TEST_F(People, TheHoseIsTheFirstChildOfTheHeldPointsMarker)
{
    auto member = Member();
    log.Clear();
    // Each HOSE_ON is heard only in Idle, so the action has to finish even when there is no point
    // or no hose. Otherwise the later events in this test would go unheard.
    member->View()->Fsm()->SendEvent("HOSE_ON");
    EXPECT_TRUE(log.Contains("Current point is null. Invalid state."));

    scene::IPointController* bare = MakePoint("Work_NoHose", scene::ePointType::Work, {0, 0, 0});
    member->AssignPoint(bare);
    log.Clear();
    member->View()->Fsm()->SendEvent("HOSE_ON");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "has no hose"));
    // The first point is given back before the next one is assigned, and it must be free for
    // others again.
    member->UnassignPoint();
    EXPECT_TRUE(bare->IsAvailable());

    scene::IPointController* hosed = MakePoint("Work_Hose", scene::ePointType::Work, {0, 0, 0});
    auto* hose = GameObject::Create("Hose");
    // The hose is found by its place in the hierarchy, as the first child under the point's
    // marker, so it is attached there before the event is sent.
    hose->GetTransform().SetParent(dynamic_cast<scene::PointView*>(hosed->View())->transform());
    // Starts switched off, so that finding it active later can only be the work of the event.
    hose->SetActive(false);
    member->AssignPoint(hosed);
    EXPECT_EQ(hosed->AssignedId(), std::to_string(member->model->id()));
    member->View()->Fsm()->SendEvent("HOSE_ON");
    EXPECT_TRUE(hose->activeSelf());

    // An explosion nearby startles the member's visual.
    ASSERT_NE(member->WorkerView(), nullptr);
    member->WorkerView()->OnExplosionNearby();
    EXPECT_TRUE(member->View()->Animator()->GetBool("explosion"));
}

TEST_F(People, WithoutCrewVisualsNoMemberIsMade)
{
    // Here the list of folders itself is empty, and no member is made at all. A folder that is
    // present but lists no names is a different case: it still gives a member, with a bare view.
    settings->prefabFolders.clear();
    log.Clear();
    EXPECT_EQ(workers->Create<scene::WorkerController>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "no crew visuals folders"));
    EXPECT_TRUE(workers->Workers().empty());
    // The empty filter asks for any person, so null means that the refused creation left nobody
    // behind in the people system either.
    EXPECT_EQ(people->FindFirst({}), nullptr);
}

} // namespace

// What a crew member is when it is handed out, read row by row; ids are read against its own, since a
// reused member and a new one never share one.
std::vector<std::pair<std::string, std::string>> HandedOutMember(const scene::WorkerController& member,
                                                                 const scene::IPeopleSystem& people,
                                                                 const scene::IWorkersSystem& workers)
{
    // Each row pairs a label with a value written as text, so two members can be compared row by
    // row and a mismatch names the property that differs.
    const scene::WorkerModel& model = member.workerModel();
    const int id = model.id();
    auto* view = member.View();
    // A missing view or machine turns into "no" or "-" in the rows below, so an incomplete member
    // shows up as a difference and does not crash the comparison.
    auto* host = view ? dynamic_cast<kernel::Fsm*>(view->Fsm()) : nullptr;
    auto yes = [](bool b) { return std::string(b ? "yes" : "no"); };
    // Left-over values become visible as text. A target of {3, 0, 4}, for example, is summed to 7
    // and would read 7.000000, and a path of three points would read 3. The path room row looks at
    // capacity instead, so a cleared path still has to keep its reserved space.
    return {
        {"the people system finds it by its id", yes(people.Find(id).get() == &member)},
        {"the workers system finds it by its id", yes(workers.Find(id).get() == &member)},
        {"its machine knows its id", yes(view && view->Fsm()->GetInt("ID") == id)},
        {"district", std::to_string(model.districtIndex)},
        {"machine district", view ? std::to_string(view->Fsm()->GetInt("DistrictIndex")) : "-"},
        {"target", std::to_string(model.targetPoint.x + model.targetPoint.y + model.targetPoint.z)},
        {"last path", std::to_string(model.lastCalculatedPath.size())},
        {"path room", yes(model.lastCalculatedPath.capacity() >= scene::PersonModel::kPathRoom)},
        {"unit", yes(model.Unit != nullptr)},
        {"point", yes(model.Point != nullptr || member.Point() != nullptr)},
        {"point id", model.PointId},
        {"held points", member.Points() ? std::to_string(member.Points()->Points().size()) : "-"},
        {"navigation", yes(member.Navigation() != nullptr)},
        {"parts", yes(member.Unit && member.Danger && member.Animation)},
        {"fire", yes(member.Danger && member.Danger->Fire())},
        {"bound to a worker view", yes(member.WorkerView() != nullptr && view != nullptr)},
        {"machine state", host && host->Machine() ? host->Machine()->ActiveStateName() : "-"},
    };
}

// A member that left is the next one made, and is then a new member in all but its address: the same
// rows as one made afresh, though it held a unit, a point, a walk and a district in its earlier life.
TEST_F(People, AMemberThatLeftIsReusedAsANewOne)
{
    // The unit puts the member in district 1, while the one it is compared with later belongs to
    // no unit. A district carried over would therefore show up in the rows.
    scene::UnitController* unit = MakeUnit(9, 1, {2, 0, -1});
    scene::IPointController* spot = MakePoint("B_Work_9", scene::ePointType::Work, {14, 0, 20});
    auto first = unit->Workers->CreateFlameward();
    ASSERT_TRUE(first);
    // Held through the member's own set of points, apart from the work point it gets from its unit
    // after GO, so both kinds of hold must be undone when it leaves.
    first->Points()->AssignPoint(spot);
    first->model->targetPoint = {3, 0, 4};
    first->model->lastCalculatedPath.assign(3, glm::vec3{1.0f});
    // It takes one of its truck's work points.
    first->View()->Fsm()->SendEvent("GO");
    Step();
    ASSERT_NE(first->Point(), nullptr);
    // Kept for comparison only and not followed, since the member may be gone or reused by the
    // time it is read.
    const scene::WorkerController* address = first.get();
    first->View()->Fsm()->SendEvent("LEAVE");
    Step();
    // This handle has to go before the next member is made, because a member that someone still
    // holds is not reused.
    first.reset();
    EXPECT_TRUE(unit->Workers->Flamewards.empty());

    auto reused = Member();
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused.get(), address);
    EXPECT_EQ(reused->model->id(), 1);
    EXPECT_EQ(people->Find(0), nullptr);
    // Made while the reused member is still held, so it cannot be the same object and gives an
    // honest picture of a new one.
    auto fresh = Member();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), reused.get());
    EXPECT_EQ(fresh->model->id(), 2);

    const auto want = HandedOutMember(*fresh, *people, *workers);
    const auto got = HandedOutMember(*reused, *people, *workers);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]);
    // Equal rows alone would also pass if both members were missing from the people system. This
    // makes sure that the model for the comparison was itself found.
    EXPECT_EQ(want.front().second, "yes");
}

// A member still held elsewhere after it left is not reused: the holder keeps seeing the member it knew.
TEST_F(People, AMemberHeldAfterItLeftIsNotReusedUntilLetGo)
{
    auto first = Member();
    const scene::WorkerController* address = first.get();
    // The local handle is still held during the removal, and that is what keeps this member out of
    // reach for the next creation.
    workers->Remove(first->model->id());

    auto second = Member();
    EXPECT_NE(second.get(), address);
    // The departed member keeps its id for whoever holds it, but has already lost its view and
    // navigation, so a holder must check those for null.
    EXPECT_EQ(first->model->id(), 0);
    EXPECT_EQ(first->View(), nullptr);
    EXPECT_EQ(first->Navigation(), nullptr);

    // With the last handle gone the object can be reused, and the next creation gives it id 2,
    // after 0 and 1.
    first.reset();
    auto third = Member();
    EXPECT_EQ(third.get(), address);
    EXPECT_EQ(third->model->id(), 2);
}

// Room made ahead for crews draws no random number, takes no id and makes no person. Its members are
// new members in all but their address, each showing one of the visuals made ahead, already awake,
// and a member that left is still the next one made.
TEST_F(People, AReservedCrewTakesNoRandomNumberNorIdAndItsMembersAreNewOnes)
{
    // The same seed is used twice: once to learn the first number, and once to draw it after the
    // reservation. Had Reserve drawn even one number, the second draw would give a later one.
    auto& random = platform::engine::Random::Shared();
    random.Seed(5);
    const std::uint64_t next = random.NextU64();
    random.Seed(5);
    workers->Reserve(2);
    EXPECT_EQ(random.NextU64(), next);
    EXPECT_EQ(people->FindFirst({}), nullptr);
    EXPECT_TRUE(workers->Workers().empty());
    // The interface does not suffice here, because the test needs the object under which the pool
    // keeps its views.
    const auto* pool = dynamic_cast<scene::WorkersPool*>(container->Resolve<scene::IWorkersPool>().get());
    ASSERT_NE(pool, nullptr);
    std::vector<const GameObject*> madeAhead;
    // Passing true includes sleeping objects, which is needed because everything waiting in the
    // pool is inactive. An animator that already has its controller shows that the costly first
    // wake is behind it.
    for (auto* animator : pool->Container()->gameObject()->GetComponentsInChildren<platform::engine::Animator>(true)) {
        EXPECT_FALSE(animator->gameObject()->activeInHierarchy());
        EXPECT_NE(animator->runtimeAnimatorController(), nullptr) << "woken as it was made";
        madeAhead.push_back(animator->gameObject());
    }
    // Two reserved views with the two visuals Worker_01 and Worker_02 each make 2 x 2 = 4. The
    // pool may hold more, so this is a lower limit.
    EXPECT_GE(madeAhead.size(), 4u) << "both visuals of the folder, for each view reserved";

    std::vector<std::shared_ptr<scene::WorkerController>> crew;
    // One member more than was reserved. Their ids must run 0, 1, 2, since making room used none,
    // and each visual shown must be one of those collected above, including the third member's.
    for (int i = 0; i < 3; ++i) crew.push_back(Member());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(crew[static_cast<size_t>(i)]);
        EXPECT_EQ(crew[static_cast<size_t>(i)]->model->id(), i);
        GameObject* shown = dynamic_cast<scene::WorkerView*>(crew[static_cast<size_t>(i)]->View())->Visual();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeInHierarchy());
        EXPECT_NE(std::find(madeAhead.begin(), madeAhead.end(), shown), madeAhead.end());
    }
    // The third member lies beyond the reserved two, so its rows serve as the measure for members
    // made from the reserve.
    const auto want = HandedOutMember(*crew[2], *people, *workers);
    for (int i = 0; i < 2; ++i) {
        const auto got = HandedOutMember(*crew[static_cast<size_t>(i)], *people, *workers);
        ASSERT_EQ(got.size(), want.size());
        for (size_t row = 0; row < want.size(); ++row) EXPECT_EQ(got[row], want[row]) << i;
    }

    const scene::WorkerController* left = crew[1].get();
    workers->Remove(1);
    // Removal alone is not enough for reuse; the list's handle must be dropped as well. The next
    // member then has the old address with the new id 3.
    crew[1].reset();
    auto again = Member();
    EXPECT_EQ(again.get(), left);
    EXPECT_EQ(again->model->id(), 3);
}
