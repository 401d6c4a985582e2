/*
 * Lends passer-by views out of one pool whose objects are gathered under a holder object. Inject
 * finds the settings and the container, Initialize builds the pool from the settings' prefab, and
 * Dispose tears both pool and holder down. Until a pool is built, Spawn returns null and Despawn
 * does nothing, so callers have to check what they get.
 */
#include "scene/loading/DecorationPerson.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "scene/loading/IDecorationSettings.h"

namespace scene {

platform::di::NeedList DecorationPeoplePool::Needs()
{
    return {platform::di::Need::Optional<IDecorationSettings>(), platform::di::Need::Optional<platform::di::Container>()};
}

void DecorationPeoplePool::Inject(platform::di::Container& container)
{
    _settings = container.TryResolve<IDecorationSettings>();
    // Weak, because the container binds this pool as a single: a strong pointer back could keep
    // both alive for good.
    _injector = container.weak_from_this();
}

void DecorationPeoplePool::Initialize()
{
    std::shared_ptr<platform::di::Container> injector = _injector.lock();
    // A call made when the pool already exists stops here, so views already lent out keep their
    // pool.
    if (!injector || _pool) return;
    auto* holder = platform::engine::GameObject::Create("Pool_DecorationPeople");
    _poolParent = platform::engine::Handle<platform::engine::GameObject>::From(holder);
    const platform::engine::GameObject* prefab = _settings ? _settings->GetDecorationPersonPrefab() : nullptr;
    const DecorationPersonView* view = prefab ? prefab->GetComponent<DecorationPersonView>() : nullptr;
    if (!view) {
        kernel::Debug::LogError("#Decoration# no decoration person template: no passer-by can be made.");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<DecorationPersonView>>(view, &holder->GetTransform(), kInitialSize,
                                                                          *injector);
}

IDecorationPersonView* DecorationPeoplePool::Spawn()
{
    DecorationPersonView* view = _pool ? _pool->Spawn() : nullptr;
    if (view && _poolParent.get()) view->transform()->SetParent(&_poolParent.get()->GetTransform(), true);
    return view;
}

void DecorationPeoplePool::Despawn(IDecorationPersonView* view)
{
    // A null view, or one of another class behind the interface, casts to null and is ignored.
    auto* person = dynamic_cast<DecorationPersonView*>(view);
    if (_pool && person) _pool->Despawn(person);
}

void DecorationPeoplePool::Dispose()
{
    // The pool goes before its holder, since its views were made under that object. With both
    // pointers reset, Initialize can build a new pool.
    if (_pool) _pool->Dispose();
    _pool.reset();
    if (platform::engine::GameObject* holder = _poolParent.get()) platform::engine::Destroy(holder);
    _poolParent.Reset();
}

} // namespace scene
