// Road A* over 1,000 fixed node pairs of a 6 x 6 crossroad car graph (built by a traffic area, about
// 380 nodes), beside Boost.Graph's astar_search on the same nodes, edges, integer costs and Euclidean
// heuristic; the costs are checked equal per pair before timing. Then 200 requests in one frame through
// path requesters beside 200 bare searches, with the heap allocations per frame.

#include "bench/support/CountingAllocator.h"
#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficGraph.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {

using platform::pathfinding::Path;
using platform::pathfinding::PathfindingSystem;
using platform::pathfinding::PointNode;
using scene::traffic::Crossroad;
using scene::traffic::CrossroadsConnection;
using scene::traffic::TrafficAreaController;
using scene::traffic::TrafficGraph;
using scene::traffic::TrafficGraphNode;

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, uint64_t>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

// Compares the game's road search with Boost's on one graph. City builds a square grid of
// crossroads, has the traffic area turn it into nodes, copies these into a Boost graph and draws
// 1,000 start and goal pairs, kept both as positions and as vertices. Each benchmark builds its
// own City; BM_RoadAStar first checks that both searches agree on every cost, and the last two
// benchmarks set requests through components against direct searches. The empty struct here is
// what GoalVisitor throws to end a Boost search.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    // Runs when a vertex is taken off the queue, not when it is first seen: a goal merely
    // discovered could still be reached by a cheaper route. astar_search has no goal test of its
    // own, so throwing is the way to stop it early.
    void examine_vertex(Vertex u, const BoostGraph&) const
    {
        if (u == goal_) throw FoundGoal{};
    }

private:
    Vertex goal_;
};

class Heuristic : public boost::astar_heuristic<BoostGraph, double> {
public:
    Heuristic(const std::vector<glm::vec3>* positions, Vertex goal) : positions_(positions), goal_(goal) {}
    // Straight-line distance in world units: an offset of (3, 0, 4) gives 5. A* is sure to find
    // the cheapest path only while this estimate does not exceed the remaining edge costs, so
    // positions and costs must keep matching scales.
    double operator()(Vertex u) const
    {
        const glm::vec3 d = (*positions_)[u] - (*positions_)[goal_];
        return static_cast<double>(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    }

private:
    const std::vector<glm::vec3>* positions_;
    Vertex goal_;
};

// The pairs and vertexPairs lists run in parallel: entry i names the same two nodes in both.
// Heuristic reads positions through a pointer, so that vector must stay put during a search.
struct City {
    std::unique_ptr<platform::engine::Application> app;
    PathfindingSystem* system = nullptr;
    TrafficAreaController* area = nullptr;
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    std::vector<std::pair<Vertex, Vertex>> vertexPairs;
    BoostGraph boost;
    std::vector<glm::vec3> positions;

    explicit City(int size)
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.sequentialJobs = true;
        // The process id keeps benchmark processes running at the same time out of each other's
        // folder.
        options.dataFolder =
            (std::filesystem::temp_directory_path() / ("bench_astar_" + std::to_string(::getpid()))).string();
        app = std::make_unique<platform::engine::Application>(options);
        platform::engine::Log::SetEnabled(false);
        system = platform::engine::GameObject::Create("Pathfinding")->AddComponent<PathfindingSystem>();
        system->maxSearchesPerFrame = 0;
        auto* areaObject = platform::engine::GameObject::Create("Cars");
        // The area stays inactive until its crossroads, their links and the two start flags below
        // are in place.
        areaObject->SetActive(false);
        area = areaObject->AddComponent<TrafficAreaController>();
        area->settings.graphName = "CARS";
        std::vector<Crossroad*> grid;
        for (int z = 0; z < size; ++z) {
            for (int x = 0; x < size; ++x) {
                auto* object = platform::engine::GameObject::Create("Crossroad", &areaObject->GetTransform());
                // Crossroads stand 8 units apart and are stored row by row: in a grid of 6, x = 2
                // and z = 1 gives position (16, 0, 8) and index 8.
                object->GetTransform().SetPosition({8.0f * x, 0, 8.0f * z});
                grid.push_back(object->AddComponent<Crossroad>());
            }
        }
        // Makes a one-way road and records it at both ends, as outgoing at a and incoming at b. A
        // two-way road takes two calls.
        auto link = [&](int a, int b) {
            CrossroadsConnection c;
            c.origin = platform::engine::Handle<Crossroad>::From(grid[a]);
            c.target = platform::engine::Handle<Crossroad>::From(grid[b]);
            grid[a]->outConnections.push_back(c);
            grid[b]->inConnections.push_back(c);
        };
        for (int z = 0; z < size; ++z) {
            for (int x = 0; x < size; ++x) {
                const int i = z * size + x;
                // Looking only towards higher x and z meets each neighbouring pair once. In a grid
                // of 6, index 8 links with 9 and 14, and the whole grid gets 60 pairs, so 120
                // one-way links. The bounds test also keeps index 5, the end of a row, from
                // joining index 6, the start of the next.
                if (x + 1 < size) {
                    link(i, i + 1);
                    link(i + 1, i);
                }
                if (z + 1 < size) {
                    link(i, i + size);
                    link(i + size, i);
                }
            }
        }
        area->initializeOnStart = false;
        area->refreshOnStart = false;
        areaObject->SetActive(true);
        app->Step(1.0f / 60);
        // Called by hand because both start flags are off; the graph read below is taken after it.
        area->Initialize();

        // The same graph for Boost, vertex i = node i of the traffic graph.
        const TrafficGraph& graph = *area->Graph();
        // Connections point at nodes by address, so this map turns an address back into its index.
        // It holds only while graph.nodes is not reallocated.
        std::unordered_map<const PointNode*, Vertex> vertexOf;
        for (size_t i = 0; i < graph.nodes.size(); ++i) {
            vertexOf[&graph.nodes[i]] = i;
            positions.push_back(graph.nodes[i].position.ToWorld());
        }
        boost = BoostGraph(graph.nodes.size());
        // Edges are directed, so each connection is copied in its own direction only. A connection
        // to a node outside graph.nodes would make at() throw.
        for (size_t i = 0; i < graph.nodes.size(); ++i)
            for (const auto& c : graph.nodes[i].connections) boost::add_edge(i, vertexOf.at(c.node), uint64_t{c.cost}, boost);

        // Transit nodes are never chosen as a start or a goal, though paths may run through them.
        std::vector<size_t> ends;
        for (size_t i = 0; i < graph.nodes.size(); ++i)
            if (graph.nodes[i].type != TrafficGraphNode::NodeType::Transit) ends.push_back(i);
        // The fixed seed makes each City of the same size draw the same pairs, so separate
        // benchmarks answer the same queries.
        platform::engine::Random random(11);
        // Both ends are drawn independently, so a pair may repeat or have the same node twice. The
        // list of ends must not be empty.
        while (pairs.size() < 1000) {
            const size_t a = ends[random.Below(ends.size())];
            const size_t b = ends[random.Below(ends.size())];
            pairs.push_back({positions[a], positions[b]});
            vertexPairs.push_back({a, b});
        }
    }
    // The body runs before the members are destroyed, so app can still be asked for its folder.
    ~City() { std::filesystem::remove_all(app->Facts().persistentDataPath); }

    // The caller supplies pred and dist with one entry per vertex; astar_search resets them at the
    // start of each call, which lets the callers reuse them across pairs.
    uint64_t BoostCost(Vertex from, Vertex to, std::vector<Vertex>& pred, std::vector<uint64_t>& dist)
    {
        try {
            boost::astar_search(boost, from, Heuristic(&positions, to),
                                boost::predecessor_map(boost::make_iterator_property_map(pred.begin(), boost::get(boost::vertex_index, boost)))
                                    .distance_map(boost::make_iterator_property_map(dist.begin(), boost::get(boost::vertex_index, boost)))
                                    .visitor(GoalVisitor(to)));
        } catch (const FoundGoal&) {
            return dist[to];
        }
        // Reached when the queue empties without the goal being examined. For an unreachable goal
        // this is the initial distance, the largest uint64_t, not a real cost.
        return dist[to];
    }
};

void BM_RoadAStar(benchmark::State& state)
{
    City city(static_cast<int>(state.range(0)));
    Path path;
    std::vector<Vertex> pred(boost::num_vertices(city.boost));
    std::vector<uint64_t> dist(boost::num_vertices(city.boost));
    // Untimed check of all the pairs. Costs are integers, so they must match exactly, while the
    // routes may differ where several are equally cheap. One mismatch skips the benchmark.
    for (size_t i = 0; i < city.pairs.size(); ++i) {
        city.system->Search(city.pairs[i].first, city.pairs[i].second, city.area->Mask(), path);
        const uint64_t theirs = city.BoostCost(city.vertexPairs[i].first, city.vertexPairs[i].second, pred, dist);
        if (path.error || path.cost != theirs) {
            state.SkipWithError("A* and Boost disagree on a pair's cost");
            return;
        }
    }
    // Read after the check, so what the first searches allocate for path is not counted.
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        for (const auto& [from, to] : city.pairs) {
            city.system->Search(from, to, city.area->Mask(), path);
            benchmark::DoNotOptimize(path.cost);
        }
    }
    state.counters["nodes"] = city.system->NodeCount();
    // One iteration searches all 1,000 pairs, so dividing by iterations gives allocations per
    // 1,000 searches.
    state.counters["allocs/1000"] =
        static_cast<double>(bench::Allocations() - allocations) / static_cast<double>(state.iterations());
}
// The argument is the grid's side: 36 crossroads for 6 and 400 for 20.
BENCHMARK(BM_RoadAStar)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_BoostAStar(benchmark::State& state)
{
    City city(static_cast<int>(state.range(0)));
    std::vector<Vertex> pred(boost::num_vertices(city.boost));
    std::vector<uint64_t> dist(boost::num_vertices(city.boost));
    for (auto _ : state) {
        for (const auto& [from, to] : city.vertexPairs) benchmark::DoNotOptimize(city.BoostCost(from, to, pred, dist));
    }
}
BENCHMARK(BM_BoostAStar)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

// Both searches over the same 1,000 pairs in turns within each iteration, so a shared machine's load
// weighs on both alike: the ratio of their summed times is the figure to hold to.
void BM_RoadAStarOverBoost(benchmark::State& state)
{
    City city(static_cast<int>(state.range(0)));
    Path path;
    std::vector<Vertex> pred(boost::num_vertices(city.boost));
    std::vector<uint64_t> dist(boost::num_vertices(city.boost));
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        const auto a = Clock::now();
        for (const auto& [from, to] : city.pairs) {
            city.system->Search(from, to, city.area->Mask(), path);
            benchmark::DoNotOptimize(path.cost);
        }
        // This one reading ends the first search's share and starts the second's, leaving no gap
        // between them.
        const auto b = Clock::now();
        for (const auto& [from, to] : city.vertexPairs) benchmark::DoNotOptimize(city.BoostCost(from, to, pred, dist));
        theirs += Clock::now() - b;
        ours += b - a;
    }
    // Below 1 the road search is the faster: 3 ms against 4 ms gives 0.75. Summing first weighs
    // long iterations more than averaging the ratios of single ones would.
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(theirs).count();
}
BENCHMARK(BM_RoadAStarOverBoost)->Arg(6)->Unit(benchmark::kMicrosecond);

// 200 requests made in one frame and delivered in the next one's asynchronous phase.
void BM_TwoHundredRequests(benchmark::State& state)
{
    City city(6);
    std::vector<platform::pathfinding::PathRequester*> units;
    for (int i = 0; i < 200; ++i)
        units.push_back(platform::engine::GameObject::Create("Unit")->AddComponent<platform::pathfinding::PathRequester>());
    uint64_t total = 0;
    // Every requester adds to the same total, which is captured by reference and so must outlive
    // the last Step().
    for (auto* u : units) u->pathCallback.Add([&total](Path& p) { total += p.cost; });
    // Unit i asks for pair i each time, so every frame repeats the same 200 queries, and the time
    // includes the whole application step as well as the searches.
    auto frame = [&] {
        for (int i = 0; i < 200; ++i) units[i]->StartPath(city.pairs[i].first, city.pairs[i].second, {}, city.area->Mask());
        city.app->Step(1.0f / 60);
    };
    // Ten unmeasured frames let buffers grow before allocations are counted.
    for (int i = 0; i < 10; ++i) frame();
    const long long allocations = bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(bench::Allocations() - allocations) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_TwoHundredRequests)->Unit(benchmark::kMicrosecond);

void BM_TwoHundredBareSearches(benchmark::State& state)
{
    City city(6);
    Path path;
    for (auto _ : state) {
        // Uses the same first 200 pairs as the requesters, so the gap between the two benchmarks
        // is the cost of requests, callbacks and the frame step.
        for (int i = 0; i < 200; ++i) {
            city.system->Search(city.pairs[i].first, city.pairs[i].second, city.area->Mask(), path);
            benchmark::DoNotOptimize(path.cost);
        }
    }
}
BENCHMARK(BM_TwoHundredBareSearches)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
