#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace platform::engine {

class World;
class SceneLoader;
struct SceneRecord;

// A scene load in progress; `scene()` is valid once it is done (invalid when the file was malformed).
class SceneLoadOperation : public AsyncOperation {
public:
    Scene scene() const { return scene_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    Scene scene_;
    std::string name_;
};

enum class LoadSceneMode { Single, Additive };

enum class UnloadSceneOptions { None, UnloadAllEmbeddedSceneObjects };

// Loads scenes from `<content>/scenes/<name>.json`. A scene's name is its file's base name.
//
// A single load unloads every other scene (a scene holding persistent roots stays loaded with only
// those roots) and makes the new scene active; an additive load keeps the active scene. An
// additive load of a loaded scene makes a second copy. New top-level objects go to the active scene.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    static SceneManager& Current();

    // Completes in the call. Answers an invalid scene (with a logged error) when the name is unknown,
    // unsafe or the file is malformed; then nothing of it is created and nothing else is unloaded.
    Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Parses the file at once; later async phases create up to `asyncLoadObjectsPerFrame` objects each
    // (not live, unfindable); on the last one references resolve, a single load drops the other scenes,
    // `sceneLoaded` runs and everything wakes; then the operation is done. Null (with an engine error)
    // for an unknown name. A malformed file gives an operation that completes at once with an invalid scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // The scene stops counting as loaded at once; its objects are destroyed in this frame's
    // destruction phase; the operation is done next frame. Null (with an error) if not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name,
                                                     UnloadSceneOptions options = UnloadSceneOptions::None);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene,
                                                     UnloadSceneOptions options = UnloadSceneOptions::None);

    bool IsLoaded(std::string_view name) const;
    // The first loaded scene of that name, or an invalid handle.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetActiveScene() const;
    bool SetActiveScene(Scene scene);
    bool SetActiveScene(std::string_view name);
    int sceneCount() const;
    // Loaded scenes in load order (the scene holding persistent roots first).
    std::vector<Scene> LoadedScenes() const;
    // Whether `<content>/scenes/<name>.json` exists (and the name is safe).
    bool SceneExists(std::string_view name) const;

    // Runs once a scene's objects exist and its references are resolved, before anything in it
    // wakes (dependency injection builds the scene's container here).
    Event<Scene> sceneLoaded;
    Event<Scene> sceneUnloaded;
    // An unloaded scene's objects were all disabled and destroyed (at once outside a frame, else in
    // the frame's destruction phase); the scene's services can go now.
    Event<Scene> sceneObjectsDestroyed;
    Event<Scene, Scene> activeSceneChanged;

    // Set from application.json ("asyncLoadObjectsPerFrame").
    int asyncLoadObjectsPerFrame() const { return objectsPerFrame_; }
    void SetAsyncLoadObjectsPerFrame(int n) { objectsPerFrame_ = n < 1 ? 1 : n; }

    // Called by the application in the asynchronous phase.
    void ProcessAsync();
    // Drops loads in progress (their objects never went live) and forgets pending unloads (quit).
    void CancelPending();

private:
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> op;
        std::unique_ptr<SceneLoader> loader;
        SceneRecord* record = nullptr;
        LoadSceneMode mode = LoadSceneMode::Single;
    };
    struct PendingUnload {
        std::shared_ptr<AsyncOperation> op;
        int requestFrame = 0;
    };

    // The scene file for a name, or nothing (logged) when unsafe or missing.
    std::optional<std::string> FileFor(std::string_view name, bool logMissing) const;
    // Drops other scenes for single loads, makes the scene live, runs sceneLoaded and wakes it.
    void Finish(SceneRecord* rec, LoadSceneMode mode);
    void Unload(SceneRecord* rec);

    World& world_;
    int objectsPerFrame_ = 100;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    std::vector<PendingUnload> unloadBatch_;
};

} // namespace platform::engine
