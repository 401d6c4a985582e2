#include "game/currencies/CurrencyCollectPool.h"

#include "game/currencies/CurrencyCollectView.h"
#include "platform/di/Container.h"

namespace game::currencies {

platform::di::NeedList CurrencyCollectPool::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

void CurrencyCollectPool::Inject(platform::di::Container& container) { _container = &container; }

void CurrencyCollectPool::Initialize() {}

void CurrencyCollectPool::Dispose() { _free.clear(); }

std::shared_ptr<ICurrencyCollectView> CurrencyCollectPool::Spawn()
{
    if (!_free.empty()) {
        std::shared_ptr<CurrencyCollectView> view = std::move(_free.back());
        _free.pop_back();
        return view;
    }
    if (_container == nullptr) {
        return nullptr;
    }
    return _container->Instantiate<CurrencyCollectView>();
}

void CurrencyCollectPool::Despawn(const std::shared_ptr<ICurrencyCollectView>& view)
{
    if (auto ours = std::dynamic_pointer_cast<CurrencyCollectView>(view)) {
        _free.push_back(std::move(ours));
    }
}

} // namespace game::currencies
