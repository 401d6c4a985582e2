/*
 * Resolves a scene record's controller through the object that carries it; an empty name or a
 * missing object gives null.
 */
#include "kernel/SceneModel.h"

#include "kernel/SceneController.h"
#include "platform/engine/GameObject.h"

namespace kernel {

SceneController* SceneModel::sceneController() const
{
    if (sceneControllerName.empty()) return nullptr;
    platform::engine::GameObject* object = platform::engine::GameObject::Find(sceneControllerName);
    return object ? object->GetComponent<SceneController>() : nullptr;
}

} // namespace kernel
