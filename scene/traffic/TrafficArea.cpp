// Traffic areas and their graphs.
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficGraph.h"

namespace scene::traffic {

using platform::engine::Log;
using platform::pathfinding::IntPosition;
using platform::pathfinding::PathfindingSystem;

namespace {
// Turns the crossroads below a traffic area into the node array of a path-finding graph. Enabled
// areas sit in one shared list; TrafficGraph::ScanInternal looks there for the area with its own
// name and takes over the nodes that area builds. GetNodes first rebuilds the scene side with
// RefreshNodes, then converts the nodes and links them by address. Area and graph share positions:
// an entry's place in trafficNodes is its index in the graph, so both must come from the same run.
std::vector<TrafficAreaController*>& Live()
{
    static std::vector<TrafficAreaController*> live;
    return live;
}
} // namespace

// --- TrafficGraph ---

void TrafficGraph::GetNodes(const std::function<bool(platform::pathfinding::PointNode&)>& each)
{
    for (auto& n : nodes) each(n);
}

ITrafficGraphNodesFinder* TrafficGraph::FindNodesFinder() const
{
    // With several enabled areas of one name, the one that joined first wins.
    for (TrafficAreaController* area : TrafficAreaController::LiveAreas())
        if (area->isActiveAndEnabled() && area->GraphName() == name) return area;
    return nullptr;
}

void TrafficGraph::ScanInternal(const platform::pathfinding::ScanStatus& status)
{
    if (status) status(0.0f, "START");
    if (ITrafficGraphNodesFinder* finder = FindNodesFinder()) {
        // The returned vector is moved in, so its buffer, and with it the addresses the links
        // hold, stays the same. Pointers to the earlier nodes become invalid. If no area is found,
        // the earlier nodes stay.
        nodes = finder->GetNodes();
    } else {
        PathfindingSystem* owner = System();
        Log::Error("Unable to find traffic system for graph " + (owner ? owner->name() : std::string()));
    }
    if (status) status(1.0f, "Finished");
}

void TrafficGraph::SetupAreas()
{
    // One number for the whole graph, so areas do not tell apart parts that have no link between
    // them.
    for (auto& n : nodes) n.SetArea(1);
}

void TrafficGraph::SetWalkable(int index, bool isWalkable)
{
    if (index < 0 || index >= static_cast<int>(nodes.size())) return;
    nodes[static_cast<size_t>(index)].SetWalkable(isWalkable);
}

// Compares squared distances, which gives the same order without a square root. On a tie the
// earlier node wins; null means that the graph is empty or the filter refused all nodes. The
// result points into nodes and is valid until the next scan replaces them.
const TrafficGraphNode* TrafficGraph::GetNearestNode(const glm::vec3& position,
                                                     const std::function<bool(const TrafficGraphNode&)>& filter) const
{
    const TrafficGraphNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& n : nodes) {
        if (filter && !filter(n)) continue;
        const glm::vec3 d = n.position.ToWorld() - position;
        const float dist = glm::dot(d, d);
        if (dist < bestDistance) {
            bestDistance = dist;
            best = &n;
        }
    }
    return best;
}

const TrafficGraphNode* TrafficGraph::GetNearestInNode(const glm::vec3& position) const
{
    return GetNearestNode(position, [](const TrafficGraphNode& n) { return n.type == TrafficGraphNode::NodeType::In; });
}

const TrafficGraphNode* TrafficGraph::GetNearestOutNode(const glm::vec3& position) const
{
    return GetNearestNode(position, [](const TrafficGraphNode& n) { return n.type == TrafficGraphNode::NodeType::Out; });
}

// --- TrafficAreaController ---

TrafficAreaController::TrafficAreaController(const TrafficAreaController& other)
    : Component(other), settings(other.settings), initializeOnStart(other.initializeOnStart),
      refreshOnStart(other.refreshOnStart)
{
}

// Takes the area off the shared list even if it was not disabled first; otherwise the list would
// keep a dangling pointer.
TrafficAreaController::~TrafficAreaController() { Leave(); }

const std::vector<TrafficAreaController*>& TrafficAreaController::LiveAreas() { return Live(); }

TrafficAreaController* TrafficAreaController::FindLive(const std::string& graphName)
{
    for (TrafficAreaController* a : Live())
        if (a->GraphName() == graphName) return a;
    return nullptr;
}

void TrafficAreaController::Join()
{
    // Joining twice would list the area twice and warn about a clash with itself.
    if (live_) return;
    // Has to run before the push, or the area would find itself. A clash is only reported: both
    // areas join, and lookups by name give the earlier one.
    if (TrafficAreaController* other = FindLive(GraphName()))
        Log::Warning("Traffic areas " + other->Path() + " and " + Path() + " share the graph name " + GraphName());
    Live().push_back(this);
    live_ = true;
}

void TrafficAreaController::Leave()
{
    if (!live_) return;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    live_ = false;
}

void TrafficAreaController::OnEnable() { Join(); }
void TrafficAreaController::OnDisable() { Leave(); }

void TrafficAreaController::Start()
{
    if (initializeOnStart) Initialize();
    if (refreshOnStart) RefreshNodes();
}

PathfindingSystem* TrafficAreaController::Pathfinding() const
{
    // The path-finding object set in the settings goes before the active one.
    if (PathfindingSystem* p = settings.pathfinding.get()) return p;
    return PathfindingSystem::Active();
}

TrafficGraph* TrafficAreaController::FindGraph() const
{
    PathfindingSystem* p = Pathfinding();
    if (!p) return nullptr;
    for (int i = 0; i < p->GraphCount(); ++i) {
        platform::pathfinding::Graph* g = p->GetGraph(i);
        // The search ends at the first graph of that name; if it is of another type, the cast
        // gives null.
        if (g->name == settings.graphName) return dynamic_cast<TrafficGraph*>(g);
    }
    return nullptr;
}

int TrafficAreaController::FindGraphIndex(const std::string& graphName) const
{
    PathfindingSystem* p = Pathfinding();
    if (!p) return -1;
    platform::pathfinding::Graph* g = p->FindGraph(graphName);
    return g ? g->graphIndex : -1;
}

void TrafficAreaController::Initialize()
{
    PathfindingSystem* p = Pathfinding();
    if (!p) {
        Log::Error("Traffic area " + Path() + " finds no path-finding object for graph " + settings.graphName);
        return;
    }
    // An existing graph is reused, so running this again does not add a second one.
    graph_ = FindGraph();
    if (graph_) {
        GraphIndex = graph_->graphIndex;
    } else {
        Log::Info("There is no Traffic Graph with name " + settings.graphName + ". Adding new graph.");
        graph_ = p->AddGraph<TrafficGraph>();
        // The name has to be set before the scan below, as FindNodesFinder matches areas by it.
        graph_->name = settings.graphName;
        GraphIndex = graph_->graphIndex;
    }
    RefreshPathfinding();
}

void TrafficAreaController::RefreshPathfinding(const platform::pathfinding::ScanStatus&)
{
    if (!graph_) return;
    if (PathfindingSystem* p = graph_->System()) p->Scan();
}

std::string TrafficAreaController::GenerateCrossroadUniqueId() const
{
    // Counts from the current list, so the id must be made before the crossroad is added: with
    // four in the list the next is CROSS_005.
    return fmt::format("CROSS_{:03}", crossroads.size() + 1);
}

void TrafficAreaController::RefreshNodes()
{
    // These raw pointers go first, because Initialize below releases the nodes they point to.
    trafficNodes.clear();
    crossroads.clear();
    for (Crossroad* c : gameObject()->GetComponentsInChildren<Crossroad>(false)) {
        c->Initialize(&settings);
        // The id is set before Refresh, which builds the node ids from it. It replaces any stored
        // id, so ids follow the order of the children, from CROSS_001 on.
        c->id = GenerateCrossroadUniqueId();
        c->gameObject()->SetName(c->id);
        c->Refresh();
        crossroads.push_back(c);
    }
    // A second pass, because a connection needs the nodes of both ends in their final places and
    // under their final ids.
    for (Crossroad* c : crossroads) c->RefreshConnections();
    for (Crossroad* c : crossroads)
        for (const auto& n : c->nodes->nodes())
            if (n->IsConnected()) trafficNodes.insert_or_assign(n->id, n.get());
}

Crossroad* TrafficAreaController::CreateCrossroad()
{
    glm::vec3 position = transform()->position();
    // With roadsWidth 2 the centres are 8 apart; each square reaches 2 from its centre, which
    // leaves 4 of road between them.
    const float step = settings.roadsWidth * 4.0f;
    if (crossroads.size() >= 2) {
        const glm::vec3 last = crossroads[crossroads.size() - 1]->transform()->position();
        const glm::vec3 before = crossroads[crossroads.size() - 2]->transform()->position();
        const glm::vec3 d = last - before;
        const float len = glm::length(d);
        // Carries on in the line of the last two crossroads: after (0, 0, 0) and (8, 0, 0) comes
        // (16, 0, 0). The length test avoids a division by zero when those two coincide.
        position = last + (len > 0.0f ? d / len : glm::vec3(0.0f)) * step;
    } else if (crossroads.size() == 1) {
        position = crossroads[0]->transform()->position() + Crossroad::RIGHT * step;
    }
    auto* object = platform::engine::GameObject::Create("Crossroad", transform());
    object->GetTransform().SetPosition(position);
    auto* crossroad = object->AddComponent<Crossroad>();
    crossroad->id = GenerateCrossroadUniqueId();
    crossroad->Initialize(&settings);
    crossroads.push_back(crossroad);
    // Rebuilds the whole list, the new crossroad included, so node pointers taken before this call
    // are no longer valid.
    RefreshNodes();
    return crossroad;
}

TrafficNode* TrafficAreaController::FindTrafficNode(const std::string& id) const
{
    auto it = trafficNodes.find(id);
    return it == trafficNodes.end() ? nullptr : it->second;
}

Crossroad* TrafficAreaController::FindCrossroad(const std::string& crossroadId) const
{
    for (Crossroad* c : crossroads)
        if (c->id == crossroadId) return c;
    return nullptr;
}

Crossroad* TrafficAreaController::FindClosestCrossroad(const glm::vec3& position) const
{
    Crossroad* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Crossroad* c : crossroads) {
        const glm::vec3 d = c->transform()->position() - position;
        const float dist = glm::dot(d, d);
        if (dist < bestDistance) {
            bestDistance = dist;
            best = c;
        }
    }
    return best;
}

void TrafficAreaController::SetCrossroadWalkable(const std::string& crossroadId, bool isWalkable)
{
    Crossroad* c = FindCrossroad(crossroadId);
    if (!c || !c->nodes || !graph_) return;
    // Closing the in nodes is enough to keep traffic out, since lanes end there; the ring and the
    // out nodes stay open for what is already inside. The indices are written by GetNodes, so the
    // graph has to come from the current nodes.
    for (const auto* n : {c->nodes->inLeft.get(), c->nodes->inBottom.get(), c->nodes->inRight.get(), c->nodes->inTop.get()})
        graph_->SetWalkable(n->index, isWalkable);
}

TrafficGraphNode TrafficAreaController::ConvertToGraphNode(const TrafficNode& source)
{
    TrafficGraphNode node{IntPosition(source.position)};
    node.SetWalkable(true);
    // Neither in nor out means a ring node. The nearest-node searches of TrafficGraph filter by
    // this type.
    node.type = source.isIn ? TrafficGraphNode::NodeType::In
                            : (source.isOut ? TrafficGraphNode::NodeType::Out : TrafficGraphNode::NodeType::Transit);
    return node;
}

uint32_t TrafficAreaController::CalculateCost(const TrafficGraphNode& source, const TrafficGraphNode& target)
{
    // Rounds up, so 2.1 costs 3 and a very short link still costs 1.
    return static_cast<uint32_t>(std::ceil(glm::distance(source.position.ToWorld(), target.position.ToWorld())));
}

void TrafficAreaController::MakeConnections(const TrafficNode& trafficNode, TrafficGraphNode& graphNode,
                                            std::vector<TrafficGraphNode>& graphNodes,
                                            const std::vector<const TrafficNode*>&)
{
    for (const std::string& id : trafficNode.connections) {
        if (id.empty()) continue;
        auto it = trafficNodes.find(id);
        // Happens when a link leads to a crossroad that is not among this area's. The link is left
        // out and the others are still made.
        if (it == trafficNodes.end()) {
            Log::Error("Unable to find node with ID " + id + " for outgoing connection from " + trafficNode.id);
            continue;
        }
        // Relies on graphNodes having one element per entry of trafficNodes in the same order: the
        // entry at position 3 is graphNodes[3].
        TrafficGraphNode& target = graphNodes[static_cast<size_t>(it - trafficNodes.begin())];
        graphNode.AddConnection(&target, CalculateCost(graphNode, target));
    }
}

std::vector<TrafficGraphNode> TrafficAreaController::GetNodes()
{
    RefreshNodes();
    std::vector<TrafficGraphNode> out;
    // Connections point into this array: it must never grow after the first node is linked.
    out.reserve(trafficNodes.size());
    std::vector<const TrafficNode*> sources;
    sources.reserve(trafficNodes.size());
    for (auto& [id, node] : trafficNodes) {
        out.push_back(ConvertToGraphNode(*node));
        sources.push_back(node);
    }
    // Starts only once all nodes are converted, since a link may lead to a later element.
    for (size_t i = 0; i < out.size(); ++i) MakeConnections(*sources[i], out[i], out, sources);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].index = static_cast<int>(i);
        // Gives the scene node the index of its graph node, which SetCrossroadWalkable uses to
        // reach it.
        const_cast<TrafficNode*>(sources[i])->index = static_cast<int>(i);
    }
    // Returning the local vector moves it or builds it in place; a copy would leave the links
    // pointing into the old array.
    return out;
}

} // namespace scene::traffic
