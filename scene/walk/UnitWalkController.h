#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "scene/walk/INavigationUnit.h"
#include "scene/walk/UnitWalkModel.h"

namespace platform::engine {
class Transform;
}
namespace platform::pathfinding {
class Path;
class PathRequester;
}

namespace scene {

class UnitWalkSystem;

// The walker of one unit view: turns paths into timed segments and hands them to the walk system
// one at a time. A walker takes a slot of the system the first time it is initialised and keeps
// it for life.
class UnitWalkController {
public:
    static constexpr int NO_JOB_HANDLE = -1;
    static constexpr float MIN_ANGLE_FOR_CURVE = 5.0f;
    static constexpr float CURVE_DISTANCE = 1.4f;
    static constexpr bool ENABLE_CURVE = true;
    static constexpr bool DISABLE_CURVE = false;

    // Declared for the container; the views construct their walkers directly.
    class Factory : public platform::di::PlaceholderFactory<UnitWalkController, platform::pathfinding::PathRequester*,
                                                            INavigationUnit*, INavigationEventsListener*, bool> {};

    UnitWalkController(platform::pathfinding::PathRequester* seeker, INavigationUnit* unit,
                       INavigationEventsListener* eventsListener, bool useCurves);
    virtual ~UnitWalkController();
    UnitWalkController(const UnitWalkController&) = delete;
    UnitWalkController& operator=(const UnitWalkController&) = delete;

    // When true a path the requester delivers through its general notice is walked at once.
    bool autoWalkOnPathCalculated = true;

    void Initialize(UnitWalkSystem& walkSystem);
    // Room for a walk of up to `points` points (two segments a turn with curves), taken with the walker:
    // otherwise its first walk longer than any before grows the storage in the middle of play.
    void ReserveWalk(std::size_t points)
    {
        _model.Segments.reserve(_model.useCurves ? 2 * points : points);
    }
    // Leaves an emptied box for this walker's handler in its requester's list of listeners, which
    // keeps emptied boxes: its first Initialize (a crew member's first life, in play) takes it
    // instead of making one. Does nothing once a handler is attached.
    void ReserveHandlerRoom();
    virtual void Dispose();
    void MoveWithPath(std::span<const glm::vec3> pathPoints);
    void MoveWithPathfinding(const glm::vec3& fromPoint, const glm::vec3& targetPoint, const std::string& from,
                             const std::string& to);
    void ForceStopWalk();
    void Pause();
    void Resume();
    void ApplyNewSpeed(float newSpeed);
    void FinishInstantly(bool fireEvents);
    // Called by the walk system when the live segment has ended.
    void OnSegmentCompleted();

    int JobHandle() const { return _jobHandle; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsPaused() const { return _isPaused; }
    float SpeedForPath() const;
    platform::engine::Transform* VisualUnit() const;
    const UnitWalkModel& Model() const { return _model; }
    platform::pathfinding::Path* CalculatedPath() const { return _calculatedPath; }
    const glm::vec3& LastPointInPath() const { return _lastPointInPath; }

private:
    friend class UnitWalkSystem;

    static glm::vec3 CalculateOutTurnPoint(const glm::vec3& a, const glm::vec3& b, float turnDistance);
    static glm::vec3 CalculateInTurnPoint(const glm::vec3& a, const glm::vec3& b, float turnDistance);
    void ResolvePath(std::span<const glm::vec3> pathPoints);
    double AddNewSegment(double startTime, const glm::vec3& from, const glm::vec3& to, bool isCurve,
                         const glm::vec3& curvePivotPoint);
    void StartWalk();
    void RebuildSegmentsFromTransform();
    void OnPathcompleteFromCache(const UnitWalkModel& cacheModel);
    void OnPathComplete(platform::pathfinding::Path& path);
    UnitWalkSegment GetCurrentSegment() const;
    UnitWalkSegment GetNextSegment() const;
    void InvalidateActualSegment();
    void SetNativeSegment(const UnitWalkSegment& segment);
    platform::pathfinding::PathRequester* Seeker() const;
    void ReleaseCalculatedPath();
    void DetachPathHandler();

    platform::engine::Handle<platform::pathfinding::PathRequester> _seeker;
    INavigationUnit* const _unit;
    INavigationEventsListener* const _eventsListener;
    UnitWalkModel _model;
    // Made with a requester: counted among the path pool's keepers for its life.
    const bool _keepsPaths;
    UnitWalkSystem* _unitWalkSystem = nullptr;
    glm::vec3 _lastPointInPath{0.0f};
    glm::vec3 _lastDirectionInPath{0.0f};
    std::string _pointFromName;
    std::string _pointToName;
    platform::pathfinding::Path* _calculatedPath = nullptr;
    uint64_t _pathHandler = 0;
    bool _isInitialized = false;
    bool _isPaused = false;
    int _jobHandle = NO_JOB_HANDLE;
    // Kept by the walk system: in its active list / in its removal list.
    bool _active = false;
    bool _pendingRemoval = false;
};

} // namespace scene
