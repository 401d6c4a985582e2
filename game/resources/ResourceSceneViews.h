#pragma once

#include <glm/vec3.hpp>

namespace game::resources {

class IResourceContainerController;
class IResourceContainersPool;
class IResourceContainerView;

namespace detail {
// The shared steps of showing a fire or water container in the scene. Each answers the view the
// container now remembers.
IResourceContainerView* ShowInScene(IResourceContainerController& container, IResourceContainersPool* pool,
                                    IResourceContainerView* current, const glm::vec3& position, float scale,
                                    bool autoHide);
IResourceContainerView* RemoveFromScene(IResourceContainerController& container, IResourceContainersPool* pool,
                                        IResourceContainerView* current);
} // namespace detail

} // namespace game::resources
