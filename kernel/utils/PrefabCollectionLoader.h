#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/di/IDisposable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Animator;
class GameObject;
class Transform;
} // namespace platform::engine

namespace kernel {

// Keeps exactly one visual under a view's transform, made from the templates of one collection in
// the resources folder: "<folderPath>/<prefix>_<suffix>". Asking for the name already shown costs
// nothing.
//
// A loader told to keep its visuals (KeepVisuals) hides the one it replaces instead of destroying it,
// when that visual can be brought back exactly as a new copy would start: a single object whose only
// component is an animator with its controller. The next load of that name shows it again with the
// animator reset to its controller's defaults, no state entered, the copy's speed and update mode, at
// the origin, unrotated, last among its siblings; shown during the animation phase, it first plays in
// the next one, as a new animator does. Anything else is destroyed and made anew, as without keeping.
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

    // Whether replaced visuals are kept hidden for a later load of their name (off by default: a view
    // whose visuals only move forward, like a vehicle's tiers, would hold them for nothing).
    void KeepVisuals(bool keep) { keep_ = keep; }
    bool KeepsVisuals() const { return keep_; }

    // The visual of that name; the previous one is destroyed (or hidden) first. None (logged) when
    // its template is missing, and then the loader has no visual.
    platform::engine::GameObject* Load(const std::string& suffix);
    // The same through an asynchronous template request, continuing on the main thread.
    platform::engine::Task<platform::engine::GameObject*> LoadAsync(std::string suffix);
    // Destroys the visual shown and the hidden ones.
    void Unload();
    void Dispose() override { Unload(); }

    // A copy under `container` at its origin, unrotated, named as the template. With an injection
    // container the copy is made through it, which injects its components.
    static platform::engine::GameObject* Instantiate(const platform::engine::GameObject& prefab,
                                                     platform::engine::Transform* container,
                                                     platform::di::Container* injection);
    static bool IsEditorModeActive() { return false; }

    platform::engine::GameObject* InstanceInScene() const;
    // The visuals kept hidden.
    int HiddenCount() const;
    const std::string& folderPath() const { return folderPath_; }
    const std::string& prefix() const { return prefix_; }

private:
    // A visual this loader made, with what its animator started with.
    struct Visual {
        platform::engine::Handle<platform::engine::GameObject> object;
        platform::engine::Handle<platform::engine::Animator> animator; // none: not kept when replaced
        glm::vec3 scale{1.0f};
        float speed = 1.0f;
        bool unscaled = false;
        bool enabled = true;
    };

    void Adopt();
    const std::string& NameOf(const std::string& suffix);
    // Steps shared by both loads: the current visual when it has the name, else none after hiding
    // or destroying whatever is shown.
    platform::engine::GameObject* KeepOrUnload(const std::string& name);
    void PutAway();
    // A hidden visual of that name shown again, or none.
    platform::engine::GameObject* ShowHidden(const std::string& name);
    platform::engine::GameObject* Create(const std::string& path, const platform::engine::GameObject* prefab);
    void DestroyHidden();
    void DropHidden(std::size_t index);

    std::string folderPath_;
    std::string prefix_;
    platform::engine::Handle<platform::engine::Transform> containerInScene_;
    std::weak_ptr<platform::di::Container> container_;
    Visual shown_;
    // A view has a few states: room for them inline, so that hiding one never takes the heap; past it
    // the longest hidden goes.
    static constexpr std::size_t kHiddenCapacity = 4;
    std::array<Visual, kHiddenCapacity> hidden_{};
    std::size_t hiddenCount_ = 0;
    bool keep_ = false;
    std::string name_; // the last name asked for, kept so that a load makes no string
    // Lets a pending LoadAsync notice that its loader is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kernel
