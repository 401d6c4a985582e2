#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/pathfinding/Graph.h"
#include "scene/traffic/ITrafficGraphNodesFinder.h"
#include "scene/traffic/TrafficGraphNode.h"

namespace scene::traffic {

// The roads of one traffic area as a graph of the path-finding object; its nodes come from the
// live area of the same name at every scan.
class TrafficGraph : public platform::pathfinding::Graph {
public:
    std::vector<TrafficGraphNode> nodes;

    void GetNodes(const std::function<bool(platform::pathfinding::PointNode&)>& each) override;
    void ScanInternal(const platform::pathfinding::ScanStatus& status) override;
    // Every road of a graph is one area.
    void SetupAreas() override;

    // Out-of-range indices do nothing.
    void SetWalkable(int index, bool isWalkable);
    const TrafficGraphNode* GetNearestInNode(const glm::vec3& position) const;
    const TrafficGraphNode* GetNearestOutNode(const glm::vec3& position) const;
    const TrafficGraphNode* GetNearestNode(const glm::vec3& position,
                                           const std::function<bool(const TrafficGraphNode&)>& filter) const;

private:
    ITrafficGraphNodesFinder* FindNodesFinder() const;
};

} // namespace scene::traffic
