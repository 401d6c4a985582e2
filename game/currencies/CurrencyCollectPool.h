#pragma once

#include "game/currencies/ICurrencyCollectPool.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <vector>

namespace game::currencies {

class CurrencyCollectView;

// Keeps the collect views for reuse; a view it did not hand out is not taken back.
class CurrencyCollectPool : public ICurrencyCollectPool, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrencyCollectPool>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<ICurrencyCollectView> Spawn() override;
    void Despawn(const std::shared_ptr<ICurrencyCollectView>& view) override;

private:
    platform::di::Container* _container = nullptr;
    std::vector<std::shared_ptr<CurrencyCollectView>> _free;
};

} // namespace game::currencies
