/*
 * Groups a graph's nodes into numbered connected areas, and implements the graph whose nodes come
 * from code. SetupAreas sees the nodes only through GetNodes, so it works for other graph types
 * too, and the order given there decides the numbers.
 */
#include "platform/pathfinding/Graph.h"

#include <numeric>
#include <unordered_map>

namespace platform::pathfinding {

void Graph::SetupAreas()
{
    std::vector<PointNode*> all;
    GetNodes([&](PointNode& n) {
        all.push_back(&n);
        return true;
    });
    std::unordered_map<const PointNode*, size_t> at;
    at.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) at.emplace(all[i], i);

    std::vector<size_t> parent(all.size());
    std::iota(parent.begin(), parent.end(), size_t{0});
    // Shortens the chain while walking up it. The smaller root wins a join, so a group's root is
    // its lowest index.
    auto find = [&](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (size_t i = 0; i < all.size(); ++i) {
        for (const Connection& c : all[i]->connections) {
            auto it = at.find(c.node);
            // A link out of this graph joins nothing.
            if (it == at.end()) continue;
            size_t a = find(i), b = find(it->second);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        }
    }
    // Areas are numbered in node order of their first node.
    std::vector<uint32_t> number(all.size(), 0);
    uint32_t next = 0;
    // With links 2 -> 0 and 3 -> 1, nodes 0 to 3 get areas 1, 2, 1, 2.
    for (size_t i = 0; i < all.size(); ++i) {
        size_t r = find(i);
        if (number[r] == 0) number[r] = ++next;
        all[i]->SetArea(number[r]);
    }
}

PointNode* PointGraph::AddNode(const IntPosition& position)
{
    nodes.push_back(std::make_unique<PointNode>(position));
    return nodes.back().get();
}

void PointGraph::GetNodes(const std::function<bool(PointNode&)>& each)
{
    for (auto& n : nodes)
        if (n) each(*n);
}

void PointGraph::ScanInternal(const ScanStatus& status)
{
    if (status) status(1.0f, "Finished");
}

} // namespace platform::pathfinding
