#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "scene/traffic/TrafficNode.h"

namespace scene::traffic {

class Crossroad;

// The twelve nodes of one crossroad: four where traffic enters, four where it leaves and a
// one-way ring of four inside. Traffic keeps to the right.
class CrossroadNodes {
public:
    using NodePtr = std::shared_ptr<TrafficNode>;

    explicit CrossroadNodes(Crossroad* crossroad);

    Crossroad* crossroad = nullptr;
    NodePtr inLeft, inBottom, inRight, inTop;
    NodePtr outLeft, outBottom, outRight, outTop;
    NodePtr innerBottomLeft, innerBottomRight, innerTopRight, innerTopLeft;
    // The twelve, in the field order above.
    const std::array<NodePtr, 12>& nodes() const { return nodes_; }

    // Ids, flags, positions from the crossroad's place and the roads width, and the inner ring.
    void Refresh();

    // By direction of travel; a zero direction logs an error and gives none.
    TrafficNode* GetInNode(const glm::vec3& direction) const;
    TrafficNode* GetOutNode(const glm::vec3& direction) const;
    TrafficNode* GetInnerNodeForInNode(const glm::vec3& direction) const;
    TrafficNode* GetInnerNodeForOutNode(const glm::vec3& direction) const;
    // By node: the inner node beside an in (or out) node; none for any other node.
    TrafficNode* GetInnerNodeForInNode(const TrafficNode& inNode) const;
    TrafficNode* GetInnerNodeForOutNode(const TrafficNode& outNode) const;

    static void Connect(TrafficNode& origin, const TrafficNode& target) { origin.AddConnection(target); }
    static void Disconnect(TrafficNode& origin, const TrafficNode& target) { origin.RemoveConnection(target); }
    static void DisconnectAll(TrafficNode& origin) { origin.RemoveAllConnections(); }
    // The distance truncated to a whole number.
    static unsigned CalculateMovementCost(const TrafficNode& origin, const TrafficNode& target);

    // The side a direction of travel points to; a zero direction gives all four false. Decided
    // from the components, so the diagonals fall exactly on their side.
    static void GetDirectionality(const glm::vec3& direction, bool& isTop, bool& isRight, bool& isBottom,
                                  bool& isLeft);

private:
    std::array<NodePtr, 12> nodes_;
};

} // namespace scene::traffic
