#pragma once

#include <string>
#include <vector>

#include "scene/traffic/TrafficGraphNode.h"

namespace scene::traffic {

// What builds the nodes of the traffic graph of one name (a traffic area).
class ITrafficGraphNodesFinder {
public:
    virtual ~ITrafficGraphNodesFinder() = default;
    virtual std::string GraphName() const = 0;
    // Fresh nodes, linked among themselves. The vector's elements are linked by address, so it is
    // handed over by move only.
    virtual std::vector<TrafficGraphNode> GetNodes() = 0;
};

} // namespace scene::traffic
