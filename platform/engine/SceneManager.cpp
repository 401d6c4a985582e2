/*
 * Turns scene names into files, lets a SceneLoader build their objects in the World, and switches
 * which scenes are loaded and active. Both kinds of load end in Finish: LoadScene goes through
 * every step in one call, while LoadSceneAsync parses and queues, and ProcessAsync creates the
 * objects over later phases. Scenes are handed out as ids and looked up again when they come back,
 * so a handle whose scene is gone is refused instead of followed.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ContentPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace platform::engine {

SceneManager::SceneManager(World& world) : world_(world)
{
    // The callback holds `this`, so the manager must still exist whenever the world reports a
    // scene gone. Only the id is passed on.
    world_.onSceneGone = [this](uint32_t id) { sceneObjectsDestroyed.Invoke(Scene(id)); };
    if (world_.app().Settings().contains("asyncLoadObjectsPerFrame")) {
        const auto& v = world_.app().Settings()["asyncLoadObjectsPerFrame"];
        // A value that is not an integer is ignored and the default of 100 stays; the setter
        // raises integers below 1 to 1.
        if (v.is_number_integer()) SetAsyncLoadObjectsPerFrame(v.get<int>());
    }
}

SceneManager::~SceneManager() = default;

void SceneManager::CancelPending()
{
    // Each record goes back to the world before the list and its loaders are cleared. The
    // operations are not completed, so a caller still holding one does not see it finish through
    // this call.
    for (auto& l : loads_) world_.DiscardScene(l.record);
    loads_.clear();
    unloads_.clear();
}

SceneManager& SceneManager::Current() { return Application::Current().Scenes(); }

std::optional<std::string> SceneManager::FileFor(std::string_view name, bool logMissing) const
{
    const std::filesystem::path folder = std::filesystem::path(world_.app().Options().contentRoot) / "scenes";
    auto file = ContentFile(folder, name, "scene", logMissing);
    if (!file) return std::nullopt;
    // Passing an error code keeps the check from throwing; a path that cannot be examined counts
    // as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
        if (logMissing)
            Log::Error(fmt::format("Scene \"{}\" couldn't be loaded: there is no scene file {}.", name, file->string()));
        return std::nullopt;
    }
    return file->string();
}

bool SceneManager::SceneExists(std::string_view name) const
{
    return FileFor(name, false).has_value();
}

void SceneManager::Finish(SceneRecord* rec, LoadSceneMode mode)
{
    // The loop walks a copy of the loaded list, so a sceneUnloaded handler that changes the
    // world's list does not upset the iteration.
    if (mode == LoadSceneMode::Single) {
        // Scenes being dropped are told first, while their objects still exist.
        for (SceneRecord* s : std::vector<SceneRecord*>(world_.LoadedScenes())) {
            // One persistent root is enough to keep a scene loaded, so such a scene is not
            // announced as unloaded.
            const bool holds = std::any_of(s->roots.begin(), s->roots.end(),
                                           [](GameObject* r) { return r->isPersistent(); });
            if (!holds) sceneUnloaded.Invoke(Scene(s->id));
        }
        world_.UnloadAllExcept(rec);
    }
    // Read after the other scenes are dropped, so a single load compares with whatever the world
    // still has active then, possibly nothing.
    SceneRecord* previousActive = world_.ActiveScene();
    world_.GoLive(rec, [&](Scene scene) {
        // The new scene becomes active before the handlers run, so top-level objects they create
        // land in it. An additive load takes over only when no scene is active.
        if (mode == LoadSceneMode::Single || !world_.ActiveScene()) world_.SetActiveScene(rec);
        sceneLoaded.Invoke(scene);
    });
    if (world_.ActiveScene() != previousActive)
        activeSceneChanged.Invoke(previousActive ? Scene(previousActive->id) : Scene(), Scene(rec->id));
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    auto file = FileFor(name, true);
    if (!file) return Scene();
    platform::json::Value doc;
    if (!SceneLoader::ParseFile(*file, doc)) return Scene();
    SceneLoader loader(world_, world_.app().Types(), *file);
    if (!loader.PrepareScene(std::move(doc))) return Scene();
    // The record is made only once the file is parsed and planned, so the early returns above
    // leave nothing to discard.
    SceneRecord* rec = world_.NewScene(std::string(name), *file, false, false);
    // A budget equal to the total makes every object now, which ReadFields needs because a path
    // may refer to an object later in the file.
    loader.CreateSome(loader.total(), rec);
    loader.ReadFields();
    Finish(rec, mode);
    return Scene(rec->id);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    auto file = FileFor(name, true);
    if (!file) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = std::string(name);
    platform::json::Value doc;
    auto loader = std::make_unique<SceneLoader>(world_, world_.app().Types(), *file);
    if (!SceneLoader::ParseFile(*file, doc) || !loader->PrepareScene(std::move(doc))) {
        op->Complete();  // done, with an invalid scene
        return op;
    }
    PendingLoad load;
    load.op = op;
    load.record = world_.NewScene(std::string(name), *file, false, false);
    load.loader = std::move(loader);
    load.mode = mode;
    // Nothing is created yet. Even a scene with no objects waits for ProcessAsync, which finds it
    // complete at once because 0 >= 0.
    loads_.push_back(std::move(load));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name, UnloadSceneOptions options)
{
    SceneRecord* rec = world_.FindLoadedScene(name);
    if (!rec) {
        Log::Error(fmt::format("Scene \"{}\" cannot be unloaded: it is not loaded.", name));
        return nullptr;
    }
    return UnloadSceneAsync(Scene(rec->id), options);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene, UnloadSceneOptions)
{
    SceneRecord* rec = world_.FindScene(scene.id());
    if (!rec || !rec->loaded) {
        Log::Error("A scene that is not loaded cannot be unloaded.");
        return nullptr;
    }
    Unload(rec);
    auto op = std::make_shared<AsyncOperation>();
    // The frame of the request is kept so that ProcessAsync can hold the operation back until a
    // later frame.
    unloads_.push_back({op, world_.app().GetTime().frameCount()});
    return op;
}

void SceneManager::Unload(SceneRecord* rec)
{
    sceneUnloaded.Invoke(Scene(rec->id));
    SceneRecord* previousActive = world_.ActiveScene();
    world_.UnloadScene(rec);
    if (world_.ActiveScene() != previousActive) {
        SceneRecord* now = world_.ActiveScene();
        // The old scene is given as an invalid handle, because its record is not to be read after
        // UnloadScene; the pointer is only compared.
        activeSceneChanged.Invoke(Scene(), now ? Scene(now->id) : Scene());
    }
}

void SceneManager::ProcessAsync()
{
    if (!unloads_.empty()) {
        const int frame = world_.app().GetTime().frameCount();
        // Completing an operation may run code that requests another unload. The swap lets that
        // request go into `unloads_` while the loop walks the batch.
        unloadBatch_.swap(unloads_);
        for (auto& u : unloadBatch_) {
            // An unload requested in frame 10 is put back during frame 10 and completes in frame
            // 11.
            if (u.requestFrame >= frame) unloads_.push_back(u);
            else u.op->Complete();
        }
        unloadBatch_.clear();
    }
    if (loads_.empty()) return;
    // The budget is shared by all loads of this phase. With 100, a first load lacking 30 objects
    // finishes and a second one of 200 gets the other 70, so its progress becomes 0.35.
    int budget = objectsPerFrame_;
    // Loads run in request order; a load finishes in the phase that creates its last object.
    size_t i = 0;
    while (i < loads_.size()) {
        PendingLoad& l = loads_[i];
        if (budget > 0 && !l.loader->allCreated()) budget -= l.loader->CreateSome(budget, l.record);
        if (!l.loader->allCreated()) {
            const float p = l.loader->total() == 0
                                ? 0.0f
                                : static_cast<float>(l.loader->created()) / static_cast<float>(l.loader->total());
            l.op->SetProgress(p);
            ++i;
            if (budget <= 0) break;
            continue;
        }
        // The entry is moved out and erased before any handler runs, since a handler that starts
        // another load can reallocate `loads_` and leave `l` dangling. `i` stays put because the
        // next load slides into its place.
        PendingLoad done = std::move(l);
        loads_.erase(loads_.begin() + static_cast<long>(i));
        done.loader->ReadFields();
        Finish(done.record, done.mode);
        // Set before Complete, so whoever reacts to completion already finds the scene.
        done.op->scene_ = Scene(done.record->id);
        done.op->Complete();
    }
}

bool SceneManager::IsLoaded(std::string_view name) const { return world_.FindLoadedScene(name) != nullptr; }

Scene SceneManager::GetSceneByName(std::string_view name) const
{
    SceneRecord* s = world_.FindLoadedScene(name);
    return s ? Scene(s->id) : Scene();
}

Scene SceneManager::GetActiveScene() const
{
    SceneRecord* s = world_.ActiveScene();
    return s ? Scene(s->id) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene)
{
    SceneRecord* s = world_.FindScene(scene.id());
    if (!s || !s->loaded) {
        Log::Error("SceneManager.SetActiveScene failed: the scene is not loaded.");
        return false;
    }
    SceneRecord* previous = world_.ActiveScene();
    world_.SetActiveScene(s);
    // Choosing the scene that is already active succeeds without an event.
    if (previous != s) activeSceneChanged.Invoke(previous ? Scene(previous->id) : Scene(), scene);
    return true;
}

bool SceneManager::SetActiveScene(std::string_view name)
{
    SceneRecord* s = world_.FindLoadedScene(name);
    if (!s) {
        Log::Error(fmt::format("SceneManager.SetActiveScene failed: scene \"{}\" is not loaded.", name));
        return false;
    }
    return SetActiveScene(Scene(s->id));
}

int SceneManager::sceneCount() const { return static_cast<int>(world_.LoadedScenes().size()); }

std::vector<Scene> SceneManager::LoadedScenes() const
{
    std::vector<Scene> out;
    for (SceneRecord* s : world_.LoadedScenes()) out.push_back(Scene(s->id));
    return out;
}

} // namespace platform::engine
