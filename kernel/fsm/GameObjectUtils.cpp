/*
 * Copies template objects into the scene, directly or through an injection container, and resets
 * each copy's local transform.
 */
#include "kernel/fsm/GameObjectUtils.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace kernel {

namespace {
// Null passes straight through, so callers can wrap a copy call without checking its result first.
platform::engine::GameObject* Place(platform::engine::GameObject* copy) {
    if (copy) {
        copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // glm takes w first, so this is the identity rotation.
        copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    return copy;
}
} // namespace

platform::engine::GameObject* GameObjectUtils::Instantiate(const platform::engine::GameObject& original,
                                                           platform::engine::Transform* container) {
    return Place(platform::engine::Instantiate(original, container));
}

platform::engine::GameObject* GameObjectUtils::InstantiateWithInjection(const platform::engine::GameObject& original,
                                                                        platform::engine::Transform* container,
                                                                        platform::di::Container* injection) {
    // Without a container the copy is still made and placed, only nothing is injected into it.
    if (!injection) return Instantiate(original, container);
    return Place(injection->InstantiateTemplate(original, container));
}

// Null is accepted and does nothing.
void GameObjectUtils::Destroy(platform::engine::GameObject* instance) {
    if (instance) platform::engine::Destroy(instance);
}

} // namespace kernel
