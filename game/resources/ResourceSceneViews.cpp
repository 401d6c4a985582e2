/*
 * Swaps the scene view of a container: the old one is unbound and given back, then a new one is
 * spawned, bound and placed. Both functions return the view the caller should store, so a null
 * must replace its old pointer.
 */
#include "game/resources/ResourceSceneViews.h"

#include "game/resources/IResourceContainerController.h"
#include "game/resources/IResourceContainerView.h"
#include "game/resources/IResourceContainersPool.h"
#include "game/resources/ViewsSubController.h"
#include "platform/engine/Log.h"

namespace game::resources::detail {

IResourceContainerView* ShowInScene(IResourceContainerController& container, IResourceContainersPool* pool,
                                    IResourceContainerView* current, const glm::vec3& position, float scale,
                                    bool autoHide)
{
    RemoveFromScene(container, pool, current);
    if (!pool) {
        platform::engine::Log::Error("Resource container shown without a views pool");
        return nullptr;
    }
    IResourceContainerView* view = pool->Spawn(container.ResourceType());
    if (!view) return nullptr;
    // Set before binding, so the view already has its hiding rule when the container's changes
    // start to reach it.
    view->SetHideOnEmpty(autoHide);
    if (ViewsSubController* views = container.Views()) views->BindView(view);
    view->SetPosition(position);
    view->SetScale(scale);
    return view;
}

IResourceContainerView* RemoveFromScene(IResourceContainerController& container, IResourceContainersPool* pool,
                                        IResourceContainerView* current)
{
    if (!current) return nullptr;
    // Unbound before it goes back, or the container could go on telling a view the pool has lent
    // to another.
    if (ViewsSubController* views = container.Views()) views->UnbindView(current);
    if (pool) pool->Despawn(current);
    return nullptr;
}

} // namespace game::resources::detail
