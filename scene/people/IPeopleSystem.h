#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "scene/walk/INavigationUnit.h"

namespace kernel {
class Fsm;
class IFsm;
}
namespace platform::engine {
class Animator;
class GameObject;
} // namespace platform::engine

namespace scene {

class PersonModel;
class PersonNavigationSubController;
class PersonPointsSubController;
class UnitWalkController;
struct PrefabFolderData;

// A person's scene view: its walker (no curves), its machine and a visual picked at random.
class IPersonView : public INavigationUnit {
public:
    virtual platform::engine::Animator* Animator() const = 0;
    virtual UnitWalkController* UnitWalk() const = 0;
    virtual platform::engine::GameObject* SceneObject() const = 0;
    virtual kernel::IFsm* Fsm() const = 0;
    virtual void Initialize(int personId) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The machine host whose step is all that Tick does, once initialised; its controller steps it
    // itself, sparing every frame a read of the view. Null when Tick does more (or nothing).
    virtual kernel::Fsm* TickHost() const { return nullptr; }
    virtual void SetVisualsFolder(const PrefabFolderData& prefasFolder) = 0;
    virtual void RandomizeVisual() = 0;
};

// One person of the city: a crew member or a passer-by.
class IPersonController {
public:
    virtual ~IPersonController() = default;
    virtual IPersonView* View() const = 0;
    virtual PersonModel& BaseModel() const = 0;
    virtual PersonNavigationSubController* Navigation() const = 0;
    virtual PersonPointsSubController* Points() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void BindView(IPersonView* view) = 0;
    virtual void UnbindView() = 0;

    // The machine host whose step is all that Tick does while it is bound, else null (no view, a view
    // that does more, or a controller with frame work of its own). The people system steps such a
    // host itself, sparing every walking person a call a frame.
    kernel::Fsm* TickOnlyHost() const { return _tickOnlyHost; }

protected:
    kernel::Fsm* _tickOnlyHost = nullptr;
};

// Everyone who walks the city. Ids from 0, never reused while the system lives.
class IPeopleSystem {
public:
    using Filter = std::function<bool(const IPersonController&)>;
    // Makes the model and the controller of a new person through the container, so that both are injected.
    using Maker = std::function<std::shared_ptr<IPersonController>(platform::di::Container&, int)>;

    virtual ~IPeopleSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    // A person of controller class T with a model of class R, initialised and without a view.
    template <class T, class R>
    std::shared_ptr<T> Create()
    {
        return std::dynamic_pointer_cast<T>(CreatePerson([](platform::di::Container& container, int id) {
            std::shared_ptr<R> model = container.Instantiate<R>(id);
            return std::static_pointer_cast<IPersonController>(container.Instantiate<T>(model));
        }));
    }

    // As Create, from a person of class T removed before that nobody else holds: under the next id,
    // its model renewed to a new one's values, then initialised as a new person is. No heap is taken
    // for its model, controller or parts.
    template <class T>
    std::shared_ptr<T> Readmit(const std::shared_ptr<T>& person)
    {
        return std::dynamic_pointer_cast<T>(CreatePerson([&person](platform::di::Container&, int id) {
            person->model->Renew(id);
            return std::static_pointer_cast<IPersonController>(person);
        }));
    }

    virtual bool Remove(int id) = 0;
    virtual std::shared_ptr<IPersonController> Find(int id) const = 0;
    virtual std::vector<std::shared_ptr<IPersonController>> FindAll(const Filter& filter) const = 0;
    virtual std::shared_ptr<IPersonController> FindFirst(const Filter& filter) const = 0;
    // Room for `persons` more persons at once than reserved before (a unit's crew, while the city loads).
    virtual void Reserve(int persons) { (void)persons; }

protected:
    virtual std::shared_ptr<IPersonController> CreatePerson(const Maker& maker) = 0;
};

} // namespace scene
