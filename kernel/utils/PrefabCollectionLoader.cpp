#include "kernel/utils/PrefabCollectionLoader.h"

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

PrefabCollectionLoader::PrefabCollectionLoader(std::string folderPath, std::string prefix,
                                               platform::engine::Transform* containerInScene,
                                               platform::di::Container& container)
    : folderPath_(std::move(folderPath)), prefix_(std::move(prefix)),
      containerInScene_(platform::engine::Handle<platform::engine::Transform>::From(containerInScene)),
      container_(container.weak_from_this())
{
    Adopt();
}

PrefabCollectionLoader::PrefabCollectionLoader(std::string folderPath, std::string prefix,
                                               platform::engine::Transform* containerInScene)
    : folderPath_(std::move(folderPath)), prefix_(std::move(prefix)),
      containerInScene_(platform::engine::Handle<platform::engine::Transform>::From(containerInScene))
{
    Adopt();
}

PrefabCollectionLoader::~PrefabCollectionLoader() { *alive_ = false; }

void PrefabCollectionLoader::Adopt()
{
    if (prefix_.empty()) Log::Error("PrefabCollectionLoader needs a prefix (folder \"" + folderPath_ + "\")");
    platform::engine::Transform* container = containerInScene_.get();
    if (!container) return;
    for (platform::engine::Transform* child : container->children()) {
        GameObject* go = child->gameObject();
        if (go && !go->IsDestroyed() && go->name().find(prefix_) != std::string::npos) {
            instanceInScene_ = go->handle();
            return;
        }
    }
}

std::string PrefabCollectionLoader::GeneratePrefabName(const std::string& suffix) const
{
    if (!prefix_.empty() && prefix_.back() == '_') return prefix_ + suffix;
    return prefix_ + "_" + suffix;
}

std::string PrefabCollectionLoader::GenerateFullPrefabPath(const std::string& suffix) const
{
    std::string path = folderPath_;
    if (!path.empty() && path.back() != '/') path += "/";
    return path + GeneratePrefabName(suffix);
}

GameObject* PrefabCollectionLoader::InstanceInScene() const
{
    GameObject* go = instanceInScene_.get();
    return go && !go->IsDestroyed() ? go : nullptr;
}

void PrefabCollectionLoader::Unload()
{
    if (GameObject* go = instanceInScene_.get()) kernel::GameObjectUtils::Destroy(go);
    instanceInScene_.Reset();
}

GameObject* PrefabCollectionLoader::KeepOrUnload(const std::string& name)
{
    GameObject* current = InstanceInScene();
    if (current && current->name() == name) return current;
    Unload();
    return nullptr;
}

GameObject* PrefabCollectionLoader::Instantiate(const GameObject& prefab, platform::engine::Transform* container,
                                                platform::di::Container* injection)
{
    GameObject* copy = GameObjectUtils::InstantiateWithInjection(prefab, container, injection);
    if (copy) copy->SetName(prefab.name());
    return copy;
}

GameObject* PrefabCollectionLoader::Create(const std::string& path, const GameObject* prefab)
{
    if (!prefab) {
        Log::Error("No prefab found at path " + path);
        return nullptr;
    }
    auto container = container_.lock();
    GameObject* made = Instantiate(*prefab, containerInScene_.get(), container.get());
    if (made) instanceInScene_ = made->handle();
    return made;
}

GameObject* PrefabCollectionLoader::Load(const std::string& suffix)
{
    if (GameObject* current = KeepOrUnload(GeneratePrefabName(suffix))) return current;
    const std::string path = GenerateFullPrefabPath(suffix);
    auto* app = platform::engine::Application::TryCurrent();
    const GameObject* prefab = app ? app->GetResources().LoadTemplate(path) : nullptr;
    return Create(path, prefab);
}

platform::engine::Task<GameObject*> PrefabCollectionLoader::LoadAsync(std::string suffix)
{
    const std::string name = GeneratePrefabName(suffix);
    if (GameObject* current = KeepOrUnload(name)) co_return current;
    const std::string path = GenerateFullPrefabPath(suffix);
    std::shared_ptr<bool> alive = alive_;
    auto request = platform::engine::Application::Current().GetResources().LoadAsync(path);
    co_await request;
    if (!*alive) co_return nullptr;
    // Another load may have finished meanwhile: keep its visual when it has this name, else replace
    // it, so the loader never ends with two.
    if (GameObject* current = KeepOrUnload(name)) co_return current;
    co_return Create(path, request->templateRoot());
}

} // namespace kernel
