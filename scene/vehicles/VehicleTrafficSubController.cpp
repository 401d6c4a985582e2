/*
 * Finds a road path for a vehicle and reshapes it so that the drive leaves and reaches its parking
 * places along the lanes. FindPath has SearchRoad query the view's path requester; the answer
 * lands in a reusable slot that the routine polls, and ProcessPath then repairs the points in a
 * fixed order. The repairs find the nearest crossroad through a grid shared by the vehicles of an
 * area and measure against that crossroad's lanes and nodes. The slot table and the spare path
 * buffers are shared by all searches without a lock, so searches and their callbacks must stay on
 * one thread.
 */
#include "scene/vehicles/VehicleTrafficSubController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include <fmt/format.h>

#include "kernel/assertions/Debug.h"
#include "kernel/utils/MathExtra.h"
#include "platform/engine/Await.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/CrossroadNodes.h"
#include "scene/traffic/CrossroadsConnection.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/vehicles/VehicleController.h"

namespace scene {

using kernel::Debug;
using kernel::MathExtra;
using traffic::Crossroad;
using traffic::CrossroadsConnection;
using traffic::TrafficAreaController;

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Vectors of length 1e-5 or less become zero instead of being blown up into a random heading or
// divided by zero.
glm::vec3 Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Unsigned, in degrees from 0 to 180. A zero vector gives 0, so a leg without length counts as
// running straight on.
float Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

glm::vec3 LanePoint(const CrossroadsConnection& connection)
{
    return connection.lane.originOutNode ? connection.lane.originOutNode->position : glm::vec3(0.0f);
}

glm::vec3 CrossroadPosition(const Crossroad& crossroad) { return crossroad.transform()->position(); }

} // namespace

namespace {

// Buffers beyond this many are freed in the ordinary way, which bounds what a burst of searches
// leaves behind.
constexpr size_t kSparePathLimit = 64;
// Room for the points the repair adds to a found path (its start, the lane point, the turns).
constexpr size_t kRepairRoom = 16;
// Every buffer a found path passes through is made once at the room a search result has, so buffers
// handed around between searches never grow again for the next, longer road.
constexpr size_t kFoundPathRoom = platform::pathfinding::Path::kPointsRoom + kRepairRoom;
// With 144 points in the model and 16 for the repairs, the search's own room can be at most 128.
static_assert(VehicleModel::kPathPoints >= kFoundPathRoom, "a vehicle keeps room for a found path's points");

// Never destroyed: searches held by static objects may still go at exit.
std::vector<std::vector<glm::vec3>>& SparePaths()
{
    static auto* spare = new std::vector<std::vector<glm::vec3>>();
    return *spare;
}

// What one running search records. Its callback can outlive the routine (a pooled view stops its
// routines when it is put away), so the record stays in a table and the callback names it by index
// and generation: a record freed and taken again ignores an old search's answer.
struct SearchSlot {
    uint32_t generation = 0;
    bool completed = false;
    // The frame the callback ran in; SearchRoad holds its answer back while this is still the
    // current frame.
    int completedFrame = 0;
    ePathSearchResult result = ePathSearchResult::NotFound;
    std::vector<glm::vec3> points;
};

// The slots vector only grows, so an index held by a late callback stays in range; `free` lists
// the indexes that no lease holds.
struct SearchSlots {
    std::vector<SearchSlot> slots;
    std::vector<uint32_t> free;
};

SearchSlots& Slots()
{
    static auto* slots = new SearchSlots();
    return *slots;
}

// Holds a slot for the life of a search routine, however that ends.
class SlotLease {
public:
    // Takes the slot freed last, or adds one when none is free, and remembers its generation for
    // the callback to compare.
    SlotLease()
    {
        SearchSlots& table = Slots();
        if (table.free.empty()) {
            index_ = static_cast<uint32_t>(table.slots.size());
            table.slots.emplace_back().points.reserve(kFoundPathRoom);
            // Room to give every slot back, taken with the slot rather than when a search ends.
            table.free.reserve(table.slots.capacity());
        } else {
            index_ = table.free.back();
            table.free.pop_back();
        }
        generation_ = table.slots[index_].generation;
    }
    ~SlotLease()
    {
        SearchSlots& table = Slots();
        SearchSlot& slot = table.slots[index_];
        // This disowns a callback still pending: a search that took the slot at generation 5 finds
        // 6 and leaves the next holder's record alone.
        ++slot.generation;
        slot.completed = false;
        slot.completedFrame = 0;
        slot.result = ePathSearchResult::NotFound;
        // Clearing keeps the buffer's room for the next search.
        slot.points.clear();
        table.free.push_back(index_);
    }
    // A copy would give the same slot back twice, and two searches would then share one record.
    SlotLease(const SlotLease&) = delete;
    SlotLease& operator=(const SlotLease&) = delete;

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }
    // Looked up each time: the table may grow while the search waits.
    SearchSlot& slot() const { return Slots().slots[index_]; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace

// Gives the path's buffer to the spare list for a later search. A path that was moved away or
// never filled has no room and is passed over.
PathSearch::~PathSearch()
{
    if (path.capacity() == 0) return;
    auto& spare = SparePaths();
    if (spare.size() < kSparePathLimit) {
        path.clear();
        spare.push_back(std::move(path));
    }
}

std::string PointText(const glm::vec3& point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

VehicleTrafficSubController::VehicleTrafficSubController(VehicleController* vehicle) : _vehicle(vehicle) {}

platform::di::NeedList VehicleTrafficSubController::Needs()
{
    return {platform::di::Need::Optional<ITrafficSettings>()};
}

void VehicleTrafficSubController::Inject(platform::di::Container& container)
{
    _trafficSettings = container.TryResolve<ITrafficSettings>();
}

// Asked anew at each use, so a change of the model's district takes effect with the next call.
// Null without settings or a vehicle.
TrafficAreaController* VehicleTrafficSubController::CarArea() const
{
    if (!_trafficSettings || !_vehicle) return nullptr;
    return _trafficSettings->GetCarTrafficController(_vehicle->model().districtIndex);
}

// Runs one search and copies its answer to `out`, which is a reference: the caller must keep it
// alive until the routine ends, as FindPath does by awaiting it.
platform::engine::Routine SearchRoad(platform::pathfinding::PathRequester& seeker, glm::vec3 start, glm::vec3 end,
                                     uint32_t mask, float pollSeconds, PathSearch& out)
{
    // Taken before the search starts, so that an answer delivered at once already has its slot.
    const SlotLease lease;
    seeker.StartPath(
        start, end,
        [index = lease.index(), generation = lease.generation()](platform::pathfinding::Path& path) {
            using platform::pathfinding::PathState;
            SearchSlot& slot = Slots().slots[index];
            if (slot.generation != generation) return;
            slot.completed = true;
            slot.completedFrame = platform::engine::Time::Current().frameCount();
            // Tested before the error flag, so that a search that was replaced or cancelled is
            // never reported as a road that could not be found.
            if (path.State() == PathState::Superseded || path.State() == PathState::Cancelled) {
                slot.result = ePathSearchResult::Superseded;
            } else if (path.error || path.State() != PathState::Found) {
                slot.result = ePathSearchResult::NotFound;
            } else {
                slot.result = ePathSearchResult::Found;
                // Delivered paths go back to their pool: the points are copied.
                slot.points.assign(path.vectorPath.begin(), path.vectorPath.end());
            }
        },
        mask);

    while (!lease.slot().completed) co_await platform::engine::WaitForSeconds(pollSeconds);
    // The search completes in the frame's asynchronous phase, which may come before this frame's
    // check; the check that sees it is the next one, so the walker's own report of a failure
    // always reaches the machine a frame before this routine's answer.
    if (lease.slot().completedFrame == platform::engine::Time::Current().frameCount())
        co_await platform::engine::WaitForSeconds(pollSeconds);
    // This reference is taken after the last wait; held across one, it could dangle when another
    // search makes the table grow.
    const SearchSlot& slot = lease.slot();
    out.result = slot.result;
    out.path.clear();
    // Leaves before a spare buffer is taken, as there is nothing to put in it.
    if (slot.points.empty()) co_return;
    auto& spare = SparePaths();
    // A spare is taken only when the caller's path has no buffer of its own, so no room is thrown
    // away in the swap.
    if (out.path.capacity() == 0 && !spare.empty()) {
        out.path.swap(spare.back());
        spare.pop_back();
    }
    // Even a path longer than the usual room gets 16 places more, so the points the repairs insert
    // seldom force a new buffer.
    out.path.reserve(std::max(slot.points.size() + kRepairRoom, kFoundPathRoom));
    out.path.assign(slot.points.begin(), slot.points.end());
}

// Searches, then repairs. The points come by value because the routine outlives the call that made
// it. Where no path is found, `out` stays as a fresh PathSearch.
platform::engine::Routine VehicleTrafficSubController::FindPath(glm::vec3 startPoint, glm::vec3 endPoint,
                                                                PathSearch& out)
{
    // Wipes what an earlier search left in a record that is used again.
    out = PathSearch{};
    const TrafficAreaController* area = CarArea();
    // Without an area the search still runs, with a mask of 0.
    const uint32_t mask = area ? area->Mask() : 0u;
    Debug::LogFormat("Searching path using mask {}", mask);

    IVehicleView* view = _vehicle ? _vehicle->view() : nullptr;
    platform::pathfinding::PathRequester* seeker = view ? view->PathfindingSeeker() : nullptr;
    if (!seeker) {
        Debug::LogError("Uanble to find path to get from " + PointText(startPoint) + " to " + PointText(endPoint));
        co_return;
    }

    // The raw points go to a record of this routine; `out` receives a path only after the repairs,
    // never a half-finished one.
    PathSearch found;
    co_await SearchRoad(*seeker, startPoint, endPoint, mask, kSearchPollSeconds, found);
    if (found.result == ePathSearchResult::Superseded) {
        out.result = ePathSearchResult::Superseded;
        co_return;
    }
    if (found.result == ePathSearchResult::NotFound || found.path.empty()) {
        Debug::LogError("Uanble to find path to get from " + PointText(startPoint) + " to " + PointText(endPoint));
        co_return;
    }
    // The buffer travels on by moves: from the search record to this path, then to `out`, whose
    // destructor gives it to the spare list.
    Path path = std::move(found.path);
    // A found path may begin some way from the vehicle; past the tolerance the real start goes in
    // front, so the drive begins where the vehicle stands.
    if (glm::distance(path.front(), startPoint) > kStartTolerance) path.insert(path.begin(), startPoint);
    // The area may have gone while the search ran.
    ProcessPath(path, endPoint, CarArea());
    out.result = ePathSearchResult::Found;
    out.path = std::move(path);
}

// Repairs the path in place. Each step reads the points the one before it left, so their order
// matters.
void VehicleTrafficSubController::ProcessPath(Path& path, const glm::vec3& endPoint,
                                              const TrafficAreaController* trafficArea) const
{
    // Every step below reads the last leg; a path without one is walked as it is.
    if (path.size() < 2) return;
    // The crossroad and the last direction are both taken from the path as found, before any point
    // is added behind its end.
    const Crossroad* finalCrossroad = FindClosestCrossroad(path.back());
    const glm::vec3 lastDirection = Normalized(path[path.size() - 1] - path[path.size() - 2]);
    glm::vec3 roadPoint(0.0f);
    // Adds the lane point level with the target, so that the vehicle follows the lane that far and
    // turns off square to it. If no lane fits, the path goes on without it.
    if (finalCrossroad && FindClosestPointAnyLane(endPoint, lastDirection, finalCrossroad, roadPoint))
        path.push_back(roadPoint);
    // The two corner repairs read the last three points; a repeated or straight one among them
    // would give a false direction or hide the node.
    SimplifyPath(path);
    AvoidFinalCuttingCorner(path, finalCrossroad);
    AvoidFinalOffroadCurve(path, finalCrossroad);
    // Added only now, because the corner repairs need the road point, not the target, as the last
    // one.
    path.push_back(endPoint);
    SimplifyPath(path);
    // Without an area a width of 2 is taken, so the two sides of a U-turn must lie less than 4
    // apart for it to be cut.
    const float roadsWidth = trafficArea ? trafficArea->settings.roadsWidth : 2.0f;
    AvoidUnecessaryTurns(path, 2.0f * roadsWidth);
    SimplifyPath(path);
    // Parking reshapes the last three points and unparking reads the first three. On a short path
    // these overlap, and unparking then works on what parking left.
    AdjustToParkProperly(path, kParkCurve);
    AdjustToUnparkProperly(path, kParkCurve);
}

namespace {

// Whether `b`, between `a` and `c`, is dropped: the path runs on nearly straight, folds back sharply,
// or repeats its neighbour.
bool DropsMiddle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // The angle is the change of heading at `b`: a turn of 90 degrees stays, while one of 3
    // degrees or a fold of 170 goes. A leg without length gives 0, so a repeated point goes too.
    const float angle = Angle(Normalized(b - a), Normalized(c - b));
    return angle >= 135.0f || angle < 5.0f || glm::distance(a, b) < 0.01f;
}

// Counts back from `k`, which must be at least 2; the distance test thus compares the middle point
// with its neighbour nearer the end.
bool DropsMiddle(const std::vector<glm::vec3>& path, size_t k) { return DropsMiddle(path[k], path[k - 1], path[k - 2]); }

} // namespace

void VehicleTrafficSubController::SimplifyPath(Path& path)
{
    // The same points go as with SimplifyPathIteration repeated from the end until nothing changes.
    // After a removal the triples beyond it are unchanged and were already kept, so one walk from the
    // end does it: the kept points gather at the path's tail as a stack, a removal pops its top and
    // checks the point beyond once more. The dropped points leave in one move at the end, as an erase
    // each would shift the kept tail every time.
    const size_t n = path.size();
    // A path needs a middle point to lose one, and the start index n - 2 below would wrap for
    // fewer than two.
    if (n < 3) return;
    // The kept points are path[kept..n-1].
    size_t kept = n - 2;
    // Four points at x = 0, 1, 2, 3: reading 1 drops 2, reading 0 drops 1, and the path ends as 0,
    // 3.
    for (size_t i = n - 2; i-- > 0;) {
        const glm::vec3 c = path[i];
        while (n - kept >= 2 && DropsMiddle(path[kept + 1], path[kept], c)) ++kept;
        // The write never passes the read: before it `kept` is above `i`, so no unread point is
        // overwritten.
        path[--kept] = c;
    }
    // The first point is pushed last and the last one is never popped, so both ends of the path
    // survive.
    path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(kept));
}

// Removes at most one point, the droppable one nearest the end, and tells whether it did. A path
// of fewer than three points never enters the loop.
bool VehicleTrafficSubController::SimplifyPathIteration(Path& path)
{
    for (size_t k = path.size(); k-- > 2;) {
        if (DropsMiddle(path, k)) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(k - 1));
            return true;
        }
    }
    return false;
}

// Acts when the last turn is made right at the crossroad's in node: the inner node goes in behind
// it, so in, end becomes in, inner, end, and the path runs into the crossroad before it turns.
void VehicleTrafficSubController::AvoidFinalCuttingCorner(Path& path, const Crossroad* finalCrossroad) const
{
    const size_t n = path.size();
    if (n < 3 || !finalCrossroad || !finalCrossroad->nodes) return;
    const glm::vec3 direction = Normalized(path[n - 2] - path[n - 3]);
    const traffic::TrafficNode* node = finalCrossroad->nodes->GetInNode(direction);
    // The node counts as the turning point only if the path truly passes through it, to within
    // 0.01.
    if (!node || glm::distance(path[n - 2], node->position) > 0.01f) return;
    const traffic::TrafficNode* inner = finalCrossroad->nodes->GetInnerNodeForInNode(*node);
    if (!inner) return;
    Debug::LogError("Detected cutting corners at the end of the path. Trygin to fix it.");
    path.insert(path.end() - 1, inner->position);
}

// The counterpart for a turn made at an out node. Here the inner node replaces the turning point
// instead of joining it: out, end becomes inner, end.
void VehicleTrafficSubController::AvoidFinalOffroadCurve(Path& path, const Crossroad* finalCrossroad) const
{
    const size_t n = path.size();
    if (n < 3 || !finalCrossroad || !finalCrossroad->nodes) return;
    const glm::vec3 direction = Normalized(path[n - 2] - path[n - 3]);
    const traffic::TrafficNode* node = finalCrossroad->nodes->GetOutNode(direction);
    if (!node || glm::distance(path[n - 2], node->position) > 0.01f) return;
    const traffic::TrafficNode* inner = finalCrossroad->nodes->GetInnerNodeForOutNode(*node);
    if (!inner) return;
    Debug::LogError("Detected path going out of road at the end. Trying to fix it.");
    path[n - 2] = inner->position;
}

void VehicleTrafficSubController::AvoidUnecessaryTurns(Path& path, float maxDistance) const
{
    // Ends by itself: each success takes one point away, and a path of fewer than four points has
    // no turn to remove.
    while (TryRemoveLastTurn(path, maxDistance)) {
    }
}

// Looks from the end for a U-turn with a short crossing leg and cuts it. In driving order the
// points are d, c, b, a.
bool VehicleTrafficSubController::TryRemoveLastTurn(Path& path, float maxDistance) const
{
    const size_t n = path.size();
    if (n < 4) return false;
    // The loop stops at 2, so d is never read before the path's start and the unsigned index
    // cannot wrap.
    for (size_t k = n - 2; k >= 2; --k) {
        const glm::vec3 a = path[k + 1];
        const glm::vec3 b = path[k];
        const glm::vec3 c = path[k - 1];
        const glm::vec3 d = path[k - 2];
        // Compares the headings before and after the crossing leg; only a near reversal, over 135
        // degrees, is a U-turn.
        if (Angle(Normalized(a - b), Normalized(c - d)) <= 135.0f) continue;
        if (glm::distance(b, c) >= maxDistance) continue;
        glm::vec3 meeting(0.0f);
        // Finds where the first leg passes level with a. For (0,0), (10,0), (10,2), (4,2) in x and
        // z this is (4,0), and the path becomes (0,0), (4,0), (4,2).
        if (!MathExtra::LineToLineIntersection(a, Normalized(b - c), d, Normalized(c - d), meeting)) continue;
        path[k - 1] = meeting;
        path.erase(path.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }
    return false;
}

// Rebuilds the turn off the road into the parking place, so that the last leg runs parallel to the
// road instead of square to it. s, m and e are the last three points: the approach, the turning
// point and the place.
void VehicleTrafficSubController::AdjustToParkProperly(Path& path, float curveWidth) const
{
    const size_t n = path.size();
    if (n < 3) return;
    const glm::vec3 e = path[n - 1];
    const glm::vec3 m = path[n - 2];
    const glm::vec3 s = path[n - 3];
    const glm::vec3 dirIn = Normalized(m - s);
    const glm::vec3 dirOut = Normalized(e - m);
    const glm::vec3 left = glm::cross(dirIn, kUp);
    glm::vec3 meeting(0.0f);
    // Straight left measures 0 degrees, straight on 90 and straight right 180, so a place ahead is
    // handled as a left one.
    if (Angle(left, dirOut) < 135.0f) {
        Debug::Log("Final point is on left side");
        // The left turn is made past the place, which is then entered against the approach. With a
        // curve of 2, a drive along z turning at (0,10) to a place at (-5,10) goes by (0,12) and
        // (-5,12).
        const glm::vec3 turn = m + dirIn * curveWidth;
        path.insert(path.end() - 1, turn);
        if (MathExtra::LineToLineIntersection(e, dirIn, turn, left, meeting)) path.insert(path.end() - 1, meeting);
    } else {
        Debug::Log("Final point is on right side");
        const float distance = glm::distance(e, m);
        if (distance > curveWidth) {
            // The right turn is made early, so the place is entered along the approach. With a
            // curve of 2, a place at (5,10) is reached by (0,8) and (5,8).
            const glm::vec3 turn = m - dirIn * curveWidth;
            path[n - 2] = turn;
            if (MathExtra::LineToLineIntersection(e, dirIn, turn, -left, meeting))
                path.insert(path.end() - 1, meeting);
        } else {
            // Too close for two square turns, so the vehicle slants in. The way back is limited to
            // the leg's length, or the turn would fall behind s. For a place at (1,10) and a back
            // of 2 the points are (0,8) and (1,9).
            const float back = std::min(curveWidth, glm::distance(s, m));
            path[n - 2] = m - dirIn * back;
            path.insert(path.end() - 1, e - dirIn * (back / 2.0f));
        }
    }
    // On the left side the old turning point now lies in the middle of a straight run and drops
    // out here.
    SimplifyPath(path);
}

// Eases the way out of a parking place: when the first leg meets the lane at an angle, a point is
// added so that the vehicle joins the lane earlier and then follows it to p1.
void VehicleTrafficSubController::AdjustToUnparkProperly(Path& path, float curveDistance) const
{
    if (path.size() < 3) return;
    const glm::vec3 p0 = path[0];
    const glm::vec3 p1 = path[1];
    const glm::vec3 p2 = path[2];
    const glm::vec3 dirStart = Normalized(p1 - p0);
    const glm::vec3 dirSecond = Normalized(p2 - p1);
    const Crossroad* crossroad = FindClosestCrossroad(p1);
    if (!crossroad) return;
    const CrossroadsConnection* connection = FindClosestConnection(p1, crossroad->inConnections);
    if (!connection) return;
    const glm::vec3 laneDirection = connection->lane.direction;
    // Up to 2 degrees off, the start already runs along the lane and needs no help.
    if (Angle(laneDirection, dirStart) <= 2.0f) return;
    Debug::Log("Detected angled start.");
    glm::vec3 meeting(0.0f);
    // With a lane along z and a curve of 2, the points (3,0), (0,5), (-10,5) meet at (0,0), and
    // (0,2) goes in after the start. When the lines do not meet, the path stays as it is.
    if (MathExtra::LineToLineIntersection(p0, dirSecond, p1, laneDirection, meeting))
        path.insert(path.begin() + 1, meeting + laneDirection * curveDistance);
}

// Fetches the area's cells ahead of need, so that the first lookup need not build them. Without an
// area the cells held so far stay.
void VehicleTrafficSubController::FileCarArea() const
{
    if (const TrafficAreaController* area = CarArea()) _cells = SharedCells(*area);
}

// Searches the grid in growing square rings around the point's cell until no farther ring can hold
// anything nearer. Null when there is no area or it has no crossroads.
Crossroad* VehicleTrafficSubController::FindClosestCrossroad(const glm::vec3& worldPoint) const
{
    const TrafficAreaController* area = CarArea();
    if (!area) {
        Debug::LogError("Unable to find traffic area with index " +
                        std::to_string(_vehicle ? _vehicle->model().districtIndex : 0));
        return nullptr;
    }
    const std::vector<Crossroad*>& crossroads = area->crossroads;
    // The cells are checked by the area, the list's storage and its count. A crossroad that moves
    // while the list stays the same changes none of these, so positions count as fixed once filed.
    if (!_cells || _cells->area != area || _cells->list != crossroads.data() || _cells->count != crossroads.size())
        _cells = SharedCells(*area);
    // An area without crossroads has no cells at all, and `starts` must not be read then.
    if (_cells->items.empty()) return nullptr;
    const CrossroadCells& cells = *_cells;
    const int side = cells.side;
    // Points beyond the grid are put in its nearest edge cell, so vehicles outside the crossroads'
    // bounds still get an answer.
    auto cellOf = [&](float value, float origin, float size) {
        return std::clamp(static_cast<int>(std::floor((value - origin) / size)), 0, side - 1);
    };
    const int qx = cellOf(worldPoint.x, cells.origin.x, cells.cell.x);
    // The grid lies on the ground: the y of its origin and cell size holds world z.
    const int qz = cellOf(worldPoint.z, cells.origin.y, cells.cell.y);
    // How far the point lies outside its (clamped) cell: rings around that cell are at least
    // (ring - 1) cells minus this away.
    const glm::vec2 low = cells.origin + glm::vec2(qx, qz) * cells.cell;
    const glm::vec2 outside = glm::max(glm::max(low - glm::vec2(worldPoint.x, worldPoint.z),
                                                glm::vec2(worldPoint.x, worldPoint.z) - (low + cells.cell)),
                                       glm::vec2(0.0f));
    const float offCell = glm::length(outside);
    // Cells need not be square; the shorter side keeps the ring bound from being too large.
    const float cellSize = std::min(cells.cell.x, cells.cell.y);
    std::uint32_t closest = std::numeric_limits<std::uint32_t>::max();
    float best = std::numeric_limits<float>::max();
    auto visit = [&](int x, int z) {
        if (x < 0 || z < 0 || x >= side || z >= side) return;
        const size_t c = static_cast<size_t>(z) * static_cast<size_t>(side) + static_cast<size_t>(x);
        // The crossroads of cell c stand in `items` from starts[c] up to but not including
        // starts[c + 1]; an empty cell has both equal.
        for (std::uint32_t k = cells.starts[c]; k < cells.starts[c + 1]; ++k) {
            const std::uint32_t i = cells.items[k];
            const glm::vec3 d = cells.positions[i] - worldPoint;
            // Squared, which orders the same without a root; the ring bound is squared to match.
            const float distance = glm::dot(d, d);
            // Ties go to the earlier crossroad of the list, as a scan of the list would.
            if (distance < best || (distance == best && i < closest)) {
                best = distance;
                closest = i;
            }
        }
    };
    // Even from a corner cell the farthest one is side - 1 rings away, so the loop can reach the
    // whole grid.
    for (int ring = 0; ring < side; ++ring) {
        if (closest != std::numeric_limits<std::uint32_t>::max() && ring >= 1) {
            // With cells of 50, a point inside its cell and a best distance of 40, ring 1 is still
            // searched as its bound is 0; ring 2 starts at 50 and ends the search.
            const float bound = static_cast<float>(ring - 1) * cellSize - offCell;
            if (bound > 0.0f && bound * bound > best) break;
        }
        if (ring == 0) {
            visit(qx, qz);
            continue;
        }
        for (int x = qx - ring; x <= qx + ring; ++x) {
            visit(x, qz - ring);
            visit(x, qz + ring);
        }
        // The corners were visited with the two rows above, so the columns leave them out.
        for (int z = qz - ring + 1; z <= qz + ring - 1; ++z) {
            visit(qx - ring, z);
            visit(qx + ring, z);
        }
    }
    return crossroads[closest];
}

namespace {

// One list for every vehicle, kept between calls: every trip's repair asks it, and a list per vehicle
// would grow once for each of the city's cars.
std::vector<const CrossroadsConnection*>& VehicleTrafficConnectionsScratch()
{
    // One list per thread. Its contents last only until the next lookup on that thread, so no
    // caller may keep them.
    static thread_local std::vector<const CrossroadsConnection*> connections;
    return connections;
}

} // namespace

// Vehicles share ownership of the cells: one that still holds an older filing keeps it alive after
// the area has replaced it.
std::shared_ptr<const VehicleTrafficSubController::CrossroadCells>
VehicleTrafficSubController::SharedCells(const TrafficAreaController& area)
{
    // The filing is kept by the area: made for its first car, shared by every one after.
    static std::mutex mutex;
    // Held through the building as well, so two vehicles that ask at once do not both file the
    // same area.
    const std::lock_guard lock(mutex);
    const std::shared_ptr<const CrossroadCells>& kept = area.vehicleCells;
    if (kept && kept->area == &area && kept->list == area.crossroads.data() && kept->count == area.crossroads.size())
        return kept;
    auto cells = std::make_shared<CrossroadCells>();
    FileCrossroads(area, *cells);
    area.vehicleCells = cells;
    return cells;
}

// Sorts the crossroads into cells by counting: find the bounds, count per cell, turn the counts
// into start indexes, then place each index. Null entries are left out of the cells, but keep
// their place in `positions` so that indexes match the area's list.
void VehicleTrafficSubController::FileCrossroads(const TrafficAreaController& area, CrossroadCells& cells)
{
    const std::vector<Crossroad*>& crossroads = area.crossroads;
    cells.area = &area;
    cells.list = crossroads.data();
    cells.count = crossroads.size();
    cells.positions.assign(crossroads.size(), glm::vec3(0.0f));
    cells.items.clear();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    size_t present = 0;
    size_t widest = 0;
    for (size_t i = 0; i < crossroads.size(); ++i) {
        if (!crossroads[i]) continue;
        widest = std::max(widest, crossroads[i]->inConnections.size() + crossroads[i]->outConnections.size());
        const glm::vec3 p = CrossroadPosition(*crossroads[i]);
        cells.positions[i] = p;
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
        ++present;
    }
    // The lanes list of a trip's repair takes the room of the area's widest crossroad now, not at the
    // first trip that ends there.
    if (std::vector<const CrossroadsConnection*>& scratch = VehicleTrafficConnectionsScratch(); scratch.capacity() < widest)
        scratch.reserve(widest);
    cells.starts.clear();
    // `items` is empty at this point, which is how FindClosestCrossroad knows there is nothing to
    // search.
    if (present == 0) return;
    // About one crossroad a cell.
    cells.side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(present)))));
    cells.origin = low;
    // A single crossroad, or several in a line, leaves no extent on an axis; the minimum keeps the
    // division by the cell size valid.
    cells.cell = glm::max((high - low) / static_cast<float>(cells.side), glm::vec2(1e-3f));
    const size_t side = static_cast<size_t>(cells.side);
    // One entry more than there are cells, so that the last cell has an end as well.
    cells.starts.assign(side * side + 1, 0);
    std::vector<size_t> cellOfItem(crossroads.size(), 0);
    for (size_t i = 0; i < crossroads.size(); ++i) {
        if (!crossroads[i]) continue;
        const glm::vec2 at = (glm::vec2(cells.positions[i].x, cells.positions[i].z) - low) / cells.cell;
        // The crossroad on the upper bound divides out to `side` itself and is drawn back into the
        // last cell.
        const size_t x = static_cast<size_t>(std::clamp(static_cast<int>(at.x), 0, cells.side - 1));
        const size_t z = static_cast<size_t>(std::clamp(static_cast<int>(at.y), 0, cells.side - 1));
        cellOfItem[i] = z * side + x;
        // Counted one place ahead, so that the running sum leaves each cell's start in its own
        // entry: counts of 2, 0, 1 become 0, 2, 2, 3.
        ++cells.starts[cellOfItem[i] + 1];
    }
    for (size_t c = 0; c < side * side; ++c) cells.starts[c + 1] += cells.starts[c];
    cells.items.assign(present, 0);
    // The next free place of each cell. It is a copy, because `starts` must stay unchanged for the
    // lookups.
    std::vector<std::uint32_t> fill(cells.starts.begin(), cells.starts.end() - 1);
    for (size_t i = 0; i < crossroads.size(); ++i)
        if (crossroads[i]) cells.items[fill[cellOfItem[i]]++] = static_cast<std::uint32_t>(i);
}

// Considers the lanes into and out of the crossroad alike. A null crossroad gives an empty list,
// hence false and a zero point.
bool VehicleTrafficSubController::FindClosestPointAnyLane(const glm::vec3& worldPoint, const glm::vec3& laneDirection,
                                                          const Crossroad* crossroad, glm::vec3& roadPoint) const
{
    // The pointers refer to the crossroad's own connections and are used only within this call.
    std::vector<const CrossroadsConnection*>& connections = VehicleTrafficConnectionsScratch();
    connections.clear();
    if (crossroad) {
        connections.reserve(crossroad->inConnections.size() + crossroad->outConnections.size());
        for (const CrossroadsConnection& c : crossroad->inConnections) connections.push_back(&c);
        for (const CrossroadsConnection& c : crossroad->outConnections) connections.push_back(&c);
    }
    return FindClosestPointInLanes(worldPoint, laneDirection, connections, roadPoint);
}

bool VehicleTrafficSubController::FindClosestPointInLanes(const glm::vec3& worldPoint, const glm::vec3& laneDirection,
                                                          const std::vector<const CrossroadsConnection*>& connections,
                                                          glm::vec3& roadPoint) const
{
    bool found = false;
    float best = std::numeric_limits<float>::max();
    glm::vec3 closest(0.0f);
    // The line from the point square to the wanted heading; where it cuts a lane, the vehicle is
    // level with the point.
    const glm::vec3 across = glm::cross(laneDirection, kUp);
    for (const CrossroadsConnection* connection : connections) {
        // Lanes that cross the wanted heading or run against it are passed over, so the vehicle is
        // not led onto the oncoming side.
        if (!connection || Angle(connection->lane.direction, laneDirection) > 89.0f) continue;
        glm::vec3 meeting(0.0f);
        if (!MathExtra::LineToLineIntersection(worldPoint, across, LanePoint(*connection), connection->lane.direction,
                                               meeting))
            continue;
        const float distance = glm::distance(meeting, worldPoint);
        if (distance < best) {
            best = distance;
            closest = meeting;
            found = true;
        }
    }
    // Zero is also a possible road point, so callers must go by the returned flag.
    roadPoint = found ? closest : glm::vec3(0.0f);
    return found;
}

// Measures square to each lane's own direction and, unlike the search by heading, takes lanes of
// any direction. The result points into `connections` and is valid only as long as that vector is
// unchanged.
const CrossroadsConnection* VehicleTrafficSubController::FindClosestConnection(
    const glm::vec3& worldPoint, const std::vector<CrossroadsConnection>& connections) const
{
    const CrossroadsConnection* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const CrossroadsConnection& connection : connections) {
        const glm::vec3 direction = connection.lane.direction;
        glm::vec3 meeting(0.0f);
        if (!MathExtra::LineToLineIntersection(LanePoint(connection), direction, worldPoint, glm::cross(direction, kUp),
                                               meeting))
            continue;
        const float distance = glm::distance(meeting, worldPoint);
        if (distance < best) {
            best = distance;
            closest = &connection;
        }
    }
    return closest;
}

const CrossroadsConnection* VehicleTrafficSubController::FindClosestInConnection(const glm::vec3& worldPoint,
                                                                                 const Crossroad* crossroad) const
{
    return crossroad ? FindClosestConnection(worldPoint, crossroad->inConnections) : nullptr;
}

const CrossroadsConnection* VehicleTrafficSubController::FindClosestOutConnection(const glm::vec3& worldPoint,
                                                                                  const Crossroad* crossroad) const
{
    return crossroad ? FindClosestConnection(worldPoint, crossroad->outConnections) : nullptr;
}

namespace {

// Gives, for each lane with both end nodes, the point level with `worldPoint`. The direction is
// worked out from the nodes here, not read from the lane.
std::vector<glm::vec3> CandidatePoints(const Crossroad& crossroad, const std::vector<CrossroadsConnection>& lanes,
                                       const glm::vec3& worldPoint)
{
    std::vector<glm::vec3> points;
    const glm::vec3 toPoint = Normalized(worldPoint - CrossroadPosition(crossroad));
    for (const CrossroadsConnection& connection : lanes) {
        if (!connection.lane.originOutNode || !connection.lane.targetInNode) continue;
        const glm::vec3 out = connection.lane.originOutNode->position;
        const glm::vec3 laneDirection = Normalized(connection.lane.targetInNode->position - out);
        // Leaves out lanes that head nearly opposite to the way from the crossroad to the point.
        if (Angle(laneDirection, toPoint) > 135.0f) continue;
        glm::vec3 meeting(0.0f);
        if (MathExtra::LineToLineIntersection(out, laneDirection, worldPoint, glm::cross(laneDirection, kUp), meeting))
            points.push_back(meeting);
    }
    return points;
}

} // namespace

std::vector<glm::vec3> VehicleTrafficSubController::FindCandiatePointsInOutLanes(const Crossroad* crossroad,
                                                                                 const glm::vec3& worldPoint) const
{
    return crossroad ? CandidatePoints(*crossroad, crossroad->outConnections, worldPoint) : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> VehicleTrafficSubController::FindCandiatePointsInInLanes(const Crossroad* crossroad,
                                                                                const glm::vec3& worldPoint) const
{
    return crossroad ? CandidatePoints(*crossroad, crossroad->inConnections, worldPoint) : std::vector<glm::vec3>{};
}

// Picks the nearest candidate of the out and in lanes together. Out lanes come first and only a
// strictly shorter distance replaces the best, so they win ties.
bool VehicleTrafficSubController::FindClosestPointFromAnyRoad(const glm::vec3& worldPoint, const Crossroad* crossroad,
                                                              glm::vec3& roadPoint) const
{
    std::vector<glm::vec3> candidates = FindCandiatePointsInOutLanes(crossroad, worldPoint);
    const std::vector<glm::vec3> inLanes = FindCandiatePointsInInLanes(crossroad, worldPoint);
    candidates.insert(candidates.end(), inLanes.begin(), inLanes.end());
    roadPoint = glm::vec3(0.0f);
    if (candidates.empty()) return false;
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& candidate : candidates) {
        const float distance = glm::distance(candidate, worldPoint);
        if (distance < best) {
            best = distance;
            roadPoint = candidate;
        }
    }
    return true;
}

// Takes the first out lane less than 90 degrees off the direction, not the best one: a lane at 80
// degrees listed before one at 10 wins. Null when none qualifies.
Crossroad* VehicleTrafficSubController::FindConnectedCrossroad(const Crossroad* crossroad,
                                                               const glm::vec3& direction) const
{
    if (!crossroad) return nullptr;
    for (const CrossroadsConnection& connection : crossroad->outConnections)
        if (Angle(connection.lane.direction, direction) < 90.0f) return connection.target.get();
    return nullptr;
}

} // namespace scene
