#include "kernel/utils/PrefabCollectionLoader.h"

#include "kernel/fsm/GameObjectUtils.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <typeinfo>

namespace kernel {

using platform::engine::Animator;
using platform::engine::GameObject;
using platform::engine::Log;

namespace {

// The animator of a copy that resetting it brings back to how the copy started: an object alone, with
// nothing on it but its transform and an animator running a controller. Anything more could hold
// state of its own that no reset reaches.
Animator* ResettableAnimator(const GameObject& visual)
{
    if (visual.GetTransform().childCount() != 0) return nullptr;
    const auto& components = visual.Components();
    if (components.size() != 2 || !components[1]) return nullptr;
    const platform::engine::Component& only = *components[1];
    if (typeid(only) != typeid(Animator)) return nullptr;
    auto* animator = static_cast<Animator*>(components[1].get());
    return animator->runtimeAnimatorController() ? animator : nullptr;
}

// "<prefix>_<suffix>", with one underscore when the prefix ends with its own.
void WritePrefabName(std::string& out, const std::string& prefix, const std::string& suffix)
{
    out.assign(prefix);
    if (prefix.empty() || prefix.back() != '_') out += '_';
    out += suffix;
}

} // namespace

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

PrefabCollectionLoader::~PrefabCollectionLoader()
{
    *alive_ = false;
    // The shown visual stays for a loader that adopts it; hidden ones would stay hidden for ever.
    DestroyHidden();
}

void PrefabCollectionLoader::Adopt()
{
    if (prefix_.empty()) Log::Error("PrefabCollectionLoader needs a prefix (folder \"" + folderPath_ + "\")");
    platform::engine::Transform* container = containerInScene_.get();
    if (!container) return;
    for (platform::engine::Transform* child : container->children()) {
        GameObject* go = child->gameObject();
        if (go && !go->IsDestroyed() && go->name().find(prefix_) != std::string::npos) {
            shown_.object = go->handle();
            return;
        }
    }
}

std::string PrefabCollectionLoader::GeneratePrefabName(const std::string& suffix) const
{
    std::string name;
    WritePrefabName(name, prefix_, suffix);
    return name;
}

std::string PrefabCollectionLoader::GenerateFullPrefabPath(const std::string& suffix) const
{
    std::string path = folderPath_;
    if (!path.empty() && path.back() != '/') path += "/";
    return path + GeneratePrefabName(suffix);
}

const std::string& PrefabCollectionLoader::NameOf(const std::string& suffix)
{
    WritePrefabName(name_, prefix_, suffix);
    return name_;
}

GameObject* PrefabCollectionLoader::InstanceInScene() const
{
    GameObject* go = shown_.object.get();
    return go && !go->IsDestroyed() ? go : nullptr;
}

int PrefabCollectionLoader::HiddenCount() const
{
    int n = 0;
    for (std::size_t i = 0; i < hiddenCount_; ++i) {
        const GameObject* go = hidden_[i].object.get();
        n += go && !go->IsDestroyed() ? 1 : 0;
    }
    return n;
}

void PrefabCollectionLoader::DropHidden(std::size_t index)
{
    std::move(hidden_.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              hidden_.begin() + static_cast<std::ptrdiff_t>(hiddenCount_), hidden_.begin() + static_cast<std::ptrdiff_t>(index));
    hidden_[--hiddenCount_] = {};
}

void PrefabCollectionLoader::DestroyHidden()
{
    for (std::size_t i = 0; i < hiddenCount_; ++i)
        if (GameObject* go = hidden_[i].object.get()) kernel::GameObjectUtils::Destroy(go);
    hidden_.fill({});
    hiddenCount_ = 0;
}

void PrefabCollectionLoader::Unload()
{
    if (GameObject* go = shown_.object.get()) kernel::GameObjectUtils::Destroy(go);
    shown_ = {};
    DestroyHidden();
}

void PrefabCollectionLoader::PutAway()
{
    GameObject* go = shown_.object.get();
    if (go && !go->IsDestroyed()) {
        // Only as it was shown: one switched off or given more components meanwhile goes as before.
        Animator* animator = shown_.animator.get();
        if (keep_ && animator && go->activeSelf() && ResettableAnimator(*go) == animator) {
            if (hiddenCount_ == hidden_.size()) {
                if (GameObject* oldest = hidden_[0].object.get()) kernel::GameObjectUtils::Destroy(oldest);
                DropHidden(0);
            }
            go->SetActive(false);
            hidden_[hiddenCount_++] = shown_;
        } else {
            kernel::GameObjectUtils::Destroy(go);
        }
    }
    shown_ = {};
}

GameObject* PrefabCollectionLoader::KeepOrUnload(const std::string& name)
{
    GameObject* current = InstanceInScene();
    if (current && current->name() == name) return current;
    PutAway();
    return nullptr;
}

GameObject* PrefabCollectionLoader::ShowHidden(const std::string& name)
{
    for (std::size_t i = 0; i < hiddenCount_;) {
        GameObject* go = hidden_[i].object.get();
        // Those destroyed by others meanwhile are dropped on the way.
        if (!go || go->IsDestroyed()) {
            DropHidden(i);
            continue;
        }
        if (go->name() != name) {
            ++i;
            continue;
        }
        const Visual visual = hidden_[i];
        DropHidden(i);
        Animator* animator = visual.animator.get();
        platform::engine::Transform& transform = go->GetTransform();
        // Changed while hidden: made anew instead.
        if (!animator || go->activeSelf() || ResettableAnimator(*go) != animator ||
            transform.parent() != containerInScene_.get()) {
            kernel::GameObjectUtils::Destroy(go);
            return nullptr;
        }
        // Where a new copy is placed, and last among its siblings, as a new one comes.
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
        transform.SetLocalScale(visual.scale);
        transform.SetAsLastSibling();
        animator->SetSpeed(visual.speed);
        animator->SetUpdateMode(visual.unscaled ? Animator::UpdateMode::UnscaledTime : Animator::UpdateMode::Normal);
        // The controller's defaults and no state entered, as a new copy wakes.
        animator->SetController(animator->runtimeAnimatorController());
        // A copy made during the animation phase joins the phase's list after the walk's end and first
        // plays in the next frame's phase; this animator may stand later in the list, so it waits
        // switched off until the next frame's asynchronous phase.
        auto* app = platform::engine::Application::TryCurrent();
        const bool nextFrame = visual.enabled && app && app->inFrame() &&
                               app->currentPhase() == platform::engine::FramePhase::Animation;
        animator->SetEnabled(visual.enabled && !nextFrame);
        go->SetActive(true);
        if (nextFrame)
            app->Post([waiting = visual.animator] {
                if (Animator* later = waiting.get()) later->SetEnabled(true);
            });
        shown_ = visual;
        return go;
    }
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
    if (!made) return nullptr;
    shown_ = {};
    shown_.object = made->handle();
    // What a copy starts with, to start a hidden one again the same way.
    if (Animator* animator = ResettableAnimator(*made)) {
        shown_.animator = platform::engine::Handle<Animator>::From(animator);
        shown_.scale = made->GetTransform().localScale();
        shown_.speed = animator->speed();
        shown_.unscaled = animator->updateMode() == Animator::UpdateMode::UnscaledTime;
        shown_.enabled = animator->enabled();
    }
    return made;
}

GameObject* PrefabCollectionLoader::Load(const std::string& suffix)
{
    const std::string& name = NameOf(suffix);
    if (GameObject* current = KeepOrUnload(name)) return current;
    if (GameObject* hidden = ShowHidden(name)) return hidden;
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
    if (GameObject* hidden = ShowHidden(name)) co_return hidden;
    co_return Create(path, request->templateRoot());
}

} // namespace kernel
