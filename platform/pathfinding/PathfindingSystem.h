#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/pathfinding/Graph.h"
#include "platform/pathfinding/Path.h"

namespace platform::pathfinding {

// The scene's path-finding object: the graphs by index and name, their scan and the search.
// Only the first active one (in the order they woke) serves requests; any other warns and
// serves nothing.
class PathfindingSystem : public platform::engine::Component {
public:
    // Searches per frame for the queued requests; 0 or less: no limit.
    int maxSearchesPerFrame = 100;

    PathfindingSystem() = default;
    // A copy takes the settings, not the graphs.
    PathfindingSystem(const PathfindingSystem& other)
        : Component(other), maxSearchesPerFrame(other.maxSearchesPerFrame) {}
    ~PathfindingSystem() override;

    static void JsonFields(platform::json::FieldList<PathfindingSystem>& f)
    {
        f.Field("maxSearchesPerFrame", &PathfindingSystem::maxSearchesPerFrame);
    }

    // Adds a graph at the next index. A mask has 32 bits, so a graph at 32 or later can never be
    // searched (a warning says so).
    template <class G>
    G* AddGraph()
    {
        static_assert(std::is_base_of_v<Graph, G>, "graphs derive from Graph");
        auto graph = std::make_unique<G>();
        G* g = graph.get();
        Adopt(std::move(graph));
        return g;
    }
    Graph* GetGraph(int index) const;
    // The first graph of that name, or null.
    Graph* FindGraph(std::string_view name) const;
    int GraphCount() const { return static_cast<int>(graphs_.size()); }

    // For each graph in index order ScanInternal then SetupAreas; then the search index is built.
    void Scan(const ScanStatus& status = {});
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    // The path-finding object that serves requests, or null.
    static PathfindingSystem* Active();

    // One search, at once, into `path`: snaps both points to the nearest walkable node of an
    // allowed graph and runs A*. Sets error, errorLog, vectorPath, path and cost; answers whether
    // a path was found. Allocates nothing once the path's lists have grown to size.
    bool Search(const glm::vec3& start, const glm::vec3& end, uint32_t mask, pathfinding::Path& path);
    // The nearest walkable node of an allowed graph (ties: earlier graph, then earlier node).
    PointNode* NearestNode(const glm::vec3& position, uint32_t mask) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:

    void Adopt(std::unique_ptr<Graph> graph);
    void BuildIndex();
    int Nearest(const glm::vec3& position, uint32_t mask) const;
    void Unregister();

    std::vector<std::unique_ptr<Graph>> graphs_;

    // Search index of the last scan: nodes of graph g occupy [graphBegin_[g], graphBegin_[g + 1]).
    std::vector<PointNode*> nodes_;
    std::vector<glm::vec3> positions_;
    std::vector<uint32_t> graphBegin_;
    // Each graph's nodes ordered by x (same ranges as the nodes), for snapping: a sweep out from the
    // point's x stops once the x distance alone exceeds the best found.
    struct ByX {
        float x;
        uint32_t node;
    };
    std::vector<ByX> byX_;
    struct Edge {
        int32_t target;
        uint32_t cost;
    };
    std::vector<uint32_t> edgeBegin_;
    std::vector<Edge> edges_;

    // Search scratch, sized at each scan; a node's marks count when they equal the search's stamp.
    struct NodeState {
        double f = 0;
        uint64_t g = 0;
        int32_t parent = -1;
        uint32_t seen = 0;
        uint32_t closed = 0;
    };
    std::vector<NodeState> state_;
    // The open nodes: a four-ary heap whose entries carry their keys, so comparing reads no node
    // state. A cheaper way to an open node adds it again and the entry it replaces is dropped when
    // it comes up; a node is added at most once per link, so the heap never outgrows the links.
    struct OpenEntry {
        uint64_t key;  // the bits of f: f is never negative, so they order as f does
        uint64_t g;
        int32_t node;
    };
    static OpenEntry Entry(double f, uint64_t g, int32_t node)
    {
        OpenEntry e{0, g, node};
        std::memcpy(&e.key, &f, sizeof f);
        return e;
    }
    // Lowest f first; equal f: the one further along (higher g), then the lower node index. The
    // order is fixed, so the result is too.
    static bool Before(const OpenEntry& a, const OpenEntry& b)
    {
        if (a.key != b.key) return a.key < b.key;
        if (a.g != b.g) return a.g > b.g;
        return a.node < b.node;
    }
    // Of two heap places, the one that comes first. Which it is is a coin toss a branch predictor
    // loses half the time, so the usual case (different f) is a select; only ties branch.
    static int First(const OpenEntry* heap, int a, int b)
    {
        const uint64_t ka = heap[a].key;
        const uint64_t kb = heap[b].key;
        if (ka == kb) [[unlikely]]
            return Before(heap[b], heap[a]) ? b : a;
        return kb < ka ? b : a;
    }
    static void HeapPush(OpenEntry* heap, int& size, const OpenEntry& entry);
    static OpenEntry HeapPop(OpenEntry* heap, int& size);
    std::vector<OpenEntry> heap_;
    std::vector<int32_t> trace_;
    uint32_t stamp_ = 0;
    bool registered_ = false;
};

} // namespace platform::pathfinding
