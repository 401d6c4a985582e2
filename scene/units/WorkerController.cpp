/*
 * Runs a crew member: its fire, its point, the animation that goes with the point, and its view.
 * InitializeInternal gets three sub-controllers, through the container's factories where it can,
 * and DisposeInternal puts them aside for the next initialization. A change of fire is stored
 * first and then sent as an event to the view's state machine. The point is kept in the model as a
 * pointer and an id, which AssignPoint sets, Point resolves and UnassignPoint clears.
 */
#include "scene/units/WorkerController.h"

#include <string>
#include <typeinfo>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/IPointsSystem.h"

namespace scene {

using kernel::Debug;

// ---- danger ----

void WorkerDangerSubController::AssignFire(std::shared_ptr<game::resources::FireContainer> fire)
{
    // Stored before the event goes out, so a state reacting to FIRE_ASSIGNED already finds the new
    // fire. Without a view or state machine the fire is still kept, but no event is sent for it
    // later.
    _fire = std::move(fire);
    if (IPersonView* view = _worker->View())
        if (kernel::IFsm* fsm = view->Fsm()) fsm->SendEvent("FIRE_ASSIGNED");
}

void WorkerDangerSubController::UnassignFire()
{
    // Dropped before the event, so states that react to it no longer see the old fire.
    _fire.reset();
    if (IPersonView* view = _worker->View())
        if (kernel::IFsm* fsm = view->Fsm()) fsm->SendEvent("FIRE_UNASSIGNED");
}

// ---- animation ----

void WorkerAnimationSubController::EnterPointAnimation(const IPointController* point) { SetPointAnimation(point, true); }

void WorkerAnimationSubController::ExitPointAnimation(const IPointController* point) { SetPointAnimation(point, false); }

void WorkerAnimationSubController::SetPointAnimation(const IPointController* point, bool entering)
{
    const IPointView* pointView = point ? point->View() : nullptr;
    if (!pointView) {
        Debug::LogError("Invalid associated view.");
        return;
    }
    IPersonView* view = _worker->View();
    platform::engine::Animator* animator = view ? view->Animator() : nullptr;
    if (!animator) {
        Debug::LogError("Animator not present in view.");
        return;
    }
    // The point's view names the animator parameter and its type, so a new kind of point needs no
    // change here. Entering a point with a Float parameter sets 1.0, and leaving it sets 0.0.
    const std::string parameter = pointView->AnimationParameter();
    using platform::engine::AnimatorParameterType;
    switch (pointView->AnimatorParameterType()) {
    case AnimatorParameterType::Float: animator->SetFloat(parameter, entering ? 1.0f : 0.0f); break;
    case AnimatorParameterType::Int: animator->SetInteger(parameter, entering ? 1 : 0); break;
    case AnimatorParameterType::Bool: animator->SetBool(parameter, entering); break;
    case AnimatorParameterType::Trigger:
        // A trigger is fired rather than held, so there is nothing to set back on leaving.
        if (entering) animator->SetTrigger(parameter);
        break;
    default: break;
    }
}

// ---- worker ----

platform::di::NeedList WorkerController::Needs()
{
    platform::di::NeedList needs = PersonController<WorkerModel>::Needs();
    // Asked for each new crew member: one growth for the four below.
    needs.reserve(needs.size() + 4);
    needs.push_back(platform::di::Need::Optional<WorkerUnitSubController::Factory>());
    needs.push_back(platform::di::Need::Optional<WorkerDangerSubController::Factory>());
    needs.push_back(platform::di::Need::Optional<WorkerAnimationSubController::Factory>());
    needs.push_back(platform::di::Need::Optional<IPointsSystem>());
    return needs;
}

void WorkerController::Inject(platform::di::Container& container)
{
    PersonController<WorkerModel>::Inject(container);
    // Held weakly, so a crew member does not keep its container alive.
    _workerContainer = container.weak_from_this();
    _pointsSystem = container.TryResolve<IPointsSystem>();
}

namespace {

// Uses the bound factory if there is one. With no container or no factory it constructs the part
// directly, and this function then injects nothing into it.
template <class Product, class Factory>
std::shared_ptr<Product> MakeSub(platform::di::Container* container, WorkerController* worker)
{
    if (container)
        if (auto factory = container->TryResolve<Factory>()) return factory->Create(worker);
    return std::make_shared<Product>(worker);
}

} // namespace

void WorkerController::InitializeInternal()
{
    // Locked once for all three parts, so the container cannot go away between them; if it is
    // already gone, MakeSub gets null and builds them directly.
    std::shared_ptr<platform::di::Container> container = _workerContainer.lock();
    // A part left over from an earlier DisposeInternal is used again, and the move empties the
    // spare slot. Only a first initialization, or one without spares, makes new parts.
    Unit = _spareUnit ? std::move(_spareUnit)
                      : MakeSub<WorkerUnitSubController, WorkerUnitSubController::Factory>(container.get(), this);
    Danger = _spareDanger ? std::move(_spareDanger)
                          : MakeSub<WorkerDangerSubController, WorkerDangerSubController::Factory>(container.get(), this);
    Animation = _spareAnimation
                    ? std::move(_spareAnimation)
                    : MakeSub<WorkerAnimationSubController, WorkerAnimationSubController::Factory>(container.get(), this);
    Unit->Initialize();
    Danger->Initialize();
    Animation->Initialize();
}

void WorkerController::DisposeInternal()
{
    if (Unit) Unit->Dispose();
    if (Danger) Danger->Dispose();
    if (Animation) Animation->Dispose();
    // Moving leaves Unit, Danger and Animation null while the member is disposed, and keeps the
    // objects for its next InitializeInternal.
    _spareUnit = std::move(Unit);
    _spareDanger = std::move(Danger);
    _spareAnimation = std::move(Animation);
}

void WorkerController::BindView(IPersonView* view)
{
    // A view of the wrong kind is refused before the base class sees it, so the earlier binding
    // stays as it was. A null view passes this check.
    if (view && !dynamic_cast<IWorkerView*>(view)) {
        std::string name = view->SceneObject() ? view->SceneObject()->name() : std::string("(none)");
        Debug::LogError("Trying to bind view " + name + " to worker, but does not implement IWorkerView.");
        return;
    }
    PersonController<WorkerModel>::BindView(view);
    // A crew member has no frame work of its own (its TickInternal is the person's), so its system
    // may step its view's host directly; a class derived from it may add some.
    if (typeid(*this) == typeid(WorkerController)) _tickOnlyHost = _viewHost;
}

void WorkerController::BindViewInternal(IPersonView* view) { _workerView = dynamic_cast<IWorkerView*>(view); }

void WorkerController::UnbindViewInternal() { _workerView = nullptr; }

void WorkerController::AssignPoint(IPointController* point)
{
    if (!point) return;
    point->Assign(std::to_string(model->id()));
    // The pointer marks that a point is held; the id is what Point looks up when there is a points
    // system.
    model->Point = point;
    model->PointId = point->Id();
}

IPointController* WorkerController::Point() const
{
    // The stored pointer is only tested here when a points system exists: the lookup by id then
    // gives the point as the system knows it now, or null if it has none.
    if (!model->Point) return nullptr;
    if (_pointsSystem) return _pointsSystem->Find(model->PointId).get();
    return model->Point;
}

void WorkerController::UnassignPoint()
{
    // Resolved before the model is cleared, because Point needs both stored values. Member 7 frees
    // a point assigned to "7" but leaves one now assigned to "9"; its own record is cleared either
    // way.
    if (IPointController* point = Point()) {
        // Only this member's reservation: a point handed to someone else since stays theirs.
        if (point->AssignedId() == std::to_string(model->id())) point->Free();
    }
    model->Point = nullptr;
    model->PointId.clear();
}

} // namespace scene
