/*
 * Exercises point tables built from a visual's markers, the registry that holds the points behind
 * them, and the state-machine actions that assign, free and locate a point by id. The usual path
 * is to fill a Visual with markers, pass it to RefreshPoints on a table from the factory, then
 * look points up by the generated ids. Tables made in one test resolve from the same container and
 * so meet in one registry, which is why a point can outlast its place in a table. Reservations,
 * views and parent links are checked across repeated refreshes.
 */
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/FsmState.h"
#include "scene/PointsGameInstaller.h"
#include "scene/points/PointActions.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/PointsSystem.h"
#include "tests/scene/scene_Support.h"

using namespace scene;
using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

// A building visual: markers under one object, listed in child order.
class Visual : public IPointsContainer {
public:
    explicit Visual(std::string id) : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    std::vector<IPointView*> Points() const override { return markers; }

    // Passing a parent puts the new object under it in the transform tree, but the marker list
    // stays flat, so call order alone decides a marker's place in Points(). The returned pointer
    // is not owned by the Visual: the component belongs to its game object.
    PointView* Add(ePointType type, GameObject* parent = nullptr)
    {
        auto* object = GameObject::Create("Marker", parent ? &parent->GetTransform() : nullptr);
        auto* view = object->AddComponent<PointView>();
        view->_pointType = type;
        markers.push_back(view);
        return view;
    }
    // Public so that tests can compare views by index or list a marker a second time.
    std::vector<IPointView*> markers;

private:
    std::string id_;
};

class Points : public scenetest::SceneApp {
protected:
    // The test framework builds a new fixture for each test, so no points or reservations carry
    // over from one test to the next.
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<IPointsSystem> registry;

    void SetUp() override
    {
        SceneApp::SetUp();
        container->Install<PointsGameInstaller>();
        registry = container->Resolve<IPointsSystem>();
    }
    // Each call asks the factory for another table, while the registry behind them stays the one
    // resolved in SetUp.
    std::shared_ptr<PointsSubController> Table() { return container->Resolve<PointsSubController::Factory>()->Create(); }

    // Reads the names from the markers themselves, not from the table, so a match shows that
    // RefreshPoints renamed the scene objects too.
    std::vector<std::string> Ids(const Visual& v)
    {
        std::vector<std::string> out;
        for (IPointView* m : v.markers) out.push_back(m->SceneName());
        return out;
    }
};

TEST_F(Points, TheModuleBindsFiveThings)
{
    auto c = platform::di::Container::Create();
    c->Install<PointsGameInstaller>();
    // The count is exact, so adding or dropping a binding in the installer means changing this
    // number.
    EXPECT_EQ(c->BindingCount(), 5u);
    EXPECT_TRUE(c->HasBinding<IPointsSystem>());
    EXPECT_TRUE(c->HasBinding<PointsSubController::Factory>());
}

TEST_F(Points, IdsAreNumberedPerKindInMarkerOrderAndNameTheMarkers)
{
    Visual x("X");
    // Each kind has its own counter: the third marker is the second Vehicle and becomes
    // X_Vehicle_2, while the fifth is the third Work and becomes X_Work_3.
    for (ePointType t : {ePointType::Vehicle, ePointType::Work, ePointType::Vehicle, ePointType::Work, ePointType::Work})
        x.Add(t);
    auto table = Table();
    table->RefreshPoints(&x);
    EXPECT_EQ(Ids(x), (std::vector<std::string>{"X_Vehicle_1", "X_Work_1", "X_Vehicle_2", "X_Work_2", "X_Work_3"}));
    EXPECT_EQ(table->Count(), 5);
    EXPECT_EQ(table->CountOf(ePointType::Work), 3);
    // 42 has no kind name here, so the number itself stands in the middle of the id. With no such
    // point in the table, numbering starts at 1.
    EXPECT_EQ(table->GeneratePointId("Y", 42), "Y_42_1");

    // A new visual with the same kinds in the same order gives the ids and owners back.
    table->Find("X_Work_2")->Assign("12");
    Visual again("X");
    for (ePointType t : {ePointType::Vehicle, ePointType::Work, ePointType::Vehicle, ePointType::Work, ePointType::Work})
        again.Add(t);
    table->RefreshPoints(&again);
    EXPECT_EQ(Ids(again), Ids(x));
    EXPECT_EQ(table->Find("X_Work_2")->AssignedId(), "12");
    // Index 3 holds the second Work marker, so the point kept its owner but now shows the new
    // visual's marker.
    EXPECT_EQ(table->Find("X_Work_2")->View(), again.markers[3]);

    // The same marker listed twice is one point.
    again.markers.push_back(again.markers[0]);
    table->RefreshPoints(&again);
    EXPECT_EQ(table->Count(), 5);
    EXPECT_EQ(table->CountOf(ePointType::Vehicle), 2);
}

TEST_F(Points, APointThatLeavesTheTableComesBackFree)
{
    auto table = Table();
    auto visual = [](int vehicles) {
        auto v = std::make_unique<Visual>("B");
        for (int i = 0; i < vehicles; ++i) v->Add(ePointType::Vehicle);
        return v;
    };
    auto three = visual(3);
    table->RefreshPoints(three.get());
    table->Find("B_Vehicle_3")->Assign("7");
    // Taken from the registry as a shared pointer, so the point can still be examined after the
    // table drops it.
    std::shared_ptr<IPointController> held = registry->Find("B_Vehicle_3");

    auto two = visual(2);
    table->RefreshPoints(two.get());
    EXPECT_EQ(table->Find("B_Vehicle_3"), nullptr);
    EXPECT_EQ(held->AssignedId(), "7");  // the registry keeps it, reservation and all
    EXPECT_EQ(held->View(), nullptr);

    auto threeAgain = visual(3);
    table->RefreshPoints(threeAgain.get());
    ASSERT_NE(table->Find("B_Vehicle_3"), nullptr);
    EXPECT_TRUE(table->Find("B_Vehicle_3")->IsAvailable());
    // It is the very same object, still owned by "7" while out of the table, so the reservation is
    // cleared on re-entry and not on leaving.
    EXPECT_EQ(table->Find("B_Vehicle_3"), held.get());
}

// The marker is held by handle: once its object is gone the point has none, and unbinding it then
// disposes nothing.
TEST_F(Points, APointWhoseMarkerWasDestroyedHasNone)
{
    auto table = Table();
    Visual visual("B");
    PointView* marker = visual.Add(ePointType::Vehicle);
    table->RefreshPoints(&visual);
    IPointController* point = table->Find("B_Vehicle_1");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->View(), marker);
    platform::engine::Destroy(marker->gameObject());
    EXPECT_EQ(point->View(), marker);  // destruction waits for the frame's end
    Step();
    EXPECT_EQ(point->View(), nullptr);
    point->UnbindView();
    EXPECT_EQ(point->View(), nullptr);
}

TEST_F(Points, MarkersUnderMarkersBecomeChildren)
{
    Visual v("S");
    PointView* parking = v.Add(ePointType::Vehicle);
    // Parenting the object is all the test does to relate the two; the point hierarchy has to be
    // worked out from the transforms during RefreshPoints.
    v.Add(ePointType::Work, parking->gameObject());
    v.Add(ePointType::Work, parking->gameObject());
    auto table = Table();
    table->RefreshPoints(&v);
    IPointController* parent = table->Find("S_Vehicle_1");
    ASSERT_EQ(parent->Hierarchy()->Children().size(), 2u);
    EXPECT_EQ(table->Find("S_Work_2")->Hierarchy()->Parent, parent);
    EXPECT_EQ(parent->Hierarchy()->FindFirst([](IPointController* p) { return p->Id() == "S_Work_2"; }),
              table->Find("S_Work_2"));

    // The next visual of the same shape links its children once, to the same parent.
    Visual next("S");
    PointView* nextParking = next.Add(ePointType::Vehicle);
    next.Add(ePointType::Work, nextParking->gameObject());
    next.Add(ePointType::Work, nextParking->gameObject());
    table->RefreshPoints(&next);
    // Still two and not four: refreshing with a second visual must not add the same children to
    // the surviving parent again.
    ASSERT_EQ(parent->Hierarchy()->Children().size(), 2u);
    EXPECT_EQ(parent->View(), nextParking);
    EXPECT_EQ(table->Find("S_Work_1")->Hierarchy()->Parent, parent);

    table->RemoveAllPoints(&next);
    EXPECT_EQ(table->Count(), 0);
    // Emptying the table leaves the point in the registry, which is why it can still be found
    // here, but its child links must be gone.
    EXPECT_TRUE(registry->Find("S_Vehicle_1")->Hierarchy()->Children().empty());
}

TEST_F(Points, AVisualOfOtherKindsOrOrderRenumbersTheTable)
{
    struct Case {
        std::vector<ePointType> before, after;
        // Expected ids in the marker order of the second visual, so entry i belongs to markers[i].
        std::vector<std::string> ids;
    };
    const ePointType V = ePointType::Vehicle, W = ePointType::Work;
    const std::vector<Case> cases = {
        {{V, W}, {W, V}, {"R_Work_1", "R_Vehicle_1"}},
        {{V, W}, {V, V}, {"R_Vehicle_1", "R_Vehicle_2"}},
        {{V, W}, {V, W, W}, {"R_Vehicle_1", "R_Work_1", "R_Work_2"}},
        {{V, W, W}, {V, W}, {"R_Vehicle_1", "R_Work_1"}},
    };
    for (const Case& c : cases) {
        auto table = Table();
        Visual first("R"), second("R");
        for (ePointType t : c.before) first.Add(t);
        for (ePointType t : c.after) second.Add(t);
        table->RefreshPoints(&first);
        // R_Vehicle_1 exists before and after in every case, so its owner must survive. In the
        // first case the id moves from marker 0 to marker 1 and "3" goes with the id, not with the
        // position.
        table->Find("R_Vehicle_1")->Assign("3");
        table->RefreshPoints(&second);
        EXPECT_EQ(Ids(second), c.ids);
        EXPECT_EQ(table->Count(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(table->Find("R_Vehicle_1")->AssignedId(), "3");
        for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(table->Find(c.ids[i])->View(), second.markers[i]);
        // The cases share one registry and repeat the same ids, so each pass empties its table
        // before its visuals go out of scope.
        table->RemoveAllPoints(&second);
    }
}

TEST_F(Points, ContainersOfOneNameSharePointsAndTheRegistryRefusesDuplicates)
{
    Visual a("Same"), b("Same");
    a.Add(ePointType::WorldUI);
    b.Add(ePointType::WorldUI);
    auto ta = Table(), tb = Table();
    ta->RefreshPoints(&a);
    tb->RefreshPoints(&b);
    EXPECT_EQ(ta->Find("Same_WorldUI_1"), tb->Find("Same_WorldUI_1"));
    tb->Find("Same_WorldUI_1")->Assign("1");
    EXPECT_EQ(ta->Find("Same_WorldUI_1")->AssignedId(), "1");

    // Creating an id that is already registered logs an error and hands back the existing point
    // with its owner intact, not a fresh one.
    std::shared_ptr<IPointController> again = registry->Create("Same_WorldUI_1");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Same_WorldUI_1"));
    EXPECT_EQ(again.get(), tb->Find("Same_WorldUI_1"));
    EXPECT_EQ(again->AssignedId(), "1");

    EXPECT_EQ(registry->Find("nothing"), nullptr);
    // Removing an unknown id has to be harmless; the test merely needs to get past this call.
    registry->Remove("nothing");
    // Kept last because disposing empties the registry, and no id is found afterwards.
    registry->Dispose();
    EXPECT_EQ(registry->Find("Same_WorldUI_1"), nullptr);
}

// Runs one action of the given type and parameters in a machine, injected from the container.
struct ActionRun {
    std::unique_ptr<platform::fsm::StateMachine> machine;
    // Done is reached only through the FINISHED transition out of Act, so this tells whether the
    // action reported its end. A run without a machine counts as not finished.
    bool finished() const { return machine && machine->ActiveStateName() == "Done"; }
};

ActionRun RunAction(platform::di::Container& container, const std::string& type, nlohmann::json params)
{
    // One action sits in the start state. The variables are there for params that refer to them by
    // name: "number" starts at 7, and "where" and "facing" receive stored results.
    nlohmann::json graph = {
        {"startState", "Act"},
        {"variables", {{{"name", "text"}, {"type", "string"}, {"value", ""}},
                       {{"name", "number"}, {"type", "int"}, {"value", 7}},
                       {{"name", "where"}, {"type", "vector3"}},
                       {{"name", "facing"}, {"type", "quaternion"}}}},
        {"states",
         {{{"name", "Act"}, {"actions", {{{"type", type}, {"params", params}}}}, {"transitions", {{"FINISHED", "Done"}}}},
          {{"name", "Done"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    ActionRun run;
    run.machine = runtime.Build(runtime.ParseGraph(graph, type), GameObject::Create("Machine"));
    if (!run.machine) return run;
    // Injection must come before Start, which enters Act and runs the action. No frame is stepped
    // afterwards, so a caller that sees Done knows the action finished within Start.
    for (auto& state : run.machine->States())
        for (auto& action : state->Actions()) action->Inject(container);
    run.machine->Start();
    return run;
}

TEST_F(Points, PointActions)
{
    Visual v("P");
    PointView* marker = v.Add(ePointType::Work);
    marker->transform()->SetPosition({1, 2, 3});
    auto table = Table();
    table->RefreshPoints(&v);
    IPointController* point = table->Find("P_Work_1");

    struct Case {
        const char* name;
        nlohmann::json params;
        std::string owner;
    } cases[] = {
        {"text", {{"pointId", "P_Work_1"}, {"idToAssign", "12"}}, "12"},
        {"empty text, int", {{"pointId", "P_Work_1"}, {"idToAssign", {{"var", "text"}}}, {"intIdToAssign", {{"var", "number"}}}}, "7"},
        {"empty text, no int", {{"pointId", "P_Work_1"}, {"idToAssign", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one point, so without this the last one, which expects no owner, could
        // see the "7" left by the case before it.
        point->Free();
        ActionRun run = RunAction(*container, "AssignPoint", c.params);
        ASSERT_TRUE(run.machine);
        EXPECT_TRUE(run.finished());
        EXPECT_EQ(point->AssignedId(), c.owner);
    }

    // The loop leaves the point unowned, so this run frees one that is already free; the next run
    // frees one that has an owner.
    ActionRun free = RunAction(*container, "FreePoint", {{"pointId", "P_Work_1"}});
    point->Assign("3");
    free = RunAction(*container, "FreePoint", {{"pointId", "P_Work_1"}});
    EXPECT_TRUE(point->IsAvailable());

    ActionRun where = RunAction(*container, "GetPointPositionAndRotation",
                          {{"pointId", "P_Work_1"}, {"storePosition", {{"var", "where"}}}, {"storeRotation", {{"var", "facing"}}}});
    EXPECT_EQ(where.machine->FindVector3("where")->value, glm::vec3(1, 2, 3));

    // An unknown id is logged, yet the action still finishes, so a graph does not get stuck in
    // that state.
    ActionRun missing = RunAction(*container, "FreePoint", {{"pointId", "NOPE"}});
    EXPECT_TRUE(missing.finished());
    EXPECT_TRUE(log.Contains("Failed to find point with ID NOPE"));
}

} // namespace
