/*
 * Keeps the views bound to one container and passes its changes on to them. Binding and unbinding
 * also keep BoundViews in the container's model in step with the list, because the steady transfer
 * tick reads that count instead of asking here. The Tell methods are reached through the header's
 * inline calls, only while a view is bound.
 */
#include "game/resources/ViewsSubController.h"

#include "game/resources/IResourceContainerController.h"
#include "game/resources/IResourceContainerView.h"
#include "game/resources/ResourceContainerModel.h"

#include <algorithm>

namespace game::resources {

void ViewsSubController::BindView(IResourceContainerView* view)
{
    // Refusing a repeat keeps BoundViews at one per view, so a single unbind brings it back down.
    if (!view || std::find(_views.begin(), _views.end(), view) != _views.end()) return;
    _views.push_back(view);
    ++_resourceContainer->BaseModel().BoundViews;
    view->Show(*_resourceContainer);
    // A view bound late missed the change that filled or emptied the container, so it is told the
    // state now.
    if (_resourceContainer->IsFull()) view->OnContainerBecomesFull(*_resourceContainer);
    if (_resourceContainer->IsEmpty()) view->OnContainerBecomesEmpty(*_resourceContainer);
}

void ViewsSubController::UnbindView(IResourceContainerView* view)
{
    const auto it = std::find(_views.begin(), _views.end(), view);
    if (it == _views.end()) return;
    _views.erase(it);
    ResourceContainerModel& model = _resourceContainer->BaseModel();
    if (model.BoundViews > 0) --model.BoundViews;
}

void ViewsSubController::Dispose()
{
    while (!_views.empty()) UnbindView(_views.back());
}

// The notices walk by index, so a view that unbinds itself (or another) while told is not read again.
void ViewsSubController::TellCapacityChanged(float delta)
{
    for (size_t i = 0; i < _views.size(); ++i) _views[i]->OnCapacityChanged(*_resourceContainer, delta);
}

void ViewsSubController::TellAdded(float amountAdded, bool hasBecomeFull, bool hasLostEmpty)
{
    for (size_t i = 0; i < _views.size(); ++i) {
        // Taken once, so all notices of this round reach the same view even if the first one
        // changes the list.
        IResourceContainerView* view = _views[i];
        view->OnResourceAdded(*_resourceContainer, amountAdded);
        if (hasBecomeFull) view->OnContainerBecomesFull(*_resourceContainer);
        if (hasLostEmpty) view->OnContainerNoLongerEmpty(*_resourceContainer);
    }
}

void ViewsSubController::TellSubstract(float substracted, bool hasBecomeEmpty, bool hasLostFull)
{
    for (size_t i = 0; i < _views.size(); ++i) {
        IResourceContainerView* view = _views[i];
        // The sign is turned here: a loss passed in as 5 reaches the view as -5.
        view->OnResourceSubstracted(*_resourceContainer, -substracted);
        if (hasBecomeEmpty) view->OnContainerBecomesEmpty(*_resourceContainer);
        if (hasLostFull) view->OnContainerNoLongerFull(*_resourceContainer);
    }
}

void ViewsSubController::TellSetDeltaPerSecond(float delta)
{
    for (size_t i = 0; i < _views.size(); ++i) _views[i]->OnDeltaPerSecondChanged(*_resourceContainer, delta);
}

} // namespace game::resources
