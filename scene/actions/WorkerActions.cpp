/*
 * Steps that a crew member's state machine runs to pick a point, walk, animate, switch a hose and
 * leave the crew. Data passes between them through action parameters: SetFirePositionData writes a
 * position, rotation and point id, and later steps can take a target or an id as input. The other
 * shared state is the point held by the worker, which SetFirePositionData assigns, UnassingPoint
 * releases, and the hose and associated-point steps read. Hose switching therefore needs a point
 * to be assigned first. When something is missing, a step still finishes, so the machine is not
 * left waiting.
 */
#include "scene/actions/WorkerActions.h"

#include <array>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "scene/people/PersonNavigationSubController.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/IPointsSystem.h"
#include "scene/points/PointHierarchySubController.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"
#include "scene/units/UnitController.h"
#include "scene/units/WorkerController.h"

namespace scene {

using kernel::Debug;

// Gives null both for a null person and for a person of another type, so callers test the result
// before using it.
WorkerController* BaseWorkerAction::Worker() const { return dynamic_cast<WorkerController*>(person.get()); }

namespace {

// Passed to FindFirst as the search predicate. A null point counts as not free.
bool IsFreeWorkPoint(IPointController* point)
{
    return point && point->IsAvailable() && point->PointType() == static_cast<int32_t>(ePointType::Work);
}

// Null can mean that there is no worker or that the worker has no unit; callers treat both alike.
UnitController* UnitOf(const WorkerController* worker) { return worker ? worker->workerModel().Unit : nullptr; }

} // namespace

void SetFirePositionData::OnEnterInternal()
{
    WorkerController* worker = Worker();
    UnitController* unit = UnitOf(worker);
    IPointController* found = nullptr;
    if (unit) {
        // The parking point's own child points come first. If they are all taken, or the point has
        // no hierarchy, found stays null and the unit's points are searched next.
        if (IPointController* parking = unit->unitModel().Parking(); parking && parking->Hierarchy())
            found = parking->Hierarchy()->FindFirst(IsFreeWorkPoint);
        if (!found && unit->Points) found = unit->Points->FindFirst(IsFreeWorkPoint);
    }
    // The view is checked before anything is reserved, because position and rotation are read from
    // it. On this path the worker's assignment is unchanged and no output is written.
    if (!found || !found->View()) {
        Debug::LogError("Error: Point not found.");
        Finish();
        return;
    }
    // The worker needs no null test here: a point can only be found through a unit, and the unit
    // came from the worker.
    worker->AssignPoint(found);
    targetPosition.Set(found->View()->Position());
    targetRotation.Set(found->View()->Rotation());
    pointId.Set(found->Id());
    Finish();
}

void MoveFlamewardToPoint::OnEnterInternal()
{
    PersonNavigationSubController* navigation = person->Navigation();
    IPersonView* view = person->View();
    if (navigation && view) {
        // Both branches only start the movement. The step finishes straight afterwards, so it does
        // not wait for arrival.
        if (usingNavigation.Get()) {
            navigation->MoveTo(targetPoint.Get());
        } else {
            // The path is two points long, from where the view stands now to the target, so no
            // route search is asked for.
            const std::array<glm::vec3, 2> path{view->Position(), targetPoint.Get()};
            navigation->MoveThrough(path);
        }
    }
    Finish();
}

void FindVehiclePosition::OnEnterInternal()
{
    UnitController* unit = UnitOf(Worker());
    // Without a unit or its view, targetPosition is not written and keeps whatever it held before.
    if (unit && unit->view()) targetPosition.Set(unit->view()->Position());
    else Debug::LogError("Unable to find the vehicle of crew member " + std::to_string(id.Get()) + ".");
    Finish();
}

void EnterAssociatedPointAnimation::OnEnterInternal()
{
    // Works on the point the member already holds, so unlike EnterPointAnimation it needs no point
    // id.
    if (WorkerController* worker = Worker(); worker && worker->Animation)
        worker->Animation->EnterPointAnimation(worker->Point());
    Finish();
}

void ExitAssociatedPointAnimation::OnEnterInternal()
{
    if (WorkerController* worker = Worker(); worker && worker->Animation)
        worker->Animation->ExitPointAnimation(worker->Point());
    Finish();
}

void EnterPointAnimation::Inject(platform::di::Container& container)
{
    BaseWorkerAction::Inject(container);
    // May stay null when no points system is registered; entry then ends in the same error as an
    // unknown id.
    _pointsSystem = container.TryResolve<IPointsSystem>();
}

void EnterPointAnimation::OnEnterInternal()
{
    // The shared pointer keeps the point alive until the animation call below has returned.
    std::shared_ptr<IPointController> point = _pointsSystem ? _pointsSystem->Find(pointId.Get()) : nullptr;
    if (!point) Debug::LogError("Point not found");
    else if (WorkerController* worker = Worker(); worker && worker->Animation)
        worker->Animation->EnterPointAnimation(point.get());
    Finish();
}

void ExitPointAnimation::Inject(platform::di::Container& container)
{
    BaseWorkerAction::Inject(container);
    _pointsSystem = container.TryResolve<IPointsSystem>();
}

void ExitPointAnimation::OnEnterInternal()
{
    std::shared_ptr<IPointController> point = _pointsSystem ? _pointsSystem->Find(pointId.Get()) : nullptr;
    if (!point) Debug::LogError("Point not found");
    else if (WorkerController* worker = Worker(); worker && worker->Animation)
        worker->Animation->ExitPointAnimation(point.get());
    Finish();
}

void HoseEnabler::OnEnterInternal()
{
    WorkerController* worker = Worker();
    IPointController* point = worker ? worker->Point() : nullptr;
    if (!point) {
        Debug::LogError("Current point is null. Invalid state.");
        Finish();
        return;
    }
    // The point's view is an interface, so a cast is needed to reach its transform. A missing
    // view, or one that is not a component, gives null and ends in the warning below.
    auto* marker = dynamic_cast<platform::engine::Component*>(point->View());
    platform::engine::Transform* transform = marker ? marker->transform() : nullptr;
    if (!transform || transform->childCount() == 0) {
        // A marker without a hose has nothing to switch.
        Debug::LogWarningFormat("Point {} has no hose to switch.", point->Id());
        Finish();
        return;
    }
    // Child 0 exists because the childless case has already returned. Other children of the marker
    // are not touched.
    if (platform::engine::Transform* hose = transform->GetChild(0); hose && hose->gameObject())
        hose->gameObject()->SetActive(active.Get());
    Finish();
}

void UnassingPoint::OnEnterInternal()
{
    if (WorkerController* worker = Worker()) worker->UnassignPoint();
    Finish();
}

void WorkerDespawn::OnEnterInternal()
{
    // The member goes with this call; its machine (the one running this step) stops through its queue.
    const std::shared_ptr<IPersonController> keep = person;
    // Worker and unit are read before the removal, since the unit is still needed afterwards to
    // send the event.
    WorkerController* worker = Worker();
    UnitController* unit = UnitOf(worker);
    if (unit && unit->Workers) {
        std::shared_ptr<WorkerController> member = std::dynamic_pointer_cast<WorkerController>(keep);
        unit->Workers->RemoveFlameward(member);
        // Sent after the removal, so the unit's machine reacts once the member has been taken off
        // the crew.
        if (kernel::IFsm* fsm = unit->Fsm()) fsm->SendEvent("FLAMEWARD_BACK");
    } else {
        Debug::LogError("Unable to despawn crew member " + std::to_string(id.Get()) + ": it belongs to no unit.");
    }
    Finish();
}

} // namespace scene
