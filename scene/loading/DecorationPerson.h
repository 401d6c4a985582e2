#pragma once

#include <memory>

#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "scene/people/PersonController.h"
#include "scene/people/PersonModel.h"
#include "scene/people/PersonView.h"

namespace scene {

class IDecorationSettings;

// A passer-by with no task: it walks its district's people roads under its own graph.
class DecorationPersonModel : public PersonModel {
public:
    explicit DecorationPersonModel(int personId) : PersonModel(personId) {}
};

class DecorationPersonController : public PersonController<DecorationPersonModel> {
public:
    explicit DecorationPersonController(std::shared_ptr<DecorationPersonModel> personModel)
        : PersonController<DecorationPersonModel>(std::move(personModel))
    {
    }
};

// Marks the views the decoration pool hands out.
class IDecorationPersonView {
public:
    virtual ~IDecorationPersonView() = default;
};

class DecorationPersonView : public PersonView, public IDecorationPersonView {
public:
    DecorationPersonView() = default;
    DecorationPersonView(const DecorationPersonView& other) = default;

    static void JsonFields(platform::json::FieldList<DecorationPersonView>& f) { f.Base<PersonView>(); }
};

class IDecorationPeoplePool {
public:
    virtual ~IDecorationPeoplePool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual IDecorationPersonView* Spawn() = 0;
    virtual void Despawn(IDecorationPersonView* view) = 0;
};

// The pooled views of every district's passers-by, made up front so that a district that grows
// seldom copies its template.
class DecorationPeoplePool final : public IDecorationPeoplePool, public platform::di::IInjectable {
public:
    static constexpr int kInitialSize = 10;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    IDecorationPersonView* Spawn() override;
    void Despawn(IDecorationPersonView* view) override;

    platform::engine::GameObject* PoolObject() const { return _poolParent.get(); }

private:
    std::shared_ptr<IDecorationSettings> _settings;
    std::weak_ptr<platform::di::Container> _injector;
    std::unique_ptr<kernel::InternalPool<DecorationPersonView>> _pool;
    platform::engine::Handle<platform::engine::GameObject> _poolParent;
};

} // namespace scene
