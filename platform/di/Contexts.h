#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::di {

class Container;
class SceneContext;

// The injection scopes of one application: the project container and one container per loaded scene that
// has a context. Ticks them at the start of the component-update phase (project first, then scenes in load
// order) and tears scene containers down with their scenes and everything at quit.
class Contexts {
public:
    explicit Contexts(platform::engine::Application& app);
    ~Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    // The running application's contexts, attached on first use.
    static Contexts& Current();
    static Contexts* TryCurrent();

    // Builds the project container from the resources template "ProjectContext" if not yet built.
    std::shared_ptr<Container> EnsureProjectContext();
    std::shared_ptr<Container> ProjectContainer() const { return _project; }

    // The context of the loaded scenes: the first in load order that has a built container.
    SceneContext* FirstSceneContext() const;
    std::shared_ptr<Container> FirstSceneContainer() const;
    std::shared_ptr<Container> SceneContainer(platform::engine::Scene scene) const;

    // Builds the container of a context (normally run by the scene load).
    void BuildSceneContext(SceneContext& context);
    void TearDown(SceneContext& context);
    // A context component is being destroyed. Alone (its scene stays loaded) it takes its container
    // down at once; as part of its scene's unload or the quit the container waits until every
    // object of the scene was destroyed, so their OnDisable and OnDestroy still find its services.
    void ContextDestroyed(SceneContext& context);
    // Scene containers (last built first), then the project container.
    void DisposeAll();

private:
    struct Record {
        uint32_t sceneId;
        SceneContext* context; // null once the component is gone and the container waits for its scene
        std::shared_ptr<Container> container;
    };

    void TearDownAt(size_t index);
    void OnSceneLoaded(platform::engine::Scene scene);
    void OnSceneUnloaded(platform::engine::Scene scene);
    void TickAll();
    std::shared_ptr<Container> ParentFor(platform::engine::Scene scene) const;

    platform::engine::Application& _app;
    std::shared_ptr<Container> _project;
    std::vector<Record> _scenes; // in build order
    platform::engine::HookId _tickHook = 0;
    uint64_t _loadedId = 0;
    uint64_t _unloadedId = 0;
    uint64_t _quitId = 0;
    bool _buildingProject = false;
};

} // namespace platform::di
