/*
 * Holds the graphs, flattens their nodes and links into arrays, and answers nearest-node and path
 * searches from those arrays. Scan must follow the last added graph: it rebuilds the nodes,
 * numbers their areas and then builds the index. Search maps both points to nodes, compares their
 * areas and runs A* over the copied links. Positions and links changed after a scan are not seen
 * until the next one, but whether a node is walkable is read from the node itself. The search
 * buffers are shared between calls, so one search must end before another starts.
 */
#include "platform/pathfinding/PathfindingSystem.h"

#include <algorithm>
#include <bit>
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
    // This only warns. The object stays registered and takes over once those that woke before it
    // are disabled or destroyed.
    PathfindingSystem* active = Active();
    if (active && active != this)
        Log::Warning("Another path-finding object is active (" + active->Path() + "); " + Path() +
                     " serves no requests.");
}

void PathfindingSystem::OnDestroy() { Unregister(); }

// Reached from both OnDestroy and the destructor; the flag makes the second call do nothing.
void PathfindingSystem::Unregister()
{
    if (!registered_) return;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    registered_ = false;
}

// Chosen anew on each call, in waking order, so the answer can change whenever an object is
// enabled, disabled or destroyed.
PathfindingSystem* PathfindingSystem::Active()
{
    for (PathfindingSystem* s : Live())
        if (s->isActiveAndEnabled() && !s->isBeingDestroyed()) return s;
    return nullptr;
}

// The index is the graph's place in the list and its bit in a mask: the third graph has index 2
// and is searched with mask bit 4. Adding a graph leaves the search index one graph short, so
// searches fail until the next Scan.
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
    // Graph g owns the nodes from graphBegin_[g] up to graphBegin_[g + 1]. Graphs of 3 and 2 nodes
    // give 0, 3, 5.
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
    byX_.clear();
    for (size_t g = 0; g + 1 < graphBegin_.size(); ++g) {
        for (uint32_t i = graphBegin_[g]; i < graphBegin_[g + 1]; ++i) byX_.push_back(ByX{positions_[i].x, i});
        // When graph g is sorted, byX_ ends with its nodes, so earlier graphs are not disturbed
        // and graphBegin_ fits byX_ as well. Ordering equal x by node keeps the result repeatable.
        std::sort(byX_.begin() + graphBegin_[g], byX_.end(), [](const ByX& a, const ByX& b) {
            return a.x < b.x || (a.x == b.x && a.node < b.node);
        });
    }
    // A link to a node that is not part of any graph's last scan is left out.
    edgeBegin_.assign(1, 0);
    edges_.clear();
    for (PointNode* n : nodes_) {
        for (const Connection& c : n->connections) {
            // All nodes were numbered above, so a link may lead into another graph. The range test
            // comes before the lookup because a stale index can be larger than the new node count.
            if (!c.node || c.node->searchIndex_ < 0 || static_cast<size_t>(c.node->searchIndex_) >= nodes_.size() ||
                nodes_[static_cast<size_t>(c.node->searchIndex_)] != c.node)
                continue;
            edges_.push_back(Edge{c.node->searchIndex_, c.cost});
        }
        edgeBegin_.push_back(static_cast<uint32_t>(edges_.size()));
    }
    const size_t n = nodes_.size();
    state_.assign(n, NodeState{});
    // A node is closed once per search, so a link adds at most one entry; the start is the one
    // more. HeapPush relies on this room and checks nothing.
    heap_.assign(edges_.size() + 1, OpenEntry{});
    trace_.clear();
    trace_.reserve(n);
    stamp_ = 0;
}

// Returns the index of the nearest walkable node in the allowed graphs, or -1. Nodes are sorted by
// x within a graph, so the scan starts at the position's x and walks outwards both ways until the
// x distance alone rules out the rest.
int PathfindingSystem::Nearest(const glm::vec3& position, uint32_t mask) const
{
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    // A mask has 32 bits, and shifting by 32 or more is undefined.
    const int graphs = std::min(GraphCount(), 32);
    for (int gi = 0; gi < graphs; ++gi) {
        if ((mask & (1u << gi)) == 0) continue;
        const ByX* first = byX_.data() + graphBegin_[static_cast<size_t>(gi)];
        const ByX* last = byX_.data() + graphBegin_[static_cast<size_t>(gi) + 1];
        // The nearest of this graph; of equals the earlier node. Another graph must be strictly
        // nearer to win, so ties go to the earlier graph.
        int graphBest = -1;
        // Starts from the best of the earlier graphs, so a graph lying farther away is given up
        // after few steps.
        float graphDistance = bestDistance;
        auto consider = [&](const ByX& c) {
            const glm::vec3 d = positions_[c.node] - position;
            const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
            if (dist > graphDistance || (dist == graphDistance && (graphBest < 0 || static_cast<int>(c.node) > graphBest)))
                return;
            // Tested after the distance, so only a node that would win is asked.
            if (!nodes_[c.node]->Walkable()) return;
            if (dist == bestDistance && best >= 0 && graphBest < 0) return;  // an earlier graph holds it
            graphDistance = dist;
            graphBest = static_cast<int>(c.node);
        };
        const ByX* mid = std::lower_bound(first, last, position.x, [](const ByX& c, float x) { return c.x < x; });
        for (const ByX* c = mid; c < last; ++c) {
            const float dx = c->x - position.x;
            // Squares are compared. With a best of 4 and position x 10, a node at x 12.5 ends the
            // walk, since 6.25 is more than 4. An equal value goes on, as it may still win a tie
            // by node order.
            if (dx * dx > graphDistance) break;
            consider(*c);
        }
        for (const ByX* c = mid; c > first;) {
            --c;
            const float dx = c->x - position.x;
            if (dx * dx > graphDistance) break;
            consider(*c);
        }
        if (graphBest >= 0 && (best < 0 || graphDistance < bestDistance)) {
            best = graphBest;
            bestDistance = graphDistance;
        }
    }
    return best;
}

PointNode* PathfindingSystem::NearestNode(const glm::vec3& position, uint32_t mask) const
{
    // Graphs added since the last scan, or no scan at all: the ranges Nearest reads would not
    // match.
    if (graphBegin_.size() != graphs_.size() + 1) return nullptr;
    const int i = Nearest(position, mask);
    return i < 0 ? nullptr : nodes_[static_cast<size_t>(i)];
}

// The heap has four children to a node: those of pos are 4 * pos + 1 to 4 * pos + 4, so the parent
// of 6 is (6 - 1) >> 2 = 1. Parents move down into the gap and the entry is written once.
void PathfindingSystem::HeapPush(OpenEntry* heap, int& size, const OpenEntry& entry)
{
    int pos = size++;
    while (pos > 0) {
        const int up = (pos - 1) >> 2;
        if (!Before(entry, heap[up])) break;
        heap[pos] = heap[up];
        pos = up;
    }
    heap[pos] = entry;
}

// Needs a heap that is not empty. The last entry is taken out and sinks from the root, with the
// foremost child moving up into the gap at each level.
PathfindingSystem::OpenEntry PathfindingSystem::HeapPop(OpenEntry* heap, int& size)
{
    const OpenEntry top = heap[0];
    const int n = --size;
    if (n == 0) return top;
    const OpenEntry entry = heap[n];
    int pos = 0;
    for (;;) {
        const int first = 4 * pos + 1;
        if (first >= n) break;
        int child = first;
        // With all four children present, two pairs are decided and then their winners; the last
        // parent may have fewer, which are tried one by one.
        if (first + 3 < n) {
            child = First(heap, First(heap, first, first + 1), First(heap, first + 2, first + 3));
        } else {
            for (int c = first + 1; c < n; ++c) child = First(heap, child, c);
        }
        if (!Before(heap[child], entry)) break;
        heap[pos] = heap[child];
        pos = child;
    }
    heap[pos] = entry;
    return top;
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
    // A quick refusal that saves searching a whole area in vain. Equal numbers do not prove a way:
    // links are one-way and the default numbering restarts at 1 in every graph, so the search may
    // still fail.
    if (nodes_[static_cast<size_t>(s)]->Area() != nodes_[static_cast<size_t>(t)]->Area())
        return fail("No path to the node nearest the end");

    // A node's marks count only when they equal the current stamp, so a new search need not clear
    // the state of all nodes.
    if (++stamp_ == 0) {
        // The stamps wrapped: start the marks afresh.
        for (NodeState& st : state_) st.seen = st.closed = 0;
        stamp_ = 1;
    }
    const glm::vec3 goal = positions_[static_cast<size_t>(t)];
    // Straight distance in world units. Closed nodes are not reopened, so the way found is sure to
    // be the cheapest only if no link costs less than the distance it spans.
    auto heuristic = [&](int i) {
        const glm::vec3 d = positions_[static_cast<size_t>(i)] - goal;
        return static_cast<double>(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    };
    NodeState* st = state_.data();
    OpenEntry* heap = heap_.data();
    int heapSize = 0;
    st[s].g = 0;
    st[s].f = heuristic(s);
    st[s].parent = -1;
    st[s].seen = stamp_;
    // The next node to close is the least of the heap's top and one entry held aside, `best`. A
    // way that heads on towards the goal usually makes a successor of the node just closed the
    // least of all: held aside, it is closed next without passing through the heap.
    OpenEntry best = Entry(st[s].f, 0, s);
    bool held = true;
    auto add = [&](const OpenEntry& entry) {
        if (held && best.node == entry.node) {
            best = entry;  // a cheaper way to the one held aside
        } else if (!held) {
            // The place aside is free, but taking it is right only for an entry that comes before
            // the whole heap.
            if (heapSize == 0 || Before(entry, heap[0])) {
                best = entry;
                held = true;
            } else {
                HeapPush(heap, heapSize, entry);
            }
        } else if (Before(entry, best)) {
            HeapPush(heap, heapSize, best);
            best = entry;
        } else {
            HeapPush(heap, heapSize, entry);
        }
    };
    bool found = false;
    while (held || heapSize > 0) {
        int u;
        if (held && (heapSize == 0 || Before(best, heap[0]))) {
            u = best.node;
            held = false;
        } else {
            // A held entry that lost to the heap's top stays aside for a later round.
            const OpenEntry top = HeapPop(heap, heapSize);
            u = top.node;
            // Replaced by a cheaper way since it was added.
            if (st[u].closed == stamp_ || top.g != st[u].g) continue;
        }
        NodeState& su = st[u];
        su.closed = stamp_;
        // Stops when the goal is closed, not when it is first reached, as a cheaper way could
        // still turn up until then. If start and goal share a node, this ends the first round with
        // one point and cost 0.
        if (u == t) {
            found = true;
            break;
        }
        const uint64_t gu = su.g;
        const Edge* e = edges_.data() + edgeBegin_[static_cast<size_t>(u)];
        const Edge* ee = edges_.data() + edgeBegin_[static_cast<size_t>(u) + 1];
        for (; e < ee; ++e) {
            const int v = e->target;
            NodeState& sv = st[v];
            if (sv.closed == stamp_) continue;
            const uint64_t gv = gu + e->cost;
            const bool open = sv.seen == stamp_;
            // An equally cheap way does not replace the first, which spares an entry.
            if (open && gv >= sv.g) continue;
            if (!nodes_[static_cast<size_t>(v)]->Walkable()) continue;
            sv.parent = u;
            if (open) {
                // The estimate of the rest is the node's own: keep it, take the shorter way here.
                const double rest = sv.f - static_cast<double>(sv.g);
                sv.f = static_cast<double>(gv) + rest;
            } else {
                sv.seen = stamp_;
                sv.f = static_cast<double>(gv) + heuristic(v);
            }
            sv.g = gv;
            add(Entry(sv.f, gv, v));
        }
    }
    if (!found) return fail("No path to the node nearest the end");

    trace_.clear();
    // The parents lead from the goal back to the start, whose parent is -1; the list is then read
    // in reverse.
    for (int i = t; i >= 0; i = st[i].parent) trace_.push_back(i);
    // Pooled paths keep their buffers: grown in one step with room to spare, a path longer than any
    // it held before costs one allocation rather than a doubling series.
    if (path.path.capacity() < trace_.size() || path.vectorPath.capacity() < trace_.size()) {
        const size_t room = std::bit_ceil(std::max<size_t>(trace_.size(), 64));
        path.path.reserve(room);
        path.vectorPath.reserve(room);
    }
    for (auto it = trace_.rbegin(); it != trace_.rend(); ++it) {
        PointNode* n = nodes_[static_cast<size_t>(*it)];
        path.path.push_back(n);
        // The points are node positions, so the first and last can differ from the start and end
        // asked for, which stay in path.start and path.end.
        path.vectorPath.push_back(positions_[static_cast<size_t>(*it)]);
    }
    path.cost = st[t].g;
    // Cleared only here, so a reused path does not keep the error of an earlier search.
    path.error = false;
    path.errorLog.clear();
    return true;
}

} // namespace platform::pathfinding
