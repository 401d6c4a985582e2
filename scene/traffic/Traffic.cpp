// Crossroads, their nodes, connections and lanes.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "scene/traffic/Crossroad.h"

namespace scene::traffic {

using platform::engine::Log;
using Pos = TrafficNode::eNodePosition;

namespace {

// Builds the road network around crossroads: twelve nodes placed about each centre, and lanes that
// tie the nodes of two neighbours together. CrossroadNodes::Refresh places the nodes and wipes
// their links; a CrossroadsConnection then picks an out node and an in node by the direction of
// travel and links them along its Lane. Crossroad::RefreshConnections drives this for both of its
// lists. Order matters: both ends of a connection need their nodes, ids and positions before it is
// refreshed, and a later Crossroad::Refresh wipes the links that start at its nodes.
std::string Text(const glm::vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// An exact test: a tiny component still counts as a direction.
bool IsZero(const glm::vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// A zero vector stays zero instead of turning into NaN; GetOutNode and GetInNode then report it as
// a direction without a side.
glm::vec3 Normalized(const glm::vec3& v)
{
    const float len = glm::length(v);
    return len > 0.0f ? v / len : glm::vec3(0.0f);
}

enum class Side { None, Top, Right, Bottom, Left };

// Folds the four flags into one value for the lookups below. GetDirectionality sets at most one
// flag, so the order of the tests decides nothing.
Side SideOf(const glm::vec3& d)
{
    bool top, right, bottom, left;
    CrossroadNodes::GetDirectionality(d, top, right, bottom, left);
    if (top) return Side::Top;
    if (right) return Side::Right;
    if (bottom) return Side::Bottom;
    if (left) return Side::Left;
    return Side::None;
}

} // namespace

// --- CrossroadNodes ---

CrossroadNodes::CrossroadNodes(Crossroad* owner) : crossroad(owner)
{
    auto make = [](Pos p) { return std::make_shared<TrafficNode>(p); };
    inLeft = make(Pos::InLeft);
    inBottom = make(Pos::InBottom);
    inRight = make(Pos::InRight);
    inTop = make(Pos::InTop);
    outLeft = make(Pos::OutLeft);
    outBottom = make(Pos::OutBottom);
    outRight = make(Pos::OutRight);
    outTop = make(Pos::OutTop);
    innerBottomLeft = make(Pos::InnerBottomLeft);
    innerBottomRight = make(Pos::InnerBottomRight);
    innerTopRight = make(Pos::InnerTopRight);
    innerTopLeft = make(Pos::InnerTopLeft);
    // The array shares its objects with the named fields. Its order is relied on by the loops here
    // and in Refresh: 0 to 3 are in nodes, 4 to 7 out nodes, 8 to 11 the inner ring, and the
    // suffixes run the same way.
    nodes_ = {inLeft, inBottom, inRight, inTop, outLeft, outBottom, outRight, outTop,
              innerBottomLeft, innerBottomRight, innerTopRight, innerTopLeft};
    // The crossroad's id may still change after this, which is why Refresh writes the node ids
    // again. Positions and ring links are also set there, not here.
    const std::string base = crossroad ? crossroad->id : std::string();
    static const char* const suffixes[12] = {"_inLeft", "_inBottom", "_inRight", "_inTop",
                                             "_outLeft", "_outBottom", "_outRight", "_outTop",
                                             "_innerBottomLeft", "_innerBottomRight", "_innerTopRight", "_innerTopLeft"};
    for (size_t i = 0; i < 12; ++i) {
        nodes_[i]->id = base + suffixes[i];
        nodes_[i]->isIn = i < 4;
        nodes_[i]->isOut = i >= 4 && i < 8;
    }
}

void CrossroadNodes::Refresh()
{
    static const char* const suffixes[12] = {"_inLeft", "_inBottom", "_inRight", "_inTop",
                                             "_outLeft", "_outBottom", "_outRight", "_outTop",
                                             "_innerBottomLeft", "_innerBottomRight", "_innerTopRight", "_innerTopLeft"};
    const std::string base = crossroad ? crossroad->id : std::string();
    for (size_t i = 0; i < 12; ++i) {
        nodes_[i]->id = base + suffixes[i];
        nodes_[i]->isIn = i < 4;
        nodes_[i]->isOut = i >= 4 && i < 8;
    }
    const glm::vec3 c = crossroad ? crossroad->transform()->position() : glm::vec3(0.0f);
    // A quarter of the square's width. With roadsWidth 2 the square is 4 wide and d is 1: the ring
    // corners lie 1 from the centre on both axes, and the in and out nodes 2 away, on the square's
    // edge.
    const float d = (crossroad ? crossroad->RoadsWidth() : 2.0f) * 2.0f * 0.25f;
    auto at = [&](TrafficNode& n, float x, float z) { n.position = glm::vec3(c.x + x, c.y, c.z + z); };
    at(*innerBottomLeft, -d, -d);
    at(*innerBottomRight, d, -d);
    at(*innerTopRight, d, d);
    at(*innerTopLeft, -d, d);
    // On each edge the in and out nodes lie on opposite sides of the middle. On the left edge,
    // traffic heading right (+x) enters at z = -d and traffic heading left leaves at z = +d.
    at(*inLeft, -2 * d, -d);
    at(*outLeft, -2 * d, d);
    at(*inBottom, d, -2 * d);
    at(*outBottom, -d, -2 * d);
    at(*inRight, 2 * d, d);
    at(*outRight, 2 * d, -d);
    at(*inTop, -d, 2 * d);
    at(*outTop, d, 2 * d);
    // This also removes the links to neighbouring crossroads, so the connections have to be
    // refreshed afterwards.
    for (auto& n : nodes_) n->RemoveAllConnections();
    // The ring runs one way, so the turn decides how much of it is used. Entering from the bottom
    // at innerBottomRight, a right turn leaves at once by outRight, straight on takes one ring
    // link to innerTopRight, a left turn two, and turning back three.
    Connect(*innerBottomLeft, *innerBottomRight);
    Connect(*innerBottomRight, *innerTopRight);
    Connect(*innerTopRight, *innerTopLeft);
    Connect(*innerTopLeft, *innerBottomLeft);
}

void CrossroadNodes::GetDirectionality(const glm::vec3& d, bool& isTop, bool& isRight, bool& isBottom, bool& isLeft)
{
    isTop = isRight = isBottom = isLeft = false;
    if (IsZero(d)) return;
    const float x = d.x, z = d.z;
    if (x == 0.0f && z == 0.0f) {
        // Straight up or down: a right angle to world right, counted on the positive side.
        isTop = true;
        return;
    }
    // Each range is open at one end and closed at the other, so a diagonal belongs to one side:
    // (1, 0, 1) is right, (-1, 0, 1) top, (-1, 0, -1) left and (1, 0, -1) bottom.
    if (x > 0.0f && z > -x && z <= x) isRight = true;         // -45 < a <= 45
    else if (z > 0.0f && z > x && z >= -x) isTop = true;      // 45 < a <= 135
    else if (z < 0.0f && z <= -x && z < x) isBottom = true;   // -135 < a <= -45
    else isLeft = true;                                       // 135 < a <= 180, -180 <= a <= -135
}

// Traffic enters by the edge it comes from, so the side is the opposite of the direction: heading
// Top, it arrives through inBottom.
TrafficNode* CrossroadNodes::GetInNode(const glm::vec3& direction) const
{
    switch (SideOf(direction)) {
    case Side::Top: return inBottom.get();
    case Side::Left: return inRight.get();
    case Side::Bottom: return inTop.get();
    case Side::Right: return inLeft.get();
    case Side::None: break;
    }
    Log::Error("Failed to find IN node from direction " + Text(direction));
    return nullptr;
}

// Traffic leaves by the edge it heads for, so here side and direction agree. Together with
// GetInNode this makes the ends of a lane face each other: heading right, it runs from the
// origin's outRight to the target's inLeft.
TrafficNode* CrossroadNodes::GetOutNode(const glm::vec3& direction) const
{
    switch (SideOf(direction)) {
    case Side::Top: return outTop.get();
    case Side::Left: return outLeft.get();
    case Side::Bottom: return outBottom.get();
    case Side::Right: return outRight.get();
    case Side::None: break;
    }
    Log::Error("Failed to find OUT node from direction " + Text(direction));
    return nullptr;
}

// Must stay paired with GetInNode: it gives the ring corner straight ahead of that in node.
// Heading Top, inBottom at (d, -2d) leads to innerBottomRight at (d, -d).
TrafficNode* CrossroadNodes::GetInnerNodeForInNode(const glm::vec3& direction) const
{
    switch (SideOf(direction)) {
    case Side::Top: return innerBottomRight.get();
    case Side::Left: return innerTopRight.get();
    case Side::Bottom: return innerTopLeft.get();
    case Side::Right: return innerBottomLeft.get();
    case Side::None: break;
    }
    Log::Error("Failed to find inner node for IN node from direction " + Text(direction));
    return nullptr;
}

// The counterpart for GetOutNode: the last ring corner before the exit. Heading Top, innerTopRight
// at (d, d) leads to outTop at (d, 2d).
TrafficNode* CrossroadNodes::GetInnerNodeForOutNode(const glm::vec3& direction) const
{
    switch (SideOf(direction)) {
    case Side::Top: return innerTopRight.get();
    case Side::Left: return innerTopLeft.get();
    case Side::Bottom: return innerBottomLeft.get();
    case Side::Right: return innerBottomRight.get();
    case Side::None: break;
    }
    Log::Error("Failed to find inner node for OUT node from direction " + Text(direction));
    return nullptr;
}

// Goes by the node's position value, not its address, so a node of another crossroad or of an
// earlier Initialize is also answered with this crossroad's own corner.
TrafficNode* CrossroadNodes::GetInnerNodeForInNode(const TrafficNode& inNode) const
{
    switch (inNode.nodePosition) {
    case Pos::InBottom: return innerBottomRight.get();
    case Pos::InLeft: return innerBottomLeft.get();
    case Pos::InRight: return innerTopRight.get();
    case Pos::InTop: return innerTopLeft.get();
    default: return nullptr;
    }
}

TrafficNode* CrossroadNodes::GetInnerNodeForOutNode(const TrafficNode& outNode) const
{
    switch (outNode.nodePosition) {
    case Pos::OutBottom: return innerBottomLeft.get();
    case Pos::OutLeft: return innerTopLeft.get();
    case Pos::OutRight: return innerBottomRight.get();
    case Pos::OutTop: return innerTopRight.get();
    default: return nullptr;
    }
}

unsigned CrossroadNodes::CalculateMovementCost(const TrafficNode& origin, const TrafficNode& target)
{
    // A distance of 2.9 gives 2, and one below 1 gives 0.
    return static_cast<unsigned>(glm::distance(origin.position, target.position));
}

// --- Lane ---

Lane::Lane(std::shared_ptr<TrafficNode> originOut, std::shared_ptr<TrafficNode> targetIn)
    : originOutNode(std::move(originOut)), targetInNode(std::move(targetIn))
{
    // Measured once: nodes that move later leave length and direction stale until a new Lane is
    // built. For centres (0, 0, 0) and (8, 0, 0) with roadsWidth 2, the lane runs from (2, 0, -1)
    // to (6, 0, -1), length 4, direction (1, 0, 0). With a node missing, both stay zero.
    if (originOutNode && targetInNode) {
        const glm::vec3 v = targetInNode->position - originOutNode->position;
        length = glm::length(v);
        direction = Normalized(v);
    }
}

glm::vec3 Lane::CalculateLaneStartPoint(const glm::vec3& centerPoint, float length, float width, const glm::vec3& direction)
{
    return centerPoint - direction * (length / 2.0f) - glm::cross(glm::vec3(0, 1, 0), direction) * (width / 4.0f);
}

glm::vec3 Lane::CalculateLaneEndPoint(const glm::vec3& centerPoint, float length, float width, const glm::vec3& direction)
{
    return centerPoint + direction * (length / 2.0f) - glm::cross(glm::vec3(0, 1, 0), direction) * (width / 4.0f);
}

// --- CrossroadsConnection ---

CrossroadsConnection::CrossroadsConnection(Crossroad* o, Crossroad* t)
{
    origin = platform::engine::Handle<Crossroad>::From(o);
    target = platform::engine::Handle<Crossroad>::From(t);
    // A missing end does not stop the construction: Refresh leaves the lane empty and nothing is
    // linked.
    if (!o) Log::Error("Creating a connection with a null origin");
    if (!t) Log::Error("Creating a connection with a null target.");
    Refresh();
}

std::string CrossroadsConnection::id() const
{
    const Crossroad* o = origin.get();
    const Crossroad* t = target.get();
    return fmt::format("{} --> {}", o ? o->id : std::string(), t ? t->id : std::string());
}

namespace {
// Finds the owning pointer for a raw one. Wrapping the raw pointer in a new shared_ptr would give
// the node a second owner and delete it twice.
std::shared_ptr<TrafficNode> Shared(const CrossroadNodes& nodes, const TrafficNode* n)
{
    if (!n) return nullptr;
    for (const auto& p : nodes.nodes())
        if (p.get() == n) return p;
    return nullptr;
}
} // namespace

void CrossroadsConnection::Refresh()
{
    // Has to come first: it unlinks by the old lane, which is replaced below.
    Disconnect();
    Crossroad* o = origin.get();
    Crossroad* t = target.get();
    if (!o || !t || !o->nodes || !t->nodes) {
        lane = Lane();
        return;
    }
    // Both lookups use the direction from origin to target. If the two crossroads share one place
    // it is zero: both lookups log an error, the lane gets no nodes and Connect returns false.
    const glm::vec3 dir = Normalized(t->transform()->position() - o->transform()->position());
    lane = Lane(Shared(*o->nodes, o->nodes->GetOutNode(dir)), Shared(*t->nodes, t->nodes->GetInNode(dir)));
    Connect();
}

bool CrossroadsConnection::Connect()
{
    Crossroad* o = origin.get();
    Crossroad* t = target.get();
    if (!o || !t || !o->nodes || !t->nodes || !lane.originOutNode || !lane.targetInNode) return false;
    // The links follow the traffic: origin's ring, out node, target's in node, target's ring. For
    // a street to the right that is innerBottomRight, outRight, inLeft, innerBottomLeft.
    if (TrafficNode* inner = o->nodes->GetInnerNodeForOutNode(*lane.originOutNode))
        CrossroadNodes::Connect(*inner, *lane.originOutNode);
    if (TrafficNode* inner = t->nodes->GetInnerNodeForInNode(*lane.targetInNode))
        CrossroadNodes::Connect(*lane.targetInNode, *inner);
    CrossroadNodes::Connect(*lane.originOutNode, *lane.targetInNode);
    return true;
}

bool CrossroadsConnection::Disconnect()
{
    Crossroad* o = origin.get();
    Crossroad* t = target.get();
    // A connection read from JSON has its ends but no lane yet, so its first Refresh stops here
    // with nothing to unlink.
    if (!o || !t || !o->nodes || !t->nodes || !lane.originOutNode || !lane.targetInNode) return false;
    // The lane may hold the nodes of an earlier refresh: unlinking those touches nothing current.
    if (TrafficNode* inner = o->nodes->GetInnerNodeForOutNode(*lane.originOutNode))
        CrossroadNodes::Disconnect(*inner, *lane.originOutNode);
    if (TrafficNode* inner = t->nodes->GetInnerNodeForInNode(*lane.targetInNode))
        CrossroadNodes::Disconnect(*lane.targetInNode, *inner);
    CrossroadNodes::Disconnect(*lane.originOutNode, *lane.targetInNode);
    return true;
}

// --- Crossroad ---

const glm::vec3 Crossroad::TOP{0, 0, 1};
const glm::vec3 Crossroad::BOTTOM{0, 0, -1};
const glm::vec3 Crossroad::LEFT{-1, 0, 0};
const glm::vec3 Crossroad::RIGHT{1, 0, 0};

void Crossroad::Initialize(const TrafficAreaSettings* areaSettings)
{
    // Keeps the pointer, not a copy, so the settings must outlive their use here.
    settings = areaSettings;
    // Replaces earlier nodes. Lanes still share the old ones until their connections are
    // refreshed, and raw pointers to them may dangle.
    nodes = std::make_shared<CrossroadNodes>(this);
}

// Two connections are the same when both ends match; the stored one then stays as it is. The other
// crossroad is not told: unless it gets the matching in connection, RefreshConnections drops this
// one.
void Crossroad::AddOutConnection(const CrossroadsConnection& connection)
{
    for (auto& c : outConnections)
        if (c.origin == connection.origin && c.target == connection.target) return;
    outConnections.push_back(connection);
}

void Crossroad::AddInConnection(const CrossroadsConnection& connection)
{
    for (auto& c : inConnections)
        if (c.origin == connection.origin && c.target == connection.target) return;
    inConnections.push_back(connection);
}

bool Crossroad::HasOutConnection(const Crossroad* targetCrossroad) const
{
    // Without the null test, a null argument would match a connection whose target is gone.
    for (auto& c : outConnections)
        if (targetCrossroad && c.target.get() == targetCrossroad) return true;
    return false;
}

bool Crossroad::HasOutConnection(const glm::vec3& direction) const
{
    // Needs a built lane, so a connection that was never refreshed does not count. A right angle
    // gives a dot product of 0 and does not count either.
    for (auto& c : outConnections)
        if (c.lane.originOutNode && c.lane.targetInNode && glm::dot(c.lane.direction, direction) > 0.0f) return true;
    return false;
}

bool Crossroad::HasInConnection(const Crossroad* source) const
{
    for (auto& c : inConnections)
        if (source && c.origin.get() == source) return true;
    return false;
}

bool Crossroad::HasInConnection(const glm::vec3& direction) const
{
    for (auto& c : inConnections)
        if (c.lane.originOutNode && c.lane.targetInNode && glm::dot(c.lane.direction, direction) > 0.0f) return true;
    return false;
}

// Refreshes even when no entry matched, which wipes the links of the remaining connections too;
// RefreshConnections therefore relinks after its removals.
void Crossroad::RemoveOutConnection(const CrossroadsConnection& connection)
{
    for (auto it = outConnections.begin(); it != outConnections.end(); ++it) {
        if (it->origin == connection.origin && it->target == connection.target) {
            outConnections.erase(it);
            break;
        }
    }
    Refresh();
}

void Crossroad::RemoveInConnection(const CrossroadsConnection& connection)
{
    for (auto it = inConnections.begin(); it != inConnections.end(); ++it) {
        if (it->origin == connection.origin && it->target == connection.target) {
            inConnections.erase(it);
            break;
        }
    }
    Refresh();
}

void Crossroad::Refresh()
{
    // With the centre at x = 10, z = 5 and roadsWidth 2: Left 8, Right 12, Bottom 3, Top 7.
    const glm::vec3 c = transform()->position();
    const float w = RoadsWidth();
    Left = c.x - w;
    Right = c.x + w;
    Bottom = c.z - w;
    Top = c.z + w;
    Height = c.y;
    if (nodes) nodes->Refresh();
}

bool Crossroad::IsValidConnection(const CrossroadsConnection& connection) const
{
    const Crossroad* o = connection.origin.get();
    const Crossroad* t = connection.target.get();
    if (!o || !t) return false;
    // An in connection is valid while its origin still lists this crossroad as a target; the next
    // line checks an out connection the other way round. One that does not touch this crossroad
    // passes.
    if (t == this) return o->HasOutConnection(this);
    if (o == this) return t->HasInConnection(this);
    return true;
}

std::vector<CrossroadsConnection> Crossroad::FindInvalidConnections(const std::vector<CrossroadsConnection>& connections) const
{
    // Returns copies, so the caller can erase from the list that was searched. They share their
    // lane's nodes with the originals, so disconnecting a copy unlinks the real nodes.
    std::vector<CrossroadsConnection> invalid;
    for (const auto& c : connections) {
        if (IsValidConnection(c)) continue;
        invalid.push_back(c);
        Log::Warning("Found invalid connection " + c.id());
    }
    return invalid;
}

void Crossroad::RefreshConnections()
{
    for (auto& c : FindInvalidConnections(outConnections)) {
        c.Disconnect();
        RemoveOutConnection(c);
    }
    for (auto& c : FindInvalidConnections(inConnections)) {
        c.Disconnect();
        RemoveInConnection(c);
    }
    // Only after both removal loops, since each removal wipes this crossroad's links. The out
    // connections restore the links from its ring to its out nodes and on to the neighbours, the
    // in connections those from its in nodes to the ring.
    for (auto& c : outConnections) {
        c.Initialize(settings);
        c.Refresh();
    }
    for (auto& c : inConnections) {
        c.Initialize(settings);
        c.Refresh();
    }
}

} // namespace scene::traffic
