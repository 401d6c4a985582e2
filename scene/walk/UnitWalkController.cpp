/*
 * Turns a list of points into segments with start and end times, and feeds them one by one into
 * the walker's slot in the walk system. Points come directly, from the path requester's notice or
 * from a cached walk; each way ends in StartWalk. After that the system calls OnSegmentCompleted
 * at the end of each segment, which moves the read position on until no used segment is left. The
 * segments form a ring with a read and a write position, and a StartTime of -1 marks one as spent.
 * Initialize must run before a walk, since it supplies the system, the slot and the path handler.
 */
#include "scene/walk/UnitWalkController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/walk/UnitWalkSystem.h"

namespace scene {

using platform::engine::Log;
using platform::pathfinding::Path;
using platform::pathfinding::PathPool;
using platform::pathfinding::PathRequester;

namespace {

// Gives the zero vector for a length that is zero, NaN or infinite; the negated comparison is what
// catches NaN. Repeated points in a path therefore yield a zero direction instead of NaN.
glm::vec3 Normalized(const glm::vec3& v)
{
    const float len = glm::length(v);
    if (!(len > 0.0f) || !std::isfinite(len)) return glm::vec3(0.0f);
    return glm::normalize(v);
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The angle in degrees between two directions (0 when either is zero).
float AngleDegrees(const glm::vec3& a, const glm::vec3& b)
{
    const double la = glm::length(a), lb = glm::length(b);
    if (la * lb < 1e-15) return 0.0f;
    double c = static_cast<double>(glm::dot(a, b)) / (la * lb);
    // Rounding can push the cosine of nearly parallel directions just past 1, and acos would then
    // return NaN.
    c = std::clamp(c, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

} // namespace

UnitWalkController::UnitWalkController(PathRequester* seeker, INavigationUnit* unit,
                                       INavigationEventsListener* eventsListener, bool useCurves)
    : _seeker(platform::engine::Handle<PathRequester>::From(seeker)), _unit(unit), _eventsListener(eventsListener),
      _model(useCurves), _keepsPaths(seeker != nullptr)
{
    // With a requester it keeps its last path until its next one (see OnPathComplete): the pool
    // holds one more for it.
    if (_keepsPaths) PathPool::AddKeeper();
}

// The handler captures `this`, so it has to leave the requester before the walker is gone, and the
// system must forget its pointer too. The keeper is removed by the flag fixed at construction, so
// it matches AddKeeper even if the requester has vanished since.
UnitWalkController::~UnitWalkController()
{
    DetachPathHandler();
    ReleaseCalculatedPath();
    if (_unitWalkSystem) _unitWalkSystem->Forget(this);
    if (_keepsPaths) PathPool::RemoveKeeper();
}

PathRequester* UnitWalkController::Seeker() const { return _seeker.get(); }

float UnitWalkController::SpeedForPath() const { return _unit ? _unit->Speed() : 0.0f; }

platform::engine::Transform* UnitWalkController::VisualUnit() const { return _unit ? _unit->Transform() : nullptr; }

void UnitWalkController::DetachPathHandler()
{
    // An id of 0 means that no handler is attached. The id is cleared even when the requester no
    // longer exists.
    if (_pathHandler == 0) return;
    if (PathRequester* seeker = Seeker()) seeker->pathCallback.Remove(_pathHandler);
    _pathHandler = 0;
}

void UnitWalkController::ReleaseCalculatedPath()
{
    if (_calculatedPath) _calculatedPath->Release(this);
    _calculatedPath = nullptr;
}

void UnitWalkController::Initialize(UnitWalkSystem& walkSystem)
{
    _unitWalkSystem = &walkSystem;
    walkSystem.Attach(this);
    // The slot is taken once; a walker initialised again after Dispose goes on with the same
    // handle.
    if (_jobHandle == NO_JOB_HANDLE) _jobHandle = walkSystem.AddNewUnit(VisualUnit());
    UnitWalkSegment slot = walkSystem.GetSegment(_jobHandle);
    slot.inUse = 0;
    walkSystem.SetSegment(_jobHandle, slot);
    _model.Reset();
    // Removing the old handler first keeps a second Initialize from registering two, which would
    // handle each path twice.
    DetachPathHandler();
    if (PathRequester* seeker = Seeker()) _pathHandler = seeker->pathCallback.Add([this](Path& p) { OnPathComplete(p); });
    _isInitialized = true;
}

void UnitWalkController::ReserveHandlerRoom()
{
    PathRequester* seeker = Seeker();
    if (_pathHandler != 0 || !seeker) return;
    seeker->pathCallback.Remove(seeker->pathCallback.Add([this](Path& p) { OnPathComplete(p); }));
}

void UnitWalkController::Dispose()
{
    if (PathRequester* seeker = Seeker()) {
        seeker->CancelCurrentPathRequest();
        // As the walker always did: every listener of the general notice goes.
        seeker->pathCallback.Clear();
    }
    // Clear has already removed this handler, so the stale id must not be used for a later Remove.
    _pathHandler = 0;
    ForceStopWalk();
    _model.Reset();
    _isInitialized = false;
}

void UnitWalkController::MoveWithPath(std::span<const glm::vec3> pathPoints)
{
    if (PathRequester* seeker = Seeker()) seeker->CancelCurrentPathRequest();
    // A walk given by points has no names: the cache must not take it for an earlier named walk.
    _pointFromName.clear();
    _pointToName.clear();
    bool finite = true;
    for (const glm::vec3& p : pathPoints) finite = finite && Finite(p);
    if (!finite) {
        Log::Error("MoveWithPath: a point of the path is not finite; the path is not walked.");
        pathPoints = {};
    }
    ResolvePath(pathPoints);
    StartWalk();
}

// The names are kept because the path arrives later, in OnPathComplete, and ResolvePath then
// stores the walk under them. On a cache hit the two points are not used and no search starts. An
// empty `from` bypasses the cache for both lookup and storing.
void UnitWalkController::MoveWithPathfinding(const glm::vec3& fromPoint, const glm::vec3& targetPoint,
                                             const std::string& from, const std::string& to)
{
    ForceStopWalk();
    _pointFromName = from;
    _pointToName = to;
    if (!from.empty() && _unitWalkSystem) {
        if (const UnitWalkModel* cached = _unitWalkSystem->GetFromCache(from, to)) {
            OnPathcompleteFromCache(*cached);
            return;
        }
    }
    if (PathRequester* seeker = Seeker()) {
        seeker->CancelCurrentPathRequest();
        seeker->StartPath(fromPoint, targetPoint);
    }
}

// Stops without telling the listener. The slot is rewritten after the reset so that the system
// does not keep the old live segment.
void UnitWalkController::ForceStopWalk()
{
    if (_unitWalkSystem) _unitWalkSystem->RemoveUnitActive(this);
    _model.Reset();
    SetNativeSegment(_model.Get(0).StartTime == -1.0 ? UnitWalkSegment{} : _model.Get(0));
}

glm::vec3 UnitWalkController::CalculateOutTurnPoint(const glm::vec3& a, const glm::vec3& b, float turnDistance)
{
    return b - Normalized(b - a) * turnDistance;
}

glm::vec3 UnitWalkController::CalculateInTurnPoint(const glm::vec3& a, const glm::vec3& b, float turnDistance)
{
    return a + Normalized(b - a) * turnDistance;
}

// Places the unit on the first point, then chains segments so that each starts when the one before
// ends. With curves on, a turn of more than 5 degrees is cut 1.4 before and after the corner. For
// (0,0,0), (10,0,0), (10,0,10) at speed 2 and time 100: straight to (8.6,0,0) until 104.3, curve
// to (10,0,1.4) around the corner until about 105.29, then straight to the end until about 109.59.
// Fewer than two points change nothing.
void UnitWalkController::ResolvePath(std::span<const glm::vec3> p)
{
    const size_t n = p.size();
    if (n < 2) return;
    if (platform::engine::Transform* t = VisualUnit()) t->SetPosition(p[0]);
    const double base = _unitWalkSystem ? _unitWalkSystem->GetCurrentTime() : 0.0;
    double elapsed = 0.0;
    glm::vec3 cur = p[0];
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 next = p[i + 1];
        if (_model.useCurves && i + 2 < n &&
            std::abs(AngleDegrees(Normalized(next - cur), Normalized(p[i + 2] - next))) > MIN_ANGLE_FOR_CURVE) {
            const glm::vec3 out = CalculateOutTurnPoint(cur, next, CURVE_DISTANCE);
            const glm::vec3 in = CalculateInTurnPoint(next, p[i + 2], CURVE_DISTANCE);
            elapsed += AddNewSegment(base + elapsed, cur, out, false, glm::vec3(0.0f));
            elapsed += AddNewSegment(base + elapsed, out, in, true, next);
            // The next straight begins where the curve ends, not at the corner.
            cur = in;
        } else {
            elapsed += AddNewSegment(base + elapsed, cur, next, false, glm::vec3(0.0f));
            cur = next;
        }
    }
    _lastPointInPath = p[n - 1];
    _lastDirectionInPath = Normalized(p[n - 1] - p[n - 2]);
    if (!_pointFromName.empty() && _unitWalkSystem) _unitWalkSystem->AddToCache(_pointFromName, _pointToName, _model);
}

// Writes at the write position and returns the duration, which ResolvePath adds to its running
// time. A curve is timed by the straight distance between its ends, not by its arc.
double UnitWalkController::AddNewSegment(double startTime, const glm::vec3& from, const glm::vec3& to, bool isCurve,
                                         const glm::vec3& curvePivotPoint)
{
    UnitWalkSegment& s = _model.At(_model.CurrentWriterSegment);
    s.inUse = 1;
    s.StartTime = startTime;
    s.Start = from;
    s.Direction = Normalized(to - from);
    s.End = to;
    s.isCurve = isCurve ? 1 : 0;
    s.curvePivotPoint = curvePivotPoint;
    s.MaxTimeToReachEnd = static_cast<double>(glm::length(to - from) / SpeedForPath());
    s.Displacement = to - from;
    s.EndTime = startTime + s.MaxTimeToReachEnd;
    _model.CurrentWriterSegment = (_model.CurrentWriterSegment + 1) % UnitWalkModel::MAX_SEGMENTS;
    // The check comes after the write: the segment is already stored, and meeting the read
    // position is only logged.
    if (_model.CurrentWriterSegment == _model.CurrentReadSegment) Log::Error("CharacterGameplayModel: Overwriting segments");
    return s.MaxTimeToReachEnd;
}

UnitWalkSegment UnitWalkController::GetCurrentSegment() const
{
    UnitWalkSegment s = _model.Get(_model.CurrentReadSegment);
    return s.StartTime == -1.0 ? UnitWalkSegment{} : s;
}

UnitWalkSegment UnitWalkController::GetNextSegment() const
{
    UnitWalkSegment s = _model.Get((_model.CurrentReadSegment + 1) % UnitWalkModel::MAX_SEGMENTS);
    return s.StartTime == -1.0 ? UnitWalkSegment{} : s;
}

// The spent mark makes GetCurrentSegment return a default segment if the ring comes round to this
// entry before it is written again.
void UnitWalkController::InvalidateActualSegment()
{
    if (_model.CurrentReadSegment < _model.StoredCount()) {
        UnitWalkSegment& s = _model.At(_model.CurrentReadSegment);
        s.StartTime = -1.0;
        s.inUse = 0;
    }
    _model.CurrentReadSegment = (_model.CurrentReadSegment + 1) % UnitWalkModel::MAX_SEGMENTS;
}

void UnitWalkController::SetNativeSegment(const UnitWalkSegment& segment)
{
    if (_unitWalkSystem) _unitWalkSystem->SetSegment(_jobHandle, segment);
}

void UnitWalkController::StartWalk()
{
    _isPaused = false;
    const UnitWalkSegment current = GetCurrentSegment();
    if (_eventsListener) _eventsListener->OnNavigationSegmentCompleted(current.Direction);
    // Read again instead of using `current`, because the listener may have changed the segments,
    // for example by calling ApplyNewSpeed.
    SetNativeSegment(GetCurrentSegment());
    if (_unitWalkSystem) _unitWalkSystem->AddUnitActive(this);
}

void UnitWalkController::OnSegmentCompleted()
{
    InvalidateActualSegment();
    const UnitWalkSegment next = GetCurrentSegment();
    // The live slot takes the next segment before the listener hears of it, so a listener that
    // pauses, stops or starts another walk is not overwritten afterwards.
    SetNativeSegment(next);
    if (next.inUse) {
        if (_eventsListener) _eventsListener->OnNavigationSegmentCompleted(next.Direction);
    } else {
        if (_unitWalkSystem) _unitWalkSystem->RemoveUnitActive(this);
        // The reset precedes the notice, so a new walk started from OnNavigationCompleted is not
        // wiped.
        _model.Reset();
        if (_eventsListener) _eventsListener->OnNavigationCompleted();
    }
}

// Only the slot is emptied; the segments stay in the model, and Resume needs them to carry on.
void UnitWalkController::Pause()
{
    if (_isPaused) return;
    if (_unitWalkSystem) _unitWalkSystem->RemoveUnitActive(this);
    SetNativeSegment(UnitWalkSegment{});
    _isPaused = true;
}

void UnitWalkController::Resume()
{
    if (!_isPaused) return;
    RebuildSegmentsFromTransform();
    if (_unitWalkSystem) _unitWalkSystem->AddUnitActive(this);
    _isPaused = false;
}

void UnitWalkController::ApplyNewSpeed(float newSpeed)
{
    if (_unit) _unit->SetSpeed(newSpeed);
    // While paused only the speed is stored, and Resume applies it when it sets new times.
    if (!_isPaused) RebuildSegmentsFromTransform();
}

// Restarts the current segment at the unit's present position and gives it and the used segments
// after it new times from now. For a segment ending at x = 10 with the unit at x = 4, speed 3 and
// time 50, the remaining 6 take 2 seconds, so it ends at 52 and the next one starts there.
void UnitWalkController::RebuildSegmentsFromTransform()
{
    const int read = _model.CurrentReadSegment;
    if (read < _model.StoredCount()) {
        UnitWalkSegment& first = _model.At(read);
        const glm::vec3 here = VisualUnit() ? VisualUnit()->position() : first.Start;
        first.Start = here;
        first.Displacement = first.End - here;
    }
    double t = _unitWalkSystem ? _unitWalkSystem->GetCurrentTime() : 0.0;
    int index = read;
    // The count bounds the loop: in a full ring the index would otherwise circle through used
    // segments forever.
    for (int k = 0; k < UnitWalkModel::MAX_SEGMENTS && index < _model.StoredCount(); ++k) {
        UnitWalkSegment& s = _model.At(index);
        if (s.inUse != 1) break;
        s.MaxTimeToReachEnd = static_cast<double>(glm::length(s.Displacement) / SpeedForPath());
        s.StartTime = t;
        t += s.MaxTimeToReachEnd;
        s.EndTime = t;
        index = (index + 1) % UnitWalkModel::MAX_SEGMENTS;
    }
    SetNativeSegment(GetCurrentSegment());
    _isPaused = false;
}

// The last direction is reported even when `fireEvents` is false; the flag governs only the
// completion notice.
void UnitWalkController::FinishInstantly(bool fireEvents)
{
    if (platform::engine::Transform* t = VisualUnit()) t->SetPosition(_lastPointInPath);
    ForceStopWalk();
    if (_eventsListener) _eventsListener->OnNavigationSegmentCompleted(_lastDirectionInPath);
    if (fireEvents && _eventsListener) _eventsListener->OnNavigationCompleted();
}

// Copies the stored shape, curves included, but computes the times from the current clock and
// speed. Stored lengths of 10 and 6 at speed 2 and time 30 run from 30 to 35 and from 35 to 38.
// Copying stops at the first unused entry.
void UnitWalkController::OnPathcompleteFromCache(const UnitWalkModel& cacheModel)
{
    double t = _unitWalkSystem ? _unitWalkSystem->GetCurrentTime() : 0.0;
    _model.CurrentReadSegment = 0;
    _model.CurrentWriterSegment = 0;
    for (int i = 0; i < UnitWalkModel::MAX_SEGMENTS; ++i) {
        const UnitWalkSegment stored = cacheModel.Get(i);
        if (stored.inUse != 1) break;
        UnitWalkSegment& s = _model.At(i);
        s = stored;
        s.inUse = 1;
        s.StartTime = t;
        s.EndTime = t + static_cast<double>(glm::length(stored.End - stored.Start) / SpeedForPath());
        s.MaxTimeToReachEnd = s.EndTime - s.StartTime;
        t = s.EndTime;
        _model.CurrentWriterSegment += 1;
    }
    StartWalk();
}

void UnitWalkController::OnPathComplete(Path& path)
{
    if (!path.IsPointToPoint()) {
        Log::Error("The walker handles point-to-point paths only; the path is ignored.");
        return;
    }
    path.Claim(this);
    if (path.error) {
        // The text is copied first, as the path must not be read once this walker's claim is
        // released.
        const std::string error = path.errorLog;
        path.Release(this);
        Log::Error("Failed to calculate pathfinding. \n Error: " + error);
        if (_eventsListener) _eventsListener->OnNavigationError(error);
        return;
    }
    // The earlier path is given back only now, so a failed search leaves it in place. The new one
    // stays claimed until the next success or the destructor, and without automatic walking it is
    // merely kept for CalculatedPath.
    ReleaseCalculatedPath();
    _calculatedPath = &path;
    if (autoWalkOnPathCalculated) {
        ResolvePath(path.vectorPath);
        StartWalk();
    }
}

} // namespace scene
