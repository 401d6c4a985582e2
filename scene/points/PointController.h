#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Handle.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointHierarchySubController.h"

namespace scene {

// The state of one point.
template <class T>
class PointModel {
public:
    class Factory : public platform::di::PlaceholderFactory<PointModel<T>, std::string> {};

    explicit PointModel(std::string pointId) : id(std::move(pointId)) {}

    const std::string id;
    // The kind, as a 32-bit value whatever T is.
    int32_t type = 0;
    std::string assignedToId;
};

// One point of the registry. Its marker is held by handle, so a destroyed marker reads as none.
template <class T>
class PointController : public IPointController, public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<PointController<T>, std::shared_ptr<PointModel<T>>> {};

    explicit PointController(std::shared_ptr<PointModel<T>> pointModel) : model(std::move(pointModel)) {}

    void Inject(platform::di::Container& container) override
    {
        _hierarchyFactory = container.TryResolve<PointHierarchySubController::Factory>();
    }

    std::shared_ptr<PointModel<T>> model;

    int32_t PointType() const override { return model->type; }
    const std::string& Id() const override { return model->id; }
    bool IsAvailable() const override { return model->assignedToId.empty(); }
    const std::string& AssignedId() const override { return model->assignedToId; }
    IPointView* View() const override
    {
        // Alive is a slot check; the handle's own reading would cast the marker back from its object.
        return _view.IsNull() || !platform::engine::Object::Resolve(_view.slot(), _view.generation()) ? nullptr
                                                                                                   : _viewPointer;
    }
    PointHierarchySubController* Hierarchy() const override { return _hierarchy.get(); }

    void Initialize() override
    {
        _hierarchy = _hierarchyFactory ? _hierarchyFactory->Create(this)
                                       : std::make_shared<PointHierarchySubController>(this);
        if (_hierarchy) _hierarchy->Initialize();
    }
    void Dispose() override
    {
        if (_hierarchy) _hierarchy->Dispose();
        _hierarchy.reset();
    }
    // Unchecked: callers test IsAvailable first.
    void Assign(const std::string& id) override { model->assignedToId = id; }
    void Free() override
    {
        if (!model->assignedToId.empty()) model->assignedToId.clear();
    }
    void BindView(IPointView* view) override
    {
        if (!view) return;
        view->Initialize();
        _view = platform::engine::Handle<IPointView>::From(view);
        _viewPointer = _view.IsNull() ? nullptr : view;
        view->SetSceneName(model->id);
        model->type = view->PointType();
    }
    void UnbindView() override
    {
        if (IPointView* view = PointController::View()) view->Dispose();
        _view.Reset();
        _viewPointer = nullptr;
    }

private:
    std::shared_ptr<PointHierarchySubController::Factory> _hierarchyFactory;
    std::shared_ptr<PointHierarchySubController> _hierarchy;
    platform::engine::Handle<IPointView> _view;
    // The marker `_view` was made from, answered while the handle's object lives.
    IPointView* _viewPointer = nullptr;
};

} // namespace scene
