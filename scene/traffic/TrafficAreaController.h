#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/json/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/ITrafficGraphNodesFinder.h"
#include "scene/traffic/TrafficAreaSettings.h"

namespace scene {
struct VehicleCrossroadCells;
}

namespace scene::traffic {

class TrafficGraph;

// The roads of a district area: the crossroads under it, turned into a traffic graph of the
// path-finding object under the area's graph name.
class TrafficAreaController : public platform::engine::Component, public ITrafficGraphNodesFinder {
public:
    TrafficAreaSettings settings;
    bool initializeOnStart = true;
    bool refreshOnStart = true;
    std::vector<Crossroad*> crossroads;
    platform::json::OrderedMap<std::string, TrafficNode*> trafficNodes;
    int GraphIndex = -1;
    // The vehicles' filing of these crossroads for their closest-crossroad search: made as the
    // area's first car is, and kept with the area, since cars come and go with their trips.
    mutable std::shared_ptr<const VehicleCrossroadCells> vehicleCells;

    TrafficAreaController() = default;
    TrafficAreaController(const TrafficAreaController& other);
    ~TrafficAreaController() override;

    static void JsonFields(platform::json::FieldList<TrafficAreaController>& f)
    {
        f.Field("settings", &TrafficAreaController::settings);
        f.Field("initializeOnStart", &TrafficAreaController::initializeOnStart);
        f.Field("refreshOnStart", &TrafficAreaController::refreshOnStart);
    }

    std::string GraphName() const override { return settings.graphName; }
    uint32_t Mask() const { return 1u << (static_cast<uint32_t>(GraphIndex) % 32u); }
    TrafficGraph* Graph() const { return graph_; }
    // The area's path-finding object: the one set, else the active one.
    platform::pathfinding::PathfindingSystem* Pathfinding() const;

    void Initialize();
    void Dispose() {}
    Crossroad* CreateCrossroad();
    void RefreshNodes();
    void RefreshPathfinding(const platform::pathfinding::ScanStatus& statusCallback = {});
    TrafficNode* FindTrafficNode(const std::string& id) const;
    Crossroad* FindCrossroad(const std::string& crossroadId) const;
    Crossroad* FindClosestCrossroad(const glm::vec3& position) const;
    void SetCrossroadWalkable(const std::string& crossroadId, bool isWalkable);
    std::vector<TrafficGraphNode> GetNodes() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Live areas (awake and active, in the order they joined).
    static const std::vector<TrafficAreaController*>& LiveAreas();
    // The first live area of that graph name, or null.
    static TrafficAreaController* FindLive(const std::string& graphName);

private:
    TrafficGraph* FindGraph() const;
    int FindGraphIndex(const std::string& graphName) const;
    std::string GenerateCrossroadUniqueId() const;
    static TrafficGraphNode ConvertToGraphNode(const TrafficNode& source);
    void MakeConnections(const TrafficNode& trafficNode, TrafficGraphNode& graphNode,
                         std::vector<TrafficGraphNode>& graphNodes, const std::vector<const TrafficNode*>& sources);
    static uint32_t CalculateCost(const TrafficGraphNode& source, const TrafficGraphNode& target);
    void Join();
    void Leave();

    TrafficGraph* graph_ = nullptr;
    bool live_ = false;
};

} // namespace scene::traffic
