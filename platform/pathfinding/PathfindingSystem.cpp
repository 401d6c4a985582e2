#include "platform/pathfinding/PathfindingSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace platform::pathfinding {

using platform::engine::Log;

namespace {

// Live path-finding objects in the order they woke.
std::vector<PathfindingSystem*>& Live()
{
    static std::vector<PathfindingSystem*> live;
    return live;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

PathfindingSystem::~PathfindingSystem() { Unregister(); }

void PathfindingSystem::Awake()
{
    if (!registered_) {
        Live().push_back(this);
        registered_ = true;
    }
}

void PathfindingSystem::OnEnable()
{
    PathfindingSystem* active = Active();
    if (active && active != this)
        Log::Warning("Another path-finding object is active (" + active->Path() + "); " + Path() +
                     " serves no requests.");
}

void PathfindingSystem::OnDestroy() { Unregister(); }

void PathfindingSystem::Unregister()
{
    if (!registered_) return;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    registered_ = false;
}

PathfindingSystem* PathfindingSystem::Active()
{
    for (PathfindingSystem* s : Live())
        if (s->isActiveAndEnabled() && !s->isBeingDestroyed()) return s;
    return nullptr;
}

void PathfindingSystem::Adopt(std::unique_ptr<Graph> graph)
{
    graph->graphIndex = static_cast<int>(graphs_.size());
    graph->system_ = this;
    if (graph->graphIndex >= 32)
        Log::Warning("Graph index " + std::to_string(graph->graphIndex) +
                     " is beyond the 32 bits of a graph mask; no request can search it.");
    graphs_.push_back(std::move(graph));
}

Graph* PathfindingSystem::GetGraph(int index) const
{
    if (index < 0 || index >= GraphCount()) return nullptr;
    return graphs_[static_cast<size_t>(index)].get();
}

Graph* PathfindingSystem::FindGraph(std::string_view name) const
{
    for (const auto& g : graphs_)
        if (g->name == name) return g.get();
    return nullptr;
}

void PathfindingSystem::Scan(const ScanStatus& status)
{
    for (auto& g : graphs_) {
        g->ScanInternal(status);
        g->SetupAreas();
    }
    BuildIndex();
}

void PathfindingSystem::BuildIndex()
{
    // The old node pointers may be gone (a scan rebuilds nodes): never touch them here. A stale
    // search index in a dropped node is caught below by comparing the pointer.
    nodes_.clear();
    positions_.clear();
    graphBegin_.assign(1, 0);
    for (auto& g : graphs_) {
        g->GetNodes([&](PointNode& n) {
            n.graphIndex_ = g->graphIndex;
            n.searchIndex_ = static_cast<int>(nodes_.size());
            nodes_.push_back(&n);
            positions_.push_back(n.position.ToWorld());
            return true;
        });
        graphBegin_.push_back(static_cast<uint32_t>(nodes_.size()));
    }
    // A link to a node that is not part of any graph's last scan is left out.
    edgeBegin_.assign(1, 0);
    edgeTarget_.clear();
    edgeCost_.clear();
    for (PointNode* n : nodes_) {
        for (const Connection& c : n->connections) {
            if (!c.node || c.node->searchIndex_ < 0 || static_cast<size_t>(c.node->searchIndex_) >= nodes_.size() ||
                nodes_[static_cast<size_t>(c.node->searchIndex_)] != c.node)
                continue;
            edgeTarget_.push_back(c.node->searchIndex_);
            edgeCost_.push_back(c.cost);
        }
        edgeBegin_.push_back(static_cast<uint32_t>(edgeTarget_.size()));
    }
    const size_t n = nodes_.size();
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    heap_.clear();
    heap_.reserve(edgeTarget_.size() + n + 1);
    trace_.clear();
    trace_.reserve(n);
    stamp_ = 0;
}

int PathfindingSystem::Nearest(const glm::vec3& position, uint32_t mask) const
{
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const int graphs = std::min(GraphCount(), 32);
    for (int gi = 0; gi < graphs; ++gi) {
        if ((mask & (1u << gi)) == 0) continue;
        const uint32_t end = graphBegin_[static_cast<size_t>(gi) + 1];
        for (uint32_t i = graphBegin_[static_cast<size_t>(gi)]; i < end; ++i) {
            const glm::vec3 d = positions_[i] - position;
            const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
            if (dist < bestDistance && nodes_[i]->Walkable()) {
                bestDistance = dist;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

PointNode* PathfindingSystem::NearestNode(const glm::vec3& position, uint32_t mask) const
{
    if (graphBegin_.size() != graphs_.size() + 1) return nullptr;
    const int i = Nearest(position, mask);
    return i < 0 ? nullptr : nodes_[static_cast<size_t>(i)];
}

bool PathfindingSystem::Search(const glm::vec3& start, const glm::vec3& end, uint32_t mask, pathfinding::Path& path)
{
    path.start = start;
    path.end = end;
    path.mask = mask;
    path.vectorPath.clear();
    path.path.clear();
    path.cost = 0;
    auto fail = [&](const char* text) {
        path.error = true;
        path.errorLog = text;
        return false;
    };
    if (mask == 0) return fail("Graph mask allows no graph");
    if (!Finite(start) || !Finite(end)) return fail("Start or end point is not finite");
    if (graphBegin_.size() != graphs_.size() + 1) return fail("No walkable node near the start");
    const int s = Nearest(start, mask);
    if (s < 0) return fail("No walkable node near the start");
    const int t = Nearest(end, mask);
    if (t < 0) return fail("No walkable node near the end");
    if (nodes_[static_cast<size_t>(s)]->Area() != nodes_[static_cast<size_t>(t)]->Area())
        return fail("No path to the node nearest the end");

    if (++stamp_ == 0) {
        // The stamps wrapped: start the marks afresh.
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        stamp_ = 1;
    }
    const glm::vec3 goal = positions_[static_cast<size_t>(t)];
    auto heuristic = [&](int i) {
        const glm::vec3 d = positions_[static_cast<size_t>(i)] - goal;
        return static_cast<double>(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    };
    // Lowest f first; equal f: lower node index first. The order is fixed, so the result is too.
    auto later = [](const HeapEntry& a, const HeapEntry& b) { return a.f > b.f || (a.f == b.f && a.node > b.node); };

    heap_.clear();
    g_[static_cast<size_t>(s)] = 0;
    parent_[static_cast<size_t>(s)] = -1;
    seen_[static_cast<size_t>(s)] = stamp_;
    heap_.push_back(HeapEntry{heuristic(s), s});
    bool found = false;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const int u = heap_.back().node;
        heap_.pop_back();
        const size_t uu = static_cast<size_t>(u);
        if (closed_[uu] == stamp_) continue;
        closed_[uu] = stamp_;
        if (u == t) {
            found = true;
            break;
        }
        const uint64_t gu = g_[uu];
        for (uint32_t e = edgeBegin_[uu], ee = edgeBegin_[uu + 1]; e < ee; ++e) {
            const int v = edgeTarget_[e];
            const size_t vv = static_cast<size_t>(v);
            if (closed_[vv] == stamp_) continue;
            if (!nodes_[vv]->Walkable()) continue;
            const uint64_t gv = gu + edgeCost_[e];
            if (seen_[vv] == stamp_ && gv >= g_[vv]) continue;
            seen_[vv] = stamp_;
            g_[vv] = gv;
            parent_[vv] = u;
            heap_.push_back(HeapEntry{static_cast<double>(gv) + heuristic(v), v});
            std::push_heap(heap_.begin(), heap_.end(), later);
        }
    }
    if (!found) return fail("No path to the node nearest the end");

    trace_.clear();
    for (int i = t; i >= 0; i = parent_[static_cast<size_t>(i)]) trace_.push_back(i);
    for (auto it = trace_.rbegin(); it != trace_.rend(); ++it) {
        PointNode* n = nodes_[static_cast<size_t>(*it)];
        path.path.push_back(n);
        path.vectorPath.push_back(positions_[static_cast<size_t>(*it)]);
    }
    path.cost = g_[static_cast<size_t>(t)];
    path.error = false;
    path.errorLog.clear();
    return true;
}

} // namespace platform::pathfinding
