#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/JobSystem.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/TransformJob.h"
#include "scene/walk/UnitWalkCache.h"
#include "scene/walk/UnitWalkSegment.h"

namespace platform::engine {
class Transform;
}

namespace scene {

class UnitWalkController;

// Moves every walking vehicle and person of the game scene. Each frame step completes the
// segments whose end has passed (one per walker), then schedules one parallel job that places
// every walking transform on its live segment at the walk clock. The clock runs in double: a
// float clock stops advancing after days of play.
class UnitWalkSystem {
public:
    static constexpr int MAX_SIMULATENOUS_PEOPLE = 2500;
    // Transforms per job batch: a batch costs a few microseconds, enough to be worth a worker's
    // wake-up, and a full crowd still spreads over ten workers.
    static constexpr int kJobBatch = 256;

    UnitWalkSystem();
    virtual ~UnitWalkSystem();
    UnitWalkSystem(const UnitWalkSystem&) = delete;
    UnitWalkSystem& operator=(const UnitWalkSystem&) = delete;

    // Allocates the buffers on the first call; every call sets the walk clock.
    virtual void Initialize(double startTime);
    // Waits for the job of the previous frame step.
    virtual void EndJob();
    // Completes ended segments, then drops the walkers whose removal is pending.
    virtual void ProcessEvents();
    // Advances the clock, copies the live buffer and schedules the job.
    virtual void StartJob(double deltaTime);
    // Stops every active walker and empties both lists.
    virtual void Reset();
    // Releases the buffers.
    void Finish();

    // The next slot, or -1 with an error when all 2,500 are handed out.
    int AddNewUnit(platform::engine::Transform* visual);
    bool CanCreateMoreUnits() const { return _segmentAssignedCounter < MAX_SIMULATENOUS_PEOPLE; }
    double GetCurrentTime() const { return _currentTime; }
    // A copy of a slot's live segment (all zero for no slot); writes to no slot do nothing.
    UnitWalkSegment GetSegment(int handle) const;
    void SetSegment(int handle, const UnitWalkSegment& segment);
    void AddUnitActive(UnitWalkController* walker);
    void RemoveUnitActive(UnitWalkController* walker);
    bool IsUnitActiveOrPending(const UnitWalkController* walker) const;
    const UnitWalkModel* GetFromCache(const std::string& from, const std::string& to) const;
    void AddToCache(const std::string& from, const std::string& to, const UnitWalkModel& model);
    UnitWalkCache& Cache() { return _unitWalkCache; }

    // Walking and not about to stop: the report's "walking".
    int ActiveUnitCount() const;
    int AssignedSlots() const { return _segmentAssignedCounter; }
    bool IsInitialized() const { return _initialized; }
    bool JobRunning() const { return _transforms.HasJobInFlight(); }
    int ImplicitSyncCount() const { return _transforms.ImplicitSyncCount(); }

    // A walker that goes away (with its view) leaves both lists at once.
    void Forget(UnitWalkController* walker);
    void Attach(UnitWalkController* walker);

private:
    // The job body: places one walking transform on its segment of the job's copy. Inline, so the
    // batch loop runs it without a call per walker.
    struct Job {
        const UnitWalkSegment* segments = nullptr;
        double time = 0.0;
        void operator()(int index, platform::engine::TransformAccess& access) const
        {
            const UnitWalkSegment& seg = segments[index];
            if (seg.inUse < 1) return;
            if (seg.StartTime > time || seg.MaxTimeToReachEnd == 0.0 || std::isnan(seg.MaxTimeToReachEnd)) {
                access.SetPosition(seg.Start);
                return;
            }
            if (seg.StartTime + seg.MaxTimeToReachEnd < time) {
                access.SetPosition(seg.End);
                return;
            }
            const float t = seg.Fraction(time);
            if (seg.isCurve == 1) {
                const float u = 1.0f - t;
                access.SetPosition(u * u * seg.Start + 2.0f * u * t * seg.curvePivotPoint + t * t * seg.End);
                const glm::vec3 tangent =
                    2.0f * u * (seg.curvePivotPoint - seg.Start) + 2.0f * t * (seg.End - seg.curvePivotPoint);
                access.SetRotation(platform::engine::MathUtil::LookRotation(tangent));
            } else {
                access.SetPosition(seg.Start + seg.Displacement * t);
            }
        }
    };

    void Compact();
    // The slots' places in the active list from `from` on.
    void Reindex(size_t from);

    std::vector<UnitWalkSegment> _segments;
    std::vector<UnitWalkSegment> _segmentsNative;
    // The live segments' end times by slot, side by side for the completion pass.
    std::vector<double> _endTimes;
    // Slots written since the last copy into the job's buffer: only those are copied.
    std::vector<uint8_t> _dirty;
    std::vector<int> _dirtySlots;
    platform::engine::TransformAccessArray _transforms;
    // Walking walkers with their slots, so the completion pass reads a walker only when its
    // segment has ended.
    struct ActiveEntry {
        UnitWalkController* walker;
        int slot;
    };
    std::vector<ActiveEntry> _activeUnits;
    // Beside each active entry, its slot's live end time (-infinity without a slot, +infinity once
    // forgotten during a pass), and by slot the entry's place: the completion pass reads a walker
    // only when its segment has ended.
    std::vector<double> _activeEnd;
    std::vector<int> _activePos;
    std::vector<UnitWalkController*> _unitsToRemove;
    // Every walker initialised with this system, so none is left pointing at it.
    std::vector<UnitWalkController*> _walkers;
    UnitWalkCache _unitWalkCache;
    int _segmentAssignedCounter = 0;
    bool _initialized = false;
    double _currentTime = 0.0;
    Job _job;
    bool _processing = false;
    bool _forgotten = false;
};

} // namespace scene
