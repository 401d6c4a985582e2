/*
 * Keeps one pool of crew views under a holder object and lends them out. Injection supplies the
 * container and settings, Initialize turns them into the holder and the pool, and Dispose takes
 * both down again. Without a container or a usable template there is no pool: Spawn then gives
 * null, and Despawn and Reserve do nothing.
 */
#include "scene/units/WorkersGame.h"

#include "kernel/assertions/Debug.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace scene {

void WorkerView::OnExplosionNearby()
{
    if (platform::engine::Animator* animator = Animator()) animator->SetTrigger("explosion");
}

const WorkerView* WorkersSettings::GetWorkerPrefab() const
{
    return workerPrefab.root ? workerPrefab.root->GetComponent<WorkerView>() : nullptr;
}

platform::di::NeedList WorkersPool::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>(), platform::di::Need::Optional<IWorkersSettings>()};
}

void WorkersPool::Inject(platform::di::Container& container)
{
    // Held weakly: the container owns this pool as a single instance, so a shared pointer back
    // would keep both alive.
    _container = container.weak_from_this();
    _settings = container.TryResolve<IWorkersSettings>();
}

void WorkersPool::Initialize()
{
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (!container) return;
    auto* holder = platform::engine::GameObject::Create("Pool_Workers");
    _poolParent = platform::engine::Handle<platform::engine::GameObject>::From(holder);
    // The holder already exists here, so with no template Container() still gives a transform
    // although Spawn gives null.
    const WorkerView* prefab = _settings ? _settings->GetWorkerPrefab() : nullptr;
    if (!prefab) {
        kernel::Debug::LogError("No crew view template: no crew can be made.");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<WorkerView>>(prefab, &holder->GetTransform(), kInitialSize, *container);
}

WorkerView* WorkersPool::Spawn() { return _pool ? _pool->Spawn() : nullptr; }

void WorkersPool::Despawn(WorkerView* view)
{
    if (_pool && view) _pool->Despawn(view);
}

void WorkersPool::Reserve(int views, const PrefabFolderData& folder)
{
    if (!_pool) return;
    _pool->Reserve(views);
    // Views in use are skipped, since they already wear the visuals chosen for their member.
    for (const auto& entry : _pool->Entries())
        if (WorkerView* view = entry.isUsed ? nullptr : entry.sceneObject.get()) view->PrepareVisualsAhead(folder);
}

void WorkersPool::Dispose()
{
    // The pool goes first, while the holder it was given as parent still exists.
    if (_pool) _pool->Dispose();
    _pool.reset();
    if (platform::engine::GameObject* holder = _poolParent.get()) platform::engine::Destroy(holder);
    _poolParent.Reset();
}

platform::engine::Transform* WorkersPool::Container() const
{
    return _poolParent.get() ? &_poolParent.get()->GetTransform() : nullptr;
}

} // namespace scene
