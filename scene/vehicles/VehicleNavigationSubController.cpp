/*
 * Sends a vehicle along the roads and keeps its view, its walk and its model in step. MoveTo
 * starts a routine on the bound view; the routine waits for the traffic part's search and gives
 * the path to MoveThrough, which records it in the model and passes it to the view's walk
 * controller. Stop, Pause and Resume act on that same walk controller and set the view's moving
 * flag to match. The view is asked for anew in every call, since a vehicle can lose it between two
 * calls.
 */
#include "scene/vehicles/VehicleNavigationSubController.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "scene/vehicles/VehicleController.h"
#include "scene/vehicles/VehicleTrafficSubController.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace scene {

using kernel::Debug;

VehicleNavigationSubController::VehicleNavigationSubController(VehicleController* vehicle) : _vehicle(vehicle) {}

platform::di::NeedList VehicleNavigationSubController::Needs()
{
    // Optional, as only IsOnCurve reads it and answers false without one.
    return {platform::di::Need::Optional<UnitWalkSystem>()};
}

void VehicleNavigationSubController::Inject(platform::di::Container& container)
{
    _walkSystem = container.TryResolve<UnitWalkSystem>();
}

glm::quat VehicleNavigationSubController::LookAlong(const glm::vec3& direction, const glm::quat& current)
{
    // A zero direction has no heading; turning to it would give an arbitrary rotation.
    if (glm::length(direction) < 1e-6f) return current;
    return platform::engine::MathUtil::LookRotation(direction);
}

void VehicleNavigationSubController::MoveTo(const glm::vec3& targetPoint)
{
    IVehicleView* view = _vehicle->view();
    // The cast of a null view is null too, so one test covers a missing view and one that cannot
    // run routines.
    auto* host = dynamic_cast<platform::engine::Component*>(view);
    if (!host) {
        Debug::LogError("Failed to find path to move from a vehicle without a view to " + PointText(targetPoint));
        return;
    }
    host->StartRoutine(MoveToRoutine(targetPoint));
}

// The target is taken by value: the routine goes on after MoveTo has returned and its reference
// may be gone.
platform::engine::Routine VehicleNavigationSubController::MoveToRoutine(glm::vec3 targetPoint)
{
    VehicleModel& model = _vehicle->model();
    model.targetPoint = targetPoint;
    model.lastCalculatedPath.clear();
    PathSearch search;
    co_await _vehicle->Traffic->FindPath(_vehicle->view()->Position(), targetPoint, search);
    // A newer search of this vehicle took over: it alone decides what the vehicle does.
    if (search.result == ePathSearchResult::Superseded) co_return;
    if (search.result == ePathSearchResult::Found && !search.path.empty()) {
        MoveThrough(search.path);
        co_return;
    }
    // A failed search also halts the walk under way, before the machine hears of the error.
    Stop();
    Debug::LogError("Failed to find path to move from " + PointText(_vehicle->view()->Position()) + " to " +
                    PointText(targetPoint));
    if (kernel::IFsm* fsm = _vehicle->Fsm()) fsm->SendEvent("ERROR");
}

// The span must not point into the model's own two path buffers, which are rewritten here while it
// is still being read.
void VehicleNavigationSubController::MoveThrough(std::span<const glm::vec3> path)
{
    IVehicleView* view = _vehicle->view();
    if (!view || path.empty()) return;
    VehicleModel& model = _vehicle->model();
    model.targetPoint = path.back();
    // Paths come one after another all along the run: the buffer grows in steps, so it soon holds any of them.
    if (model.lastCalculatedPath.capacity() < path.size())
        model.lastCalculatedPath.reserve(std::max<std::size_t>({path.size(), 2 * model.lastCalculatedPath.capacity(), 32}));
    // With room for 144 points, a path of 150 has just raised it to 288, twice the old room.
    model.lastCalculatedPath.assign(path.begin(), path.end());
    if (path.size() >= 2) {
        // The way into the parking place, for the drive back out of it.
        const size_t keep = std::min<size_t>(VehicleModel::kParkingPoints, path.size());
        // A path of 10 points keeps its last 3, one of 2 keeps both; a single point leaves the
        // earlier parking path as it was.
        model.LastParkingPath.assign(path.end() - static_cast<std::ptrdiff_t>(keep), path.end());
    }
    if (UnitWalkController* walk = view->UnitWalk()) walk->MoveWithPath(path);
    view->SetIsMoving(true);
    // The view faces the first leg at once; two equal first points leave its rotation alone.
    if (path.size() >= 2) view->SetRotation(LookAlong(path[1] - path[0], view->Rotation()));
}

void VehicleNavigationSubController::Stop()
{
    IVehicleView* view = _vehicle->view();
    if (!view) return;
    if (UnitWalkController* walk = view->UnitWalk()) walk->ForceStopWalk();
    view->SetIsMoving(false);
}

void VehicleNavigationSubController::Pause()
{
    IVehicleView* view = _vehicle->view();
    if (!view) return;
    if (UnitWalkController* walk = view->UnitWalk()) walk->Pause();
    view->SetIsMoving(false);
}

void VehicleNavigationSubController::Resume()
{
    IVehicleView* view = _vehicle->view();
    if (!view) return;
    if (UnitWalkController* walk = view->UnitWalk()) walk->Resume();
    view->SetIsMoving(true);
}

void VehicleNavigationSubController::Teleport(const glm::vec3& worldPoint, const glm::quat& rotation)
{
    // Halted first, so that the old walk is not left under way at the new place.
    Stop();
    IVehicleView* view = _vehicle->view();
    if (!view || !view->Transform()) return;
    view->Transform()->SetPosition(worldPoint);
    view->Transform()->SetRotation(rotation);
}

bool VehicleNavigationSubController::IsOnCurve() const
{
    IVehicleView* view = _vehicle->view();
    if (!view || !view->UnitWalk() || !_walkSystem) return false;
    const int handle = view->UnitWalk()->JobHandle();
    // Without a job there is no segment to ask the walk system about.
    if (handle == UnitWalkController::NO_JOB_HANDLE) return false;
    return _walkSystem->GetSegment(handle).isCurve == 1;
}

} // namespace scene
