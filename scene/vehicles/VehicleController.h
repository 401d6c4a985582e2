#pragma once

#include <memory>

#include "kernel/fsm/Fsm.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "scene/points/PointsSubController.h"
#include "scene/vehicles/IVehicleView.h"
#include "scene/vehicles/VehicleModel.h"

namespace kernel {
class IFsm;
}

namespace scene {

class IVehiclesPool;
class VehicleNavigationSubController;
class VehicleTrafficSubController;

// A vehicle of the city: its model, the pooled view it is bound to while it lives, and the road
// search, navigation and points that act on that view.
class VehicleController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<VehicleController, std::shared_ptr<VehicleModel>> {};

    explicit VehicleController(std::shared_ptr<VehicleModel> model);
    ~VehicleController() override;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose();
    // In line: the vehicles system calls it for every vehicle every frame.
    void Tick(float deltaTime)
    {
        if (_viewHost) _viewHost->Tick(deltaTime);
        else if (_view) _view->Tick(deltaTime);
        TickInternal(deltaTime);
    }
    virtual void BindView(IVehicleView* view);
    virtual void UnbindView();

    VehicleModel& model() const { return *_model; }
    const std::shared_ptr<VehicleModel>& modelPtr() const { return _model; }
    IVehicleView* view() const { return _view; }
    kernel::IFsm* Fsm() const;

    std::shared_ptr<VehicleTrafficSubController> Traffic;
    std::shared_ptr<VehicleNavigationSubController> Navigation;
    std::shared_ptr<PointsSubController> Points;

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float) {}

    std::shared_ptr<VehicleModel> _model;
    IVehicleView* _view = nullptr;
    // The view's TickHost(), read when it was bound.
    kernel::Fsm* _viewHost = nullptr;
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<IVehiclesPool> _pool;
};

} // namespace scene
