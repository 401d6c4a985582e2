#pragma once

namespace platform::engine {
class GameObject;
class Transform;
} // namespace platform::engine
namespace platform::di {
class Container;
}

namespace kernel {

// Creating scene objects from template objects.
class GameObjectUtils {
public:
    // A copy of `original` under `container` at local position zero and identity rotation.
    static platform::engine::GameObject* Instantiate(const platform::engine::GameObject& original,
                                                     platform::engine::Transform* container);
    // As Instantiate; with an injection container the copy is made through it, which injects
    // every component of the new object.
    static platform::engine::GameObject* InstantiateWithInjection(const platform::engine::GameObject& original,
                                                                  platform::engine::Transform* container,
                                                                  platform::di::Container* injection);
    static void Destroy(platform::engine::GameObject* instance);
    static bool EditorModeActive() { return false; }
};

} // namespace kernel
