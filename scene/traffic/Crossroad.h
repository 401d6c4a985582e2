#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/pathfinding/PointNode.h"
#include "scene/traffic/CrossroadNodes.h"
#include "scene/traffic/CrossroadsConnection.h"
#include "scene/traffic/TrafficAreaSettings.h"

namespace scene::traffic {

// A crossroad of a traffic area: a square of 2 x roadsWidth around its object, its twelve nodes
// and its connections to the neighbours.
class Crossroad : public platform::engine::Component {
public:
    static const glm::vec3 TOP;
    static const glm::vec3 BOTTOM;
    static const glm::vec3 LEFT;
    static const glm::vec3 RIGHT;

    std::string id;
    std::vector<CrossroadsConnection> outConnections;
    std::vector<CrossroadsConnection> inConnections;
    std::vector<platform::pathfinding::PointNode*> graphPoints;  // not used
    float Left = 0, Right = 0, Bottom = 0, Top = 0, Height = 0;
    std::shared_ptr<CrossroadNodes> nodes;
    const TrafficAreaSettings* settings = nullptr;

    static void JsonFields(platform::json::FieldList<Crossroad>& f)
    {
        f.Field("id", &Crossroad::id);
        f.Field("outConnections", &Crossroad::outConnections);
        f.Field("inConnections", &Crossroad::inConnections);
    }

    float RoadsWidth() const { return settings ? settings->roadsWidth : 2.0f; }
    float Width() const { return 2.0f * RoadsWidth(); }
    float Length() const { return 2.0f * RoadsWidth(); }

    // Fresh, unlinked nodes.
    void Initialize(const TrafficAreaSettings* areaSettings);
    void Dispose() {}

    void AddOutConnection(const CrossroadsConnection& connection);
    void AddInConnection(const CrossroadsConnection& connection);
    bool HasOutConnection(const Crossroad* targetCrossroad) const;
    // An out connection whose lane is less than 90 degrees from the direction.
    bool HasOutConnection(const glm::vec3& direction) const;
    bool HasInConnection(const Crossroad* source) const;
    bool HasInConnection(const glm::vec3& direction) const;
    void RemoveOutConnection(const CrossroadsConnection& connection);
    void RemoveInConnection(const CrossroadsConnection& connection);

    // The square and the node positions from the object's place.
    void Refresh();
    // Drops the connections the other end does not list, then relinks the rest.
    void RefreshConnections();
    bool IsValidConnection(const CrossroadsConnection& connection) const;
    std::vector<CrossroadsConnection> FindInvalidConnections(const std::vector<CrossroadsConnection>& connections) const;
};

} // namespace scene::traffic
