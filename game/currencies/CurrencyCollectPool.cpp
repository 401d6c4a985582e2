#include "game/currencies/CurrencyCollectPool.h"

#include "game/currencies/CurrencyCollectView.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/FireUISystem.h"

namespace game::currencies {

namespace {
// Views are components of their scene objects: the pool hands them out without owning them.
std::shared_ptr<ICurrencyCollectView> Unowned(CurrencyCollectView* view)
{
    return std::shared_ptr<ICurrencyCollectView>(std::shared_ptr<void>(), view);
}
} // namespace

platform::di::NeedList CurrencyCollectPool::Needs()
{
    return {platform::di::Need::Optional<ui::FireUISystem>(),
            platform::di::Need::Of<CurrencyCollectView>(TEMPLATE)};
}

void CurrencyCollectPool::Inject(platform::di::Container& container)
{
    _injection = container.weak_from_this();
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _template = container.Resolve<CurrencyCollectView>(TEMPLATE);
}

void CurrencyCollectPool::Initialize()
{
    std::shared_ptr<platform::di::Container> injection = _injection.lock();
    if (!injection) {
        platform::engine::Log::Error("Currency collect pool initialised without a live container");
        return;
    }
    platform::engine::GameObject* ui = _uiSystem ? _uiSystem->UiContainer() : nullptr;
    if (!ui) platform::engine::Log::Warning("Currency collect pool: no interface object; the views sit at the root");
    platform::engine::GameObject* holder =
        platform::engine::GameObject::Create(HOLDER_NAME, ui ? ui->transform() : nullptr);
    holder->transform()->SetLocalScale(glm::vec3(1.0f));
    // Over the whole interface: no offset and no size beyond the parent's.
    platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(*holder);
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    _container = platform::engine::Handle<platform::engine::GameObject>(holder);
    _pool = std::make_unique<kernel::InternalPool<CurrencyCollectView>>(_template.get(), holder->transform(),
                                                                         INITIAL_SIZE, *injection);
}

void CurrencyCollectPool::Dispose()
{
    // Running effects pay what they owe before their views go.
    CompleteRunning();
    if (_pool) _pool->Dispose();
    _pool.reset();
    if (platform::engine::GameObject* holder = _container.get()) platform::engine::Destroy(holder);
    _container = {};
}

std::shared_ptr<ICurrencyCollectView> CurrencyCollectPool::Spawn()
{
    CurrencyCollectView* view = _pool ? _pool->Spawn() : nullptr;
    return view ? Unowned(view) : nullptr;
}

void CurrencyCollectPool::Despawn(const std::shared_ptr<ICurrencyCollectView>& view)
{
    if (!_pool || !view) return;
    // The view may be gone already (destroyed mid-effect): find it among the live entries by address
    // instead of reading through it.
    for (const auto& entry : _pool->Entries()) {
        CurrencyCollectView* live = entry.sceneObject.get();
        if (live && static_cast<ICurrencyCollectView*>(live) == view.get()) {
            _pool->Despawn(live);
            return;
        }
    }
}

void CurrencyCollectPool::CompleteRunning()
{
    if (!_pool) return;
    for (const auto& entry : _pool->Entries())
        if (CurrencyCollectView* view = entry.sceneObject.get()) view->CompleteRunning();
}

} // namespace game::currencies
