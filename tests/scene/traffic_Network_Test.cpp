/*
 * Exercises road traffic on a three by three grid of crossroads: node layout, graph building, path
 * searches, closing crossroads, area lookup and random points on lanes. Grid tests share a fixture
 * that loads the scene and steps it once, so both areas already own a graph when a test body
 * starts. From there a test takes nodes by id from an area, searches under that area's mask and
 * compares costs or positions that follow from the road width. Two node tests need no scene and
 * build their crossroad nodes by hand. Later parts reach the same areas through settings, a state
 * machine action and the container bindings.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficGraph.h"
#include "scene/traffic/TrafficSettings.h"
#include "scene/traffic/TrafficSystem.h"
#include "scene/traffic/TrafficUnitController.h"
#include "tests/scene/scene_Support.h"

using namespace scene::traffic;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using platform::pathfinding::Path;

namespace {

// Google Test builds a new fixture object for each test, so a test may close crossroads, drop
// connections or overwrite a graph index without undoing it for the next one.
class TrafficGrid : public scenetest::SceneApp {
protected:
    TrafficAreaController* cars = nullptr;
    TrafficAreaController* people = nullptr;

    void SetUp() override
    {
        // The base set-up must come first, since the next statement already uses the application
        // it provides.
        SceneApp::SetUp();
        app->Scenes().LoadScene("TrafficGrid3x3", platform::engine::LoadSceneMode::Additive);
        // The areas join their graphs when they start, and that happens in a step. Without it the
        // graph indices and node lists that the tests read would not be filled yet.
        Step();
        cars = GameObject::Find("CarTraffic")->GetComponent<TrafficAreaController>();
        people = GameObject::Find("PeopleTraffic")->GetComponent<TrafficAreaController>();
    }

    TrafficNode* Node(TrafficAreaController* area, const std::string& id) { return area->FindTrafficNode(id); }

    // A flat copy of what a search left in its Path, so a test can compare two searches side by
    // side. The node pointers still refer to nodes of the graph, so they are to be read before the
    // graph is rebuilt.
    struct Result {
        bool error;
        std::string errorLog;
        uint64_t cost;
        std::vector<platform::pathfinding::PointNode*> path;
    };
    // A search on the area's graph, at once.
    Result Search(TrafficAreaController* area, const glm::vec3& from, const glm::vec3& to)
    {
        Path path;
        // The mask limits the search to this area's own graph. Cars and people have roads over the
        // same crossroads, so a position alone would not tell which network is meant.
        pathfinding->Search(from, to, area->Mask(), path);
        return Result{path.error, path.errorLog, path.cost, path.path};
    }
};

TEST(TrafficNodes, TheTwelveNodesOfACrossroad)
{
    scenetest::TempFolder data;
    platform::engine::Application app(scenetest::QuietOptions(data));
    auto* object = GameObject::Create("C");
    object->GetTransform().SetPosition({10, 0, 20});
    auto* crossroad = object->AddComponent<Crossroad>();
    TrafficAreaSettings settings;
    // The width fixes the expected positions below. In and out nodes sit a full width from the
    // centre along their arm and half a width to the side; ring nodes sit half a width off on both
    // axes. For inLeft that gives x 10 - 2 = 8 and z 20 - 1 = 19. In and out sides follow
    // right-hand driving: a car entering from the left heads along +x and keeps to the lower z.
    settings.roadsWidth = 2;
    crossroad->id = "CROSS_001";
    crossroad->Initialize(&settings);
    crossroad->Refresh();
    const CrossroadNodes& n = *crossroad->nodes;
    struct Case {
        const TrafficNode* node;
        const char* id;
        glm::vec3 at;
    } cases[] = {
        {n.inLeft.get(), "CROSS_001_inLeft", {8, 0, 19}},
        {n.outLeft.get(), "CROSS_001_outLeft", {8, 0, 21}},
        {n.inBottom.get(), "CROSS_001_inBottom", {11, 0, 18}},
        {n.outBottom.get(), "CROSS_001_outBottom", {9, 0, 18}},
        {n.inRight.get(), "CROSS_001_inRight", {12, 0, 21}},
        {n.outRight.get(), "CROSS_001_outRight", {12, 0, 19}},
        {n.inTop.get(), "CROSS_001_inTop", {9, 0, 22}},
        {n.outTop.get(), "CROSS_001_outTop", {11, 0, 22}},
        {n.innerBottomLeft.get(), "CROSS_001_innerBottomLeft", {9, 0, 19}},
        {n.innerBottomRight.get(), "CROSS_001_innerBottomRight", {11, 0, 19}},
        {n.innerTopRight.get(), "CROSS_001_innerTopRight", {11, 0, 21}},
        {n.innerTopLeft.get(), "CROSS_001_innerTopLeft", {9, 0, 21}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.node->id, c.id);
        EXPECT_EQ(c.node->position, c.at) << c.id;
        // An index of -1 marks a node that has not been placed in a graph. Crossroad nodes are
        // built without one here, so all twelve keep it.
        EXPECT_EQ(c.node->index, -1) << c.id;
    }
    EXPECT_TRUE(n.inLeft->isIn && !n.inLeft->isOut && n.outTop->isOut && !n.outTop->isIn);
    // The inner ring runs one way, counter-clockwise from above.
    EXPECT_EQ(n.innerBottomLeft->connections, std::vector<std::string>{"CROSS_001_innerBottomRight"});
    EXPECT_EQ(n.innerBottomRight->connections, std::vector<std::string>{"CROSS_001_innerTopRight"});
    EXPECT_EQ(n.innerTopRight->connections, std::vector<std::string>{"CROSS_001_innerTopLeft"});
    EXPECT_EQ(n.innerTopLeft->connections, std::vector<std::string>{"CROSS_001_innerBottomLeft"});
    // The edges lie one road width from the centre: 10 - 2 on the left and 20 + 2 at the top.
    EXPECT_EQ(crossroad->Left, 8);
    EXPECT_EQ(crossroad->Top, 22);
}

TEST(TrafficNodes, DirectionClasses)
{
    // The diagonals pin down which side owns each boundary angle, measured from +x towards +z. The
    // upper bound belongs to the sector: 45 is still right, 135 still top, -45 still bottom and
    // -135 still left. A zero vector has no direction and must set none of the four flags. Length
    // plays no part, as the entries with 2 and -3 show.
    struct Case {
        glm::vec3 d;
        bool top, right, bottom, left;
    } cases[] = {
        {{1, 0, 1}, false, true, false, false},    // 45: right
        {{-1, 0, 1}, true, false, false, false},   // 135: top
        {{1, 0, -1}, false, false, true, false},   // -45: bottom
        {{-1, 0, -1}, false, false, false, true},  // -135: left
        {{-1, 0, 0}, false, false, false, true},   // 180: left
        {{0, 0, 1}, true, false, false, false},
        {{0, 0, -3}, false, false, true, false},
        {{2, 0, 0}, false, true, false, false},
        {{0, 0, 0}, false, false, false, false},
    };
    for (const Case& c : cases) {
        bool t, r, b, l;
        CrossroadNodes::GetDirectionality(c.d, t, r, b, l);
        EXPECT_EQ(t, c.top) << c.d.x << "," << c.d.z;
        EXPECT_EQ(r, c.right) << c.d.x << "," << c.d.z;
        EXPECT_EQ(b, c.bottom) << c.d.x << "," << c.d.z;
        EXPECT_EQ(l, c.left) << c.d.x << "," << c.d.z;
    }
    scenetest::TempFolder data;
    platform::engine::Application app(scenetest::QuietOptions(data));
    platform::engine::LogCapture log;
    CrossroadNodes nodes(nullptr);
    // A zero direction falls in no sector, so both lookups answer null and log an error instead of
    // picking a default node.
    EXPECT_EQ(nodes.GetInNode({0, 0, 0}), nullptr);
    EXPECT_EQ(nodes.GetOutNode({0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find IN node from direction "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find OUT node from direction "));
    // The direction is that of travel, not the side of arrival: a car heading towards +z comes in
    // at the bottom.
    EXPECT_EQ(nodes.GetInNode({0, 0, 1}), nodes.inBottom.get());
    // An out node is fed by the ring node right beside it, here the top left one. Asking for the
    // ring node of an in node while passing an out node gives null.
    EXPECT_EQ(nodes.GetInnerNodeForOutNode(*nodes.outLeft), nodes.innerTopLeft.get());
    EXPECT_EQ(nodes.GetInnerNodeForInNode(*nodes.outLeft), nullptr);
}

TEST_F(TrafficGrid, BothAreasJoinTheGraphsAndLinkEightyFourNodes)
{
    ASSERT_NE(cars, nullptr);
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(cars->GraphIndex, 0);
    EXPECT_EQ(people->GraphIndex, 1);
    EXPECT_EQ(pathfinding->GetGraph(0)->name, "GRID_CARS");
    EXPECT_EQ(pathfinding->GetGraph(1)->name, "GRID_PEOPLE");
    EXPECT_TRUE(log.Contains("There is no Traffic Graph with name GRID_CARS. Adding new graph."));
    EXPECT_EQ(cars->crossroads.size(), 9u);
    // Nine rings of 4 nodes make 36. The grid has 12 streets, each driven both ways, so 24
    // connections, and each adds one out node and one in node, which makes 48 more. In and out
    // nodes on the outer rim have no street and are left out.
    EXPECT_EQ(cars->trafficNodes.size(), 84u);
    EXPECT_EQ(people->trafficNodes.size(), 84u);
    EXPECT_EQ(cars->Graph()->nodes.size(), 84u);
    EXPECT_EQ(cars->FindCrossroad("CROSS_005")->transform()->position(), glm::vec3(8, 0, 8));
    // The probe is one unit off the centre (8, 0, 8) on both axes, so it tests nearness and not an
    // exact match.
    EXPECT_EQ(cars->FindClosestCrossroad({7, 0, 9}), cars->FindCrossroad("CROSS_005"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "invalid connection"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    // Costs are the distances rounded up.
    for (auto& n : cars->Graph()->nodes)
        for (auto& c : n.connections)
            EXPECT_EQ(c.cost, static_cast<uint32_t>(std::ceil(glm::distance(n.position.ToWorld(), c.node->position.ToWorld()))));
}

// Costs add up from the node distances with roads 2 wide. Out of CROSS_002 it is 4 to the next in
// node and 1 to the ring. Each further ring node costs 2, leaving the ring 1 and the next street
// 4. A right turn uses one ring node: 4 + 1 + 1 + 4 = 10. Going straight, left and back each add
// one ring step, so 12, 14 and 16.
TEST_F(TrafficGrid, TurnsThroughACrossroadPassTheInnerRing)
{
    const glm::vec3 from = Node(cars, "CROSS_002_outTop")->position;
    ASSERT_EQ(from, glm::vec3(9, 0, 2));
    struct Case {
        const char* turn;
        const char* target;
        int inner;
        uint64_t cost;
    } cases[] = {
        {"right", "CROSS_006_inLeft", 1, 10},
        {"straight", "CROSS_008_inBottom", 2, 12},
        {"left", "CROSS_004_inRight", 3, 14},
        {"u-turn", "CROSS_002_inTop", 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        Result path = Search(cars, from, Node(cars, c.target)->position);
        ASSERT_FALSE(path.error) << path.errorLog;
        EXPECT_EQ(path.cost, c.cost);
        int inner = 0;
        for (auto* n : path.path) {
            auto* node = static_cast<TrafficGraphNode*>(n);
            const glm::vec3 p = node->position.ToWorld();
            // Ring nodes of CROSS_005, centred on (8, 0, 8), lie 1 off on both axes, while its in
            // and out nodes lie 2 off on one. The bound of 1 together with the Transit type
            // therefore counts ring nodes alone.
            if (node->type == TrafficGraphNode::NodeType::Transit && std::abs(p.x - 8) <= 1 && std::abs(p.z - 8) <= 1) ++inner;
        }
        EXPECT_EQ(inner, c.inner);
    }
}

TEST_F(TrafficGrid, ClosingACrossroadMakesSearchesDetourAndTouchesNoOtherNode)
{
    // From inside CROSS_002 to inside CROSS_008: straight through CROSS_005, or round it.
    const glm::vec3 from = Node(cars, "CROSS_002_innerTopRight")->position;
    const glm::vec3 to = Node(cars, "CROSS_008_innerBottomRight")->position;
    // Measured while everything is open, as the yardstick for the detour. The straight way runs
    // along x 9 from z 1 to z 15, so it costs 14.
    const uint64_t direct = Search(cars, from, to).cost;

    cars->SetCrossroadWalkable("CROSS_005", false);
    Result detour = Search(cars, from, to);
    ASSERT_FALSE(detour.error) << detour.errorLog;
    EXPECT_GT(detour.cost, direct);
    for (auto* n : detour.path) {
        const glm::vec3 p = n->position.ToWorld();
        // The bound of 2 takes in the in and out nodes as well as the ring, so the detour may not
        // even touch the edge of the closed crossroad.
        EXPECT_FALSE(std::abs(p.x - 8) <= 2 && std::abs(p.z - 8) <= 2) << p.x << "," << p.z;
    }
    // Reopening matters for the count that follows: CROSS_005 has streets on all four sides, and
    // its closed in nodes would be added to the two of the corner.
    cars->SetCrossroadWalkable("CROSS_005", true);

    // A corner has two unlinked in nodes; closing it closes only its two linked ones.
    cars->SetCrossroadWalkable("CROSS_001", false);
    int closed = 0;
    for (auto& n : cars->Graph()->nodes) closed += n.Walkable() ? 0 : 1;
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(cars->Graph()->nodes[Node(cars, "CROSS_001_inRight")->index].Walkable());
    EXPECT_FALSE(cars->Graph()->nodes[Node(cars, "CROSS_001_inTop")->index].Walkable());

    TrafficGraph* graph = cars->Graph();
    // Indices just below and just past the valid range must be ignored. An unlinked node carries
    // -1, so closing a corner can hand such an index on.
    graph->SetWalkable(-1, false);
    graph->SetWalkable(static_cast<int>(graph->nodes.size()), false);
    closed = 0;
    for (auto& n : graph->nodes) closed += n.Walkable() ? 0 : 1;
    EXPECT_EQ(closed, 2);
}

TEST_F(TrafficGrid, NearestInAndOutNodes)
{
    TrafficGraph* graph = cars->Graph();
    const TrafficGraphNode* in = graph->GetNearestInNode({8, 0, 8});
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->type, TrafficGraphNode::NodeType::In);
    EXPECT_EQ(graph->GetNearestOutNode({8, 0, 0})->type, TrafficGraphNode::NodeType::Out);
    // A filter that refuses every node leaves no candidate, and the answer is null, not the
    // nearest refused node.
    EXPECT_EQ(graph->GetNearestNode({0, 0, 0}, [](const TrafficGraphNode&) { return false; }), nullptr);
}

TEST_F(TrafficGrid, InvalidConnectionsAreDroppedAtTheNextRefresh)
{
    Crossroad* c1 = cars->FindCrossroad("CROSS_001");
    Crossroad* c2 = cars->FindCrossroad("CROSS_002");
    // CROSS_002 forgets the street from CROSS_001; CROSS_001 still lists it.
    c2->inConnections.erase(std::remove_if(c2->inConnections.begin(), c2->inConnections.end(),
                                           [&](const CrossroadsConnection& c) { return c.origin.get() == c1; }),
                            c2->inConnections.end());
    // Taken before the broken entry is added. The refresh then removes two entries, the broken one
    // and the one to CROSS_002, so outs + 1 - 2 leaves outs - 1.
    const size_t outs = c1->outConnections.size();
    // A connection whose target did not resolve.
    CrossroadsConnection broken(c1, nullptr);
    // The error appears as soon as the connection is constructed; the refresh is not needed for
    // it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Creating a connection with a null target."));
    c1->outConnections.push_back(broken);
    cars->RefreshNodes();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Found invalid connection CROSS_001 --> CROSS_002"));
    EXPECT_EQ(c1->outConnections.size(), outs - 1);
    EXPECT_FALSE(c1->HasOutConnection(c2));
    // With its only street gone, outRight is no longer collected, and neither is the in node at
    // the far end in CROSS_002. That takes the total from 84 to 82. The street in the opposite
    // direction keeps its own two nodes.
    EXPECT_FALSE(Node(cars, "CROSS_001_outRight"));
    EXPECT_EQ(cars->trafficNodes.size(), 82u);
}

TEST_F(TrafficGrid, CreatingCrossroadsAndAMissingGraph)
{
    auto* area = GameObject::Create("NewArea")->AddComponent<TrafficAreaController>();
    // Name and width are set before the step that starts the area, because the graph is looked up
    // by that name then.
    area->settings.graphName = "NEW";
    area->settings.roadsWidth = 1;
    area->transform()->SetPosition({100, 0, 0});
    Step();  // starts: adds the graph at the next index
    EXPECT_EQ(area->GraphIndex, 2);
    EXPECT_TRUE(log.Contains("There is no Traffic Graph with name NEW. Adding new graph."));

    Crossroad* a = area->CreateCrossroad();
    // With no crossroad to build on, the first one takes the area's own position. The second is
    // placed 4 units along x from it.
    EXPECT_EQ(a->transform()->position(), glm::vec3(100, 0, 0));
    Crossroad* b = area->CreateCrossroad();
    EXPECT_EQ(b->transform()->position(), glm::vec3(104, 0, 0));
    b->transform()->SetPosition({100, 0, 4});
    Crossroad* c = area->CreateCrossroad();
    // A third crossroad carries on in the direction from the first to the second. With b moved to
    // z 4 above a at z 0, the next one lands at z 8 and not beside b along x.
    EXPECT_EQ(c->transform()->position(), glm::vec3(100, 0, 8));
    EXPECT_EQ(area->crossroads.size(), 3u);
    EXPECT_EQ(c->id, "CROSS_003");
    EXPECT_EQ(c->gameObject()->name(), "CROSS_003");
    // Unconnected crossroads contribute their rings only.
    EXPECT_EQ(area->trafficNodes.size(), 12u);

    // A second Initialize finds the graph by name.
    area->Initialize();
    EXPECT_EQ(area->GraphIndex, 2);
    // Two graphs come from the scene and one from this area. A second Initialize that added
    // instead of reusing would make it four.
    EXPECT_EQ(pathfinding->GraphCount(), 3);
}

TEST_F(TrafficGrid, TrafficSystemAndSettingsFindAreasByName)
{
    GameObject* twinObject = GameObject::Create("Twin");
    // The object stays inactive while the component is filled in, so the duplicate name and the
    // disabled initialisation are in place before the area goes live.
    twinObject->SetActive(false);
    auto* twin = twinObject->AddComponent<TrafficAreaController>();
    twin->settings.graphName = "GRID_CARS";
    twin->initializeOnStart = false;
    twinObject->SetActive(true);
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "share the graph name GRID_CARS"));

    TrafficSystem system;
    system.finderService = std::make_shared<DefaultTrafficAreasFinderService>();
    system.Initialize();
    // Three areas are live, but two of them share a name, and the system keeps one per name. The
    // one from the scene wins over the twin.
    EXPECT_EQ(system.areasInScene.size(), 2u);
    EXPECT_EQ(system.FindArea("GRID_CARS"), cars);
    EXPECT_EQ(system.FindArea("nothing"), nullptr);

    scene::TrafficSettings settings;
    settings.vehiclesTrafficByDistrict = {"GRID_CARS"};
    settings.peopleTrafficByDistrict = {"GRID_PEOPLE", "NOT_LOADED"};
    // The number is an index into the list of names, and the name is then looked up among the
    // areas. Null covers both ways to fail: an index outside the list, negative ones included, and
    // a name that no loaded area carries.
    EXPECT_EQ(settings.GetCarTrafficController(0), cars);
    EXPECT_EQ(settings.GetCarTrafficController(1), nullptr);
    EXPECT_EQ(settings.GetCarTrafficController(-1), nullptr);
    EXPECT_EQ(settings.GetPeopleTrafficController(0), people);
    EXPECT_EQ(settings.GetPeopleTrafficController(1), nullptr);
    twin->gameObject()->SetActive(false);
    // Deactivating an area must take it off the static list, or later lookups by name could still
    // reach it.
    EXPECT_EQ(std::count(TrafficAreaController::LiveAreas().begin(), TrafficAreaController::LiveAreas().end(), twin), 0);
}

// Plays both roles a path request needs: the view, which supplies the seeker and the start
// position, and the listener, which records each answer in order. The seeker is borrowed and must
// be set before the view is used for a search.
class Unit : public scene::traffic::ITrafficUnitView, public Secondary::ITrafficPathEventsListener {
public:
    platform::pathfinding::PathRequester* seeker = nullptr;
    glm::vec3 at{0.0f};
    std::vector<std::vector<glm::vec3>> found;
    std::vector<glm::vec3> notFound;
    platform::pathfinding::PathRequester* Seeker() override { return seeker; }
    glm::vec3 Position() const override { return at; }
    void OnPathFound(const std::vector<glm::vec3>& path) override { found.push_back(path); }
    void OnPathNotFound(const glm::vec3& target) override { notFound.push_back(target); }
};

TEST_F(TrafficGrid, UnitPathRequestsUseTheAreasMask)
{
    Unit unit;
    unit.seeker = GameObject::Create("Unit")->AddComponent<platform::pathfinding::PathRequester>();
    unit.at = {0, 0, 0};
    TrafficUnitController controller;

    controller.FindPath(*cars, {16, 0, 16}, &unit);
    EXPECT_EQ(unit.notFound, std::vector<glm::vec3>{glm::vec3(16, 0, 16)});  // no view: at once
    // Without a bound view there is no seeker to ask, so the failure is reported inside the call
    // and the unit's own seeker never gets a request.
    EXPECT_TRUE(unit.seeker->IsDone());

    controller.BindView(&unit);
    controller.FindPath(*people, {16, 0, 16}, &unit);
    platform::pathfinding::Path* asked = unit.seeker->PendingPath();
    ASSERT_NE(asked, nullptr);
    // The people graph has index 1, so its mask is 1 shifted left by 1, which is 2. The request is
    // only queued at this point; the listener hears of it after the next step.
    EXPECT_EQ(asked->mask, 2u);
    Step();
    ASSERT_EQ(unit.found.size(), 1u);
    // People roads are 1 wide: every node lies within 1 of a crossroad centre line.
    EXPECT_EQ(unit.found[0].front(), Node(people, "CROSS_001_innerBottomLeft")->position);

    // The shift count wraps at 32, so index 33 leaves the same single bit as index 1.
    people->GraphIndex = 33;  // as written: 33 is searched through bit 1
    EXPECT_EQ(people->Mask(), 2u);
    EXPECT_EQ(controller.FindNearestInPoint(), glm::vec3(0.0f));
}

} // namespace

#include <nlohmann/json.hpp>

#include "platform/di/Container.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/FsmState.h"
#include "scene/traffic/GetRandomPointFromRoad.h"

namespace {

// Runs GetRandomPointFromRoad in a machine; answers the machine (its state names the event sent).
std::unique_ptr<platform::fsm::StateMachine> RandomRoadPoint(platform::di::Container& container, int district,
                                                             const char* roadType)
{
    // The JSON library turns a brace list made only of pairs with a string first into an object
    // and other lists into an array, so the depth of the braces decides the shape. Each event
    // leads to its own end state with no way out, which lets a caller read the event from the
    // active state's name.
    nlohmann::json graph = {
        {"startState", "Pick"},
        {"variables", {{{"name", "where"}, {"type", "vector3"}}, {{"name", "facing"}, {"type", "quaternion"}}}},
        {"states",
         {{{"name", "Pick"},
           {"actions",
            {{{"type", "GetRandomPointFromRoad"},
              {"params", {{"districtIndex", district}, {"roadType", roadType}, {"storePosition", {{"var", "where"}}},
                          {"storeRotation", {{"var", "facing"}}}, {"foundEvent", "FOUND"}, {"notFoundEvent", "NONE"}}}}}},
           {"transitions", {{"FOUND", "Found"}, {"NONE", "NotFound"}, {"FINISHED", "Finished"}}}},
          {{"name", "Found"}},
          {{"name", "NotFound"}},
          {{"name", "Finished"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    auto machine = runtime.Build(runtime.ParseGraph(graph, "road"), GameObject::Create("Machine"));
    if (!machine) return machine;
    // Injection has to come before Start, because the action runs when its state is entered and
    // reads the settings it was given.
    for (auto& state : machine->States())
        for (auto& action : state->Actions()) action->Inject(container);
    machine->Start();
    return machine;
}

TEST_F(TrafficGrid, RandomRoadPointsLieOnALaneFacingAlongIt)
{
    auto container = platform::di::Container::Create();
    auto settings = std::make_shared<scene::TrafficSettings>();
    settings->vehiclesTrafficByDistrict = {"GRID_CARS"};
    settings->peopleTrafficByDistrict = {"NOT_LOADED", "GRID_PEOPLE"};
    container->Bind<scene::ITrafficSettings>().FromInstance(std::static_pointer_cast<scene::ITrafficSettings>(settings));

    // The point is random, so one draw could land well by luck; twenty draws test more of the
    // lanes.
    for (int round = 0; round < 20; ++round) {
        auto machine = RandomRoadPoint(*container, 0, "Car");
        ASSERT_TRUE(machine);
        ASSERT_EQ(machine->ActiveStateName(), "Found");
        const glm::vec3 p = machine->FindVector3("where")->value;
        const glm::quat q = machine->FindQuaternion("facing")->value;
        bool onLane = false;
        for (const Crossroad* c : cars->crossroads) {
            for (const auto& connection : c->outConnections) {
                const Lane& lane = connection.lane;
                const glm::vec3 a = lane.originOutNode->position;
                // Projects the point onto the lane. It lies on the lane if the projected point
                // coincides with it and the distance along falls between 0 and the length, with a
                // small tolerance for rounding. The rotation must also turn +z into the lane's
                // direction; a dot product above 0.9999 allows less than one degree.
                const float along = glm::dot(p - a, lane.direction);
                if (glm::distance(a + lane.direction * along, p) < 1e-4f && along >= -1e-4f && along <= lane.length + 1e-4f &&
                    glm::dot(q * glm::vec3(0, 0, 1), lane.direction) > 0.9999f)
                    onLane = true;
            }
        }
        EXPECT_TRUE(onLane) << p.x << "," << p.z;
    }
    // The two lists are separate: index 1 is valid for people but would be past the end for cars,
    // and index 0 names an area for people that is not loaded. Both a missing area and an index
    // past the end send the not-found event.
    EXPECT_EQ(RandomRoadPoint(*container, 1, "Person")->ActiveStateName(), "Found");
    EXPECT_EQ(RandomRoadPoint(*container, 0, "Person")->ActiveStateName(), "NotFound");  // not loaded
    EXPECT_EQ(RandomRoadPoint(*container, 5, "Car")->ActiveStateName(), "NotFound");

    const Lane& lane = cars->FindCrossroad("CROSS_001")->outConnections.front().lane;
    // The second argument is a fraction of the lane and not a distance: 0 gives the out node it
    // starts from and 1 the in node it ends at.
    EXPECT_EQ(scene::GetRandomPointFromRoad::PointOnLane(lane, 0.0f), lane.originOutNode->position);
    EXPECT_EQ(scene::GetRandomPointFromRoad::PointOnLane(lane, 1.0f), lane.targetInNode->position);
}

} // namespace

namespace {

// The module's installers, which the game does not install, bind what the Part names.
TEST_F(TrafficGrid, TheModuleInstallersBindTheSystemAndTheFinder)
{
    auto container = platform::di::Container::Create();
    container->Install<scene::traffic::DefaultTrafficGameInstaller>();
    container->Install<scene::traffic::TrafficModuleInstaller>();
    auto system = container->Resolve<scene::traffic::ITrafficSystem>();
    ASSERT_TRUE(system);
    // Lookups work on what Initialize collected, so it has to run between resolving the system and
    // the first FindArea.
    system->Initialize();
    EXPECT_EQ(system->FindArea("GRID_CARS"), cars);
    EXPECT_EQ(system->FindArea("GRID_PEOPLE"), people);
    system->Dispose();
}

} // namespace

namespace {

TEST_F(TrafficGrid, CrossroadIdsCountPastAThousand)
{
    GameObject* object = GameObject::Create("Big");
    object->SetActive(false);
    auto* area = object->AddComponent<TrafficAreaController>();
    area->settings.graphName = "BIG";
    // With both start options off, nothing is numbered until the explicit refresh below, which
    // then sees all thousand children in one pass.
    area->initializeOnStart = area->refreshOnStart = false;
    for (int i = 0; i < 1000; ++i) GameObject::Create("c", &object->GetTransform())->AddComponent<Crossroad>();
    object->SetActive(true);
    area->RefreshNodes();
    ASSERT_EQ(area->crossroads.size(), 1000u);
    EXPECT_EQ(area->crossroads.front()->id, "CROSS_001");
    // Three digits are a minimum width, not a limit: 1 is padded to 001, while 1000 keeps its four
    // digits and stays unique.
    EXPECT_EQ(area->crossroads.back()->id, "CROSS_1000");
    EXPECT_EQ(area->trafficNodes.size(), 4000u);  // rings only
}

} // namespace
