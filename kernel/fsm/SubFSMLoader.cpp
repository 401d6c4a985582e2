/*
 * Keeps a list of named sub-machine instances, filled first from objects already in the scene and
 * then on demand from templates. Construction runs Collect, which records matching children of the
 * scene container. Load and LoadAsync both ask Stored first and pass a fetched template to Adopt,
 * which copies, initialises and records it. The key throughout is the name without the prefix.
 */
#include "kernel/fsm/SubFSMLoader.h"

#include "kernel/fsm/AsyncLoadedFsm.h"
#include "kernel/fsm/GameObjectUtils.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace kernel {

using platform::engine::GameObject;
using platform::engine::Log;

// Only a weak reference to the container is kept, so the loader does not prolong its life.
SubFSMLoader::SubFSMLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene,
                           platform::di::Container& container)
    : folderPath_(std::move(folderPath)), prefix_(std::move(prefix)), containerInScene_(containerInScene),
      container_(container.weak_from_this()) {
    Collect();
}

SubFSMLoader::SubFSMLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene)
    : folderPath_(std::move(folderPath)), prefix_(std::move(prefix)), containerInScene_(containerInScene) {
    Collect();
}

// An empty folder path is only logged; scene children are still collected.
void SubFSMLoader::Collect() {
    if (folderPath_.empty()) Log::Error("SubFSMLoader needs a folder path.");
    if (!containerInScene_) return;
    for (auto* child : containerInScene_->children()) {
        GameObject* go = child->gameObject();
        // The prefix may stand anywhere in the name, and an empty prefix matches every child.
        if (!go || go->name().find(prefix_) == std::string::npos) continue;
        std::string key = go->name();
        // An empty prefix would be found at every position and erase nothing, so the loop would
        // never end. With prefix "Sub_", "Sub_Shop" is stored as "Shop".
        if (!prefix_.empty())
            for (size_t at = key.find(prefix_); at != std::string::npos; at = key.find(prefix_, at)) key.erase(at, prefix_.size());
        if (Stored(key)) continue; // the first one stays
        instances_.emplace_back(key, platform::engine::Handle<AsyncLoadedFsm>::From(go->GetComponent<AsyncLoadedFsm>()));
    }
}

std::string SubFSMLoader::GenerateFullPrefabPath(const std::string& suffix) const {
    std::string path = folderPath_;
    // Folder "Fsm" or "Fsm/" with prefix "Sub_" and suffix "Shop" both give "Fsm/Sub_Shop".
    if (path.empty() || path.back() != '/') path += "/";
    return path + prefix_ + suffix;
}

bool SubFSMLoader::Exists(const std::string& suffix) const {
    auto* app = platform::engine::Application::TryCurrent();
    return app && app->GetResources().Exists(GenerateFullPrefabPath(suffix));
}

// Null means no entry, or a first matching entry whose handle yields null; the load methods treat
// both as not loaded.
AsyncLoadedFsm* SubFSMLoader::Stored(const std::string& name) const {
    for (const auto& [key, instance] : instances_)
        if (key == name) return instance.get();
    return nullptr;
}

GameObject* SubFSMLoader::Instantiate(const GameObject& original, platform::engine::Transform* container,
                                      platform::di::Container* injection) {
    GameObject* copy = GameObjectUtils::InstantiateWithInjection(original, container, injection);
    if (copy) copy->SetName(original.name());
    return copy;
}

AsyncLoadedFsm* SubFSMLoader::Adopt(const std::string& name, const GameObject* original) {
    const std::string path = GenerateFullPrefabPath(name);
    if (!original) {
        Log::Error("No prefab found at path " + path);
        return nullptr;
    }
    // If the container is gone or was never given, this is null and the copy is made without
    // injection.
    auto container = container_.lock();
    GameObject* copy = Instantiate(*original, containerInScene_, container.get());
    AsyncLoadedFsm* instance = copy ? copy->GetComponent<AsyncLoadedFsm>() : nullptr;
    if (!instance) return nullptr;
    instance->Initialize();
    // An entry whose handle yields null is refilled in place, because Stored stops at the first
    // match and would never reach a second entry appended behind it.
    for (auto& entry : instances_)
        if (entry.first == name) {
            entry.second = platform::engine::Handle<AsyncLoadedFsm>::From(instance);
            return instance;
        }
    instances_.emplace_back(name, platform::engine::Handle<AsyncLoadedFsm>::From(instance));
    return instance;
}

AsyncLoadedFsm* SubFSMLoader::Load(const std::string& name) {
    if (AsyncLoadedFsm* stored = Stored(name)) return stored;
    auto* app = platform::engine::Application::TryCurrent();
    // With no application the template is null, and Adopt logs the error and returns null.
    const GameObject* original = app ? app->GetResources().LoadTemplate(GenerateFullPrefabPath(name)) : nullptr;
    return Adopt(name, original);
}

// The name is taken by value because it is used again after the suspension. The loader must
// outlive the routine, which touches its members on resuming.
platform::engine::Routine SubFSMLoader::LoadAsync(std::string name, std::function<void(AsyncLoadedFsm*)> done) {
    if (AsyncLoadedFsm* stored = Stored(name)) {
        if (done) done(stored);
        co_return;
    }
    auto request = platform::engine::Application::Current().GetResources().LoadAsync(GenerateFullPrefabPath(name));
    co_await request;
    // A load of the same name that finished first keeps its instance.
    AsyncLoadedFsm* result = Stored(name);
    if (!result) result = Adopt(name, request->templateRoot());
    if (done) done(result);
}

} // namespace kernel
