#pragma once

#include <cstdint>
#include <vector>

#include "platform/pathfinding/IntPosition.h"

namespace platform::pathfinding {

class PointNode;

// A directed link to another node, with the cost of taking it.
struct Connection {
    PointNode* node = nullptr;
    uint32_t cost = 0;
};

// A graph node at a point. Its graph owns it. Searches read the walkable flag as it is when they
// run, so closing a node needs no rescan; positions and connections count from the next scan.
class PointNode {
public:
    PointNode() = default;
    explicit PointNode(const IntPosition& p) : position(p) {}
    virtual ~PointNode() = default;
    PointNode(const PointNode&) = default;
    PointNode& operator=(const PointNode&) = default;

    IntPosition position;
    std::vector<Connection> connections;

    bool Walkable() const { return walkable_; }
    void SetWalkable(bool walkable) { walkable_ = walkable; }
    // Connected-area number; searches between nodes of different areas fail at once.
    uint32_t Area() const { return area_; }
    void SetArea(uint32_t area) { area_ = area; }
    // The index of the graph that holds the node since the last scan (-1 before).
    int GraphIndex() const { return graphIndex_; }

    void AddConnection(PointNode* target, uint32_t cost) { connections.push_back(Connection{target, cost}); }

private:
    friend class PathfindingSystem;
    bool walkable_ = true;
    uint32_t area_ = 0;
    int graphIndex_ = -1;
    int searchIndex_ = -1;  // the node's place in the search index of the last scan
};

} // namespace platform::pathfinding
