/*
 * Runs a vehicle's life: its traffic, navigation and points parts, and the view it is bound to.
 * Initialize makes the parts, BindView then readies a view and refreshes its points, and Dispose
 * undoes all of it, returning a view that is still bound to the vehicles pool. The container is
 * optional, and without one the parts are constructed directly.
 */
#include "scene/vehicles/VehicleController.h"

#include "kernel/fsm/Fsm.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "scene/vehicles/IVehiclesPool.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/vehicles/VehicleTrafficSubController.h"
#include "scene/vehicles/VehicleView.h"

namespace scene {

namespace {

// The bound factory when there is one, else a plain injected instance (a container without the
// module's bindings, as in tests of a single vehicle).
template <class Product, class Factory, class Arg>
std::shared_ptr<Product> Make(platform::di::Container* container, Arg arg)
{
    // Built this way the part is never injected, so it has to manage with its constructor argument
    // alone.
    if (!container) return std::make_shared<Product>(arg);
    if (auto factory = container->TryResolve<Factory>()) return factory->Create(arg);
    return container->Instantiate<Product>(arg);
}

} // namespace

VehicleController::VehicleController(std::shared_ptr<VehicleModel> model) : _model(std::move(model)) {}

VehicleController::~VehicleController() = default;

platform::di::NeedList VehicleController::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>(),
            platform::di::Need::Optional<VehicleTrafficSubController::Factory>(),
            platform::di::Need::Optional<VehicleNavigationSubController::Factory>(),
            platform::di::Need::Optional<PointsSubController::Factory>(), platform::di::Need::Optional<IVehiclesPool>()};
}

void VehicleController::Inject(platform::di::Container& container)
{
    _container = container.weak_from_this();
    _pool = container.TryResolve<IVehiclesPool>();
}

kernel::IFsm* VehicleController::Fsm() const { return _view ? _view->Fsm() : nullptr; }

void VehicleController::Initialize()
{
    std::shared_ptr<platform::di::Container> container = _container.lock();
    Traffic = Make<VehicleTrafficSubController, VehicleTrafficSubController::Factory>(container.get(), this);
    if (Traffic) Traffic->FileCarArea();
    Navigation = Make<VehicleNavigationSubController, VehicleNavigationSubController::Factory>(container.get(), this);
    // The same order of choices as in Make, which does not fit because this part takes no
    // argument; a factory that returns null also falls through to Instantiate.
    if (container) {
        if (auto factory = container->TryResolve<PointsSubController::Factory>()) Points = factory->Create();
        if (!Points) Points = container->Instantiate<PointsSubController>();
    } else {
        Points = std::make_shared<PointsSubController>();
    }
    Points->Initialize();
    // Last, so that a derived class finds the three parts already made.
    InitializeInternal();
}

void VehicleController::Dispose()
{
    // First, so that a derived class can still reach the parts and the view.
    DisposeInternal();
    if (Points) Points->Dispose();
    if (_view) {
        // Still bound: its points go with it and the view goes back to its pool.
        auto* view = dynamic_cast<VehicleView*>(_view);
        // The cast comes before this call because unbinding clears _view. A view that is not a
        // VehicleView is unbound but not handed to the pool.
        UnbindView();
        if (_pool && view) _pool->Despawn(view);
    }
    Traffic.reset();
    Navigation.reset();
    Points.reset();
}

void VehicleController::BindView(IVehicleView* view)
{
    _view = view;
    // Cleared before the null check, so binding null leaves no host of an earlier view behind.
    _viewHost = nullptr;
    if (!_view) return;
    _view->Initialize(_model->id());
    // Asked for only after the view's Initialize, since a view names its host once it is
    // initialised.
    _viewHost = _view->TickHost();
    if (kernel::IFsm* fsm = _view->Fsm()) fsm->SetInt("DistrictIndex", _model->districtIndex);
    // Points exists only after Initialize, so a view bound earlier does not get its points
    // refreshed here.
    if (Points) Points->RefreshPoints(_view);
}

void VehicleController::UnbindView()
{
    // Makes a second call harmless. Whoever unbinds before Dispose must return the view to the
    // pool, as Dispose then finds none.
    if (!_view) return;
    // The points are removed while the view is still live, before its own Dispose.
    if (Points) Points->RemoveAllPoints(_view);
    _view->Dispose();
    _view = nullptr;
    _viewHost = nullptr;
}

} // namespace scene
