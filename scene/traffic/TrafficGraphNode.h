#pragma once

#include "platform/pathfinding/PointNode.h"

namespace scene::traffic {

// A road node of a traffic graph.
class TrafficGraphNode : public platform::pathfinding::PointNode {
public:
    enum class NodeType { Transit = 0, In = 1, Out = 2 };

    using PointNode::PointNode;

    NodeType type = NodeType::Transit;
    int index = -1;
};

} // namespace scene::traffic
