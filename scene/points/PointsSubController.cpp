/*
 * Keeps a flat list of points in which every entry carries the id of the container it came from.
 * RefreshPoints replaces one container's entries and leaves the others alone; the finders walk the
 * list in insertion order and return shared pointers.
 */
#include "scene/points/PointsSubController.h"

#include "platform/engine/Component.h"

#include <algorithm>

namespace scene {

namespace {

// A point whose view is read through an engine handle, so a destroyed point reads as no view.
class PointController final : public IPointController {
public:
    // Needs a non-null view, which RefreshPoints sees to. The kind is copied so that it stays
    // readable after the view is destroyed.
    explicit PointController(IPointView* view)
        : _type(view->PointType()), _view(view)
    {
        // Only a view that is an engine component gets a handle; for any other, View returns the
        // raw pointer as it is.
        if (auto* component = dynamic_cast<platform::engine::Component*>(view)) _handle = component->handle();
    }
    ePointType PointType() const override { return _type; }
    IPointView* View() const override
    {
        if (_handle) return _handle.get() ? _view : nullptr;
        return _view;
    }

private:
    ePointType _type;
    IPointView* _view;
    platform::engine::Handle<platform::engine::Component> _handle;
};

} // namespace

void PointsSubController::RefreshPoints(const IPointsContainer* container)
{
    if (!container) return;
    // Without this, a second refresh would list each marker twice.
    RemoveAllPoints(container);
    const std::string id = container->Id();
    for (IPointView* view : container->Points()) {
        if (view) _points.push_back({id, std::make_shared<PointController>(view)});
    }
}

void PointsSubController::RemoveAllPoints(const IPointsContainer* container)
{
    if (!container) return;
    const std::string id = container->Id();
    // Goes by container id, so markers the container no longer lists are dropped too.
    std::erase_if(_points, [&](const Entry& e) { return e.container == id; });
}

// An empty predicate matches every point.
std::shared_ptr<IPointController> PointsSubController::FindFirst(const Predicate& predicate) const
{
    for (const Entry& e : _points)
        if (!predicate || predicate(*e.point)) return e.point;
    return nullptr;
}

std::vector<std::shared_ptr<IPointController>> PointsSubController::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<IPointController>> out;
    for (const Entry& e : _points)
        if (!predicate || predicate(*e.point)) out.push_back(e.point);
    return out;
}

std::shared_ptr<IPointController> PointsSubController::FindFirstOfType(ePointType type) const
{
    return FindFirst([type](const IPointController& p) { return p.PointType() == type && p.View() != nullptr; });
}

} // namespace scene
