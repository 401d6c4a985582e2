/*
 * Joins a person's model, its navigation and points parts, and its view into one controller with a
 * fixed life cycle. Initialize obtains the parts, BindView attaches a view and finds out how it is
 * to be stepped, Tick steps it, and UnbindView and Dispose undo this in turn. Derived classes add
 * their own work through the Internal hooks. The controller may be initialised again after
 * Dispose, when it takes up its old parts.
 */
#pragma once

#include <memory>
#include <typeinfo>

#include "kernel/fsm/Fsm.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/people/PersonModel.h"
#include "scene/people/PersonNavigationSubController.h"
#include "scene/people/PersonPointsSubController.h"

namespace scene {

// A person of model class MODEL: its navigation and held points, and the view it is bound to.
template <class MODEL>
class PersonController : public IPersonController, public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<PersonController<MODEL>, std::shared_ptr<MODEL>> {};

    explicit PersonController(std::shared_ptr<MODEL> personModel) : model(std::move(personModel)) {}
    ~PersonController() override = default;

    // All optional: Make has a fallback for each one that is absent.
    static platform::di::NeedList Needs()
    {
        return {platform::di::Need::Optional<platform::di::Container>(),
                platform::di::Need::Optional<PersonNavigationSubController::Factory>(),
                platform::di::Need::Optional<PersonPointsSubController::Factory>()};
    }
    void Inject(platform::di::Container& container) override { _container = container.weak_from_this(); }

    // The pointer never changes, so a person's next life renews this same model in place.
    const std::shared_ptr<MODEL> model;

    IPersonView* View() const override { return _view; }
    PersonModel& BaseModel() const override { return *model; }
    PersonNavigationSubController* Navigation() const override { return _navigation.get(); }
    PersonPointsSubController* Points() const override { return _points.get(); }

    void Initialize() override
    {
        std::shared_ptr<platform::di::Container> container = _container.lock();
        // A controller disposed before takes back the parts of its earlier life (see WorkersSystem).
        _navigation = _spareNavigation
                          ? std::move(_spareNavigation)
                          : Make<PersonNavigationSubController, PersonNavigationSubController::Factory>(container.get());
        _points = _sparePoints ? std::move(_sparePoints)
                               : Make<PersonPointsSubController, PersonPointsSubController::Factory>(container.get());
        // Both parts exist before either is initialised, and the derived hook comes last, so it
        // can use them.
        _navigation->Initialize();
        _points->Initialize();
        InitializeInternal();
    }
    void Dispose() override
    {
        // The derived hook runs first, while Navigation() and Points() still answer.
        DisposeInternal();
        if (_navigation) _navigation->Dispose();
        if (_points) _points->Dispose();
        // Moving the parts out leaves both getters null until the next Initialize, which reuses
        // them instead of making new ones.
        _spareNavigation = std::move(_navigation);
        _sparePoints = std::move(_points);
    }
    void Tick(float deltaTime) override
    {
        // Stepping the host directly spares a call through the view; a view without one gets its
        // own Tick.
        if (_viewHost) _viewHost->Tick(deltaTime);
        else if (_view) _view->Tick(deltaTime);
        TickInternal(deltaTime);
    }
    void BindView(IPersonView* view) override
    {
        _view = view;
        // Cleared before the null check, so binding no view leaves no host of an earlier one
        // behind.
        _viewHost = nullptr;
        _tickOnlyHost = nullptr;
        if (!_view) return;
        // Must come before TickHost(), whose answer holds only for an initialised view.
        _view->Initialize(model->id());
        _viewHost = _view->TickHost();
        // This class's TickInternal does nothing; a derived class may give it work, so only an object
        // of exactly this class is known to tick its view alone.
        if (typeid(*this) == typeid(PersonController)) _tickOnlyHost = _viewHost;
        // The machine receives the index as it is now, so the creator has to set districtIndex
        // before binding.
        if (kernel::IFsm* fsm = _view->Fsm()) fsm->SetInt("DistrictIndex", model->districtIndex);
        BindViewInternal(view);
    }
    void UnbindView() override
    {
        // A person without a view passes through here, as does a second call; the hook and the
        // view's Dispose run once per binding.
        if (!_view) return;
        // The hook still finds the view bound and alive.
        UnbindViewInternal();
        _view->Dispose();
        _view = nullptr;
        _viewHost = nullptr;
        // Were this kept, the people system would go on stepping the machine of a disposed view.
        _tickOnlyHost = nullptr;
    }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float) {}
    virtual void BindViewInternal(IPersonView*) {}
    virtual void UnbindViewInternal() {}

    IPersonView* _view = nullptr;
    // The view's TickHost(), read when it was bound.
    kernel::Fsm* _viewHost = nullptr;

private:
    // The bound factory when there is one, else a plain injected instance.
    template <class Product, class Factory>
    std::shared_ptr<Product> Make(platform::di::Container* container)
    {
        // With the container gone the part is still made, but nothing is injected into it.
        if (!container) return std::make_shared<Product>(this);
        if (auto factory = container->TryResolve<Factory>()) return factory->Create(this);
        // The cast hands over the interface type, not this template's own pointer type.
        return container->Instantiate<Product>(static_cast<IPersonController*>(this));
    }

    // Weak, so a person does not keep the container alive.
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<PersonNavigationSubController> _navigation;
    std::shared_ptr<PersonPointsSubController> _points;
    // Filled by Dispose and emptied by Initialize; null during a person's first life.
    std::shared_ptr<PersonNavigationSubController> _spareNavigation;
    std::shared_ptr<PersonPointsSubController> _sparePoints;
};

} // namespace scene
