#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace scene::traffic {

// One of a crossroad's twelve road points. Links are directed and named by the target's id, so a
// node never points at another node object; they resolve only when the graph is scanned.
class TrafficNode {
public:
    enum class eNodePosition {
        InBottom = 0,
        OutBottom = 1,
        InLeft = 2,
        OutLeft = 3,
        InRight = 4,
        OutRight = 5,
        InTop = 6,
        OutTop = 7,
        InnerBottomLeft = 8,
        InnerBottomRight = 9,
        InnerTopLeft = 10,
        InnerTopRight = 11,
    };

    static constexpr int NO_CONNECTION_SLOT_AVAILABLE = -1;
    static constexpr int ALREADY_CONNECTED = -2;

    explicit TrafficNode(eNodePosition position) : nodePosition(position) {}

    const eNodePosition nodePosition;
    std::string id;
    // The node's place in its area's graph node array; -1 until the graph is built, which
    // SetWalkable ignores.
    int index = -1;
    glm::vec3 position{0.0f};
    std::vector<std::string> connections;
    bool isIn = false;
    bool isOut = false;

    bool IsConnected() const { return !connections.empty(); }

    bool AddConnection(const TrafficNode& target)
    {
        if (IsConnectedTo(target)) return false;
        connections.push_back(target.id);
        return true;
    }
    bool RemoveConnection(const TrafficNode& target)
    {
        auto it = std::find(connections.begin(), connections.end(), target.id);
        if (it == connections.end()) return false;
        connections.erase(it);
        return true;
    }
    void RemoveAllConnections() { connections.clear(); }
    bool IsConnectedTo(const TrafficNode& node) const
    {
        return std::find(connections.begin(), connections.end(), node.id) != connections.end();
    }
};

} // namespace scene::traffic
