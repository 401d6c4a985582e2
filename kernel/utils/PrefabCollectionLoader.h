#pragma once

#include <memory>
#include <string>

#include "platform/di/IDisposable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class GameObject;
class Transform;
} // namespace platform::engine

namespace kernel {

// Keeps exactly one visual under a view's transform, made from the templates of one collection in
// the resources folder: "<folderPath>/<prefix>_<suffix>". Asking for the name already shown costs
// nothing.
class PrefabCollectionLoader : public platform::di::IDisposable {
public:
    // (folderPath, prefix, containerInScene); the container adds itself as the fourth argument.
    class Factory : public platform::di::PlaceholderFactory<PrefabCollectionLoader, std::string, std::string,
                                                            platform::engine::Transform*> {};

    // A visual already placed under the container (the first direct child whose name holds the
    // prefix) is adopted.
    PrefabCollectionLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene,
                           platform::di::Container& container);
    PrefabCollectionLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene);
    ~PrefabCollectionLoader() override;
    PrefabCollectionLoader(const PrefabCollectionLoader&) = delete;
    PrefabCollectionLoader& operator=(const PrefabCollectionLoader&) = delete;

    std::string GeneratePrefabName(const std::string& suffix) const;
    std::string GenerateFullPrefabPath(const std::string& suffix) const;

    // The visual of that name; the previous one is destroyed first. None (logged) when its template
    // is missing, and then the loader has no visual.
    platform::engine::GameObject* Load(const std::string& suffix);
    // The same through an asynchronous template request, continuing on the main thread.
    platform::engine::Task<platform::engine::GameObject*> LoadAsync(std::string suffix);
    void Unload();
    void Dispose() override { Unload(); }

    // A copy under `container` at its origin, unrotated, named as the template. With an injection
    // container the copy is made through it, which injects its components.
    static platform::engine::GameObject* Instantiate(const platform::engine::GameObject& prefab,
                                                     platform::engine::Transform* container,
                                                     platform::di::Container* injection);
    static bool IsEditorModeActive() { return false; }

    platform::engine::GameObject* InstanceInScene() const;
    const std::string& folderPath() const { return folderPath_; }
    const std::string& prefix() const { return prefix_; }

private:
    void Adopt();
    // Steps shared by both loads: the current visual when it has the name, else none after
    // destroying whatever is shown.
    platform::engine::GameObject* KeepOrUnload(const std::string& name);
    platform::engine::GameObject* Create(const std::string& path, const platform::engine::GameObject* prefab);

    std::string folderPath_;
    std::string prefix_;
    platform::engine::Handle<platform::engine::Transform> containerInScene_;
    std::weak_ptr<platform::di::Container> container_;
    platform::engine::Handle<platform::engine::GameObject> instanceInScene_;
    // Lets a pending LoadAsync notice that its loader is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kernel
