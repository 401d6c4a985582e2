/*
 * Adds to the general container a typed pointer to its water transfers and one view in the scene,
 * taken from an optional pool. Each lifecycle step runs the base's first, as Initialize looks at
 * the transfer sub-controller the base holds.
 */
#include "game/resources/WaterContainer.h"

#include "game/resources/IResourceContainerView.h"
#include "game/resources/IResourceContainersPool.h"
#include "game/resources/ResourceSceneViews.h"

namespace game::resources {

platform::di::NeedList WaterContainer::Needs()
{
    platform::di::NeedList needs = ResourceContainerController<WaterModel>::Needs();
    needs.push_back(platform::di::Need::Optional<IResourceContainersPool>());
    return needs;
}

void WaterContainer::Inject(platform::di::Container& container)
{
    ResourceContainerController<WaterModel>::Inject(container);
    _viewsPool = container.TryResolve<IResourceContainersPool>();
}

void WaterContainer::Initialize()
{
    ResourceContainerController<WaterModel>::Initialize();
    // The base keeps the transfers under a general type; the cast gives null for another kind, and
    // only that case is logged, not a container without transfers.
    _waterTransfer = dynamic_cast<WaterTransferSubController*>(_transfer.get());
    if (_transfer && !_waterTransfer)
        platform::engine::Log::Error("Water container made without a water transfer sub-controller");
}

void WaterContainer::Dispose()
{
    ResourceContainerController<WaterModel>::Dispose();
    _waterTransfer = nullptr;
}

IResourceContainerView* WaterContainer::ShowInScene(const glm::vec3& position, float scale, bool autoHide)
{
    // The current view goes in and its replacement comes out, so _worldView follows the latest
    // show.
    _worldView = detail::ShowInScene(*this, _viewsPool.get(), _worldView, position, scale, autoHide);
    return _worldView;
}

void WaterContainer::RemoveFromScene() { _worldView = detail::RemoveFromScene(*this, _viewsPool.get(), _worldView); }

} // namespace game::resources
