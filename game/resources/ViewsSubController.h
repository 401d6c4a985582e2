#pragma once

#include "platform/di/PlaceholderFactory.h"

#include <vector>

namespace game::resources {

class IResourceContainerController;
class IResourceContainerView;

// The views bound to a container, told of every change in binding order.
class ViewsSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<ViewsSubController, IResourceContainerController*>;

    // A container shows one view at a time (a tank's gauge, a building's money): its room comes with the
    // container, so the first show in play does not allocate.
    explicit ViewsSubController(IResourceContainerController* container) : _resourceContainer(container)
    {
        _views.reserve(1);
    }
    ~ViewsSubController() override = default;

    static platform::di::NeedList Needs() { return {}; }
    void Inject(platform::di::Container&) override {}

    const std::vector<IResourceContainerView*>& Views() const { return _views; }
    bool HasViews() const { return !_views.empty(); }
    // Shows the view and tells it whether the container is full or empty; a bound view is ignored.
    void BindView(IResourceContainerView* view);
    void UnbindView(IResourceContainerView* view);

    void Initialize() {}
    // Unbinds every view, the last bound first.
    void Dispose();

    // A container most often has no view (a tank away from the camera): nothing to tell, no call.
    void OnCapacityChanged(float delta)
    {
        if (!_views.empty()) TellCapacityChanged(delta);
    }
    void OnAdded(float amountAdded, bool hasBecomeFull, bool hasLostEmpty)
    {
        if (!_views.empty()) TellAdded(amountAdded, hasBecomeFull, hasLostEmpty);
    }
    void OnSubstract(float substracted, bool hasBecomeEmpty, bool hasLostFull)
    {
        if (!_views.empty()) TellSubstract(substracted, hasBecomeEmpty, hasLostFull);
    }
    void OnSetDeltaPerSecond(float delta)
    {
        if (!_views.empty()) TellSetDeltaPerSecond(delta);
    }

private:
    void TellCapacityChanged(float delta);
    void TellAdded(float amountAdded, bool hasBecomeFull, bool hasLostEmpty);
    void TellSubstract(float substracted, bool hasBecomeEmpty, bool hasLostFull);
    void TellSetDeltaPerSecond(float delta);

    std::vector<IResourceContainerView*> _views;
    IResourceContainerController* _resourceContainer = nullptr;
};

} // namespace game::resources
