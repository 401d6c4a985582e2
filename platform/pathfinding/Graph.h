#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pathfinding/PointNode.h"

namespace platform::pathfinding {

class PathfindingSystem;

// Progress of a scan: (0..1, what it is doing).
using ScanStatus = std::function<void(float progress, const std::string& text)>;

// A graph of the path-finding object, searched by the index it has there.
class Graph {
public:
    virtual ~Graph() = default;

    std::string name;
    int graphIndex = -1;

    // Calls `each` once for every node, in the graph's own order.
    virtual void GetNodes(const std::function<bool(PointNode&)>& each) = 0;
    // Rebuilds the nodes (a scan calls it for every graph in index order).
    virtual void ScanInternal(const ScanStatus& status) = 0;
    // Numbers the connected areas (called right after ScanInternal). By default every group of
    // nodes joined by links, whichever their direction, gets its own number from 1.
    virtual void SetupAreas();

    // The object that holds the graph (null until it is added).
    PathfindingSystem* System() const { return system_; }

private:
    friend class PathfindingSystem;
    PathfindingSystem* system_ = nullptr;
};

// A graph whose nodes are given by code: add nodes, link them, scan.
class PointGraph : public Graph {
public:
    std::vector<std::unique_ptr<PointNode>> nodes;

    PointNode* AddNode(const IntPosition& position);
    // A one-way link a -> b.
    static void Connect(PointNode& a, PointNode& b, uint32_t cost) { a.AddConnection(&b, cost); }
    void Clear() { nodes.clear(); }

    void GetNodes(const std::function<bool(PointNode&)>& each) override;
    void ScanInternal(const ScanStatus& status) override;
};

} // namespace platform::pathfinding
