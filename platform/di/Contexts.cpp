/*
 * Ties the lives of one project container and the scene containers to events of the application. A
 * loaded scene has its contexts built, the destruction of its objects tears them down, each
 * PreUpdate ticks the containers, and shutdown disposes what is left. The records in _scenes, kept
 * in build order, link a scene id, its context and its container; lookups walk them in scene load
 * order. The project container is requested before any scene container is created, because it is
 * the fallback parent.
 */
#include "platform/di/Contexts.h"

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace platform::di {

using platform::engine::Application;
using platform::engine::GameObject;
using platform::engine::Log;
using platform::engine::Scene;

namespace {

template <class G>
bool IsPersistentRoot(const G& root)
{
    // This must stay a template: outside one, a missing isPersistent() in the requires expression
    // is a compile error instead of a false condition.
    if constexpr (requires { root.isPersistent(); }) {
        return root.isPersistent();
    } else {
        return true; // without the engine's answer every other scene with a context qualifies
    }
}

bool HoldsPersistentRoots(const Scene& scene)
{
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root && IsPersistentRoot(*root)) {
            return true;
        }
    }
    return false;
}

std::vector<SceneInjectable> InjectablesOf(const Scene& scene)
{
    std::vector<SceneInjectable> out;
    // Roots are walked in scene order and inactive components are included, which gives Build the
    // hierarchy order it expects.
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root) {
            continue;
        }
        for (IInjectable* injectable : root->GetComponentsInChildren<IInjectable>(true)) {
            // IInjectable has no path of its own, so this casts across to Component; an injectable
            // that is not a component gets an empty name in messages.
            auto* component = dynamic_cast<platform::engine::Component*>(injectable);
            out.push_back(SceneInjectable{injectable, TypeOf(typeid(*injectable)),
                                          component ? component->Path() : std::string()});
        }
    }
    return out;
}

// Loaded scenes in load order (the scene holding persistent roots first).
std::vector<Scene> LoadedInOrder()
{
    std::vector<Scene> out;
    if (platform::engine::World* world = platform::engine::World::TryCurrent()) {
        for (const platform::engine::SceneRecord* record : world->LoadedScenes()) {
            out.emplace_back(record->id);
        }
    }
    return out;
}

} // namespace

Contexts::Contexts(Application& app) : _app(app)
{
    _tickHook = _app.AddHook(platform::engine::FramePhase::PreUpdate, [this] { TickAll(); });
    _loadedId = _app.Scenes().sceneLoaded.Add([this](Scene scene) { OnSceneLoaded(scene); });
    // A scene's container outlives its objects: they are disabled and destroyed (maybe only at the
    // end of the frame) before its disposables run, and the project container goes last of all.
    _unloadedId = _app.Scenes().sceneObjectsDestroyed.Add([this](Scene scene) { OnSceneUnloaded(scene); });
    _quitId = _app.onShutdown.Add([this] { DisposeAll(); });
}

Contexts::~Contexts()
{
    // The application owns us and outlives us; its quit already tore the scopes down.
    DisposeAll();
}

Contexts* Contexts::TryCurrent()
{
    Application* app = Application::TryCurrent();
    return app ? app->GetService<Contexts>() : nullptr;
}

Contexts& Contexts::Current()
{
    if (Contexts* existing = TryCurrent()) {
        return *existing;
    }
    Application* app = Application::TryCurrent();
    if (!app) {
        throw std::logic_error("platform::di::Contexts needs a running Application");
    }
    auto made = std::make_shared<Contexts>(*app);
    app->SetService<Contexts>(made);
    return *made;
}

std::shared_ptr<Container> Contexts::EnsureProjectContext()
{
    // _project is set before the installers run, so an installer that asks for the project context
    // gets the container still being built instead of starting a second build.
    if (_project || _buildingProject) {
        return _project;
    }
    _buildingProject = true;
    auto container = Container::Create(nullptr, "project context");
    _project = container;
    platform::engine::Resources& resources = _app.GetResources();
    GameObject* root = resources.Exists(ProjectContext::kTemplatePath)
                           ? resources.LoadTemplate(ProjectContext::kTemplatePath)
                           : nullptr;
    bool ok = true;
    if (!root) {
        Log::Warning("DI: no resources template \"ProjectContext\"; the project container has no installers");
    } else {
        // A missing component only warns: the installers on the template's root still run.
        if (!root->GetComponent<ProjectContext>()) {
            Log::Warning("DI: the template \"ProjectContext\" has no ProjectContext component");
        }
        try {
            for (IInstaller* installer : root->GetComponents<IInstaller>()) {
                container->Install(*installer);
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("DI: project context installers failed: ") + e.what());
            ok = false;
        }
    }
    // After a failed install the && skips Build, so a half-installed container makes no objects.
    ok = ok && container->Build(BuildOptions{{}, "project context"});
    if (!ok) {
        // Scenes still get a parent, one that answers nothing of the failed scope.
        container->Dispose();
        // The replacement is empty but built. A caller that fetched the project container during
        // the failed build holds the disposed one, not this.
        _project = Container::Create(nullptr, "project context");
        _project->Build(BuildOptions{{}, "project context"});
    }
    _buildingProject = false;
    return _project;
}

// Picks the first other loaded scene that has persistent roots and a built container. With scenes
// P, Menu and Game loaded in that order, Game gets P's container if P qualifies, otherwise Menu's
// if Menu does, otherwise the project container.
std::shared_ptr<Container> Contexts::ParentFor(Scene scene) const
{
    for (const Scene& loaded : LoadedInOrder()) {
        if (loaded == scene || !HoldsPersistentRoots(loaded)) {
            continue;
        }
        for (const Record& r : _scenes) {
            if (r.sceneId == loaded.id() && r.container && r.container->IsBuilt()) {
                return r.container;
            }
        }
    }
    return _project;
}

void Contexts::BuildSceneContext(SceneContext& context)
{
    if (context._handled || !context.gameObject()) {
        return;
    }
    // Set before any work, so a context is built at most once, even when its build fails or is
    // requested again meanwhile.
    context._handled = true;
    EnsureProjectContext();
    Scene scene = context.gameObject()->scene();
    auto container = Container::Create(ParentFor(scene), "scene " + scene.name());
    context._container = container;
    // Recorded before the installers run, so SceneContainer already finds it and a failed build
    // can be torn down through its record. ParentFor and FirstSceneContext pass over it until it
    // is built.
    _scenes.push_back(Record{scene.id(), &context, container});

    bool ok = true;
    try {
        container->Bind<SceneContext>().FromInstance(&context);
        for (IInstaller* installer : context.gameObject()->GetComponents<IInstaller>()) {
            container->Install(*installer);
        }
    } catch (const std::exception& e) {
        Log::Error("DI: installers of scene " + scene.name() + " failed: " + e.what());
        ok = false;
    }
    // The scene's injectables are gathered only after the installers succeed, so components that
    // installers add are included.
    ok = ok && container->Build(BuildOptions{InjectablesOf(scene), "scene " + scene.name()});
    if (!ok) {
        TearDown(context);
    }
}

// The record is moved out and erased before Dispose, because disposables may call back in and
// change _scenes. The local copy keeps the container alive meanwhile, and the context has already
// let go of it.
void Contexts::TearDownAt(size_t index)
{
    Record record = std::move(_scenes[index]);
    _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(index));
    if (record.context) {
        record.context->_container.reset();
    }
    if (record.container) {
        record.container->Dispose();
    }
}

void Contexts::TearDown(SceneContext& context)
{
    for (size_t i = 0; i < _scenes.size(); ++i) {
        if (_scenes[i].context == &context) {
            TearDownAt(i);
            return;
        }
    }
}

// A context destroyed while its scene stays loaded is torn down at once. Otherwise only the
// pointer is cleared: the container waits for OnSceneUnloaded, and TearDownAt then won't touch the
// dead context.
void Contexts::ContextDestroyed(SceneContext& context)
{
    GameObject* host = context.gameObject();
    if (host && host->scene().isLoaded()) {
        TearDown(context);
        return;
    }
    for (Record& r : _scenes) {
        if (r.context == &context) {
            r.context = nullptr;
        }
    }
}

void Contexts::OnSceneLoaded(Scene scene)
{
    std::vector<SceneContext*> found;
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root) {
            for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) {
                found.push_back(context);
            }
        }
    }
    // Building starts once the hierarchy walk is finished, since installers and injection may
    // change the hierarchy.
    for (SceneContext* context : found) {
        BuildSceneContext(*context);
    }
}

void Contexts::OnSceneUnloaded(Scene scene)
{
    // Last built first, as at quit.
    for (size_t i = _scenes.size(); i-- > 0;) {
        // The size is checked again because a teardown can remove more records than its own. If
        // five records shrink to two at i = 4, then 3 and 2 are skipped and the loop goes on at 1.
        if (i < _scenes.size() && _scenes[i].sceneId == scene.id()) {
            TearDownAt(i);
        }
    }
}

void Contexts::TickAll()
{
    // Most frames of most applications have nothing to tick: no snapshot is made for them.
    bool any = _project && _project->HasTickables();
    for (size_t i = 0; i < _scenes.size() && !any; ++i) any = _scenes[i].container && _scenes[i].container->HasTickables();
    if (!any) return;
    // Runs every frame, so the snapshot's storage is kept between frames. The snapshot holds the
    // containers alive because a tick may load or unload scenes; a nested tick finds the spare
    // storage taken and simply uses its own.
    thread_local std::vector<std::shared_ptr<Container>> spareOrder;
    std::vector<std::shared_ptr<Container>> order = std::move(spareOrder);
    order.clear();
    // Read once, so every container in this pass gets the same delta.
    const float dt = _app.GetTime().deltaTime();
    if (_project) {
        order.push_back(_project);
    }
    if (platform::engine::World* world = platform::engine::World::TryCurrent()) {
        // Scenes tick after the project container and in load order, not build order: with records
        // B, A and loaded scenes A, B, A ticks first.
        for (const platform::engine::SceneRecord* loaded : world->LoadedScenes()) {
            for (const Record& r : _scenes) {
                if (r.sceneId == loaded->id && r.container) {
                    order.push_back(r.container);
                }
            }
        }
    }
    for (auto& container : order) {
        container->Tick(dt);
    }
    // Clearing keeps the capacity but drops the references, so the spare storage does not hold a
    // torn-down container until the next tick.
    order.clear();
    spareOrder = std::move(order);
}

SceneContext* Contexts::FirstSceneContext() const
{
    for (const Scene& loaded : LoadedInOrder()) {
        for (const Record& r : _scenes) {
            if (r.sceneId == loaded.id() && r.context && r.container && r.container->IsBuilt()) {
                return r.context;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<Container> Contexts::FirstSceneContainer() const
{
    SceneContext* context = FirstSceneContext();
    return context ? context->GetContainer() : nullptr;
}

// Unlike FirstSceneContainer, this also answers a container that is still being built. With
// several contexts in a scene, the earliest recorded one wins.
std::shared_ptr<Container> Contexts::SceneContainer(Scene scene) const
{
    for (const Record& r : _scenes) {
        if (r.sceneId == scene.id()) {
            return r.container;
        }
    }
    return nullptr;
}

void Contexts::DisposeAll()
{
    // A parent scene's container is built before its children's, so going from the back disposes
    // children first. The size is read afresh each round because disposables may change the list.
    while (!_scenes.empty()) {
        TearDownAt(_scenes.size() - 1);
    }
    if (_project) {
        // Moved out first, so _project is already null while its disposables run, and a repeated
        // call finds nothing left to dispose.
        std::shared_ptr<Container> project = std::move(_project);
        project->Dispose();
    }
}

} // namespace platform::di
