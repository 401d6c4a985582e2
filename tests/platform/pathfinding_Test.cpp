/*
 * Checks path searches over point graphs, first called directly and then as requests delivered by
 * frames. The searches are compared with simple reference code: Dijkstra for the cost and a scan
 * of every node for snapping. Graphs are built by hand and followed by Scan before they are
 * searched, and a bit mask says which graphs a search may use. The request tests step the
 * application, since a finished path reaches its callbacks in a later frame. The last tests follow
 * the Path objects themselves, which are pooled and stay out of reuse while someone holds a claim.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/pathfinding/PathfindingSystem.h"

using namespace platform::engine;
using namespace platform::pathfinding;
namespace fs = std::filesystem;

namespace {

// Owns a folder with a unique name and deletes it with its contents at the end. If it cannot be
// created, the path stays empty.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the final name over the X characters, so it needs this writable string
        // and not a literal.
        std::string pattern = (fs::temp_directory_path() / "pathfinding_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of a destructor.
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Options for a repeatable run: a fixed seed, jobs run in sequence and no console output, with the
// data kept in the given folder.
ApplicationOptions Quiet(const TempFolder& data)
{
    ApplicationOptions o;
    o.dataFolder = data.path();
    o.seed = 1;
    o.consoleLog = false;
    o.sequentialJobs = true;
    return o;
}

// Smallest cost from every node to `to`'s predecessors: plain Dijkstra over the graph's links.
uint64_t Dijkstra(const PointGraph& g, const PointNode* from, const PointNode* to)
{
    std::vector<const PointNode*> nodes;
    for (auto& n : g.nodes) nodes.push_back(n.get());
    // A linear search, which is good enough for graphs of a few dozen nodes; a node that is not in
    // the graph would give the size of the list.
    auto index = [&](const PointNode* n) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] == n) return i;
        return nodes.size();
    };
    // Also the answer for a target that cannot be reached, which the caller compares with the same
    // maximum.
    const uint64_t inf = std::numeric_limits<uint64_t>::max();
    std::vector<uint64_t> dist(nodes.size(), inf);
    using Item = std::pair<uint64_t, size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    dist[index(from)] = 0;
    q.push({0, index(from)});
    while (!q.empty()) {
        auto [d, u] = q.top();
        q.pop();
        // A node is queued again whenever a cheaper way to it is found. Older entries then carry a
        // larger cost than dist and are skipped.
        if (d != dist[u]) continue;
        for (const Connection& c : nodes[u]->connections) {
            // Closed nodes are never entered. The start itself is not checked, so callers have to
            // pass an open one.
            if (!c.node->Walkable()) continue;
            size_t v = index(c.node);
            if (d + c.cost < dist[v]) {
                dist[v] = d + c.cost;
                q.push({dist[v], v});
            }
        }
    }
    return dist[index(to)];
}

// The straight distance rounded up to a whole cost: from (0,0,0) to (5,0,5) is 7.07, which gives
// 8. A link with this cost is never cheaper than the straight line, so a straight-line estimate of
// the remaining cost does not overshoot.
uint32_t Ceil(const PointNode& a, const PointNode& b)
{
    return static_cast<uint32_t>(std::ceil(glm::distance(a.position.ToWorld(), b.position.ToWorld())));
}

// The order of the members matters. The folder exists before the application is given its path,
// and the log capture is in place before the application starts; at the end the application is
// destroyed first, while both are still there.
class PathfindingTest : public ::testing::Test {
protected:
    TempFolder data;
    LogCapture log;
    Application app{Quiet(data)};
    PathfindingSystem* system = nullptr;

    void SetUp() override
    {
        system = GameObject::Create("Pathfinding")->AddComponent<PathfindingSystem>();
        // One frame is run so that each test begins with the component already in service.
        app.Step(0.02f);
    }

    // A row of nodes 0..n-1 at x = 0, 2, 4, ... linked both ways with cost 2.
    PointGraph* Row(const std::string& name, int n, float z = 0)
    {
        auto* g = system->AddGraph<PointGraph>();
        g->name = name;
        for (int i = 0; i < n; ++i) g->AddNode(IntPosition(glm::vec3(2.0f * i, 0, z)));
        // Connect makes a link in one direction, hence the two calls. At 2 a link, a row of 5
        // costs 8 from end to end.
        for (int i = 0; i + 1 < n; ++i) {
            PointGraph::Connect(*g->nodes[i], *g->nodes[i + 1], 2);
            PointGraph::Connect(*g->nodes[i + 1], *g->nodes[i], 2);
        }
        return g;
    }

    PathRequester* Requester(const std::string& name = "Unit")
    {
        return GameObject::Create(name)->AddComponent<PathRequester>();
    }
};

TEST_F(PathfindingTest, AStarCostsEqualDijkstraOnSmallAndRandomGraphs)
{
    // Small directed graphs: (positions, links a->b with extra cost over the ceiled distance).
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        std::vector<std::tuple<int, int, uint32_t>> links;
        int from, to;
    };
    // The expected costs work out as follows. The first goes straight for 5 + 5 = 10 instead of 8
    // + 8. In the second the direct link costs 10 + 20 = 30, so the way round wins with 6 + 6 =
    // 12. In the third the straight links point the wrong way and the detour costs 12. In the last
    // both ways cost 5 + 5 = 10, and either is right.
    const std::vector<Case> cases = {
        {"one way detour", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {5, 0, 5}}, {{0, 1, 0}, {1, 2, 0}, {2, 1, 0}, {0, 3, 0}, {3, 2, 0}}, 0, 2},
        {"cheap long way", {{0, 0, 0}, {10, 0, 0}, {5, 0, 3}}, {{0, 1, 20}, {0, 2, 0}, {2, 1, 0}}, 0, 1},
        {"against the arrows", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {4, 0, 4}}, {{1, 0, 0}, {2, 1, 0}, {0, 3, 0}, {3, 2, 0}}, 0, 2},
        {"diamond ties", {{0, 0, 0}, {3, 0, 3}, {3, 0, -3}, {6, 0, 0}}, {{0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* g = system->AddGraph<PointGraph>();
        for (auto& p : c.points) g->AddNode(IntPosition(p));
        for (auto [a, b, extra] : c.links)
            PointGraph::Connect(*g->nodes[a], *g->nodes[b], Ceil(*g->nodes[a], *g->nodes[b]) + extra);
        system->Scan();
        Path path;
        // Graphs from earlier cases stay in the system and lie over the same points, so the mask
        // limits the search to the one just added.
        ASSERT_TRUE(system->Search(c.points[c.from], c.points[c.to], 1u << g->graphIndex, path)) << path.errorLog;
        EXPECT_EQ(path.cost, Dijkstra(*g, g->nodes[c.from].get(), g->nodes[c.to].get()));
        EXPECT_EQ(path.vectorPath.front(), c.points[c.from]);
        EXPECT_EQ(path.vectorPath.back(), c.points[c.to]);
    }

    // The fixed seed repeats the same graphs in each run. With the four above, the twenty graphs
    // take indices 4 to 23, which still fit the 32-bit mask.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        auto* g = system->AddGraph<PointGraph>();
        std::uniform_real_distribution<float> coord(0, 50);
        const int n = 40;
        for (int i = 0; i < n; ++i) g->AddNode(IntPosition(glm::vec3(coord(rng), 0, coord(rng))));
        std::uniform_int_distribution<int> pick(0, n - 1), extra(0, 6);
        for (int e = 0; e < 120; ++e) {
            int a = pick(rng), b = pick(rng);
            // A link from a node to itself is dropped, but the same pair may be linked several
            // times at different costs.
            if (a != b) PointGraph::Connect(*g->nodes[a], *g->nodes[b], Ceil(*g->nodes[a], *g->nodes[b]) + extra(rng));
        }
        // Closes up to four nodes; the same one may be picked twice.
        for (int i = 0; i < 4; ++i) g->nodes[pick(rng)]->SetWalkable(false);
        system->Scan();
        for (int q = 0; q < 10; ++q) {
            PointNode* a = g->nodes[pick(rng)].get();
            PointNode* b = g->nodes[pick(rng)].get();
            // A search from a closed node would snap to a neighbour, while the reference starts at
            // the node itself, so the two could not be compared.
            if (!a->Walkable() || !b->Walkable()) continue;
            Path path;
            const bool found = system->Search(a->position.ToWorld(), b->position.ToWorld(), 1u << g->graphIndex, path);
            const uint64_t reference = Dijkstra(*g, a, b);
            // Where the reference finds no way the search must fail too, and there is no cost to
            // compare.
            if (reference == std::numeric_limits<uint64_t>::max()) {
                EXPECT_FALSE(found);
                continue;
            }
            ASSERT_TRUE(found) << path.errorLog;
            EXPECT_EQ(path.cost, reference);
            // The nodes form a real path of that cost.
            uint64_t sum = 0;
            for (size_t i = 0; i + 1 < path.path.size(); ++i) {
                // Takes the cheapest of several links between the two nodes. If the maximum is
                // left, the nodes are not linked and the path is not a real one.
                uint32_t best = std::numeric_limits<uint32_t>::max();
                for (auto& c : path.path[i]->connections)
                    if (c.node == path.path[i + 1]) best = std::min(best, c.cost);
                ASSERT_NE(best, std::numeric_limits<uint32_t>::max());
                sum += best;
            }
            EXPECT_EQ(sum, path.cost);
        }
    }
}

TEST_F(PathfindingTest, MasksSnapToAllowedGraphsOnly)
{
    PointGraph* near = Row("near", 3, 0);   // index 0
    PointGraph* far = Row("far", 3, 10);    // index 1
    system->Scan();
    struct Case {
        uint32_t mask;
        bool found;
        const char* error;
        const PointGraph* graph;
    } cases[] = {
        {0u, false, "Graph mask allows no graph", nullptr},
        {1u << 5, false, "No walkable node near the start", nullptr},
        {1u, true, "", near},
        {2u, true, "", far},
        {3u, true, "", near},
        {PathRequester::kAllGraphs, true, "", near},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Path path;
        EXPECT_EQ(system->Search({0, 0, 1}, {4, 0, 1}, c.mask, path), c.found);
        EXPECT_EQ(path.errorLog, c.error);
        if (c.graph) {
            ASSERT_EQ(path.path.size(), 3u);
            EXPECT_EQ(path.path.front(), c.graph->nodes[0].get());
            EXPECT_EQ(path.path.front()->GraphIndex(), c.graph->graphIndex);
        }
    }
    // Equally near nodes of two graphs: the earlier graph wins.
    Path tie;
    // At z = 5 both rows are exactly 5 away.
    ASSERT_TRUE(system->Search({0, 0, 5}, {4, 0, 5}, 3u, tie));
    EXPECT_EQ(tie.path.front(), near->nodes[0].get());
}

TEST_F(PathfindingTest, SnappingSkipsUnwalkableNodesAndSearchesAvoidThem)
{
    // Two rows joined at both ends; closing the middle of the lower row makes the path go round.
    PointGraph* g = Row("grid", 5, 0);
    for (int i = 0; i < 5; ++i) g->AddNode(IntPosition(glm::vec3(2.0f * i, 0, 2)));
    for (int i = 5; i + 1 < 10; ++i) {
        PointGraph::Connect(*g->nodes[i], *g->nodes[i + 1], 2);
        PointGraph::Connect(*g->nodes[i + 1], *g->nodes[i], 2);
    }
    // Nodes 0 to 4 are the lower row and 5 to 9 the upper. These two links go one way only, up at
    // the left end and down at the right.
    PointGraph::Connect(*g->nodes[0], *g->nodes[5], 2);
    PointGraph::Connect(*g->nodes[9], *g->nodes[4], 2);
    system->Scan();

    Path straight;
    ASSERT_TRUE(system->Search({0, 0, 0}, {8, 0, 0}, 1u, straight));
    EXPECT_EQ(straight.cost, 8u);

    g->nodes[2]->SetWalkable(false);  // no rescan needed
    Path detour;
    ASSERT_TRUE(system->Search({0, 0, 0}, {8, 0, 0}, 1u, detour));
    // Up for 2, along the upper row for 8 and down for 2 makes 12, against 8 for the straight way.
    EXPECT_EQ(detour.cost, 12u);
    for (PointNode* n : detour.path) EXPECT_NE(n, g->nodes[2].get());

    // A point next to a closed node snaps to the nearest open one (of two equally near, the earlier).
    Path snapped;
    // The closed node 2 is nearest. Nodes 1 and 3 come next, both about 2.06 away, and node 7
    // above is 2.5 away, so the earlier node 1 is taken.
    ASSERT_TRUE(system->Search({4, 0, -0.5f}, {8, 0, 0}, 1u, snapped));
    EXPECT_EQ(snapped.path.front(), g->nodes[1].get());

    // Start and end on one node: one point.
    Path same;
    ASSERT_TRUE(system->Search({8, 0, 0.1f}, {8.1f, 0, 0}, 1u, same));
    ASSERT_EQ(same.vectorPath.size(), 1u);
    // The single point is the node's position, not either of the points asked for.
    EXPECT_EQ(same.vectorPath[0], glm::vec3(8, 0, 0));

    for (auto& n : g->nodes) n->SetWalkable(false);
    Path none;
    EXPECT_FALSE(system->Search({0, 0, 0}, {8, 0, 0}, 1u, none));
    // With every node closed both ends would fail, and the start is the one reported.
    EXPECT_EQ(none.errorLog, "No walkable node near the start");
}

// Snapping against a plain scan of every node: grid points give many equal distances, which go to
// the earlier graph and then the earlier node.
TEST_F(PathfindingTest, SnappingMatchesAPlainScanTiesIncluded)
{
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> cell(0, 9);
    std::vector<PointGraph*> graphs;
    for (int g = 0; g < 3; ++g) {
        graphs.push_back(system->AddGraph<PointGraph>());
        // Sixty nodes on a grid of 100 places, so some of them may share a position, which makes a
        // tie at distance zero between them possible.
        for (int i = 0; i < 60; ++i) {
            PointNode* n = graphs.back()->AddNode(IntPosition(glm::vec3(cell(rng), 0, cell(rng))));
            // Two of the ten values close a node, so about one in five is closed.
            n->SetWalkable(cell(rng) > 1);
        }
    }
    system->Scan();
    std::uniform_real_distribution<float> at(-2, 12);
    for (int q = 0; q < 500; ++q) {
        // Odd rounds use any point, also outside the grid. Even rounds use one halfway between two
        // columns, where equal distances are common.
        const glm::vec3 p = q % 2 ? glm::vec3(at(rng), 0, at(rng)) : glm::vec3(cell(rng) + 0.5f, 0, cell(rng));
        // Runs through 1 to 7, which is every choice of the three graphs except none.
        const uint32_t mask = 1u + static_cast<uint32_t>(q % 7);
        PointNode* expected = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (int g = 0; g < 3; ++g) {
            if (!(mask & (1u << g))) continue;
            for (auto& n : graphs[g]->nodes) {
                const glm::vec3 d = n->position.ToWorld() - p;
                const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
                // The strict comparison keeps the first of several equal distances, and the loops
                // go through graphs and nodes in order, which gives the tie rule.
                if (n->Walkable() && dist < best) {
                    best = dist;
                    expected = n.get();
                }
            }
        }
        ASSERT_EQ(system->NearestNode(p, mask), expected) << q;
    }
}

TEST_F(PathfindingTest, DifferentAreasAndUnreachableEndsFail)
{
    PointGraph* a = Row("a", 3, 0);
    a->AddNode(IntPosition(glm::vec3(20, 0, 0)));  // an island
    system->Scan();
    // Scan gives nodes that are not linked to each other different areas.
    EXPECT_NE(a->nodes[0]->Area(), a->nodes[3]->Area());
    Path island;
    EXPECT_FALSE(system->Search({0, 0, 0}, {20, 0, 0}, 1u, island));
    EXPECT_EQ(island.errorLog, "No path to the node nearest the end");

    // Same area, but the only way leads the other way.
    PointGraph* oneWay = system->AddGraph<PointGraph>();
    auto* p = oneWay->AddNode(IntPosition(glm::vec3(0, 0, 50)));
    auto* q = oneWay->AddNode(IntPosition(glm::vec3(5, 0, 50)));
    // The only link runs from q to p, while the search below asks for the way from p to q. Its
    // mask of 2 names the second graph.
    PointGraph::Connect(*q, *p, 5);
    system->Scan();
    Path blocked;
    EXPECT_FALSE(system->Search({0, 0, 50}, {5, 0, 50}, 2u, blocked));
    EXPECT_EQ(blocked.errorLog, "No path to the node nearest the end");

    Path nan;
    // A NaN coordinate is refused with a text of its own, not reported as a point with no node
    // near it.
    EXPECT_FALSE(system->Search({std::nanf(""), 0, 0}, {4, 0, 0}, 1u, nan));
    EXPECT_EQ(nan.errorLog, "Start or end point is not finite");
}

TEST_F(PathfindingTest, GraphsByIndexAndNameAndTheMaskLimit)
{
    // Adds indices 0 to 32. A mask has bits 0 to 31, so index 32 is the first that no single bit
    // can name; it brings a warning, but the graph is still added and counted.
    for (int i = 0; i < 33; ++i) system->AddGraph<PointGraph>()->name = i == 3 ? "three" : "g";
    EXPECT_EQ(system->GraphCount(), 33);
    EXPECT_EQ(system->FindGraph("three"), system->GetGraph(3));
    // Many graphs share this name, and the first one is returned.
    EXPECT_EQ(system->FindGraph("g"), system->GetGraph(0));
    EXPECT_EQ(system->FindGraph("none"), nullptr);
    EXPECT_EQ(system->GetGraph(33), nullptr);
    EXPECT_EQ(system->GetGraph(-1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Graph index 32"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Graph index 31"));
}

TEST_F(PathfindingTest, OnlyTheFirstActiveObjectServes)
{
    EXPECT_EQ(PathfindingSystem::Active(), system);
    auto* second = GameObject::Create("Second")->AddComponent<PathfindingSystem>();
    app.Step(0.02f);
    EXPECT_EQ(PathfindingSystem::Active(), system);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "serves no requests"));
    system->gameObject()->SetActive(false);
    // The second object takes over as soon as the first is switched off, with no frame in between.
    EXPECT_EQ(PathfindingSystem::Active(), second);
}

TEST_F(PathfindingTest, RequestsAreDeliveredInALaterFrameOwnCallbackFirst)
{
    Row("row", 5);
    system->Scan();
    PathRequester* unit = Requester();
    std::vector<std::string> seen;
    unit->pathCallback.Add([&](Path& p) { seen.push_back("notice " + std::to_string(p.vectorPath.size())); });

    Path* path = unit->StartPath({0, 0, 0}, {8, 0, 0}, [&](Path& p) { seen.push_back("own " + std::to_string(p.vectorPath.size())); });
    EXPECT_EQ(path->State(), PathState::Pending);
    EXPECT_FALSE(unit->IsDone());
    EXPECT_TRUE(seen.empty());  // never inside StartPath

    app.Step(0.02f);
    // Five nodes give five points. The callback passed to StartPath runs before the shared notice.
    EXPECT_EQ(seen, (std::vector<std::string>{"own 5", "notice 5"}));
    EXPECT_TRUE(unit->IsDone());

    // A request made inside a delivery waits for the next frame.
    seen.clear();
    unit->StartPath({0, 0, 0}, {2, 0, 0}, [&](Path&) {
        seen.push_back("first");
        // The first path is already being delivered, so this new request does not cancel its
        // notice, which still comes in the same frame.
        unit->StartPath({0, 0, 0}, {4, 0, 0}, [&](Path&) { seen.push_back("second"); });
    });
    app.Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "notice 2"}));
    app.Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "notice 2", "second", "notice 3"}));
}

TEST_F(PathfindingTest, TheFrameBudgetKeepsRequestOrder)
{
    Row("row", 5);
    system->Scan();
    // Five requests at two a frame are delivered as 0 and 1, then 2 and 3, then 4. Zero, set
    // further down, lifts the limit.
    system->maxSearchesPerFrame = 2;
    std::vector<int> order;
    std::vector<PathRequester*> units;
    for (int i = 0; i < 5; ++i) {
        units.push_back(Requester("U" + std::to_string(i)));
        // The index is captured by value because the loop has ended by the time the callback runs.
        units.back()->StartPath({0, 0, 0}, {8, 0, 0}, [&order, i](Path&) { order.push_back(i); });
    }
    app.Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    app.Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    system->maxSearchesPerFrame = 0;
    app.Step(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PathfindingTest, ReplacedCancelledAndDestroyedRequestsEndAtOnceForTheirOwnCallback)
{
    Row("row", 5);
    system->Scan();
    PathRequester* unit = Requester();
    std::vector<std::string> seen;
    unit->pathCallback.Add([&](Path& p) { seen.push_back("notice " + p.errorLog); });
    // Builds a callback that records its tag, the outcome, the error text and the number of the
    // path's state, so that one string shows them all.
    auto own = [&](const char* tag) {
        return [&seen, tag](Path& p) {
            seen.push_back(std::string(tag) + (p.error ? " error " : " ok ") + p.errorLog + " " +
                           std::to_string(static_cast<int>(p.State())));
        };
    };

    unit->StartPath({0, 0, 0}, {8, 0, 0}, own("first"));
    unit->StartPath({0, 0, 0}, {4, 0, 0}, own("second"));
    ASSERT_EQ(seen.size(), 1u);  // ended inside the second StartPath
    EXPECT_EQ(seen[0], "first error Superseded by a newer request 3");
    app.Step(0.02f);
    // The replaced request reaches its own callback alone; the shared notice comes once, for the
    // second. The two blanks in "second ok  1" surround an empty error text.
    EXPECT_EQ(seen, (std::vector<std::string>{"first error Superseded by a newer request 3", "second ok  1", "notice "}));

    seen.clear();
    unit->StartPath({0, 0, 0}, {8, 0, 0}, own("third"));
    unit->CancelCurrentPathRequest();
    EXPECT_EQ(seen, (std::vector<std::string>{"third error Request cancelled 4"}));
    EXPECT_TRUE(unit->IsDone());
    app.Step(0.02f);
    EXPECT_EQ(seen.size(), 1u);

    seen.clear();
    // Asked and destroyed late in one frame: the destruction comes before any delivery.
    PathRequester* doomed = Requester("Doomed");
    HookId hook = app.AddHook(FramePhase::LateUpdate, [&] {
        doomed->StartPath({0, 0, 0}, {8, 0, 0}, own("doomed"));
        Destroy(doomed->gameObject());
    });
    app.Step(0.02f);
    // Removed after one frame, because the hook would otherwise use the destroyed requester again.
    app.RemoveHook(hook);
    EXPECT_EQ(seen, (std::vector<std::string>{"doomed error Request cancelled 4"}));
    // One more frame shows that nothing is delivered afterwards for the destroyed requester.
    app.Step(0.02f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PathfindingTest, FailuresCompleteNormallyWithTheirText)
{
    Row("row", 3);
    system->Scan();
    PathRequester* unit = Requester();
    std::string notice;
    unit->pathCallback.Add([&](Path& p) { notice = p.errorLog; });
    // An empty callback and a mask of zero are both accepted here; the failure comes with the
    // delivery, through the notice.
    Path* path = unit->StartPath({0, 0, 0}, {4, 0, 0}, {}, 0u);
    app.Step(0.02f);
    EXPECT_EQ(notice, "Graph mask allows no graph");
    EXPECT_EQ(path->State(), PathState::Failed);

    // With no object left to serve it, a request still completes, and the requester is told why.
    system->gameObject()->SetActive(false);
    unit->StartPath({0, 0, 0}, {4, 0, 0});
    app.Step(0.02f);
    EXPECT_EQ(notice, "No active path-finding object");
}

TEST_F(PathfindingTest, PathsReturnToThePoolOnlyAfterTheLastRelease)
{
    Row("row", 3);
    system->Scan();
    PathRequester* unit = Requester();
    // Holders are told apart by address; the values of these integers do not matter.
    int a = 0, b = 0;
    // The claims are made during the delivery, before the path can go back to the pool.
    Path* held = unit->StartPath({0, 0, 0}, {4, 0, 0}, [&](Path& p) {
        p.Claim(&a);
        p.Claim(&b);
        p.Claim(&a);  // twice: an error, no change
    });
    app.Step(0.02f);
    EXPECT_EQ(held->HolderCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "claimed twice"));
    const uint64_t id = held->RequestId();

    int stranger = 0;
    // A release by someone who has no claim is logged and must leave both real claims in place.
    held->Release(&stranger);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not hold it"));
    held->Release(&a);
    Path* next = unit->StartPath({0, 0, 0}, {4, 0, 0});
    EXPECT_NE(next, held);  // still held by b
    // The same id and the same three points show that the held path was not touched by the new
    // request.
    EXPECT_EQ(held->RequestId(), id);
    EXPECT_EQ(held->vectorPath.size(), 3u);
    app.Step(0.02f);

    held->Release(&b);
    // Now the pool may hand it out again (most recently returned first).
    Path* reused = unit->StartPath({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(reused, held);
    // A reused path gets a new request id, which tells its new use from the old one.
    EXPECT_NE(reused->RequestId(), id);
    app.Step(0.02f);
}

// Every keeper holding its last path, with the pool's searches in flight besides: all of them take
// paths made before, none is made in play.
TEST_F(PathfindingTest, KeepersAndTheSearchesInFlightTakeKeptPaths)
{
    Row("row", 3);
    system->Scan();
    // Without a limit, all requests of a round are served in one frame, as the count of held paths
    // below requires.
    system->maxSearchesPerFrame = 0;
    constexpr int kInFlight = 32;
    for (const int keepers : {1, 40}) {
        for (int i = 0; i < keepers; ++i) PathPool::AddKeeper();
        const int made = PathPool::CreatedCount();
        // At least 33 paths for one keeper and 72 for forty. It may be more, because the pool is
        // shared by the whole program and keeps paths from earlier tests.
        EXPECT_GE(made, kInFlight + keepers);
        // Given its full size at once, so the addresses used as holders stay valid.
        std::vector<int> holders(static_cast<std::size_t>(keepers));
        std::vector<Path*> held;
        for (int i = 0; i < keepers; ++i)
            Requester()->StartPath({0, 0, 0}, {4, 0, 0}, [&, i](Path& p) {
                p.Claim(&holders[static_cast<std::size_t>(i)]);
                held.push_back(&p);
            });
        app.Step(0.02f);
        ASSERT_EQ(held.size(), static_cast<std::size_t>(keepers));
        for (int i = 0; i < kInFlight; ++i) Requester()->StartPath({0, 0, 0}, {4, 0, 0});
        // Checked before the frame runs, while the keepers' paths and the 32 new requests are all
        // in use at the same time.
        EXPECT_EQ(PathPool::CreatedCount(), made) << keepers << " keepers";
        app.Step(0.02f);
        // Every claim is released and every keeper taken off again, so the next round and later
        // tests do not inherit them.
        for (int i = 0; i < keepers; ++i) held[static_cast<std::size_t>(i)]->Release(&holders[static_cast<std::size_t>(i)]);
        for (int i = 0; i < keepers; ++i) PathPool::RemoveKeeper();
    }
}

} // namespace
