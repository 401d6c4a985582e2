/*
 * Keeps a crowd of walkers moving by giving each a slot that ties together its transform, its live
 * segment and its end time. In a frame step EndJob waits for the running job, ProcessEvents
 * advances walkers whose segment has ended, and StartJob moves the clock, copies the changed
 * segments and schedules the next job. Segment writes go to the live buffer while the job reads
 * the second one, so a path can change during a job. The active list, its end times and the places
 * by slot describe the same entries and must change together.
 */
#include "scene/walk/UnitWalkSystem.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "scene/walk/UnitWalkController.h"

namespace scene {

using platform::engine::Log;

UnitWalkSystem::UnitWalkSystem() = default;

UnitWalkSystem::~UnitWalkSystem()
{
    // The job reads _segmentsNative through a raw pointer, so it has to end before the members go.
    _transforms.Complete();
    for (UnitWalkController* w : _walkers) {
        w->_active = w->_pendingRemoval = false;
        w->_unitWalkSystem = nullptr;
    }
}

void UnitWalkSystem::Attach(UnitWalkController* walker)
{
    if (walker && std::find(_walkers.begin(), _walkers.end(), walker) == _walkers.end()) _walkers.push_back(walker);
}

void UnitWalkSystem::Initialize(double startTime)
{
    if (!_initialized) {
        _segments.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        _segmentsNative.assign(MAX_SIMULATENOUS_PEOPLE, UnitWalkSegment{});
        _dirty.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        _endTimes.assign(MAX_SIMULATENOUS_PEOPLE, 0.0);
        _activePos.assign(MAX_SIMULATENOUS_PEOPLE, -1);
        _activeEnd.reserve(MAX_SIMULATENOUS_PEOPLE);
        _dirtySlots.reserve(MAX_SIMULATENOUS_PEOPLE);
        _activeUnits.reserve(MAX_SIMULATENOUS_PEOPLE);
        _unitsToRemove.reserve(MAX_SIMULATENOUS_PEOPLE);
        _transforms.Reserve(MAX_SIMULATENOUS_PEOPLE);
        // Walkers still listed from before a Finish read the fresh buffers' end times.
        Reindex(0);
        // A fresh end time is 0, so an entry with a slot counts as ended once the clock is past 0.
        for (size_t i = 0; i < _activeUnits.size(); ++i) {
            const int slot = _activeUnits[i].slot;
            if (slot >= 0 && static_cast<size_t>(slot) < _endTimes.size() && _activeUnits[i].walker)
                _activeEnd[i] = _endTimes[static_cast<size_t>(slot)];
        }
        _initialized = true;
    }
    _currentTime = startTime;
}

void UnitWalkSystem::Finish()
{
    // The wait comes first because the job may still be reading the buffer that is freed below.
    _transforms.Complete();
    _transforms.Clear();
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<UnitWalkSegment>().swap(_segments);
    std::vector<UnitWalkSegment>().swap(_segmentsNative);
    std::vector<uint8_t>().swap(_dirty);
    std::vector<double>().swap(_endTimes);
    std::vector<int>().swap(_activePos);
    std::vector<int>().swap(_dirtySlots);
    _initialized = false;
}

int UnitWalkSystem::AddNewUnit(platform::engine::Transform* visual)
{
    if (_segmentAssignedCounter >= MAX_SIMULATENOUS_PEOPLE) {
        Log::Error("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more");
        return UnitWalkController::NO_JOB_HANDLE;
    }
    if (!_initialized) Initialize(_currentTime);
    // The job uses a transform's index as its segment index, so the transform is added in the same
    // step that hands out the slot.
    _transforms.Add(visual);
    return _segmentAssignedCounter++;
}

UnitWalkSegment UnitWalkSystem::GetSegment(int handle) const
{
    // The size check matters after Finish, when slots are still counted but the buffer is empty.
    // The default segment returned has inUse 0.
    if (handle < 0 || handle >= _segmentAssignedCounter || static_cast<size_t>(handle) >= _segments.size()) return {};
    return _segments[static_cast<size_t>(handle)];
}

void UnitWalkSystem::SetSegment(int handle, const UnitWalkSegment& segment)
{
    if (handle < 0 || handle >= _segmentAssignedCounter || static_cast<size_t>(handle) >= _segments.size()) return;
    _segments[static_cast<size_t>(handle)] = segment;
    _endTimes[static_cast<size_t>(handle)] = segment.EndTime;
    // ProcessEvents looks only at _activeEnd, so a listed walker's new end must reach it at once.
    // A place of -1 means not listed; AddUnitActive picks the end up from _endTimes later.
    if (const int pos = _activePos[static_cast<size_t>(handle)]; pos >= 0) _activeEnd[static_cast<size_t>(pos)] = segment.EndTime;
    // The flag keeps a slot in the list once, however often it is written between two copies.
    if (!_dirty[static_cast<size_t>(handle)]) {
        _dirty[static_cast<size_t>(handle)] = 1;
        _dirtySlots.push_back(handle);
    }
}

void UnitWalkSystem::AddUnitActive(UnitWalkController* walker)
{
    if (!walker) return;
    if (!walker->_active) {
        const int slot = walker->_jobHandle;
        // Without a slot nothing moves it: it is due at once.
        double end = -std::numeric_limits<double>::infinity();
        // The place is taken before the push, so size() is the index the new entry will get. With
        // the buffers not allocated the end is +infinity, which keeps the walker from falling due
        // until Initialize fills in a real value.
        if (slot >= 0) {
            const bool held = static_cast<size_t>(slot) < _activePos.size();
            if (held) _activePos[static_cast<size_t>(slot)] = static_cast<int>(_activeUnits.size());
            end = held ? _endTimes[static_cast<size_t>(slot)] : std::numeric_limits<double>::infinity();
        }
        _activeUnits.push_back(ActiveEntry{walker, slot});
        _activeEnd.push_back(end);
        walker->_active = true;
    }
    // A walker stopped and started again before the removals are carried out keeps its entry and
    // its place.
    if (walker->_pendingRemoval) {
        walker->_pendingRemoval = false;
        std::erase(_unitsToRemove, walker);
    }
}

void UnitWalkSystem::RemoveUnitActive(UnitWalkController* walker)
{
    // Removal is only noted here; the walker stays active and listed until the end of
    // ProcessEvents, so a pass can stop walkers without shifting its own indices.
    if (!walker || !walker->_active || walker->_pendingRemoval) return;
    walker->_pendingRemoval = true;
    _unitsToRemove.push_back(walker);
}

bool UnitWalkSystem::IsUnitActiveOrPending(const UnitWalkController* walker) const
{
    return walker && (walker->_active || walker->_pendingRemoval);
}

int UnitWalkSystem::ActiveUnitCount() const
{
    int n = 0;
    for (const ActiveEntry& e : _activeUnits)
        if (e.walker && !e.walker->_pendingRemoval) ++n;
    return n;
}

void UnitWalkSystem::Forget(UnitWalkController* walker)
{
    if (!walker) return;
    std::erase(_walkers, walker);
    if (walker->_active) {
        auto it = std::find_if(_activeUnits.begin(), _activeUnits.end(),
                               [walker](const ActiveEntry& e) { return e.walker == walker; });
        // During a pass the entry is blanked so the pass's indices stay put.
        if (it != _activeUnits.end()) {
            const size_t pos = static_cast<size_t>(it - _activeUnits.begin());
            // Without this, a later SetSegment on the slot would write its end time into whichever
            // entry takes over the place.
            if (it->slot >= 0 && static_cast<size_t>(it->slot) < _activePos.size()) _activePos[static_cast<size_t>(it->slot)] = -1;
            if (_processing) {
                it->walker = nullptr;
                _activeEnd[pos] = std::numeric_limits<double>::infinity();
                _forgotten = true;
            } else {
                // Later entries shift down by one: forgetting place 2 of 5 moves 3 and 4 to 2 and
                // 3, and Reindex(2) records that.
                _activeUnits.erase(it);
                _activeEnd.erase(_activeEnd.begin() + static_cast<std::ptrdiff_t>(pos));
                Reindex(pos);
            }
        }
    }
    // ProcessEvents dereferences the pointers in this list, so a walker that goes away must not
    // stay in it.
    if (walker->_pendingRemoval) std::erase(_unitsToRemove, walker);
    walker->_active = walker->_pendingRemoval = false;
}

// StartJob writes the job's buffer without waiting itself, so this call has to come before it in
// each step.
void UnitWalkSystem::EndJob() { _transforms.Complete(); }

void UnitWalkSystem::ProcessEvents()
{
    _processing = true;
    // Walkers added during the pass wait for the next one.
    const size_t count = _activeUnits.size();
    constexpr size_t kRun = 8;
    // With 20 entries, 0 to 7 and 8 to 15 are tested as runs, and 16 to 19 are checked one by one
    // because a full run no longer fits.
    for (size_t i = 0; i < count;) {
        // Most walkers are mid-segment: a run of them is passed over on their end times alone
        // (kept beside the list, live), without reading a walker.
        if (i + kRun <= count) {
            // The pointer is fetched anew for each run, since a completed walker may add others
            // and make the vector reallocate.
            const double* ends = _activeEnd.data() + i;
            bool due = false;
            for (size_t k = 0; k < kRun; ++k) due |= ends[k] < _currentTime;
            if (!due) {
                i += kRun;
                continue;
            }
        }
        for (const size_t end = std::min(i + kRun, count); i < end; ++i) {
            // The end is read again here because an earlier walker in the run may have changed it.
            // An end equal to the clock is not yet due.
            if (!(_activeEnd[i] < _currentTime)) continue;
            // The entry is copied because the calls below may grow the list and invalidate a
            // reference.
            const ActiveEntry entry = _activeUnits[i];
            UnitWalkController* walker = entry.walker;
            if (!walker || walker->_pendingRemoval) continue;
            if (entry.slot < 0) {
                // Without a slot of its own nothing moves it: it arrives at once.
                walker->FinishInstantly(true);
                continue;
            }
            // The index moves on whether or not the next segment has ended too, so a walker that
            // is far behind catches up one segment per pass.
            walker->OnSegmentCompleted();
        }
    }
    _processing = false;
    if (!_unitsToRemove.empty()) {
        // Their entries are blanked here, found through their slots' places, so the compaction
        // reads only the list and never a walker that stays.
        for (UnitWalkController* w : _unitsToRemove) {
            w->_active = w->_pendingRemoval = false;
            const int slot = w->_jobHandle;
            const int pos = slot >= 0 && static_cast<size_t>(slot) < _activePos.size() ? _activePos[static_cast<size_t>(slot)] : -1;
            // The place is trusted only if the entry there still belongs to this walker; otherwise
            // the whole list is searched.
            if (pos >= 0 && static_cast<size_t>(pos) < _activeUnits.size() && _activeUnits[static_cast<size_t>(pos)].walker == w) {
                _activeUnits[static_cast<size_t>(pos)].walker = nullptr;
                continue;
            }
            // A walker without a slot of its own is looked for.
            for (ActiveEntry& e : _activeUnits)
                if (e.walker == w) e.walker = nullptr;
        }
        _unitsToRemove.clear();
        _forgotten = true;
    }
    if (_forgotten) Compact();
}

void UnitWalkSystem::Compact()
{
    size_t kept = 0;
    // Entries before the first gap keep their index. With 1 and 3 blank out of 0 to 4, entry 2
    // moves to 1 and 4 to 2, three remain, and reindexing starts at 1.
    size_t firstMoved = _activeUnits.size();
    for (size_t i = 0; i < _activeUnits.size(); ++i) {
        const ActiveEntry& e = _activeUnits[i];
        if (e.walker == nullptr) {
            // A walker forgotten and added again in one pass has a newer entry further on; the
            // comparison keeps that entry's place from being cleared.
            if (e.slot >= 0 && static_cast<size_t>(e.slot) < _activePos.size() &&
                _activePos[static_cast<size_t>(e.slot)] == static_cast<int>(i))
                _activePos[static_cast<size_t>(e.slot)] = -1;
            firstMoved = std::min(firstMoved, i);
            continue;
        }
        _activeUnits[kept] = e;
        _activeEnd[kept] = _activeEnd[i];
        ++kept;
    }
    _activeUnits.resize(kept);
    _activeEnd.resize(kept);
    Reindex(firstMoved);
    _forgotten = false;
}

void UnitWalkSystem::StartJob(double deltaTime)
{
    // The clock advances even without buffers, so the first AddNewUnit initializes at the current
    // time.
    _currentTime += deltaTime;
    if (!_initialized) return;
    // The job's buffer equals the live one once the slots written since the last copy are copied.
    for (int slot : _dirtySlots) {
        _segmentsNative[static_cast<size_t>(slot)] = _segments[static_cast<size_t>(slot)];
        _dirty[static_cast<size_t>(slot)] = 0;
    }
    _dirtySlots.clear();
    if (_transforms.length() == 0) return;
    _job.segments = _segmentsNative.data();
    _job.time = _currentTime;
    _transforms.ScheduleRef(platform::engine::Application::Current().Jobs(), kJobBatch, _job);
}

void UnitWalkSystem::Reset()
{
    // The walkers are copied out first, so the loop does not depend on what ForceStopWalk does to
    // the active list.
    std::vector<UnitWalkController*> active;
    for (const ActiveEntry& e : _activeUnits)
        if (e.walker) active.push_back(e.walker);
    for (UnitWalkController* w : active) w->ForceStopWalk();
    for (const ActiveEntry& e : _activeUnits)
        if (e.walker) e.walker->_active = e.walker->_pendingRemoval = false;
    for (UnitWalkController* w : _unitsToRemove) w->_active = w->_pendingRemoval = false;
    // Places must go before the list is emptied, or SetSegment would index into an empty
    // _activeEnd. Slots, segments and the clock are kept.
    for (const ActiveEntry& e : _activeUnits)
        if (e.slot >= 0 && static_cast<size_t>(e.slot) < _activePos.size()) _activePos[static_cast<size_t>(e.slot)] = -1;
    _activeUnits.clear();
    _activeEnd.clear();
    _unitsToRemove.clear();
}

void UnitWalkSystem::Reindex(size_t from)
{
    // Entries without a slot have no place to record and are found by searching the list.
    for (size_t i = from; i < _activeUnits.size(); ++i) {
        const int slot = _activeUnits[i].slot;
        if (slot >= 0 && static_cast<size_t>(slot) < _activePos.size()) _activePos[static_cast<size_t>(slot)] = static_cast<int>(i);
    }
}

const UnitWalkModel* UnitWalkSystem::GetFromCache(const std::string& from, const std::string& to) const
{
    return _unitWalkCache.GetFromCache(from, to);
}

void UnitWalkSystem::AddToCache(const std::string& from, const std::string& to, const UnitWalkModel& model)
{
    _unitWalkCache.AddToCache(from, to, model);
}

} // namespace scene
