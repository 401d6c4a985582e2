#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace platform::di {

class Container;

// A scene's injection context. When the scene has loaded, before anything in it starts, it builds a new child
// container from the installer components of its own object (in component order), injects the scene's
// components and runs the initialisables; when the scene unloads the container is torn down.
class SceneContext : public platform::engine::Component {
public:
    SceneContext() = default;
    // A copy belongs to another object and builds its own container.
    SceneContext(const SceneContext& other) : platform::engine::Component(other) {}

    // Builds the container now unless the scene load already did (a context added by code).
    void Awake() override;
    void OnDestroy() override;

    // None before the build, after teardown, or when the build failed.
    std::shared_ptr<Container> GetContainer() const { return _container.lock(); }

private:
    friend class Contexts;
    std::weak_ptr<Container> _container;
    bool _handled = false;
};

} // namespace platform::di
